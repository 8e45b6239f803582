#include "shell/SwatchesPanelPort.h"

#include "panel/SwatchesMainPanel.h"
#include "shell/PluginParts.h"
#include "swatches/suites/DocumentCalls.h"

namespace lm {

namespace {
const panel::SwatchList* ListOf(const SwatchPanelHolder& holder)
{
    auto* view = holder.View();
    return view ? view->GetList() : nullptr;
}
}  // namespace

bool SwatchesPanelPort::ShowsDocument() const
{
    return ListOf(holder_) && Document.Available() && Document.FindDocument();
}

std::vector<LMSwatchHandle> SwatchesPanelPort::Rows() const
{
    std::vector<LMSwatchHandle> out;
    if (auto* list = ListOf(holder_))
        for (const auto& row : list->Rows())
            if (!row.isHeader()) out.push_back(row.entry.swatch);
    return out;
}

std::vector<LMSwatchHandle> SwatchesPanelPort::Selection() const
{
    std::vector<LMSwatchHandle> out;
    if (auto* list = ListOf(holder_))
        for (const auto& row : list->Rows())
            if (row.selected && !row.isHeader()) out.push_back(row.entry.swatch);
    return out;
}

bool SwatchesPanelPort::Select(int32_t row, bool exclusive)
{
    auto* view = holder_.View();
    auto* list = view ? view->GetList() : nullptr;
    if (!list || row < 0) return false;
    // Rows count the swatches only, as Rows() lists them.
    int32_t seen = 0;
    for (size_t i = 0; i < list->Rows().size(); ++i) {
        if (list->Rows()[i].isHeader()) continue;
        if (seen++ != row) continue;
        list->Select(int(i), !exclusive);
        if (holder_.Docked()) holder_.Docked()->Repaint();
        view->UpdateControls();
        return true;
    }
    return false;
}

bool SwatchesPanelPort::SkipsGroupOf(LMSwatchHandle swatch) const
{
    if (auto* list = ListOf(holder_))
        for (const auto& row : list->Rows())
            if (row.entry.swatch == swatch) return row.entry.group != nullptr;
    return false;
}

bool SwatchesPanelPort::IsVisible() const
{
    auto* docked = holder_.Docked();
    if (!docked) return holder_.IsShown();
    // The window knows best: the host may show or hide it without a menu command.
    try {
        return docked->IsShown();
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
