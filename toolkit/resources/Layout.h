// ".eve" layouts: a tree of views, rows, columns and controls with identifiers and
// bindings to sheet cells (see docs/resources.md).
#pragma once

#include "toolkit/Export.h"
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/Dialog.h"

namespace tk {

struct TK_API Layout {
    struct CellRef {
        std::string cell;
        int line = 0;
    };
    std::string name;
    std::string file;
    boost::intrusive_ptr<UI_PanelRoot> root;  // a UI_Dialog for "dialog" layouts
    std::vector<CellRef> cellRefs;

    // Throws ResourceError naming the file and line.
    static Layout parse(std::string_view text, const std::string& fileName);
    static Layout load(const std::string& path);
    // Every bound cell must exist in the sheet; throws ResourceError at the binding's line.
    void checkCells(const Sheet& sheet) const;
};

}  // namespace tk
