// Event injection for tests and scripts: each call acts as the user would, on a node found
// by identifier, and throws EventError when the user could not do it (no such node,
// hidden, disabled, wrong kind, bad argument).
#pragma once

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
// "Return", "Escape", "Up", "Down"; keys a node does not use go to its parents.
void pressKey(UI_Node& root, std::string_view id, std::string_view key);
void setValue(UI_Node& root, std::string_view id, const Value& value);
void choosePopupItem(UI_Node& root, std::string_view id, int index);
// An item of the native menu a button opens.
void chooseButtonMenuItem(UI_Node& root, std::string_view id, int item);
void chooseFlyoutItem(UI_PanelRoot& root, int item);
void selectRows(UI_Node& root, std::string_view id, const std::vector<int>& rows);
void doubleClick(UI_Node& root, std::string_view id, int row);

struct DragResult {
    bool dropped = false;
    std::vector<std::string> cursors;  // every cursor shown during the drag, in order
};

// Drags from a point of the source to a point of the target, passing over the centres of
// `via` first. Each node on the way that takes one of the offered types hears enter and
// over, then leave, or drop when it is the last and accepted. The cursor is back to
// "arrow" afterwards.
DragResult dragAndDrop(UI_Node& source, Point from, UI_Node& target, Point to, int modifiers = 0,
                       const std::vector<UI_Node*>& via = {});
// The centre of a row of a selection view, or of the node when row < 0.
Point pointOf(UI_Node& node, int row);

}  // namespace tk::events
