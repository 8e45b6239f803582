/*
 * Answers the libraries suite's questions about the Swatches panel by reading the panel's list and
 * the document calls. Row positions count swatch rows only, skipping headers, so the indices
 * Select takes match the order Rows returns. Each method reads the panel's list afresh, and a
 * panel without a list gives empty or false answers.
 */
#include "shell/SwatchesPanelPort.h"

#include "swatches/suites/DocumentCalls.h"

namespace lm {

bool SwatchesPanelPort::ShowsDocument() const
{
    // True only when the panel has a list, the document calls are available and they find a
    // document.
    return panel_.GetList() && Document.Available() && Document.FindDocument();
}

std::vector<LMSwatchHandle> SwatchesPanelPort::Rows() const
{
    std::vector<LMSwatchHandle> out;
    if (auto* list = panel_.GetList())
        for (const auto& row : list->Rows())
            if (!row.isHeader()) out.push_back(row.entry.swatch);
    return out;
}

std::vector<LMSwatchHandle> SwatchesPanelPort::Selection() const
{
    std::vector<LMSwatchHandle> out;
    if (auto* list = panel_.GetList())
        for (const auto& row : list->Rows())
            if (row.selected && !row.isHeader()) out.push_back(row.entry.swatch);
    return out;
}

bool SwatchesPanelPort::Select(int32_t row, bool exclusive)
{
    auto* list = panel_.GetList();
    // A negative row or a missing list is rejected before scanning.
    if (!list || row < 0) return false;
    // Rows count the swatches only, as Rows() lists them.
    int32_t seen = 0;
    for (size_t i = 0; i < list->Rows().size(); ++i) {
        if (list->Rows()[i].isHeader()) continue;
        // seen counts swatch rows only. For example, in [header, A, B, header, C], row 2 reaches C
        // at list index 4.
        if (seen++ != row) continue;
        list->Select(int(i), !exclusive);
        // Repainting and updating the controls make the new selection visible and keep the panel's
        // controls in step with it.
        panel_.Repaint();
        panel_.UpdateControls();
        return true;
    }
    return false;
}

bool SwatchesPanelPort::SkipsGroupOf(LMSwatchHandle swatch) const
{
    if (auto* list = panel_.GetList())
        for (const auto& row : list->Rows())
            if (row.entry.swatch == swatch) return row.entry.group != nullptr;
    return false;
}

bool SwatchesPanelPort::IsVisible() const
{
    // The window knows best: the host may show or hide it without a menu command.
    try {
        // An exception from the window counts as not visible.
        return panel_.IsShown();
    } catch (const std::exception&) {
        return false;
    }
}

LMSwatchListHandle SwatchesPanelPort::SwatchList() const
{
    if (!Document.Available()) return nullptr;
    const LMDocumentHandle doc = Document.FindDocument();
    return doc ? Document.FindSwatchList(doc) : nullptr;
}

}  // namespace lm
