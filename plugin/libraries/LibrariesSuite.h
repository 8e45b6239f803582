#pragma once
// The published "LM Swatch Libraries Suite", versions 7 and 6.

#include <cstdint>
#include <vector>

#include "lmsdk/LMSwatchLibrariesSuite.h"

namespace lm {

class Catalogue;

// What the suite needs of the Swatches panel: its rows, selection, group test and find text.
class SwatchPanelPort {
public:
    virtual ~SwatchPanelPort() = default;
    // False while the panel shows no document.
    virtual bool ShowsDocument() const = 0;
    virtual std::vector<LMSwatchHandle> Rows() const = 0;
    virtual std::vector<LMSwatchHandle> Selection() const = 0;
    virtual bool Select(int32_t row, bool exclusive) = 0;
    // Whether rows of the group of `swatch` are left out of the top level.
    virtual bool SkipsGroupOf(LMSwatchHandle swatch) const = 0;
    virtual LMSwatchListHandle SwatchList() const = 0;
    // Whether the panel's window is shown.
    virtual bool IsVisible() const = 0;
};

class CLMLibrary;

// What the suite needs of the library panels.
class LibraryPanelPort {
public:
    virtual ~LibraryPanelPort() = default;
    // Opens the library and shows it in its panel.
    virtual LMErr OpenInPanel(CLMLibrary& library) = 0;
    // Whether a panel shows the library, and, when asked, is shown itself.
    virtual bool HasPanel(const CLMLibrary& library, bool visible) const = 0;
    // Reads the library's swatches again into its panel when that panel is hidden.
    virtual void RefreshHidden(const CLMLibrary& library) = 0;
};

class LibrariesSuite {
public:
    LibrariesSuite(Catalogue& catalogue, LMPluginRef plugin);
    ~LibrariesSuite();
    // Allocates both tables from the host's blocks, fills them and adds them to the host.
    LMErr Publish();
    // Gives the tables back; the suite answers "!MEM" from then on.
    void Withdraw();
    // The Swatches panel, when there is one (null: none).
    void SetPanel(SwatchPanelPort* panel) { panel_ = panel; }
    // The library panels, when there are any (null: none).
    void SetLibraryPanels(LibraryPanelPort* panels) { libraryPanels_ = panels; }
    // Forgets the document swatches listed last: a document change makes them stale.
    void DropCache() { documentSwatches_.clear(); }

    static void Fill(LMSwatchLibrariesSuite& table);

private:
    friend struct SuiteCalls;
    Catalogue& catalogue_;
    LMPluginRef plugin_;
    SwatchPanelPort* panel_ = nullptr;
    LibraryPanelPort* libraryPanels_ = nullptr;
    void* version7_ = nullptr;
    void* version6_ = nullptr;
    std::vector<LMSwatchHandle> documentSwatches_;
};

}  // namespace lm
