// A library panel: one library's swatches in a read-only swatch view, with the libraries
// menu, the previous and next library buttons, Add to Swatches and Persistent.
#pragma once

#include "lmsdk/LMDragDropSuite.h"
#include "panel/SwatchDragDrop.h"
#include "panel/SwatchesDialog.h"
#include "swatches/ActionCodes.h"
#include "ui/LMUIBaseDockableDialog.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tk {
class UI_SelectionView;
class UI_FindEditField;
}  // namespace tk

namespace lm {

class CLMLibrary;
class LibraryPanels;

// Library panels keep their view choices together, under one prefix.
inline constexpr const char* kLibraryPanelPrefix = "CorvaneSwatchLibrary";

class SwatchesLibraryDialog : public LMUIBasePanel, public panel::SwatchesDialog {
public:
    // Flyout items of a library panel beyond the shared ones.
    enum Item : int {
        kAddToSwatchesItem = 7,
        kPersistentItem = 20,
        kPersistentSeparator = 27,
    };
    // Items of the libraries popup beyond the catalogue's libraries.
    enum PopupItem : int {
        kSaveSwatchesItem = swatches::kSaveAsDocumentCommand,
        kOtherLibraryItem = swatches::kOtherLibraryCommand,
        kSaveSeparator = 16101,
        kOtherSeparator = 16102,
    };

    // Throws lmui::Error when the window cannot be made.
    SwatchesLibraryDialog(LMPluginRef plugin, LibraryPanels& owner, std::string identifier, CLMLibrary& library);
    ~SwatchesLibraryDialog() override;

    CLMLibrary& Library() const { return *library_; }
    // Shows another library in this panel: its swatches, its name as the title.
    void ShowLibrary(CLMLibrary& library);

    void UpdateControls() override;
    std::string GetPreferencePrefix() const override { return kLibraryPanelPrefix; }
    bool IsFindFieldShown() const override;
    void ShowFindField(bool show) override;

    void Reload();
    // Applies what changed in the library's list since the panel read it.
    void FollowChanges();
    void Repaint();
    // The spot-colour mode the panel last drew with.
    int32_t SpotMode() const { return spotMode_; }
    void TakeSpotMode(int32_t mode);

    // Runs a panel action by name: "Libraries" (with the item chosen in the popup),
    // "PrevLibrary", "NextLibrary"; any other name does nothing.
    void Action(const std::string& name, int chosen = 0);

    // Applies the library's swatch of that name to the selected art; false when the
    // library has none that can be applied.
    bool ApplyNamed(const std::string& name, std::optional<int32_t> side);

    // What the panel shows now, the flyout as it would open: JSON for scripts.
    std::string StateJson();
    std::vector<std::string> SelectNames(const std::vector<std::string>& names);

protected:
    void UpdateFlyoutMenu(tk::Menu& menu) override;
    void HandleFlyoutItem(int id) override;
    void ShowListMode(bool listMode, std::optional<int> switchValue) override;
    void ListChanged() override;
    void FindFieldChanged() override;

private:
    void Wire();
    void Fill();
    void Refresh();
    tk::UI_SelectionView* ActiveView() const;
    bool DocumentOpen() const;
    void AddToSwatches();
    // The selected swatches and groups as records of a drag of them.
    std::vector<LMDragSwatchRecord> SelectedRecords() const;

    LibraryPanels& owner_;
    CLMLibrary* library_;
    tk::UI_SelectionView* grid_ = nullptr;
    tk::UI_SelectionView* tree_ = nullptr;
    tk::UI_FindEditField* findField_ = nullptr;
    tk::MenuPtr librariesMenu_;
    // The library's swatches are dragged out of the panel; nothing is dropped in.
    std::unique_ptr<panel::SwatchDragDrop> dragDrop_;
    bool filling_ = false;
    int32_t spotMode_ = 0;
};

}  // namespace lm
