/*
 * Copies colour swatches from a library document into the front document, paints the selection
 * with a library colour, and sorts a library's main group. The library is read before any frame
 * opens, so a failed read only reports and leaves no undo step. The writes then run inside
 * RunChange, as one undo step that broadcasts the list change and rolls back on failure. Custom
 * colours go through JoinCustomColor inside that frame, so the front document gets a colour of its
 * own before the swatch or paint uses it.
 */
#include "editor/LibraryAdds.h"

#include "base/Error.h"
#include "editor/DefinitionCopies.h"
#include "editor/Frame.h"
#include "editor/SwatchQueries.h"
#include "editor/host/CustomColorChanges.h"
#include "editor/host/PaintStyleChanges.h"
#include "editor/host/SwatchGroupChanges.h"
#include "editor/host/SwatchListChanges.h"
#include "lmsdk/LMErrors.h"
#include "swatches/SwatchNames.h"
#include "swatches/suites/CustomColorCalls.h"
#include "swatches/suites/DocumentCalls.h"
#include "swatches/suites/SwatchGroupCalls.h"
#include "swatches/suites/SwatchListCalls.h"

#include <algorithm>
#include <cctype>
#include <tuple>

namespace swatches {
namespace {

struct Copy {
    std::string name;
    LMColor color;
};

// The library swatches to copy; definitions of other kinds stay with their own document.
std::vector<Copy> CopiesOf(LMSwatchListHandle from, const std::vector<std::string>& names)
{
    std::vector<Copy> out;
    for (const LMSwatchHandle swatch : lm::SwatchList.Swatches(from)) {
        std::string name = lm::SwatchList.GetSwatchName(swatch);
        // An empty `names` keeps every swatch; otherwise a swatch is kept when its name is in the
        // list.
        if (!names.empty() && std::find(names.begin(), names.end(), name) == names.end()) continue;
        const LMColor color = lm::SwatchList.GetSwatchColor(swatch);
        // None, gradient and pattern swatches are never copied.
        if (color.kind == kLMNoneColor || color.kind == kLMGradientColor || color.kind == kLMPatternColor) continue;
        // The registration colour is left behind as well.
        if (color.kind == kLMCustomColor &&
            (lm::CustomColor.GetCustomColor(color.c.c.color).flags & kLMCustomRegistrationColor))
            continue;
        out.push_back({std::move(name), color});
    }
    return out;
}

}  // namespace

LMErr AddLibrarySwatches(LMDocumentHandle library, const std::vector<std::string>& names)
{
    // No library handle, or no document suite, gives the same no-document code as a missing front
    // document.
    if (!library || !lm::Document.Available()) return kLMNoDocumentErr;
    const LMDocumentHandle front = lm::Document.FindDocument();
    // Copying a library into itself is refused.
    if (!front || front == library) return kLMNoDocumentErr;
    std::vector<Copy> copies;
    try {
        // A read failure is reported here, where no frame is open and there is nothing to roll
        // back.
        copies = CopiesOf(lm::Document.GetSwatchList(library), names);
    } catch (const lm::Error& e) {
        return ReportFailure(e.code());
    }
    // With nothing to copy there is no undo step and no list broadcast.
    if (copies.empty()) return kLMNoErr;
    return RunChange(kNewSwatchesTexts, ListChange::Yes, [&] {
        for (Copy& c : copies) {
            // Joining runs inside the frame, so a definition it brings in is taken back with the
            // swatches if a later insert throws.
            if (c.color.kind == kLMCustomColor) c.color.c.c.color = JoinCustomColor(c.color.c.c.color);
            InsertSwatch(nullptr, -1, c.name, c.color);
        }
    });
}

bool ApplyLibraryColor(LMColor color, std::optional<int32_t> side)
{
    // Only process, global and spot colours can paint art; every other kind returns false before
    // any frame opens.
    switch (KindOf(color)) {
    case SwatchKind::Process:
    case SwatchKind::Global:
    case SwatchKind::Spot: break;
    default: return false;
    }
    return RunChange(kApplyTexts, ListChange::No, [&] {
               // `color` is this function's own copy, so joining it changes nothing for the
               // caller.
               if (color.kind == kLMCustomColor) color.c.c.color = JoinCustomColor(color.c.c.color);
               lm::PaintStyleChanges.ApplyColorToSelection(SideFor(side), color);
           }) == kLMNoErr;
}

LMErr SortLibrarySwatches(LMSwatchListHandle list, bool byKind)
{
    if (!list) return kLMBadParameterErr;
    try {
        const LMSwatchGroupHandle main = lm::SwatchGroup.GetNthGroup(list, 0);
        const int32_t count = lm::SwatchGroup.CountSwatchesInGroup(main);
        using Key = std::tuple<int, std::string, std::string, int32_t>;
        std::vector<std::pair<Key, LMSwatchHandle>> keyed;
        for (int32_t i = 0; i < count; ++i) {
            const LMSwatchHandle swatch = lm::SwatchGroup.GetNthSwatchInGroup(main, i);
            const LMColor color = lm::SwatchList.GetSwatchColor(swatch);
            const std::string name = lm::SwatchList.GetSwatchName(swatch);
            // None and Registration lead; by kind, spot and global colours follow the process
            // colours, then gradients, then patterns.
            const auto kind = KindOf(color);
            // Without byKind the ranks are None 0, Registration 1 and everything else 2, so the
            // name alone orders the rest.
            int rank = kind == SwatchKind::None ? 0 : kind == SwatchKind::Registration ? 1 : 2;
            // With byKind, process colours stay at 2, global and spot go to 3, gradients to 4 and
            // patterns to 5.
            if (byKind && rank == 2) {
                if (kind == SwatchKind::Global || kind == SwatchKind::Spot) rank = 3;
                if (kind == SwatchKind::Gradient) rank = 4;
                if (kind == SwatchKind::Pattern) rank = 5;
            }
            std::string folded = name;
            // Folding is byte by byte; the cast keeps bytes above 127 valid for std::tolower.
            for (char& c : folded) c = char(std::tolower(static_cast<unsigned char>(c)));
            keyed.push_back({Key{rank, folded, name, i}, swatch});
        }
        // "Apple" and "apple" fold alike, so the exact name puts "Apple" (byte 65) first; two
        // swatches with the same name keep their old order through the index, although std::sort
        // is not stable.
        std::sort(keyed.begin(), keyed.end());
        std::vector<LMSwatchHandle> order;
        for (auto& k : keyed) order.push_back(k.second);
        lm::SwatchGroupChanges.ReorderSwatches(main, order);
    } catch (const lm::Error& e) {
        // Any host failure comes back only as its code, with no alert and no frame.
        return e.code();
    }
    return kLMNoErr;
}

}  // namespace swatches
