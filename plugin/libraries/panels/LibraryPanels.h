// The library panels of the catalogue: which library each shows, opening a library into a
// panel, navigation between libraries, and what the plug-in tells every panel.
#pragma once

#include "libraries/Catalogue.h"
#include "libraries/LibrariesSuite.h"
#include "lmsdk/LMTypes.h"
#include "toolkit/Menu.h"

#include <boost/intrusive_ptr.hpp>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace lm {

class SwatchesLibraryDialog;

// The catalogue as native popup items: libraries carry their command numbers, folders a
// submenu of their children (enabled while one of them shows), hidden entries are left out.
std::vector<tk::MenuItem> CatalogueMenuItems(const Catalogue& catalogue);

class LibraryPanels : public LibraryPanelPort, public CatalogueObserver {
public:
    LibraryPanels(Catalogue& catalogue, LMPluginRef plugin);
    ~LibraryPanels() override;
    LibraryPanels(const LibraryPanels&) = delete;
    LibraryPanels& operator=(const LibraryPanels&) = delete;

    // The commands of the libraries popup that belong to the plug-in object.
    struct Commands {
        std::function<void()> otherLibrary;
        std::function<void()> saveAsDocument;
    };
    void SetCommands(Commands commands) { commands_ = std::move(commands); }

    // Opens the library when it is not open and shows it: in its own panel when it has one
    // (brought to the front), else in `place`, else in a new panel. Then tells the host
    // that a library panel changed. A window that cannot be made leaves the library open
    // without a panel. A library that cannot be opened is reported to the user, and an
    // entry made for a file outside the library folders is let go: `entry` is then gone.
    LMErr Show(CLMLibrary& entry, SwatchesLibraryDialog* place = nullptr);
    void DocumentReplaced(CLMLibrary& library) override;
    bool Holds(const CLMLibrary& library) const override { return PanelOf(library) != nullptr; }
    LMErr OpenInPanel(CLMLibrary& library) override { return Show(library); }
    bool HasPanel(const CLMLibrary& library, bool visible) const override;
    void RefreshHidden(const CLMLibrary& library) override;
    // Panels for the libraries opened before panels could be made.
    void Build();
    // The persistent libraries of the last run, each in its panel.
    void RestorePersistent();
    // Lets every panel go, writing the view preferences of the last one.
    void Release();

    void ReloadAll();
    // Each panel applies the changes of its library's list.
    void FollowAll();
    void RepaintAll();
    // Libraries read from host documents draw with the application's spot-colour mode.
    void TakeOverSpotMode();
    // The open library panels, in catalogue order, asked to apply a swatch of that name.
    bool ApplyNamed(const std::string& name, std::optional<int32_t> side);

    SwatchesLibraryDialog* PanelOf(const CLMLibrary& entry) const;
    SwatchesLibraryDialog* Find(const std::string& identifier) const;
    std::vector<SwatchesLibraryDialog*> Panels() const;

    // For the panels.
    std::vector<tk::MenuItem> PopupItems() const;
    CLMLibrary* ByMenuId(int32_t id) const;
    // The library before (-1) or after (+1) this one in catalogue order, or null.
    CLMLibrary* Neighbour(const CLMLibrary& library, int direction) const;
    void OtherLibrary();
    void SaveAsDocument();
    void TogglePersistent(CLMLibrary& library);
    Catalogue& catalogue() const { return catalogue_; }

private:
    Catalogue& catalogue_;
    LMPluginRef plugin_;
    Commands commands_;
    std::vector<boost::intrusive_ptr<SwatchesLibraryDialog>> panels_;
    int counter_ = 0;
};

}  // namespace lm
