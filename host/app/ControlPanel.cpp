#include "app/ControlPanel.h"

#include "doc/DocumentServices.h"
#include "doc/Model.h"
#include "kernel/ControlGroups.h"
#include "lmsdk/LMCallers.h"
#include "lmsdk/LMColorPaletteSuite.h"
#include "lmsdk/LMControlPanelSuite.h"
#include "lmsdk/LMErrors.h"
#include "lmsdk/LMNotifierTypes.h"
#include "lmsdk/LMPaintStyleSuite.h"
#include "services/HostServices.h"
#include "services/MainLoop.h"
#include "toolkit/Controls.h"
#include "toolkit/Dialog.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace lumarch::app {
namespace {

// Suite calls made while no panel exists return kLMCantHappenErr.
ControlPanel* gPanel = nullptr;

LMErr openColorPanel(int32_t which, LMBool asPopup)
{
    return gPanel ? gPanel->openColorPanel(which, asPopup != 0) : kLMCantHappenErr;
}
LMErr openStrokePanel() { return gPanel ? gPanel->openStrokePanel() : kLMCantHappenErr; }

const LMColorPaletteSuite kColorPalette = {.OpenColorPanel = openColorPanel, .OpenStrokePanel = openStrokePanel};

// A null id leaves the node without an id, as for the fixed "Weight:" label.
tk::NodePtr text(const char* id, const std::string& shown)
{
    tk::NodePtr t(new tk::UI_StaticText);
    if (id) t->UI_SetNodeID(id);
    t->setText(shown);
    return t;
}

tk::NodePtr panelOf(std::initializer_list<tk::NodePtr> children, tk::Flow flow = tk::Flow::Column)
{
    tk::NodePtr root(new tk::UI_PanelRoot);
    root->setFlow(flow);
    for (auto& c : children) root->addChild(c);
    return root;
}

// Any value other than the fill panel maps to "stroke"; openColorPanel checks the value first,
// openTouchColorPanel does not.
const char* sideName(int32_t which) { return which == kLMColorPanelFill ? "fill" : "stroke"; }

}  // namespace

ControlPanel::ControlPanel(host::Host& host, ui::WindowService& windows) : host_(host), windows_(windows)
{
    // Saving the previous panel lets the destructor put it back.
    previous_ = gPanel;
    gPanel = this;
    bar_ = panelOf({}, tk::Flow::Row);
    addWindow(kControlBar, "Control", 560, 64, bar_);
    // Only the control bar is shown at start; the other windows open through the suite or the
    // touch workspace.
    windows_.setShown(windows_.find(kControlBar)->ref, true);
    addWindow(kColorPanel, "Color", 230, 60, panelOf({text("ColorTarget", ""), text("ColorMode", "")}));
    addWindow(kStrokePanel, "Stroke", 230, 60, panelOf({text(nullptr, "Weight:"), text("StrokeWeight", "")}));
    addWindow(kTouchColorPanel, "Color", 230, 60, panelOf({text("TouchTarget", ""), text("TouchSwatchPanel", "")}));
    appearance_ = panelOf({});
    addWindow(kAppearancePanel, "Appearance", 260, 120, appearance_);
    host_.suites().add(kLMColorPaletteSuite, kLMColorPaletteSuiteVersion, &kColorPalette);
    // Without host services there is nowhere to hook the touch panel and appearance callbacks, so
    // they are skipped.
    if (host::Services::exists()) {
        auto& optional = host::Services::instance().optional;
        optional.openTouchColorPanel = [this](int32_t which) { openTouchColorPanel(which); };
        optional.appearanceChanged = [this] { showAppearanceControls(); };
        showAppearanceControls();
    }
    // A group window that goes must not stay in the bar: its nodes belong to the plug-in.
    windows_.onUnregister([this, alive = alive_](const ui::WindowService::Window& w) {
        if (!*alive) return;
        for (auto& child : bar_->children())
            if (child == w.root) {
                bar_->removeChild(child.get());
                break;
            }
        // Nor may the bar stay owned by it: its events would run as messages of a plug-in
        // that may be shut down.
        LMPluginRef owner = nullptr;
        // The new owner is the plug-in whose group window is first in the bar, or null when the
        // bar is empty; it only replaces an owner that is the plug-in whose window went.
        for (auto* group : windows_.windows())
            if (!owner && !bar_->children().empty() && group->root == bar_->children().front()) owner = group->plugin;
        if (auto* bar = windows_.find(kControlBar); bar && bar->plugin == w.plugin)
            windows_.setOwner(kControlBar, owner);
    });
    // Refreshing on each loop turn picks up new groups and changed visibility without a separate
    // notification.
    loopHandler_ = host::addLoopHandler([this] { refresh(); });
}

