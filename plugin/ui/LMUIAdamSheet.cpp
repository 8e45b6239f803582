/*
 * Wraps an optional tk::Sheet. Every access goes through RequireSheet, which throws when there is
 * no sheet. A write either updates the sheet at once or, inside an LMUIAdamSheetBatch, sets a flag
 * so that the outermost batch updates once when it ends. The panel subclass writes its visibility
 * and size cells only where the sheet declares them as inputs.
 */
#include "ui/LMUIAdamSheet.h"

#include "ui/LMUIContext.h"

LMUIAdamSheetInterface::~LMUIAdamSheetInterface() = default;

tk::Sheet& LMUIAdamSheetInterface::RequireSheet() const
{
    if (!sheet_) throw lmui::Error(0, lmui::kNoSheetText);
    return *sheet_;
}

void LMUIAdamSheetInterface::Write(std::string_view cell, tk::Value value)
{
    auto& sheet = RequireSheet();
    sheet.set(cell, std::move(value));
    // Inside a batch the update is deferred, and the flag tells the ending batch that a write
    // happened.
    if (batchDepth_ > 0) batchWritten_ = true;
    else sheet.update();
}

void LMUIAdamSheetInterface::SetCellBool(std::string_view cell, bool value) { Write(cell, value); }
void LMUIAdamSheetInterface::SetCellNumber(std::string_view cell, double value) { Write(cell, value); }
void LMUIAdamSheetInterface::SetCellString(std::string_view cell, std::string value) { Write(cell, std::move(value)); }

bool LMUIAdamSheetInterface::GetCellBool(std::string_view cell) const { return tk::truthy(RequireSheet().get(cell)); }
double LMUIAdamSheetInterface::GetCellNumber(std::string_view cell) const
{
    return tk::toNumber(RequireSheet().get(cell));
}
std::string LMUIAdamSheetInterface::GetCellString(std::string_view cell) const
{
    return tk::toText(RequireSheet().get(cell));
}

void LMUIAdamSheetInterface::RequestUpdate() { RequireSheet().update(); }

void LMUIPanelSheetInterface::SyncPanelCells(bool shown, double width, double height)
{
    if (!HasSheet()) return;
    auto& sheet = RequireSheet();
    bool wrote = false;
    auto put = [&](const char* cell, tk::Value v) {
        // Missing or non-input cells are skipped, so a sheet without these cells needs nothing.
        if (sheet.has(cell) && sheet.kindOf(cell) == tk::Sheet::CellKind::Input)
            sheet.set(cell, std::move(v)), wrote = true;
    };
    put("panelShown", shown);
    put("panelWidth", width);
    put("panelHeight", height);
    // The three writes cause at most one update, and none when no cell matched.
    if (wrote) sheet.update();
}

LMUIAdamSheetBatch::LMUIAdamSheetBatch(LMUIAdamSheetInterface& owner) : owner_(owner)
{
    // Checked first, so a missing sheet throws before the depth counter changes.
    owner_.RequireSheet();
    ++owner_.batchDepth_;
}

LMUIAdamSheetBatch::~LMUIAdamSheetBatch()
{
    // Nested batches only decrement; the outermost updates only if something was written, and it
    // clears the flag first so a throwing update still leaves it reset.
    if (--owner_.batchDepth_ > 0 || !owner_.batchWritten_) return;
    owner_.batchWritten_ = false;
    try {
        owner_.sheet_->update();
    } catch (...) {
        // A destructor must not throw; a failing watcher already reported through its own path.
    }
}
