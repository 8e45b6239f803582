// Event injection for tests and scripts: each call acts as the user would, on a node found
// by identifier, and throws EventError when the user could not do it (no such node,
// hidden, disabled, wrong kind, bad argument).
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/Dialog.h"
#include "toolkit/Node.h"

namespace tk::events {

UI_Node& find(UI_Node& root, std::string_view id);

void click(UI_Node& root, std::string_view id, int modifiers = 0);
void clickAt(UI_Node& node, Point local, int modifiers = 0);
void typeText(UI_Node& root, std::string_view id, std::string_view text);
// Selects characters [start, start + length) of an edit, then types over them.
void typeOver(UI_Node& root, std::string_view id, int start, int length, std::string_view text);
// The pointer comes to rest over a node; focus moves to a node (an edit losing it commits).
void hover(UI_Node& root, std::string_view id);
void focus(UI_Node& root, std::string_view id);
// Clicks the row of an item (by index) of a selection view at its centre, or at a point
// of the row; a row out of sight is scrolled to first, as a user would.
void clickRow(UI_Node& root, std::string_view id, int item, int modifiers = 0);
void clickRowAt(UI_Node& root, std::string_view id, int item, Point inRow, int modifiers = 0);
// "Return", "Escape", "Up", "Down"; keys a node does not use go to its parents.
void pressKey(UI_Node& root, std::string_view id, std::string_view key);
void setValue(UI_Node& root, std::string_view id, const Value& value);
void choosePopupItem(UI_Node& root, std::string_view id, int index);
// An item of the native menu a button opens.
void chooseButtonMenuItem(UI_Node& root, std::string_view id, int item);
void chooseFlyoutItem(UI_PanelRoot& root, int item);
void selectRows(UI_Node& root, std::string_view id, const std::vector<int>& rows);
// A row of a selection view, or (row -1) any other node: that node runs the action kept as
// its user data, if any.
struct DoubleClickAction {
    std::function<void()> run;
};
void doubleClick(UI_Node& root, std::string_view id, int row);

// Opens the in-place editor of a row of the first shown selection view under the root that
// renames rows, types the text, then commits it (Return) or cancels it (Escape). What the
// editor showed while typing and its text afterwards come back.
struct RenameResult {
    bool error = false;
    std::string reason;
    std::string text;
};
RenameResult renameRow(UI_Node& root, int row, std::string_view text, bool commit);

struct DragResult {
    bool dropped = false;
    int effect = kDropEffectNone;  // what the target did with a drop
    std::vector<std::string> cursors;  // every cursor shown during the drag, in order
};

// Drags from a point of the source to a point of the target, passing over the centres of
// `via` first. Each node on the way that takes one of the offered types hears enter and
// over, then leave, or drop when it is the last and accepted. The cursor is back to
// "arrow" afterwards.
DragResult dragAndDrop(UI_Node& source, Point from, UI_Node& target, Point to, int modifiers = 0,
                       const std::vector<UI_Node*>& via = {});
// Drags from a point of the source out of the toolkit's windows (onto a document): `drop`
// takes the data and answers like a drop target (accept, cursor, effect).
DragResult dragOut(UI_Node& source, Point from, int modifiers, const std::function<DropAnswer(const DragData&)>& drop);
// The centre of a row of a selection view, or of the node when row < 0.
Point pointOf(UI_Node& node, int row);

}  // namespace tk::events
