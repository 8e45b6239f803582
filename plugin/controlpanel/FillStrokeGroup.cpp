/*
 * Makes a control-panel group window from a layout resource and wires its fill/stroke controls
 * over that window's root.
 */
#include "controlpanel/FillStrokeGroup.h"

namespace lm::controlpanel {

namespace {

BasePanelCreationOptions Options(std::string identifier)
{
    BasePanelCreationOptions o;
    // The group gets no Window menu item.
    o.wantsWindowMenuItem = false;
    o.title = kFillStrokeGroupTitle;
    o.identifier = std::move(identifier);
    o.width = 0;  // the row's own size
    o.height = 0;
    return o;
}

}  // namespace

// Members are built after the base, so GetRoot runs on a fully constructed group window.
FillStrokeGroup::FillStrokeGroup(LMPluginRef plugin, int resourceId, std::string identifier, SwatchPopupOpener& popups,
                                 FillStrokeController& controller)
    : LMUIBaseControlPanelGroup(plugin, resourceId, Options(std::move(identifier))),
      controls_(*GetRoot(), popups, controller)
{}

}  // namespace lm::controlpanel