ControlPanel::~ControlPanel()
{
    *alive_ = false;
    host::removeLoopHandler(loopHandler_);
    bar_->removeAllChildren();
    appearance_->removeAllChildren();
    if (host::Services::exists()) {
        host::Services::instance().optional.openTouchColorPanel = nullptr;
        host::Services::instance().optional.appearanceChanged = nullptr;
    }
    // Restores the panel that was current before this one, which may be null.
    gPanel = previous_;
}

// Registered with no plug-in, so each of these windows is the host's own; the node id and text are
// set to the identifier and title.
LMWindowRef ControlPanel::addWindow(const char* identifier, const char* title, float width, float height,
                                    tk::NodePtr root)
{
    root->UI_SetNodeID(identifier);
    root->setText(title);
    LMWindowInfo info{};
    info.kind = kLMWindowOther;
    info.identifier = identifier;
    info.title = title;
    info.width = width;
    info.height = height;
    info.rootNode = root.get();
    LMWindowRef ref = nullptr;
    windows_.registerWindow(nullptr, &info, &ref);
    return ref;
}

// Missing windows or nodes are ignored, so text updates never throw.
void ControlPanel::setText(const char* window, const char* node, const std::string& shown)
{
    if (auto* w = windows_.find(window))
        if (auto* n = w->root->find(node)) n->setText(shown);
}

void ControlPanel::refresh()
{
    auto& groups = host_.controlGroups();
    // A group builds its controls once, when the host first asks for them.
    for (size_t i = 0; i < groups.size(); ++i) {
        // created is set before the message is sent, so a group is asked only once; a plug-in
        // without globals is tried again on the next turn.
        if (groups[i].created) continue;
        auto* plugin = host_.pluginByRef(groups[i].plugin);
        if (!plugin || !plugin->globals) continue;
        groups[i].created = true;
        LMMessage m = host_.newMessage(*plugin);
        m.target.controlGroup = host::controlGroupHandle(i);
        host_.send(*plugin, kLMControlPanelCaller, kLMCreateControlGroupSelector, m);
    }
    std::vector<tk::NodePtr> shown;
    LMPluginRef owner = nullptr;
    for (size_t i = 0; i < groups.size(); ++i) {
        // The touch group shows only in the touch workspace, and every other group only outside
        // it.
        if ((groups[i].name == kTouchGroup) != touch_) continue;
        auto* window = windows_.find(groups[i].name);
        auto* plugin = host_.pluginByRef(groups[i].plugin);
        if (!window || window->kind != kLMWindowControlGroup || !plugin || !plugin->globals) continue;
        LMMessage m = host_.newMessage(*plugin);
        m.target.controlGroup = host::controlGroupHandle(i);
        // The answer starts unrestricted, so a plug-in that does not set it keeps its group shown.
        m.visibilityAnswer = kLMGroupUnrestricted;
        host_.send(*plugin, kLMControlPanelCaller, kLMGroupVisibilitySelector, m);
        if (m.visibilityAnswer == kLMGroupRestricted) continue;
        shown.push_back(window->root);
        // The bar is owned by the plug-in of the first group shown.
        if (!owner) owner = groups[i].plugin;
    }
    // The children are replaced only when the list changed, so an unchanged bar keeps its nodes.
    if (shown != bar_->children()) {
        bar_->removeAllChildren();
        for (auto& root : shown) bar_->addChild(root);
    }
    // Set on every turn; with no group shown the owner is null.
    windows_.setOwner(kControlBar, owner);
    showStrokeWeight();
}

void ControlPanel::setTouch(bool on)
{
    // Repeating the current setting does nothing, so the broadcast goes out only on switching on.
    if (on == touch_) return;
    touch_ = on;
    if (on && host::Services::exists()) host::Services::instance().broadcast(lm::notifier::kTouchColorPanelAvailable);
    for (const char* id : {"TouchSwatchPanel", "MinimizedTouchSwatchPanel"})
        if (auto* w = windows_.find(id)) windows_.setShown(w->ref, on);
    // Leaving the touch workspace also hides the touch colour panel.
    if (!on)
        if (auto* w = windows_.find(kTouchColorPanel)) windows_.setShown(w->ref, false);
    refresh();
}

LMErr ControlPanel::openColorPanel(int32_t which, bool asPopup)
{
    // Other values are rejected before any state or text changes.
    if (which != kLMColorPanelFill && which != kLMColorPanelStroke) return kLMBadParameterErr;
    colorSide_ = sideName(which);
    colorPopup_ = asPopup;
    setText(kColorPanel, "ColorTarget", which == kLMColorPanelFill ? "Fill" : "Stroke");
    setText(kColorPanel, "ColorMode", asPopup ? "popup" : "docked");
    return windows_.setShown(windows_.find(kColorPanel)->ref, true);
}

