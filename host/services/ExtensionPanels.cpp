/*
 * Holds a fixed registry of extension panels and serves the suite through which plug-ins load,
 * show and hide them. A panel's state is never stored here. It is asked from the window service by
 * id each time, so a window opened or closed elsewhere is reflected. `load` builds the panel's
 * toolkit tree and hands it to the window service as a panel window. `show` and `hide` first go
 * through `state`, so an id outside the registry fails in the same way everywhere.
 */
#include "services/ExtensionPanels.h"

#include "kernel/OperationFaults.h"
#include "lmsdk/LMErrors.h"
#include "lmsdk/LMExtensionContainerSuite.h"
#include "toolkit/Dialog.h"
#include "toolkit/WebContent.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

namespace lumarch::host {

ExtensionPanels::ExtensionPanels(ui::WindowService& windows) : windows_(windows)
{
    // This is the registry's only entry, and no code here adds more.
    extensions_.push_back({"TNR", "Color Themes", "/extensions/TNR/index.html"});
}

const ExtensionPanels::Extension* ExtensionPanels::find(std::string_view id) const
{
    for (auto& e : extensions_)
        if (e.id == id) return &e;
    return nullptr;
}

LMErr ExtensionPanels::state(std::string_view id, int32_t& state) const
{
    if (!find(id)) return kLMUnknownExtensionErr;
    const auto* window = windows_.find(id);
    state = !window ? kLMExtensionNotLoaded : window->shown ? kLMExtensionShown : kLMExtensionHidden;
    return kLMNoErr;
}

LMErr ExtensionPanels::load(std::string_view id)
{
    const Extension* extension = find(id);
    if (!extension) return kLMUnknownExtensionErr;
    // Loading a panel that already has a window does nothing and succeeds, so no second window is
    // made.
    if (windows_.find(id)) return kLMNoErr;
    // The tree is a panel root titled with the extension's title, holding one web content node.
    // That node's id is the extension id plus "Content", for example "TNRContent". It is fixed at
    // 248×340 inside a 260×360 window.
    tk::NodePtr root(new tk::UI_PanelRoot);
    root->UI_SetNodeID(extension->id);
    root->setText(extension->title);
    auto* content = new tk::UI_WebContent;
    content->UI_SetNodeID(extension->id + "Content");
    content->page = extension->page;
    content->setFixedSize(248, 340);
    root->addChild(tk::NodePtr(content));
    LMWindowInfo info{};
    info.kind = kLMWindowPanel;
    info.identifier = extension->id.c_str();
    info.title = extension->title.c_str();
    info.width = 260;
    info.height = 360;
    info.rootNode = root.get();
    LMWindowRef ref = nullptr;
    // The window service holds the root from here on.
    return windows_.registerWindow(nullptr, &info, &ref);
}

LMErr ExtensionPanels::show(std::string_view id, bool loadFirst)
{
    int32_t now = kLMExtensionNotLoaded;
    if (LMErr e = state(id, now)) return e;
    // Loading on the way happens only when the caller asks for it; otherwise an unloaded panel is
    // an error.
    if (now == kLMExtensionNotLoaded) {
        if (!loadFirst) return kLMExtensionNotLoadedErr;
        if (LMErr e = load(id)) return e;
    }
    return windows_.show(id, true);
}

LMErr ExtensionPanels::hide(std::string_view id)
{
    int32_t now = kLMExtensionNotLoaded;
    if (LMErr e = state(id, now)) return e;
    // Hiding a panel that was never loaded succeeds without creating its window.
    return now == kLMExtensionNotLoaded ? kLMNoErr : windows_.show(id, false);
}

std::string ExtensionPanels::dump() const
{
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> w(buffer);
    w.StartObject();
    w.Key("extensions");
    w.StartArray();
    for (auto& e : extensions_) {
        int32_t s = kLMExtensionNotLoaded;
        // The result can be ignored: every id taken from the registry is found by `state`.
        state(e.id, s);
        w.StartObject();
        w.Key("id");
        w.String(e.id.c_str());
        w.Key("title");
        w.String(e.title.c_str());
        w.Key("page");
        w.String(e.page.c_str());
        w.Key("state");
        w.Int(s);
        w.EndObject();
    }
    w.EndArray();
    w.EndObject();
    return buffer.GetString();
}

// This is null when no host exists, or before registerExtensionPanelService has attached the part.
ExtensionPanels* extensionPanels() { return Host::exists() ? Host::instance().findPart<ExtensionPanels>() : nullptr; }

namespace {

// A null id is an id the host does not know.
std::string_view idOf(const char* id) { return id ? std::string_view(id) : std::string_view(); }

LMErr getState(const char* id, int32_t* state)
{
    LM_HOST_OPERATION("Extension.GetState");
    auto* panels = extensionPanels();
    // A missing panel part or a null out-parameter answers bad parameter; an unknown id answers
    // kLMUnknownExtensionErr from `state`.
    if (!panels || !state) return kLMBadParameterErr;
    return panels->state(idOf(id), *state);
}

LMErr load(const char* id)
{
    LM_HOST_OPERATION("Extension.Load");
    auto* panels = extensionPanels();
    return panels ? panels->load(idOf(id)) : kLMBadParameterErr;
}

LMErr show(const char* id, LMBool loadFirst)
{
    LM_HOST_OPERATION("Extension.Show");
    auto* panels = extensionPanels();
    return panels ? panels->show(idOf(id), loadFirst != 0) : kLMBadParameterErr;
}

LMErr hide(const char* id)
{
    LM_HOST_OPERATION("Extension.Hide");
    auto* panels = extensionPanels();
    return panels ? panels->hide(idOf(id)) : kLMBadParameterErr;
}

LMErr isVisible(const char* id, LMBool* visible)
{
    LM_HOST_OPERATION("Extension.IsVisible");
    auto* panels = extensionPanels();
    if (!panels || !visible) return kLMBadParameterErr;
    int32_t s = kLMExtensionNotLoaded;
    if (LMErr e = panels->state(idOf(id), s)) return e;
    *visible = s == kLMExtensionShown;
    return kLMNoErr;
}

const LMExtensionContainerSuite kSuite = {
    .GetState = getState, .Load = load, .Show = show, .Hide = hide, .IsVisible = isVisible};

}  // namespace

void registerExtensionPanelService(Host& host, ui::WindowService& windows)
{
    host.attach<ExtensionPanels>(windows);
    host.suites().add(kLMExtensionContainerSuite, kLMExtensionContainerSuiteVersion, &kSuite);
}

}  // namespace lumarch::host
