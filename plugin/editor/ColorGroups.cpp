// New Color Group (from the selected swatches or the selected art's colours) and Ungroup.
#include "base/Error.h"
#include "editor/Frame.h"
#include "editor/Prompts.h"
#include "editor/SwatchQueries.h"
#include "editor/UsedColors.h"
#include "editor/host/SwatchGroupChanges.h"
#include "lmsdk/LMErrors.h"
#include "swatches/suites/SwatchGroupCalls.h"
#include "swatches/suites/SwatchListCalls.h"
#include "swatches/suites/UserCalls.h"

#include <algorithm>

namespace swatches {

using lm::Check;

namespace {

// NewColorGroup picks among the messages below from its survey of the selection.
constexpr const char* kNoNesting =
    "$$$/Palettor/Str/Err/CGNoNesting=Color groups cannot contain other color groups. To combine color groups, move "
    "the colors from one into the other, and then delete the empty group.";
constexpr const char* kInvalidSwatch =
    "$$$/Palettor/Str/Err/CGInvalidSwatch=Color groups cannot contain patterns, gradients, the None color or the "
    "Registration color.";
constexpr const char* kNoPatternOrGradient =
    "$$$/Palettor/Str/Err/CGNoPatOrGrd=Color groups cannot contain pattern or gradient swatches.";
constexpr const char* kNoSpecialColors =
    "$$$/Palettor/Str/Err/CGNoSpecialColors=Color groups cannot contain the None color or the Registration color.";
constexpr const char* kInvalidNotMoved =
    "$$$/Palettor/Str/Err/CGInvalidNotMoved=Color groups cannot contain patterns, gradients, the None color or the "
    "Registration color. The disallowed swatches were not moved to the new group.";

// Cap passed to NewColors for the colours taken from the selected art.
constexpr size_t kMaxArtColors = 250;

// The flags record what the selection held; movable lists the swatches a new group may take.
struct Survey {
    bool groupSelected = false, patternOrGradient = false, special = false;
    std::vector<LMSwatchHandle> movable;  // in list order
};

Survey Examine(const std::vector<Entry>& selection)
{
    Survey s;
    std::vector<LMSwatchGroupHandle> groups;
    // Groups are gathered in a first pass so a swatch is recognized as a member even when its
    // group comes later in the selection.
    for (auto& e : selection)
        if (e.isGroup()) groups.push_back(e.group), s.groupSelected = true;
    for (auto& e : selection) {
        if (e.isGroup()) continue;
        switch (KindOf(lm::SwatchList.GetSwatchColor(e.swatch))) {
        case SwatchKind::Pattern:
        case SwatchKind::Gradient: s.patternOrGradient = true; break;
        case SwatchKind::None:
        case SwatchKind::Registration: s.special = true; break;
        default:
            // A swatch of a selected group goes with its group, not into the new one.
            if (!e.group || std::find(groups.begin(), groups.end(), e.group) == groups.end())
                s.movable.push_back(e.swatch);
        }
    }
    return s;
}

// Wraps a failure into an outcome whose error is what ReportFailure returns for the code.
Outcome Failed(LMErr code)
{
    Outcome out;
    out.error = ReportFailure(code);
    return out;
}

}  // namespace

Outcome NewColorGroup(const ViewState& view, bool showDialog)
{
    Outcome out;
    Survey survey;
    bool art = false, artMode = false, makeGlobal = false, tints = true;
    std::string name;
    try {
        art = ArtSelected();
        // With art selected, a group in the selection is not refused yet, since the dialog may
        // choose artwork instead.
        if (!art && std::any_of(view.selection.begin(), view.selection.end(), [](auto& e) { return e.isGroup(); })) {
            lm::User.ErrorAlert(kNoNesting);
            return out;
        }
        survey = Examine(view.selection);
        if (survey.movable.empty() && !art && (survey.patternOrGradient || survey.special)) {
            // Both kinds together give the combined message; e.g. only a gradient and the None
            // colour selected gives kInvalidSwatch.
            lm::User.ErrorAlert(survey.patternOrGradient && survey.special ? kInvalidSwatch
                                : survey.patternOrGradient                 ? kNoPatternOrGradient
                                                                           : kNoSpecialColors);
            return out;
        }
        name = NewGroupName();
        // Artwork is proposed only when art is selected, the list selection holds at most one
        // entry and at most one swatch is movable.
        artMode = art && view.selection.size() < 2 && survey.movable.size() < 2;
        if (showDialog) {
            Prompts* prompts = CurrentPrompts();
            auto choice = prompts ? prompts->AskNewColorGroup(name, artMode, art) : std::nullopt;
            if (!choice) return out;
            name = choice->name;
            // The dialog's artwork answer counts only when art is really selected.
            artMode = art && choice->fromArtwork;
            makeGlobal = choice->makeGlobal;
            tints = choice->includeTints;
            // Swatch mode with a group selected is refused here, as it is before the dialog.
            if (!artMode && survey.groupSelected) {
                lm::User.ErrorAlert(kNoNesting);
                return out;
            }
        }
    } catch (const lm::Error& e) {
        // Errors before the change become failed outcomes: a host error keeps its code, and any
        // other exception reports kLMCantHappenErr.
        return Failed(e.code());
    } catch (const std::exception&) {
        return Failed(kLMCantHappenErr);
    }
    LMSwatchGroupHandle group = nullptr;
    // The group is made, named and filled inside one change run by RunChange.
    out.error = RunChange(kNewGroupTexts, ListChange::Yes, [&] {
        group = lm::SwatchGroupChanges.NewGroup();
        lm::SwatchGroupChanges.SetGroupName(group, name);
        if (artMode) {
            MakeColorSwatches(NewColors(WalkArtColors(true), {}, tints, kMaxArtColors), group, makeGlobal);
        } else {
            // Each movable swatch is moved with index -1, in list order.
            for (auto w : survey.movable) lm::SwatchGroupChanges.MoveSwatch(w, group, -1);
        }
    });
    if (out.error) return out;
    out.done = true;
    out.select = std::vector<Entry>{Entry{nullptr, group}};
    // After a successful change, this warns that swatch mode left the disallowed swatches outside
    // the group.
    if (!artMode && (survey.patternOrGradient || survey.special)) lm::User.WarningAlert(kInvalidNotMoved);
    return out;
}

Outcome Ungroup(const ViewState& view)
{
    Outcome out;
    std::vector<LMSwatchGroupHandle> groups;
    for (auto& e : view.selection)
        if (e.isGroup()) groups.push_back(e.group);
    // A selection with no groups does nothing.
    if (groups.empty()) return out;
    LMSwatchGroupHandle main = nullptr;
    size_t before = 0;
    std::vector<LMSwatchHandle> after;
    out.error = RunChange(kUngroupTexts, ListChange::Yes, [&] {
        main = MainGroup();
        // The main group's size before removal marks where the released swatches start.
        before = lm::SwatchGroup.SwatchesInGroup(main).size();
        for (auto g : groups) lm::SwatchGroupChanges.RemoveGroup(nullptr, g, true);
        after = lm::SwatchGroup.SwatchesInGroup(main);
    });
    if (out.error) return out;
    out.done = true;
    std::vector<Entry> released;
    // The swatches past the old size are selected; e.g. 10 before and 14 after selects the four at
    // indices 10 to 13.
    for (size_t i = before; i < after.size(); ++i) released.push_back(Entry{after[i], nullptr});
    out.select = released;
    return out;
}

}  // namespace swatches
