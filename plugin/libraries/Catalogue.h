#pragma once
// The library catalogue: the libraries found in the host's library folders,
// the Swatch Libraries menus built from them, the libraries opened so far and
// the persistent ones remembered from run to run.

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "libraries/CLMLibrary.h"
#include "libraries/FolderScan.h"
#include "lmsdk/LMTypes.h"

namespace lm {

class Catalogue {
public:
    enum class Root { Application = 0, User = 1 };

    Catalogue();
    ~Catalogue();

    void SetPluginRef(LMPluginRef plugin) { plugin_ = plugin; }
    void SetPersistentPrefix(std::string prefix) { prefix_ = std::move(prefix); }
    const std::string& PersistentPrefix() const { return prefix_; }

    // Scans host folder `folderType` into the root of `kind`; a folder the host cannot locate is left out.
    LMErr AddFolder(int32_t folderType, Root kind);
    // Builds the Swatch Libraries submenu under `parent` (the Window menu's item and its group).
    LMErr BuildMenus(LMMenuGroupHandle group, const char* groupName);

    // Libraries in catalogue order (folders are not libraries).
    std::vector<CLMLibrary*> Libraries() const;
    CLMLibrary* ByMenuId(int32_t id) const;
    CLMLibrary* ByMenuItem(LMMenuItemHandle item) const;
    CLMLibrary* ByPath(const std::string& path) const;
    // Adds a library file found outside the library folders (to the third root).
    CLMLibrary* AddOutside(const std::string& path);
    bool IsOtherLibraryItem(LMMenuItemHandle item) const { return item && item == otherItem_; }

    // Opens the entry's library document when it is not open yet.
    LMErr Open(CLMLibrary& entry);
    void CloseAll();

    // Persistent libraries: loaded from and saved to the host's preferences.
    LMErr LoadPersistent();
    LMErr SavePersistent() const;
    const std::vector<std::string>& PersistentPaths() const { return persistent_; }
    LMErr SetPersistent(CLMLibrary& entry, bool on);
    // Opens every persistent library whose file is in the catalogue or still exists.
    void RestorePersistent();

    // The catalogue as JSON text for scripts: roots, entries, menu ids, flags, problems.
    std::string Describe() const;
    const std::vector<ScanProblem>& Problems() const { return problems_; }
    bool Empty() const;

private:
    CLMLibrary* RootOf(Root kind, bool create);
    LMErr AddItems(CLMLibrary& parent, const std::string& group);
    LMErr AddItem(CLMLibrary& entry, const std::string& group);
    ScanRules Rules() const;

    LMPluginRef plugin_ = nullptr;
    std::string prefix_ = "LMDefaultPersistentLibraryPrefix";
    std::unique_ptr<CLMLibrary> application_;
    std::unique_ptr<CLMLibrary> user_;
    std::unique_ptr<CLMLibrary> third_;
    std::vector<std::string> folders_;
    std::vector<ScanProblem> problems_;
    std::vector<std::string> persistent_;
    int32_t nextId_ = 30000;
    int32_t itemCounter_ = 0;
    int32_t groupCounter_ = 0;
    LMMenuItemHandle otherItem_ = nullptr;
    LMMenuItemHandle emptyItem_ = nullptr;
};

}  // namespace lm
