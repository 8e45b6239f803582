#include "editor/ThemeAdds.h"

#include "base/Error.h"
#include "editor/Frame.h"
#include "editor/host/SwatchGroupChanges.h"
#include "editor/host/SwatchListChanges.h"
#include "lmsdk/LMErrors.h"
#include "swatches/SwatchNames.h"
#include "swatches/UniqueNames.h"
#include "swatches/suites/DocumentCalls.h"
#include "swatches/suites/SwatchGroupCalls.h"
#include "swatches/suites/SwatchListCalls.h"

namespace swatches {
namespace {

// Inserted into `group` (null: the main list) and named after its colour where it has a
// name of its own.
void AddSwatch(LMSwatchGroupHandle group, const LMColor& color)
{
    const LMSwatchHandle swatch = group ? lm::SwatchGroupChanges.InsertNthSwatchInGroup(group, -1)
                                        : lm::SwatchListChanges.InsertNthSwatch(nullptr, -1);
    lm::SwatchListChanges.SetSwatchColor(swatch, color);
    if (auto name = DefaultColorName(color)) lm::Check(lm::SwatchListChanges.TrySetSwatchName(swatch, *name));
}

// No document is nothing to add to; a host that cannot tell is a failure the user hears of.
LMErr FrontDocumentReady(bool groups)
{
    if ((groups && !lm::SwatchGroup.Available()) || !lm::SwatchList.Available() || !lm::Document.Available())
        return ReportFailure(kLMCantHappenErr);
    try {
        return lm::Document.GetDocument() ? kLMNoErr : kLMNoDocumentErr;
    } catch (const lm::Error& e) {
        return e.code() == kLMNoDocumentErr ? e.code() : ReportFailure(e.code());
    }
}

}  // namespace

LMErr AddThemeGroup(const std::string& name, const std::vector<LMColor>& colors)
{
    if (LMErr e = FrontDocumentReady(true)) return e;
    return RunChange(kAddToSwatchesTexts, ListChange::Yes, [&] {
        const LMSwatchGroupHandle group = lm::SwatchGroupChanges.NewGroup();
        // A group of that name may exist already: the new one takes the next free number.
        lm::Check(lm::SwatchGroupChanges.TrySetGroupName(group, FreeName(name, kMaxGroupNameLength, GroupNameTaken)));
        for (const auto& c : colors) AddSwatch(group, c);
    });
}

LMErr AddThemeColor(const LMColor& color)
{
    if (LMErr e = FrontDocumentReady(false)) return e;
    return RunChange(kAddToSwatchesTexts, ListChange::Yes, [&] { AddSwatch(nullptr, color); });
}

}  // namespace swatches
