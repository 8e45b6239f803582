// New Swatch: the paint of the selection (or the style for new art) as a new swatch,
// named and placed as the view's selection says, and given back to the art it came from.
#include "base/Error.h"
#include "base/Localize.h"
#include "editor/DefinitionCopies.h"
#include "editor/Frame.h"
#include "editor/Prompts.h"
#include "editor/SwatchQueries.h"
#include "editor/host/PaintStyleChanges.h"
#include "lmsdk/LMErrors.h"
#include "swatches/DocumentSuites.h"
#include "swatches/suites/DocumentCalls.h"
#include "swatches/suites/GradientCalls.h"
#include "swatches/suites/PaintStyleCalls.h"
#include "swatches/suites/PatternCalls.h"
#include "swatches/suites/StyleCalls.h"
#include "swatches/suites/SwatchGroupCalls.h"
#include "swatches/suites/UserCalls.h"

namespace swatches {

using lm::Check;

namespace {

struct Source {
    LMColor color{};
    int32_t side = kLMFillSide;
    bool fromSelection = false;  // taken from the selected art's paint
};

LMColor SideOf(const LMPathStyle& style, int32_t side)
{
    bool painted = side == kLMFillSide ? style.fillPaint : style.strokePaint;
    LMColor none{};
    none.kind = kLMNoneColor;
    return painted ? (side == kLMFillSide ? style.fill : style.stroke) : none;
}

Source SourceColor(const ViewState& view)
{
    Source s;
    s.side = SideFor(view.side);
    if (view.followSelection) {
        const lm::CurrentPaint paint = lm::PaintStyle.GetCurrentPaint(s.side);
        s.color = paint.color;
        if (!paint.mixed && s.color.kind != kLMNoneColor) {
            s.fromSelection = ArtSelected();
            return s;
        }
    }
    s.color = SideOf(lm::PathStyle.GetCurrentPathStyle(), s.side);
    return s;
}

// What a new colour swatch starts as when there is no paint to take: white.
LMColor White()
{
    const int32_t model = lm::Document.GetDocumentColorModel();
    LMColor c{};
    if (model == 1) {
        c.kind = kLMThreeColor;
        c.c.rgb = {1, 1, 1};
    } else {
        c.kind = kLMFourColor;
    }
    return c;
}

std::string Proposal(const LMColor& color, bool forDialog)
{
    if (color.kind == kLMPatternColor) return lm::Pattern.GetName(color.c.p.pattern);
    if (color.kind == kLMGradientColor) return lm::Gradient.GetGradientName(color.c.b.gradient);
    if (auto n = DefaultColorName(color)) return *n;
    // The dialog shows the generated name; without it the definition step generates it.
    if (!forDialog) return {};
    return lm::Localize("$$$/Palettor/Str/16604=New Color Swatch") + " " + std::to_string(Counters().color++);
}

int ShowKindFor(SwatchKind kind, const KindFilter& f)
{
    switch (kind) {
    case SwatchKind::Gradient: return f.gradients ? 0 : kShowGradients;
    case SwatchKind::Pattern: return f.patterns ? 0 : kShowPatterns;
    case SwatchKind::Process: return f.process ? 0 : kShowColors;
    default: return f.custom ? 0 : kShowColors;
    }
}

// Where the new swatch goes: after the last selected swatch of a colour group, at the end
// of a selected group, else at the end of the main list. Groups take colour swatches only.
std::pair<LMSwatchGroupHandle, int32_t> Placement(const ViewState& view, const LMColor& color)
{
    if (view.selection.empty() || !IsSolid(color)) return {nullptr, -1};
    const Entry& last = view.selection.back();
    if (last.isGroup()) return {last.group, -1};
    LMSwatchGroupHandle group = GroupOf(last.swatch);
    if (!group) return {nullptr, -1};
    auto inGroup = lm::SwatchGroup.SwatchesInGroup(group);
    for (size_t i = 0; i < inGroup.size(); ++i)
        if (inGroup[i] == last.swatch) return {group, int32_t(i + 1)};
    return {group, -1};
}

}  // namespace

bool NewSwatchPaintDefined(std::optional<int32_t> side)
{
    try {
        const lm::CurrentPaint paint = lm::PaintStyle.GetCurrentPaint(SideFor(side));
        return !paint.mixed && paint.color.kind != kLMNoneColor;
    } catch (const lm::Error&) {
        return false;
    }
}

Outcome NewSwatch(const ViewState& view, bool showDialog, bool makeSpot, bool makeGlobal)
{
    Outcome out;
    Source source;
    std::string name;
    bool spot = makeSpot, global = makeGlobal || makeSpot;
    try {
        source = SourceColor(view);
        if (source.color.kind == kLMNoneColor) source.color = White(), source.fromSelection = false;
        if (!IsSolid(source.color)) spot = global = false;
        name = Proposal(source.color, showDialog);
        if (showDialog) {
            Prompts* prompts = CurrentPrompts();
            auto choice = prompts ? prompts->AskNewSwatch(source.color, name, makeSpot, global) : std::nullopt;
            if (!choice) return out;
            name = choice->name;
            // A gradient or pattern keeps its definition: the dialog only names it.
            if (IsSolid(source.color)) {
                source.color = choice->color;
                spot = choice->spot;
                global = choice->global;
            }
        }
    } catch (const lm::Error& e) {
        out.error = ReportFailure(e.code());
        return out;
    } catch (const std::exception&) {
        // The dialog could not be made.
        out.error = ReportFailure(kLMCantHappenErr);
        return out;
    }
    LMSwatchHandle made = nullptr;
    LMSwatchGroupHandle group = nullptr;
    LMColor color = source.color;
    out.error = RunChange(kNewSwatchTexts, ListChange::Yes, [&] {
        Check(MakeSwatchDefinition(&color, true, name, global, spot));
        auto [g, at] = Placement(view, color);
        group = g;
        made = InsertSwatch(group, at, name, color);
        if (source.fromSelection) lm::PaintStyleChanges.ApplyColorToSelection(source.side, color);
    });
    if (out.error) return out;
    out.done = true;
    out.select = std::vector<Entry>{Entry{made, group}};
    try {
        if (int kind = ShowKindFor(KindOf(color), view.filter)) out.showKind = kind;
    } catch (const lm::Error&) {}
    return out;
}

LMErr AddSwatch(LMColor color, std::string name, bool global, bool spot)
{
    return RunChange(kNewSwatchTexts, ListChange::Yes, [&] {
        Check(MakeSwatchDefinition(&color, true, name, global, spot));
        InsertSwatch(nullptr, -1, name, color);
    });
}

}  // namespace swatches
