/*
 * Sorts a view's selected rows into plain colours, colour-group members and gradients or patterns.
 * It then shows at most one warning for what cannot be pushed. Last, it adds the colours and group
 * members to the current design library one by one. Usage is logged once per category that had at
 * least one successful add. Warnings are shown even when no library is available.
 */
#include "panel/PushToLibrary.h"

#include "base/HostSuites.h"
#include "panel/PanelServices.h"
#include "swatches/suites/UserCalls.h"

#include <string>
#include <vector>

namespace panel {

void PushToDesignLibrary(const SwatchList& list)
{
    auto* lib = lm::sDesignLibrary;
    struct Named {
        std::string name;
        LMColor color;
    };
    std::vector<Named> colors;
    bool specialSelected = false;
    size_t groups = 0, validGroups = 0;
    std::vector<Named> groupColors;
    const auto rows = list.Rows();
    for (size_t i = 0; i < rows.size(); ++i) {
        const Row& r = rows[i];
        if (!r.selected) continue;
        if (r.isHeader()) {
            ++groups;
            std::vector<Named> members;
            // Members are found by scanning every row for a header index equal to this header's
            // position.
            for (const Row& m : rows)
                if (m.header == int(i)) members.push_back({m.name, m.color});
            // A group counts as valid only with 1 to 5 members. A selected header with 6 members
            // raises `groups` but not `validGroups`, and none of its colours are pushed.
            if (!members.empty() && members.size() <= 5) {
                ++validGroups;
                groupColors.insert(groupColors.end(), members.begin(), members.end());
            }
        } else if (r.kind == swatches::SwatchKind::Gradient || r.kind == swatches::SwatchKind::Pattern) {
            specialSelected = true;
        } else {
            colors.push_back({r.name, r.color});
        }
    }
    constexpr const char* w = "$$$/Palettor/Warnings/";
    const std::string none = std::string(w) +
                             "NoValidSwatchGroupSelectionAddedToLibraries=No Color Groups were added to your Library. "
                             "To be added, Color Groups must have a minimum of 1 color and a maximum of five colors.";
    const std::string special =
        std::string(w) + "NoPatternOrGradientAddedToLibraries=Gradients and Patterns cannot be added to a Library.";
    const std::string few = std::string(w) +
                            "FewValidSwatchGroupSelectionNoPatternOrGradientAddedToLibraries=Color Groups with no "
                            "colors, or containing more than 5 colors were not added.";
    const std::string someInvalid =
        std::string(w) +
        "FewValidSwatchGroupSelectionAddedToLibraries=Valid Color Groups were added to your Library. Color Groups with "
        "no colors, or containing more than 5 colors were not added.";
    auto warn = [](const std::string& text, const char* key) {
        // Nothing is shown without the user suite; the key lets the user turn that particular
        // warning off.
        if (lm::User.Available()) lm::User.WarningAlertWithDontShow(text.c_str(), key);
    };
    const bool invalid = validGroups < groups;
    // The chain picks exactly one warning, most specific first. For example, 2 groups of which 1
    // is valid plus a selected gradient gives the "few valid" text joined with the gradient and
    // pattern text.
    if (groups > 0 && validGroups == 0 && specialSelected)
        warn(none + "\n\n" + special, "DonotWarnAgainForAllInvalidSelectionOfColorGroupsOrPatternOrGradient");
    else if (groups > 0 && invalid && specialSelected)
        warn(few + "\n\n" + special, "DonotWarnAgainForFewValidSelectionOfColorGroupsOrPatternOrGradient");
    else if (groups > 0 && validGroups == 0) warn(none, "DonotWarnAgainForAllInvalidSelectionOfColorGroups");
    else if (groups > 0 && invalid) warn(someInvalid, "DonotWarnAgainForFewInvalidSelectionOfColorGroups");
    else if (specialSelected) warn(special, "DonotWarnAgainForPatternOrGradientSwatch");
    if (!lib || (colors.empty() && groupColors.empty())) return;
    bool colorsAdded = false, groupsAdded = false;
    // The add runs before the `||`, so every colour is tried; the flag turns true if any add
    // returned zero.
    for (auto& c : colors) colorsAdded = lib->AddToCurrentLibrary(c.name.c_str(), &c.color) == 0 || colorsAdded;
    for (auto& c : groupColors) groupsAdded = lib->AddToCurrentLibrary(c.name.c_str(), &c.color) == 0 || groupsAdded;
    if (colorsAdded) LogUsage("Lm_To_DL", "Color", "Added_Via_Push_Button");
    if (groupsAdded) LogUsage("Lm_To_DL", "Swatch_Groups", "Added_Via_Push_Button");
}

}  // namespace panel
