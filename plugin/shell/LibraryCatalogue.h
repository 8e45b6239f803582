// The plug-in's library catalogue with what hangs on it: the library folders, the Window >
// Swatch Libraries menus and, once the application has started, the library panels.
#pragma once

#include "libraries/Catalogue.h"
#include "libraries/panels/LibraryPanels.h"

#include <memory>
#include <string>

namespace lm {

class LibraryCatalogue {
public:
    LibraryCatalogue() = default;
    ~LibraryCatalogue();
    LibraryCatalogue(const LibraryCatalogue&) = delete;
    LibraryCatalogue& operator=(const LibraryCatalogue&) = delete;

    LMErr Initialise(LMPluginRef plugin);
    void SetPersistentPrefix(const std::string& prefix);
    // `user`: the folder is the user's, else the application's.
    void AddFolder(int32_t folderType, bool user);
    LMErr BuildMenus(LMMenuGroupHandle group, LMMenuItemHandle parent);
    // The library panels come with the application: panels for the libraries open so far.
    void BuildLibraryPanels(LibraryPanels::Commands commands);
    void FinishStart();
    // Scans the user's library folders again; the menus follow at their next update.
    void RefreshCloudAndUserLists();
    // Lets the panels go and closes the libraries (application shut-down).
    void CloseLibraries();
    // The second step of shutting down: the panels and documents went in the first.
    void Shutdown() { catalogue_.Clear(); }
    bool ToggleLibraryOfItem(LMMenuItemHandle item);
    // The Swatch Libraries item, whose update rebuilds the menus when the catalogue changed.
    bool IsRefreshItem(LMMenuItemHandle item) const { return item && item == parentItem_; }
    // Opens the library and shows it in its panel (once there are panels).
    LMErr OpenLibrary(CLMLibrary& entry);
    int32_t changeCount() const { return catalogue_.Version(); }
    const std::string& persistentPrefix() const { return prefix_; }
    Catalogue& libraries() { return catalogue_; }
    LibraryPanels* panels() const { return panels_.get(); }

private:
    std::string prefix_;
    Catalogue catalogue_;
    std::unique_ptr<LibraryPanels> panels_;
    LMPluginRef plugin_ = nullptr;
    LMMenuItemHandle parentItem_ = nullptr;
};

}  // namespace lm
