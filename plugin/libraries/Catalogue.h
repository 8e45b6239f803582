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

// The item a menu of an empty catalogue shows.
inline constexpr char kNoLibrariesFound[] = "$$$/Library/Str/NoLibrariesFound=No Libraries found";

// What holds on to catalogue entries beyond the catalogue (the library panels).
class CatalogueObserver {
public:
    virtual ~CatalogueObserver() = default;
    // The library's document was read again: whatever showed the old one shows the new one.
    virtual void DocumentReplaced(CLMLibrary& library) = 0;
    // Whether the library is in use, so that it outlives a scan that no longer finds it.
    virtual bool Holds(const CLMLibrary& library) const = 0;
};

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
    // Builds the Swatch Libraries submenu under `parent` (the Window menu's item and its group);
    // built again, it takes the items it made before away first, so it lists the catalogue as it is.
    LMErr BuildMenus(LMMenuGroupHandle group, const char* groupName);
    // Scans the user's library folders again. A library no longer found leaves the menus; when it
    // is open or in `keep` (a panel shows it) it moves to the third root, so it stays reachable.
    void RescanUser(const std::vector<CLMLibrary*>& keep);
    // Changes whenever an entry comes or goes.
    int32_t Version() const { return version_; }

    // The roots the menus list: the application's libraries, and "User Defined" (null until made).
    const CLMLibrary* ApplicationRoot() const { return application_.get(); }
    const CLMLibrary* UserRoot() const { return user_.get(); }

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
    // A library file was written: a library showing it reads it again, and a new file in a
    // user library folder joins the catalogue.
    void FileWritten(const std::string& path);
    // Lets go of an entry made for a file outside the library folders, when nothing has it
    // open. False (and nothing changes) for any other entry.
    bool Forget(CLMLibrary& entry);
    void SetObserver(CatalogueObserver* observer) { observer_ = observer; }
    void CloseAll();
    // Closes every library and lets go of every entry: the catalogue is empty until scanned again.
    void Clear();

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
    void RemoveMenus();
    std::vector<std::string> folders_;
    std::vector<int32_t> userFolders_;
    std::vector<ScanProblem> problems_;
    std::vector<std::string> persistent_;
    int32_t nextId_ = 30000;
    int32_t itemCounter_ = 0;
    int32_t groupCounter_ = 0;
    LMMenuItemHandle otherItem_ = nullptr;
    LMMenuItemHandle emptyItem_ = nullptr;
    int32_t version_ = 0;
    CatalogueObserver* observer_ = nullptr;
};

}  // namespace lm
