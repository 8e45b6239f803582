// Menus: the items and groups plug-ins add, their states and their commands.
#pragma once

#include "lmsdk/LMMessage.h"

#include <cstdint>
#include <deque>
#include <optional>
#include <string>

namespace lumarch::host {

class Menus {
public:
    struct Item {
        LMPluginRef owner = nullptr;
        std::optional<std::string> name;  // none for a separator
        std::string group;
        std::optional<std::string> text;  // the localisable key as given
        uint32_t options = 0;
        bool enabled = true;
        bool checked = false;
        bool automatic = false;
        int32_t autoAction = 0;
        int32_t autoCriteria = 0;
        bool removed = false;
    };
    struct Group {
        std::string name;
        uint32_t options = 0;
        Item* parent = nullptr;
    };
    LMErr addItem(LMPluginRef owner, const char* name, const char* group, const char* text, uint32_t options,
                  LMMenuItemHandle* out);
    LMErr addGroupAsSubmenu(const char* group, uint32_t options, LMMenuItemHandle parent, LMMenuGroupHandle* out);
    Item* find(LMMenuItemHandle handle);
    // The newest live item of that name.
    Item* byName(const std::string& name);
    Group* group(const std::string& name);
    // The group for which `item` is the parent, if any.
    const Group* submenuOf(const Item& item) const;
    // "LM Go" or "LM Update" to the item's owner; "!FND" when the owner is gone.
    LMErr invoke(Item& item);
    LMErr update(Item& item);
    const std::deque<Item>& items() const { return items_; }
    const std::deque<Group>& groups() const { return groups_; }
    static LMMenuItemHandle handle(Item& i) { return reinterpret_cast<LMMenuItemHandle>(&i); }

private:
    LMErr send(Item& item, const char* selector);
    std::deque<Item> items_;
    std::deque<Group> groups_;
};

// Localisable text "$$$/path=default" shows as what follows the first '='.
std::string shownText(const std::string& text);

}  // namespace lumarch::host
