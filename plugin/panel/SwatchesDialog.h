// The abstract swatch view: every place that shows a list of swatches derives from it.
// It owns the view model, the visible kind with a view style remembered per kind, the
// find field's type-ahead and the view preferences; a derived class adds its controls
// through the hooks at the end.
#pragma once

#include "lmsdk/LMErrors.h"
#include "lmsdk/LMPreferenceSuite.h"
#include "panel/FindField.h"
#include "panel/PanelRules.h"
#include "panel/SwatchList.h"

#include <array>
#include <memory>
#include <optional>
#include <string>

namespace panel {

// Creation flags of a swatch view.
enum : uint32_t {
    kNoKindPreferences = 0x01,  // only "CurrentListStyle" and "ShowFindField" persist
    kPopupView = 0x10,
    kFillPopup = 0x20,
    kStrokePopup = 0x40,
    // The control panel's fill and stroke swatch popups.
    kFillPopupView = kPopupView | kFillPopup,
    kStrokePopupView = kPopupView | kStrokePopup,
};

inline constexpr const char* kFillPopupPrefix = "CorvaneSwatchPopup_Fill";
inline constexpr const char* kStrokePopupPrefix = "CorvaneSwatchPopup_Stroke";

class SwatchesDialog {
public:
    SwatchesDialog(uint32_t creationFlags, bool libraryView);
    virtual ~SwatchesDialog();
    SwatchesDialog(const SwatchesDialog&) = delete;
    SwatchesDialog& operator=(const SwatchesDialog&) = delete;

    // Enabled states, images and tool tips of the view's controls; the base re-derives the
    // visible kind from the filter so that menus and buttons agree with it.
    virtual void UpdateControls();
    virtual std::string GetPreferencePrefix() const = 0;

    void ShowAllSwatches() { ShowKind(swatches::kShowAll); }
    void ShowColorSwatches() { ShowKind(swatches::kShowColors); }
    void ShowGradientSwatches() { ShowKind(swatches::kShowGradients); }
    void ShowPatternSwatches() { ShowKind(swatches::kShowPatterns); }
    void ShowColorGroups() { ShowKind(swatches::kShowGroups); }
    void ShowKind(int32_t kind);
    void ResetViewStyles();

    // Commands; the views that offer them override these. NewSwatch returns 0 when a swatch was made.
    virtual LMErr NewSwatch(bool /*showDialog*/, bool /*makeSpot*/, bool /*makeGlobal*/) { return kLMCantHappenErr; }
    virtual void NewColorGroup(bool /*showDialog*/) {}
    virtual void Duplicate() {}
    virtual void Delete(bool /*ask*/, bool /*quiet*/) {}
    virtual void AddUsedColors(bool /*selectedOnly*/) {}
    virtual void SwatchOptions() {}
    virtual void EditOptions() { EditColorGroups(); }
    // Selected colour groups are edited only when each holds a swatch; the edit itself is
    // Swatch Options.
    virtual void EditColorGroups();

    // The find rule over the view's entries; selects and returns the matched name.
    virtual std::optional<std::string> FindByName(const std::string& typed);
    virtual void SetVisibleKind(int32_t kind, bool gradientsEnabled);
    int32_t GetVisibleKind() const { return fVisibleKind; }
    virtual void SetViewStyle(int32_t style);
    int32_t GetViewStyle() const { return fCurrentStyle; }
    int32_t RememberedStyle(int32_t kind) const;
    virtual bool IsFindFieldShown() const = 0;
    virtual void ShowFindField(bool show) = 0;

    // Flyout items every swatch view handles the same way: Select All Unused, the sorts, the
    // find field and the view styles. False for any other id.
    bool HandleSharedItem(int id);

    // Read once after the controls exist; written when the view is released.
    void ReadPreferences(const LMPreferenceSuite* prefs);
    void WritePreferences(const LMPreferenceSuite* prefs) const;

    SwatchList* GetList() const { return fList.get(); }
    FindField& GetFindField() { return fFind; }
    uint32_t GetCreationFlags() const { return fFlags; }
    bool IsLibraryView() const { return fLibraryView; }
    bool IsPopup() const { return (fFlags & kPopupView) != 0; }
    // The paint a click applies to: the popup's side, else the host's active one.
    std::optional<int32_t> Side() const;
    swatches::ViewState CurrentViewState() const;
    // Applies a command's outcome to the view: the kind it shows, the new selection. True
    // when the command did something and did not fail.
    bool TakeOutcome(const swatches::Outcome& outcome);

protected:
    void SetList(std::unique_ptr<SwatchList> list) { fList = std::move(list); }

    // Hooks for the view's controls; the defaults do nothing.
    // List or thumbnail mode, and the list/thumbnail switch (none: no value).
    virtual void ShowListMode(bool /*listMode*/, std::optional<int> /*switchValue*/) {}
    // The rows, their selection or the style changed: refill the control.
    virtual void ListChanged() {}
    // Before a command's selection shows, the rows catch up with the document; the default
    // reads the list again.
    virtual void FollowList()
    {
        if (fList) fList->Refresh();
    }
    // Only the selection of the rows changed; the default refills the control.
    virtual void SelectionChanged() { ListChanged(); }
    // The find field must show the type-ahead's text and completion.
    virtual void FindFieldChanged() {}
    // The selection changed: the buttons' enabled states, tool tips and images follow it.
    virtual void UpdateButtons() {}

private:
    uint32_t fFlags;
    bool fLibraryView;
    std::unique_ptr<SwatchList> fList;
    int32_t fVisibleKind = swatches::kShowAll;
    int32_t fCurrentStyle = kSmallThumbnailView;
    std::array<int32_t, swatches::kVisibleKindCount> fStyles{};
    bool fGradientsItemEnabled = true;
    FindField fFind;
};

}  // namespace panel
