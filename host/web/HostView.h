// What the page sees of the host, as JSON: windows and their node trees (selection views'
// items apart, under keys), the front document's picture, menus, tools and recent alerts.
// Main thread only.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace tk {
class UI_Node;
class UI_SelectionView;
}  // namespace tk
namespace lumarch::ui {
class WindowService;
}

namespace lumarch::web {

class Modals;

class HostView {
public:
    HostView(ui::WindowService& windows, const Modals& modals) : windows_(windows), modals_(modals) {}

    // Shown windows and an open modal dialog, by identifier.
    std::vector<std::string> visibleWindows() const;
    // A window's tree without items; empty for an unknown window.
    std::string windowTree(const std::string& id);
    // {"key", "items"} of a selection view of a window; empty when there is no such view.
    std::string items(const std::string& window, const std::string& node);
    // Hash of a window's tree: changes when anything in it does, its views' items included.
    std::string windowKey(const std::string& id);

    std::string documentJson() const;  // an object, or null
    std::string menusJson() const;
    std::string toolsJson() const;
    std::string alertsJson() const;
    // The SVG file's text of a picture the nodes name; empty when the library has none.
    std::string picture(const std::string& name) const;
    std::string windowsJson();
    std::string stateJson(uint64_t revision);

    // The key of a view's items, worked out again only when they were edited.
    const std::string& itemsKey(const tk::UI_SelectionView& view);

private:
    ui::WindowService& windows_;
    const Modals& modals_;
    struct KnownItems {
        uint64_t stamp = 0;
        std::string key;
    };
    std::map<const tk::UI_SelectionView*, KnownItems> itemKeys_;
};

}  // namespace lumarch::web
