// Resource folders and their id-to-file tables: layouts, sheets and menus by numeric id,
// images and cursors by name.
#pragma once

#include "toolkit/Export.h"
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/resources/Layout.h"
#include "toolkit/resources/MenuResource.h"
#include "toolkit/resources/Sheet.h"

namespace tk {

class TK_API ResourceLibrary {
public:
    // The toolkit's own icons and cursors.
    static std::string toolkitFolder();

    // Folders are searched in the order added. A folder's table is "idtable.txt":
    // lines "KEY FILE", where KEY is "ID.KIND" (16510.eve) or an image name.
    // Throws ResourceError for a malformed table.
    void addFolder(const std::string& folder);
    const std::vector<std::string>& folders() const { return folders_; }

    // Empty when there is no resource of that id and kind.
    std::string pathFor(int id, std::string_view kind) const;
    bool has(int id, std::string_view kind) const { return !pathFor(id, kind).empty(); }
    // Throw ResourceError when absent or malformed.
    Layout loadLayout(int id) const;
    SheetPtr loadSheet(int id) const;
    MenuPtr loadMenu(int id) const;

    // Path of an image or cursor drawn as SVG; empty when unknown.
    std::string imagePath(std::string_view name) const;
    std::string cursorPath(std::string_view name) const;

private:
    std::string require(int id, std::string_view kind) const;
    std::vector<std::string> folders_;
    std::map<std::string, std::string, std::less<>> table_;  // key -> full path
};

}  // namespace tk
