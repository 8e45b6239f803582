// DocState's answers about the selection: its paths and the paint they show, worked out
// once per change of the document and kept until the next.
#include "doc/DocStateEdits.h"
#include "lmsdk/LMArtSelectionSuite.h"
#include "lmsdk/LMArtSuite.h"
#include "lmsdk/LMPaintStyleSuite.h"

#include <iterator>

namespace lumarch::doc {
namespace {

// What the summary depends on. The swatch list is not among them: art refers to its
// definitions by identity, and a change that repaints art is journalled as such.
constexpr Change kKinds[] = {kSelectionChange, kArtPaintChange, kOtherChange};

// The paint one side shows: its colour when painted, else none.
Paint sidePaint(const PathStyle& style, int32_t side)
{
    if (side == kLMFillSide) return style.fillPaint ? style.fill : Paint{};
    return style.strokePaint ? style.stroke : Paint{};
}

}  // namespace

bool DocState::summaryCurrent() const
{
    if (!selection_.valid) return false;
    for (size_t i = 0; i < std::size(kKinds); ++i)
        if (selection_.at[i] != journal_.changedAt(kKinds[i])) return false;
    return true;
}

void DocState::stampSummary() const
{
    for (size_t i = 0; i < std::size(kKinds); ++i) selection_.at[i] = journal_.changedAt(kKinds[i]);
    selection_.valid = true;
}

const DocState::SelectionSummary& DocState::selection() const
{
    if (summaryCurrent()) return selection_;
    auto& paths = selection_.paths;
    paths.clear();
    const auto selected = selectedArt();
    selection_.anySelected = !selected.empty();
    auto& weights = selection_.weights;
    weights = {};
    bool weightsDiffer = false;
    for (Id id : selected)
        for (Id inner : subtree(id)) {
            const Art& art = art_.at(inner);
            if (art.type != kPathArt) continue;
            paths.push_back(inner);
            if (!(art.attrs & kLMArtSelected) || weightsDiffer) continue;
            if (!weights.anyPath) weights = {true, art.style.strokeWeight};
            else if (weights.common != art.style.strokeWeight) weightsDiffer = true, weights.common.reset();
        }
    auto& [fill, stroke] = selection_.sides;
    const PathStyle& first = paths.empty() ? newArt_ : art_.at(paths.front()).style;
    fill = {sidePaint(first, kLMFillSide), false};
    stroke = {sidePaint(first, kLMStrokeSide), false};
    // One pass over the paths for both sides.
    for (Id id : paths) {
        const PathStyle& style = art_.at(id).style;
        fill.mixed = fill.mixed || !(sidePaint(style, kLMFillSide) == fill.paint);
        stroke.mixed = stroke.mixed || !(sidePaint(style, kLMStrokeSide) == stroke.paint);
        if (fill.mixed && stroke.mixed) break;
    }
    stampSummary();
    return selection_;
}

bool DocState::anySelected() const { return selection().anySelected; }

const std::vector<Id>& DocState::selectedPaths() const { return selection().paths; }

DocState::StrokeWeights DocState::selectedStrokeWeights() const { return selection().weights; }

DocState::SidePaint DocState::currentPaint(int32_t side) const
{
    assert(side == kLMFillSide || side == kLMStrokeSide);
    return selection().sides[side];
}

}  // namespace lumarch::doc
