// ".mnu" menus: XML with <menu>, <menuItem id= text=> (nested items make a submenu)
// and <separator/>.
#pragma once

#include <string>
#include <string_view>

#include "toolkit/Menu.h"

namespace tk {

// Throws ResourceError naming the file and line.
MenuPtr parseMenuResource(std::string_view xml, const std::string& fileName);
MenuPtr loadMenuResource(const std::string& path);

}  // namespace tk
