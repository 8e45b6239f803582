// Menus: flyout menus of panels and native popup menus, with an about-to-open call.
#pragma once

#include "toolkit/Export.h"
#include <functional>
#include <string>
#include <vector>

#include <boost/intrusive_ptr.hpp>
#include <boost/smart_ptr/intrusive_ref_counter.hpp>

namespace tk {

struct MenuItem {
    int id = 0;
    std::string text;  // as stored; show with displayText and stripMnemonic
    bool separator = false;
    bool enabled = true;
    bool checked = false;
    std::vector<MenuItem> submenu;
};

class TK_API Menu : public boost::intrusive_ref_counter<Menu, boost::thread_unsafe_counter> {
public:
    std::string name;
    std::vector<MenuItem> items;
    // Lets the owner set texts, check marks and enabled states before the menu shows.
    std::function<void(Menu&)> aboutToOpen;
    std::function<void(int id)> chosen;

    MenuItem* findItem(int id);
    void open();
    // Opens the menu, then delivers the item; throws EventError for an unknown or disabled item.
    void choose(int id);
};
using MenuPtr = boost::intrusive_ptr<Menu>;

}  // namespace tk
