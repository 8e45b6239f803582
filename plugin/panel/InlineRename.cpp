/*
 * An inline text editor renames a swatch view's rows in place. Begin places the shared editor over
 * a row and remembers that row. While the user types, the editor is marked with any refusal that
 * RenameRefusal gives for the remembered row. On commit the row is renamed, and a refusal brings
 * an alert and restores the old name.
 */
#include "panel/InlineRename.h"

#include "panel/SwatchRename.h"
#include "swatches/suites/UserCalls.h"
#include "toolkit/Controls.h"
#include "toolkit/SelectionView.h"

namespace panel {

InlineRename::InlineRename(tk::UI_Node& root, std::function<void()> changed)
    : fRoot(root), fEditor(new tk::UI_InlineTextEdit), fChanged(std::move(changed))
{
    fEditor->UI_SetNodeID("InlineNameEdit");
    root.addChild(fEditor);
    // Only typing during an active edit is checked; programmatic changes are not.
    fEditor->onEdit([this](tk::UI_TextEdit& edit, tk::UI_TextEdit::Change change) {
        if (change != tk::UI_TextEdit::Change::Typing || !fEditor->isEditing()) return;
        std::string refusal = RenameRefusal(fRow, tk::toText(edit.value()));
        if (refusal.empty()) edit.clearError();
        else edit.setError(tk::displayText(refusal));
    });
}

// Rows out of range and rows that MayRename rejects get no editor.
tk::UI_InlineTextEdit* InlineRename::Begin(tk::UI_SelectionView& view, int index, const SwatchList& list)
{
    const auto& rows = list.Rows();
    if (index < 0 || size_t(index) >= rows.size() || !MayRename(rows[size_t(index)])) return nullptr;
    // A copy, so the commit callback renames the row as it was when editing began, even if the
    // list is rebuilt meanwhile.
    const Row row = rows[size_t(index)];
    tk::Rect r = view.rowRect(view.rowOfItem(index));
    tk::Rect at = view.globalRect(), base = fRoot.globalRect();
    // Moves the row's rectangle from view coordinates into the root's, less the scroll. For
    // example, a view at y 40 under a root at y 0, scrolled 25, puts row y 100 at 115.
    r.x += at.x - base.x;
    r.y += at.y - base.y - view.scrollOffset();
    fEditor->clearError();
    fEditor->beginEdit(row.name, r, [this, row](const std::string& text, bool committed) {
        fEditor->clearError();
        if (!committed) return;
        auto outcome = RenameRow(row, text);
        if (!outcome.refusal.empty()) {
            if (lm::User.Available()) lm::User.WarningAlert(outcome.refusal.c_str());
            fEditor->setValue(row.name);
            return;
        }
        // The callback runs only when the rename actually changed something.
        if (outcome.changed && fChanged) fChanged();
    });
    fRow = row;
    return fEditor;
}

}  // namespace panel
