// Menus: items in named groups, groups made submenus of items, and the
// commands and updates sent to the plug-in that owns an item.
#include "kernel/OperationFaults.h"
#include "kernel/RecordEntries.h"
#include "services/HostServices.h"

#include "lmsdk/LMCallers.h"
#include "lmsdk/LMErrors.h"
#include "lmsdk/LMMenuSuite.h"

namespace lumarch::host {

// Example: "$$$/Menu/Open=Open..." shows as "Open..."; text without the "$$$/" prefix, or with no
// '=', shows unchanged.
std::string shownText(const std::string& text)
{
    if (text.rfind("$$$/", 0) != 0) return text;
    auto eq = text.find('=');
    return eq == std::string::npos ? text : text.substr(eq + 1);
}

// Adds an item for a loaded plug-in and hands back the item's address as its handle. Items sit in
// a deque, which doesn't move elements when one is added at the back, so earlier handles and
// Group::parent pointers stay valid. Several items may share a name; byName picks the newest.
LMErr Menus::addItem(LMPluginRef owner, const char* name, const char* groupName, const char* text, uint32_t options,
                     LMMenuItemHandle* out)
{
    if (!out || !groupName || !*groupName) return kLMBadParameterErr;
    *out = nullptr;
    if (!Host::instance().pluginByRef(owner)) return kLMBadParameterErr;
    Item item;
    item.owner = owner;
    if (name) item.name = name;
    item.group = groupName;
    if (text) item.text = text;
    item.options = options;
    // Host groups ("Tool Palettes" and the like) come into being on first use.
    if (!group(groupName)) groups_.push_back(Group{groupName, 0, nullptr});
    items_.push_back(std::move(item));
    *out = handle(items_.back());
    return kLMNoErr;
}

// Makes `groupName` the submenu of item `parent`, creating the group if needed and overwriting its
// options and parent. An item takes at most one submenu: a different group already under it is
// refused, while naming the same group again only refreshes its options. A group already under
// another item is moved to this one.
LMErr Menus::addGroupAsSubmenu(const char* groupName, uint32_t options, LMMenuItemHandle parent, LMMenuGroupHandle* out)
{
    if (out) *out = nullptr;
    if (!groupName || !*groupName) return kLMBadParameterErr;
    Item* item = find(parent);
    // A removed item is treated like an unknown handle.
    if (!item) return kLMBadParameterErr;
    for (auto& g : groups_)
        if (g.parent == item && g.name != groupName) return kLMBadParameterErr;  // one submenu per item
    Group* g = group(groupName);
    if (!g) {
        groups_.push_back(Group{groupName, 0, nullptr});
        g = &groups_.back();
    }
    g->options = options;
    g->parent = item;
    if (out) *out = reinterpret_cast<LMMenuGroupHandle>(g);
    return kLMNoErr;
}

// A linear search by address. A removed item's record still matches its handle but yields null, so
// a stale handle is reported as not found.
Menus::Item* Menus::find(LMMenuItemHandle h)
{
    for (auto& i : items_)
        if (handle(i) == h) return i.removed ? nullptr : &i;
    return nullptr;
}

// Searches from the back so the most recently added live item of that name wins; separators have
// no name and never match.
Menus::Item* Menus::byName(const std::string& name)
{
    for (auto it = items_.rbegin(); it != items_.rend(); ++it)
        if (!it->removed && it->name && *it->name == name) return &*it;
    return nullptr;
}

Menus::Group* Menus::group(const std::string& name)
{
    for (auto& g : groups_)
        if (g.name == name) return &g;
    return nullptr;
}

// Groups that were never made submenus have a null parent and match no item.
const Menus::Group* Menus::submenuOf(const Item& item) const
{
    for (auto& g : groups_)
        if (g.parent == &item) return &g;
    return nullptr;
}

// Sends `selector` to the item's owner with the item's handle as the message target; the message
// goes to the owning plug-in only.
LMErr Menus::send(Item& item, const char* selector)
{
    auto& host = Host::instance();
    auto* plugin = host.pluginByRef(item.owner);
    // The owning plug-in is no longer loaded.
    if (!plugin) return kLMNotFoundErr;
    LMMessage m = host.newMessage(*plugin);
    m.target.menuItem = handle(item);
    return host.send(*plugin, kLMMenuCaller, selector, m);
}

LMErr Menus::invoke(Item& item) { return send(item, kLMGoSelector); }
LMErr Menus::update(Item& item) { return send(item, kLMUpdateSelector); }

namespace {

Menus& menus() { return Services::instance().menus; }

LMErr addMenuItem(LMPluginRef plugin, const char* name, const char* group, const char* text, uint32_t options,
                  LMMenuItemHandle* item)
{
    LM_HOST_OPERATION("Menu.AddMenuItem");
    return menus().addItem(plugin, name, group, text, options, item);
}

LMErr addGroupAsSubmenu(const char* group, uint32_t options, LMMenuItemHandle parent, LMMenuGroupHandle* menuGroup)
{
    LM_HOST_OPERATION("Menu.AddGroupAsSubmenu");
    return menus().addGroupAsSubmenu(group, options, parent, menuGroup);
}

LMErr setItemText(LMMenuItemHandle item, const char* text)
{
    LM_HOST_OPERATION("Menu.SetItemText");
    if (!text) return kLMBadParameterErr;
    // Null text is refused before the item is looked up; the text is stored as given, localisable
    // key included.
    return changeRecord(menus().find(item), [text](auto& i) { i.text = text; });
}

LMErr enable(LMMenuItemHandle item)
{
    LM_HOST_OPERATION("Menu.Enable");
    return changeRecord(menus().find(item), [](auto& i) { i.enabled = true; });
}

LMErr disable(LMMenuItemHandle item)
{
    LM_HOST_OPERATION("Menu.Disable");
    return changeRecord(menus().find(item), [](auto& i) { i.enabled = false; });
}

LMErr check(LMMenuItemHandle item, LMBool checked)
{
    LM_HOST_OPERATION("Menu.Check");
    // Any nonzero LMBool checks the item.
    return changeRecord(menus().find(item), [checked](auto& i) { i.checked = checked != 0; });
}

LMErr updateAutomatically(LMMenuItemHandle item, int32_t action, int32_t criteria)
{
    LM_HOST_OPERATION("Menu.UpdateAutomatically");
    // Action and criteria are stored as given; nothing here interprets them.
    return changeRecord(menus().find(item), [=](auto& i) {
        i.automatic = true;
        i.autoAction = action;
        i.autoCriteria = criteria;
    });
}

LMErr getItemName(LMMenuItemHandle item, const char** name)
{
    LM_HOST_OPERATION("Menu.GetItemName");
    // A separator has no name, so null is handed back.
    return readRecord(menus().find(item), name, [](auto& i) { return i.name ? i.name->c_str() : nullptr; });
}

LMErr removeMenuItem(LMMenuItemHandle item)
{
    LM_HOST_OPERATION("Menu.RemoveMenuItem");
    // The record stays so a stale handle is recognised as such.
    return changeRecord(menus().find(item), [](auto& i) { i.removed = true; });
}

LMErr getItemPlugin(LMMenuItemHandle item, LMPluginRef* plugin)
{
    LM_HOST_OPERATION("Menu.GetItemPlugin");
    return readRecord(menus().find(item), plugin, [](auto& i) { return i.owner; });
}

const LMMenuSuite kMenu = {.AddMenuItem = addMenuItem,
                           .AddGroupAsSubmenu = addGroupAsSubmenu,
                           .SetItemText = setItemText,
                           .Enable = enable,
                           .Disable = disable,
                           .Check = check,
                           .UpdateMenuItemAutomatically = updateAutomatically,
                           .GetItemName = getItemName,
                           .RemoveMenuItem = removeMenuItem,
                           .GetItemPlugin = getItemPlugin};

}  // namespace

void registerMenuService(Host& host) { host.suites().add(kLMMenuSuite, kLMMenuSuiteVersion, &kMenu); }

}  // namespace lumarch::host
