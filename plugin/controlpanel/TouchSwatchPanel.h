// The touch workspace's swatch panels: the panel with its list or thumbnails and New and
// Delete buttons, and the minimized panel's single strip of tiles.
#pragma once

#include "controlpanel/TouchSwatchCommands.h"
#include "panel/SwatchDragDrop.h"
#include "panel/SwatchList.h"
#include "panel/SwatchesDialog.h"
#include "ui/LMUIBaseDockableDialog.h"

#include <memory>
#include <string>
#include <vector>

namespace tk {
class UI_SelectionView;
}

namespace lm::controlpanel {

inline constexpr char kSwatchDeletedMessage[] = "$$$/Palettor/TWSSwatchPanel/DeleteSwatchSoftMessage=Swatch Deleted";

// View styles of the touch panels: large thumbnails, the touch list (31-pixel rows) and the
// strip of 25-pixel tiles.
enum TouchViewStyle : int32_t { kLargeThumbnails = 2, kTouchList = 5, kTileStrip = 6 };

// The colour-themes view is built only when "ENABLETINTARA_INTWS" holds a non-zero number.
bool TouchColorThemesEnabled();

// A swatch view like the others: its list is a drag source and a drop target, and its
// New and Delete buttons take the drags it starts.
class TouchSwatchPanel : public LMUITouchBasePanel, public panel::SwatchesDialog {
public:
    static constexpr int kResource = 18000;
    static constexpr const char* kIdentifier = "TouchSwatchPanel";

    // Throws lmui::Error when the window cannot be made.
    TouchSwatchPanel(LMPluginRef plugin, TouchSwatchCommands& commands);
    ~TouchSwatchPanel() override;

    // Rereads the document's swatches, keeping the selection where it can.
    void ReloadList();
    // Applies what changed in the document's swatches since the panel read them.
    void FollowList();
    // Selects the swatch painted like the host's active side.
    void HighlightActivePaint();

    // What the panel's buttons do: New Swatch for the current paint; Delete of the selection,
    // with the word over the panel when something went.
    LMErr NewSwatch(bool showDialog, bool makeSpot, bool makeGlobal) override;
    void Delete(bool ask, bool quiet) override;
    void SetViewStyle(int32_t style) override;
    int32_t ViewStyle() const { return style_; }
    // The visible kind of the swatch kinds (0 all, 1 colours, 2 gradients, 3 patterns, 4 groups).
    void SetVisibleKind(int32_t kind);
    using panel::SwatchesDialog::SetVisibleKind;
    bool HasColorThemesView() const;
    // The front document's swatches and colour groups as the panel lists them.
    const panel::SwatchList& List() const { return *GetList(); }

    std::string GetPreferencePrefix() const override { return GetOptions().identifier; }
    bool IsFindFieldShown() const override { return false; }
    void ShowFindField(bool) override {}

protected:
    TouchSwatchPanel(LMPluginRef plugin, TouchSwatchCommands& commands, const char* identifier, bool minimized);
    void ListChanged() override { Fill(); }

private:
    void Wire();
    void WireDragDrop();
    void BuildColorThemesView();
    tk::UI_SelectionView* CurrentView() const;
    // Takes the control's selection into the list and returns its entries.
    std::vector<swatches::Entry> Selection();
    // Runs Delete on the selection; true when something went.
    bool DeleteSelection(bool ask, bool quiet);
    void Fill();

    TouchSwatchCommands& commands_;
    std::unique_ptr<panel::SwatchDragDrop> dragDrop_;
    int32_t style_ = kLargeThumbnails;
    int32_t kind_ = 0;
    bool filling_ = false;
};

class MinimizedTouchSwatchPanel : public TouchSwatchPanel {
public:
    static constexpr const char* kIdentifier = "MinimizedTouchSwatchPanel";
    MinimizedTouchSwatchPanel(LMPluginRef plugin, TouchSwatchCommands& commands)
        : TouchSwatchPanel(plugin, commands, kIdentifier, true)
    {}
};

}  // namespace lm::controlpanel
