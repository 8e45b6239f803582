#include "libraries/panels/LibrarySwatches.h"

#include "base/Error.h"
#include "libraries/AddToSwatches.h"
#include "libraries/CLMLibrary.h"
#include "lmsdk/LMErrors.h"
#include "swatches/SwatchNames.h"
#include "swatches/commands/CommandFrame.h"
#include "swatches/commands/SwatchQueries.h"
#include "swatches/suites/DocumentCalls.h"
#include "swatches/suites/PaintStyleCalls.h"
#include "swatches/suites/SwatchGroupCalls.h"
#include "swatches/suites/SwatchListCalls.h"

#include <algorithm>
#include <cctype>
#include <tuple>

namespace lm {

LMSwatchListHandle LibrarySwatchList(const CLMLibrary& library)
{
    return library.document && Document.Available() ? Document.FindSwatchList(library.document) : nullptr;
}

bool ApplyLibrarySwatch(LMSwatchHandle swatch, std::optional<int32_t> side)
{
    if (!swatch || !SwatchList.Available()) return false;
    LMColor color{};
    try {
        color = SwatchList.GetSwatchColor(swatch);
    } catch (const Error&) {
        return false;
    }
    switch (swatches::KindOf(color)) {
    case swatches::SwatchKind::Process:
    case swatches::SwatchKind::Global:
    case swatches::SwatchKind::Spot: break;
    default: return false;
    }
    LMErr e = swatches::RunChange(swatches::kApplyTexts, swatches::ListChange::No, [&] {
        if (color.kind == kLMCustomColor) color.c.c.color = JoinCustomColor(color.c.c.color);
        PaintStyle.ApplyColorToSelection(swatches::SideFor(side), color);
    });
    return e == kLMNoErr;
}

LMErr SortLibrarySwatches(LMSwatchListHandle list, bool byKind)
{
    if (!list) return kLMBadParameterErr;
    try {
        const LMSwatchGroupHandle main = SwatchGroup.GetNthGroup(list, 0);
        const int32_t count = SwatchGroup.CountSwatchesInGroup(main);
        using Key = std::tuple<int, std::string, std::string, int32_t>;
        std::vector<std::pair<Key, LMSwatchHandle>> keyed;
        for (int32_t i = 0; i < count; ++i) {
            const LMSwatchHandle swatch = SwatchGroup.GetNthSwatchInGroup(main, i);
            const LMColor color = SwatchList.GetSwatchColor(swatch);
            const std::string name = SwatchList.GetSwatchName(swatch);
            // None and Registration lead; by kind, spot and global colours follow the process
            // colours, then gradients, then patterns.
            const auto kind = swatches::KindOf(color);
            int rank = kind == swatches::SwatchKind::None ? 0 : kind == swatches::SwatchKind::Registration ? 1 : 2;
            if (byKind && rank == 2) {
                if (kind == swatches::SwatchKind::Global || kind == swatches::SwatchKind::Spot) rank = 3;
                if (kind == swatches::SwatchKind::Gradient) rank = 4;
                if (kind == swatches::SwatchKind::Pattern) rank = 5;
            }
            std::string folded = name;
            for (char& c : folded) c = char(std::tolower(static_cast<unsigned char>(c)));
            keyed.push_back({Key{rank, folded, name, i}, swatch});
        }
        std::sort(keyed.begin(), keyed.end());
        std::vector<LMSwatchHandle> order;
        for (auto& k : keyed) order.push_back(k.second);
        SwatchGroup.ReorderSwatches(main, order);
    } catch (const Error& e) {
        return e.code();
    }
    return kLMNoErr;
}

}  // namespace lm
