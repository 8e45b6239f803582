/*
 * Binds a panel's node tree to a property sheet in both directions and runs a dialog's open,
 * accept and cancel cycle. Bound controls write their cells and then update the sheet. Each update
 * runs the watch callback, which pushes cell state back down the tree. Dialogs end in close, which
 * records the response before postClose runs.
 */
#include "toolkit/Dialog.h"

#include "toolkit/Controls.h"

namespace tk {

UI_PanelRoot::~UI_PanelRoot()
{
    if (sheet_) sheet_->unwatch(watchToken_);
}

void UI_PanelRoot::attachSheet(SheetPtr sheet)
{
    // The old sheet stops calling back before the new one is stored; a null argument leaves the
    // root detached with no watch.
    if (sheet_) sheet_->unwatch(watchToken_);
    sheet_ = std::move(sheet);
    if (!sheet_) return;
    // Listeners read sheet_ when they fire, so the tree is bound on the first attach only and
    // still writes to any sheet attached later.
    if (!bound_) bindNode(*this), bound_ = true;
    watchToken_ = sheet_->watch([this](Sheet&) { refreshFromSheet(); });
    refreshFromSheet();
}

void UI_PanelRoot::bindNode(UI_Node& node)
{
    auto control = dynamic_cast<UI_ControlView*>(&node);
    if (control && !node.bindings().value.empty()) {
        // A SheetError from the write surfaces as an EventError, and update is then skipped.
        control->NotifyWhenChanged([this, cell = node.bindings().value](UI_ControlView& c) {
            if (!sheet_) return;
            try {
                sheet_->set(cell, c.value());
            } catch (const SheetError& e) {
                throw EventError(e.what());
            }
            sheet_->update();
        });
    }
    for (auto& child : node.children()) bindNode(*child);
}

namespace {
void push(UI_Node& node, const Sheet& sheet)
{
    auto& b = node.bindings();
    if (!b.visible.empty()) node.setVisible(truthy(sheet.get(b.visible)));
    if (!b.enabled.empty()) node.setEnabled(truthy(sheet.get(b.enabled)));
    if (!b.value.empty())
        if (auto control = dynamic_cast<UI_ControlView*>(&node)) control->setValue(sheet.get(b.value));
    if (!b.text.empty()) node.setText(toText(sheet.get(b.text)));
    // Items with a visibility cell show only while that cell is truthy; items without one keep
    // their flag.
    if (auto popup = dynamic_cast<UI_Popup*>(&node))
        for (auto& item : popup->items())
            if (!item.visibleCell.empty()) item.visible = truthy(sheet.get(item.visibleCell));
    for (auto& child : node.children()) push(*child, sheet);
}
}  // namespace

void UI_PanelRoot::refreshFromSheet()
{
    if (sheet_) push(*this, *sheet_);
}

void UI_Dialog::open()
{
    open_ = true;
    response_ = Response::None;
}

bool UI_Dialog::pressOK()
{
    if (!open_) return false;
    // A sheet whose invariants do not hold cannot be accepted, whatever the handler says.
    if (sheet() && !sheet()->failedInvariants().empty()) return false;
    if (okHandler && !okHandler(*this)) return false;
    close(Response::OK);
    return true;
}

void UI_Dialog::pressCancel()
{
    if (!open_) return;
    if (cancelHandler) cancelHandler(*this);
    close(Response::Cancel);
}

namespace {
const UI_Button* findActionButton(const UI_Node& n, std::string_view action)
{
    // Depth-first, parent before children: the first button with the action wins.
    if (auto b = dynamic_cast<const UI_Button*>(&n); b && b->action() == action) return b;
    for (auto& c : n.children())
        if (auto f = findActionButton(*c, action)) return f;
    return nullptr;
}
}  // namespace

bool UI_Dialog::canPressOK() const
{
    auto ok = findActionButton(*this, "ok");
    // A dialog with no OK button can always be accepted.
    return !ok || (ok->isShown() && ok->isEffectivelyEnabled());
}

void UI_Dialog::onKey(std::string_view key)
{
    // Return does what a click on the OK button would do, so not while that button is disabled.
    if (key == "Return") {
        if (canPressOK()) pressOK();
    } else if (key == "Escape") pressCancel();
}

void UI_Dialog::close(Response r)
{
    open_ = false;
    response_ = r;
    // The state is set first, so postClose sees a closed dialog and its response.
    if (postClose) postClose(*this, r);
}

}  // namespace tk
