// The touch workspace's swatch panels: the panel with its list or thumbnails and New and
// Delete buttons, and the minimized panel's single strip of tiles.
#pragma once

#include "controlpanel/TouchSwatchCommands.h"
#include "panel/SwatchList.h"
#include "ui/LMUIBaseDockableDialog.h"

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

class TouchSwatchPanel : public LMUITouchBasePanel {
public:
    static constexpr int kResource = 18000;
    static constexpr const char* kIdentifier = "TouchSwatchPanel";

    // Throws lmui::Error when the window cannot be made.
    TouchSwatchPanel(LMPluginRef plugin, TouchSwatchCommands& commands);

    // Rereads the document's swatches, keeping the selection where it can.
    void ReloadList();
    // Selects the swatch painted like the host's active side.
    void HighlightActivePaint();

    // What the panel's buttons do.
    LMErr NewSwatch();
    LMErr Delete();
    void SetViewStyle(int32_t style);
    int32_t ViewStyle() const { return style_; }
    // The visible kind of the swatch kinds (0 all, 1 colours, 2 gradients, 3 patterns, 4 groups).
    void SetVisibleKind(int32_t kind);
    bool HasColorThemesView() const;
    // The front document's swatches and colour groups as the panel lists them.
    const panel::SwatchList& List() const { return list_; }

protected:
    TouchSwatchPanel(LMPluginRef plugin, TouchSwatchCommands& commands, const char* identifier, bool minimized);

private:
    void Wire();
    void BuildColorThemesView();
    tk::UI_SelectionView* CurrentView() const;
    // Takes the control's selection into the list and returns its entries.
    std::vector<swatches::Entry> Selection();
    void Fill();

    TouchSwatchCommands& commands_;
    panel::SwatchList list_;
    int32_t style_ = kLargeThumbnails;
    int32_t kind_ = 0;
};

class MinimizedTouchSwatchPanel : public TouchSwatchPanel {
public:
    static constexpr const char* kIdentifier = "MinimizedTouchSwatchPanel";
    MinimizedTouchSwatchPanel(LMPluginRef plugin, TouchSwatchCommands& commands)
        : TouchSwatchPanel(plugin, commands, kIdentifier, true)
    {}
};

}  // namespace lm::controlpanel
