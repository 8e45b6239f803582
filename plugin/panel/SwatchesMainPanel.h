// The Swatches panel: the document's swatches in a swatch view, with the flyout, the
// Swatch Kinds menu and the bottom buttons. Docked over LMUIBasePanel, and as the fill and
// stroke swatch popups over LMUIBasePopupModalDialog.
#pragma once

#include "panel/InlineRename.h"
#include "panel/PanelRules.h"
#include "panel/PanelServices.h"
#include "panel/SwatchDragDrop.h"
#include "panel/SwatchesDialog.h"
#include "ui/LMUIBaseDockableDialog.h"
#include "ui/LMUIBasePopupModalDialog.h"

#include <memory>
#include <string>
#include <vector>

namespace tk {
class UI_SelectionView;
class UI_FindEditField;
class UI_InlineTextEdit;
class UI_StrokeFillSelector;
}  // namespace tk

namespace panel {

inline constexpr const char* kSwatchesPanelId = "CorvaneSwatch_";
inline constexpr const char* kSwatchesPopupId = "SwatchesPopupPanel";
inline constexpr float kPopupWidth = 228, kPopupHeight = 126;

template <class Base>
class SwatchesMainPanel : public Base, public SwatchesDialog {
public:
    // Throws lmui::Error when the window cannot be made.
    SwatchesMainPanel(LMPluginRef plugin, uint32_t creationFlags);
    ~SwatchesMainPanel() override;

    void UpdateControls() override;
    std::string GetPreferencePrefix() const override;
    void SetVisibleKind(int32_t kind, bool gradientsEnabled) override;
    LMErr NewSwatch(bool showDialog, bool makeSpot, bool makeGlobal) override;
    void NewColorGroup(bool showDialog) override;
    void Duplicate() override;
    void Delete(bool ask, bool quiet) override;
    void AddUsedColors(bool selectedOnly) override;
    void SwatchOptions() override;
    bool IsFindFieldShown() const override;
    void ShowFindField(bool show) override;

    // Told by the plug-in object. Reload reads the list again; FollowChanges applies what
    // changed in it, at once, or for a hidden popup when it is shown or used next.
    void Reload();
    void FollowChanges();
    // Catches up with changes put off while the panel was hidden.
    void BringUpToDate();
    void Repaint();
    // Selects the swatch of the current paint: the popup's side, else the active one.
    void SelectFromCurrentPaint();

    // What the panel shows now, the flyout as it would open: JSON for scripts.
    std::string StateJson();
    // Selects rows by display name, as a user would; the names not found.
    std::vector<std::string> SelectNames(const std::vector<std::string>& names);
    SelectionFacts Facts() const;

    // A recorded step replayed on this panel: the menu item's command, asking as told.
    void RunMenuItem(int menuItem, bool showDialog, const swatches::AddUsedOptions& addUsed);
    // The swatch of that name in the list, or null.
    LMSwatchHandle FindSwatch(const std::string& name) const;

    SwatchDragDrop* GetDragDrop() const { return fDragDrop.get(); }

protected:
    void UpdateFlyoutMenu(tk::Menu& menu) override;
    void HandleFlyoutItem(int id) override;
    void ShowListMode(bool listMode, std::optional<int> switchValue) override;
    void ListChanged() override;
    void FollowList() override;
    void SelectionChanged() override;
    void FindFieldChanged() override;
    void UpdateButtons() override;
    void OnShow() override;

private:
    void ApplyFollow();
    void Wire();
    void WireViews();
    void WireButtons();
    void WireRename();
    void WireDragDrop();
    void WireMenus();
    void Fill();
    tk::UI_SelectionView* ActiveView() const;
    // The side a click on a swatch paints: the popup's, else the one the selector shows.
    std::optional<int32_t> ClickSide() const;
    // The one place after a handled flyout item or button: controls, popups, recording.
    void AfterHandled(const RecordedCommand& command, bool ok);
    void EnterPatternEditing(LMPatternHandle pattern);

    tk::UI_SelectionView* fGrid = nullptr;
    tk::UI_SelectionView* fTree = nullptr;
    tk::UI_FindEditField* fFindField = nullptr;
    tk::UI_StrokeFillSelector* fSideSelector = nullptr;
    std::unique_ptr<InlineRename> fRename;
    tk::MenuPtr fKindsMenu, fLibrariesMenu;
    std::unique_ptr<SwatchDragDrop> fDragDrop;
    bool fFilling = false;
    // Changes came while the panel was hidden.
    bool fBehind = false;
    // Requests to edit a pattern made from this panel; after the first, a new request
    // also logs leaving the edit before.
    int fPatternEditRequests = 0;
};

using SwatchesDockedPanel = SwatchesMainPanel<LMUIBasePanel>;
using SwatchesPopupPanel = SwatchesMainPanel<LMUIBasePopupModalDialog>;

extern template class SwatchesMainPanel<LMUIBasePanel>;
extern template class SwatchesMainPanel<LMUIBasePopupModalDialog>;

}  // namespace panel
