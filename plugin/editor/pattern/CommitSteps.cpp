/*
 * Supports committing a pattern edit: it detects plug-in group art nested in the edit art, asks
 * the user before such content is expanded, and logs each pattern option as a usage event. The
 * confirmation checks three things in order: whether there is any active content, whether the
 * preference says not to ask, and whether a user dialog is available. Any one of these lets the
 * commit go on with no error and no question.
 */
#include "editor/pattern/CommitSteps.h"

#include "base/HostSuites.h"
#include "base/Localize.h"
#include "editor/pattern/PatternSuites.h"
#include "editor/pattern/TileGeometry.h"
#include "lmsdk/LMArtSelectionSuite.h"
#include "lmsdk/LMErrors.h"
#include "swatches/DocumentSuites.h"
#include "swatches/suites/UserCalls.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace lm {
namespace {

constexpr char kExpansionPrefix[] = "DontShowWarningAgain";
// Serves both as the preference key that is read and as the key handed to the alert's don't-show
// option.
constexpr char kExpansionKey[] = "Swatches/PDM_ExpansionAlert";
constexpr char kUsageFeature[] = "Pattern Options";

// Recursive walk over the direct children. A plug-in group counts at once and plain groups are
// searched deeper. A failing type read only skips that child, but a failing child or sibling
// lookup ends the walk with false.
bool ActiveContent(LMArtHandle art, int depth)
{
    // Deeper nesting than any real artwork is read as nothing to expand.
    if (!art || depth > 64) return false;
    LMArtHandle child = nullptr;
    if (sArt->GetArtFirstChild(art, &child)) return false;
    while (child) {
        int32_t type = 0;
        if (sArt->GetArtType(child, &type) == kLMNoErr) {
            if (type == kLMPluginGroupArt) return true;
            if (type == kLMGroupArt && ActiveContent(child, depth + 1)) return true;
        }
        if (sArt->GetArtSibling(child, &child)) return false;
    }
    return false;
}

const char* OnOff(bool on) { return on ? "On" : "Off"; }

}  // namespace

bool HoldsActiveContent(LMArtHandle art) { return ActiveContent(art, 0); }

LMErr ConfirmExpansion(LMArtHandle editArt, const LMPreferenceSuite* prefs)
{
    if (!HoldsActiveContent(editArt)) return kLMNoErr;
    LMBool dontAsk = 0;
    if (prefs && prefs->GetBoolean(kExpansionPrefix, kExpansionKey, &dontAsk) == kLMNoErr && dontAsk) return kLMNoErr;
    if (!User.Available()) return kLMNoErr;
    std::string text = Localize(
        "$$$/Palettor/Str/ExpandPatterns=The pattern contains active content (symbols, effects, plugin groups, "
        "nested patterns, stroke aligned inside/outside or graphs) that must be expanded in order to create a "
        "swatch. If you edit the pattern again later, the expanded content will no longer be active.");
    text += "\n\n";
    text += Localize("$$$/Palettor/Str/ContinueOrCancel=Do you want to continue? (Cancel to stay in Pattern Editing "
                     "Mode.)");
    const auto ok = User.TryOKCancelAlertWithDontShow(text.c_str(), kExpansionKey);
    // An alert that gives no answer counts as agreement, so the commit goes on.
    return ok.value_or(true) ? kLMNoErr : kLMUserCanceledErr;
}

void LogCommitUsage(const PatternEditSettings& s)
{
    if (!sUsageLog) return;
    auto log = [](const char* label, const std::string& value) {
        sUsageLog->Event(kUsageFeature, label, value.c_str());
    };
    char percent[16];
    // The percentage is rounded to a whole number, so 37.6 is logged as 38%.
    std::snprintf(percent, sizeof percent, "%d%%", int(std::lround(s.fDimPercent)));
    char brick[16];
    std::snprintf(brick, sizeof brick, "%g", s.fBrickOffset);
    log("Tile Type", TileTypeName(s.fTileType));
    log("Brick Offset", brick);
    log("Overlap (Horizontal)", s.fLeftInFront ? "Left in Front" : "Right in Front");
    log("Overlap (Vertical)", s.fTopInFront ? "Top in Front" : "Bottom in Front");
    log("Size Tile to Art", OnOff(s.SizeTileToArt()));
    log("Copies", CopiesLabel(s.fPreviewRows, s.fPreviewCols));
    log("Dim Copies", OnOff(s.fDimCopies != 0));
    log("Dim Percent", percent);
}

}  // namespace lm