LMErr ControlPanel::openStrokePanel()
{
    showStrokeWeight();
    return windows_.setShown(windows_.find(kStrokePanel)->ref, true);
}

void ControlPanel::openTouchColorPanel(int32_t which)
{
    touchSide_ = sideName(which);
    setText(kTouchColorPanel, "TouchTarget", which == kLMColorPanelFill ? "Fill" : "Stroke");
    std::string lent;
    if (host::Services::exists())
        for (auto& [kind, panel] : host::Services::instance().optional.touchPanels)
            if (panel) lent = static_cast<tk::UI_Node*>(panel)->nodeId();
    setText(kTouchColorPanel, "TouchSwatchPanel", lent);
    windows_.setShown(windows_.find(kTouchColorPanel)->ref, true);
}

void ControlPanel::showStrokeWeight()
{
    // Without a front document the weight text is cleared.
    auto* d = doc::workspace().model.front();
    std::string shown;
    if (d) {
        auto paths = d->s.selectedPaths();
        // The first selected path gives the weight, or the new-art style when nothing is selected;
        // for example a weight of 1 shows "1.000 pt".
        double weight =
            paths.empty() ? d->s.newArtStyle().strokeWeight : d->s.find<doc::Art>(paths.front())->style.strokeWeight;
        char buf[32];
        std::snprintf(buf, sizeof buf, "%.3f pt", weight);
        shown = buf;
    }
    setText(kStrokePanel, "StrokeWeight", shown);
}

void ControlPanel::showAppearanceControls()
{
    appearance_->removeAllChildren();
    // A copy is sorted, so the services list keeps its order; stable_sort keeps registration order
    // among controls of equal kind.
    auto controls = host::Services::instance().optional.appearanceControls;
    std::stable_sort(controls.begin(), controls.end(), [](auto& a, auto& b) { return a.kind < b.kind; });
    for (auto& c : controls) {
        tk::NodePtr row(new tk::UI_Node(tk::NodeKind::Container));
        row->UI_SetNodeID("AppearanceRow" + std::to_string(c.kind));
        row->setFlow(tk::Flow::Row);
        // The name opens what the plug-in keeps behind the control, through the callback
        // its registrations passed.
        tk::NodePtr name(new tk::UI_Button);
        name->UI_SetNodeID("AppearanceName" + std::to_string(c.kind));
        name->setText(c.name);
        // At press time the first control of the same plug-in that has a proc is called, with that
        // control's group and the pressed row's kind.
        static_cast<tk::UI_Button&>(*name).onPress([plugin = c.plugin, kind = c.kind](tk::UI_Button&, int) {
            for (auto& other : host::Services::instance().optional.appearanceControls)
                if (other.plugin == plugin && other.proc) {
                    other.proc(other.group, kind);
                    return;
                }
        });
        row->addChild(name);
        if (c.control) row->addChild(static_cast<tk::UI_Node*>(c.control));
        appearance_->addChild(row);
    }
    // Events on the lent controls are the lending plug-in's, as in the control bar.
    windows_.setOwner(kAppearancePanel, controls.empty() ? nullptr : controls.front().plugin);
}

void installPaintStylePlugin(host::Host& host)
{
    auto& plugins = host::Services::instance().plugins;
    LMPluginRef self = nullptr;
    // Without a registered paint-style plug-in nothing is published or handled.
    if (plugins.find(host::kPaintStylePluginName, &self) != kLMNoErr) return;
    // The same table as the host's own paint-style suite, offered by the paint-style plug-in.
    const void* table = host.suites().table(kLMPaintStyleSuite, kLMPaintStyleSuiteVersion);
    if (!table) return;
    host.suites().publish(self, kLMPaintStyleSuite, kLMPaintStyleProviderVersion, 1, table);
    // Messages to other plug-ins or selectors return kLMNoErr untouched; a set-stroke-width
    // message without a width fails with kLMBadParameterErr.
    plugins.standInHandler = [](const std::string& name, const char* selector, LMMessage& message) -> LMErr {
        if (name != host::kPaintStylePluginName || std::string_view(selector) != kLMPaintStyleSetStrokeWidthSelector)
            return kLMNoErr;
        if (!message.data.strokeWidth) return kLMBadParameterErr;
        return doc::applyStrokeWeight(*message.data.strokeWidth);
    };
}

void addControlPanelVerbs(ScriptEngine& engine, ControlPanel& panel)
{
    engine.addVerb("workspace", [&panel](const rapidjson::Value& args, ScriptContext&, rapidjson::Document&) {
        auto* touch = member(args, "touch");
        // Only a true or false value is accepted; anything else throws before the workspace
        // changes.
        if (!touch || !touch->IsBool()) throw ScriptError("argument \"touch\" must be true or false");
        panel.setTouch(touch->GetBool());
    });
}

}  // namespace lumarch::app
