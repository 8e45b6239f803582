// The editor a list style renames rows with: placed over the row, showing while typing
// whether the name would be refused, and renaming on commit.
#pragma once

#include "panel/SwatchList.h"

#include <functional>

namespace tk {
class UI_Node;
class UI_SelectionView;
class UI_InlineTextEdit;
}  // namespace tk

namespace panel {

class InlineRename {
public:
    // Adds the editor to `root`; `changed` runs after a rename that changed the list.
    InlineRename(tk::UI_Node& root, std::function<void()> changed);

    // The editor over the row at `index` of `view`, or null when the row keeps its name.
    tk::UI_InlineTextEdit* Begin(tk::UI_SelectionView& view, int index, const SwatchList& list);

private:
    tk::UI_Node& fRoot;
    tk::UI_InlineTextEdit* fEditor;  // owned by the root
    std::function<void()> fChanged;
    Row fRow;  // the row being renamed
};

}  // namespace panel
