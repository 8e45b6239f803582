/*
 * Carries out the pattern commands against the host's pattern, art, dictionary and notifier
 * suites. These cover making a pattern from the selection or from an edit, entering and ending
 * pattern editing, and relaying plug-in group messages for the edit group. Host failure codes
 * become localized alerts through PatternErrorText: inside a change they are thrown as refusals,
 * and outside one they are shown directly. A boolean flag in the dictionaries of a new pattern's
 * art and of its edit group marks an edit begun by Make Pattern. EnterNewPatternEdit sets that
 * flag, and EndPatternEdit reads it to decide whether an empty edit removes the pattern.
 */
#include "editor/pattern/PatternCommands.h"

#include "base/Error.h"
#include "base/HostSuites.h"
#include "base/Localize.h"
#include "base/Messages.h"
#include "editor/Frame.h"
#include "editor/SwatchQueries.h"
#include "editor/host/SwatchListChanges.h"
#include "editor/pattern/EditGroup.h"
#include "editor/pattern/EditNotifications.h"
#include "editor/pattern/PatternEditorSuite.h"
#include "editor/pattern/PatternKeys.h"
#include "editor/pattern/PatternSuites.h"
#include "lmsdk/LMErrors.h"
#include "lmsdk/LMNotifierTypes.h"
#include "swatches/DocumentSuites.h"
#include "swatches/SwatchNames.h"
#include "swatches/UniqueNames.h"
#include "swatches/suites/UserCalls.h"

#include <vector>

namespace swatches {
namespace {

// Localization key for the default name; DefaultPatternName passes it through Localize.
constexpr char kNewPatternName[] = "$$$/Palettor/Str/16806=New Pattern";

// Host codes of defining a pattern and what the user is told.
const char* PatternErrorText(LMErr code)
{
    switch (code) {
    case 51: return "$$$/Palettor/Str/16401=Can't define a new pattern from the selection.";
    case 104: return "$$$/Palettor/Str/16402=Patterns cannot contain guides.";
    case 105:
        return "$$$/Palettor/Str/16403=The backmost selected object must be a rectangle defining the tile boundary. "
               "This rectangle must not be filled or stroked.";
    case 106: return "$$$/Palettor/Str/16404=Can't redefine the selected pattern.";
    case 107: return "$$$/Palettor/Str/16405=Patterns cannot contain anything painted with a pattern.";
    case 108: return "$$$/Palettor/Str/16406=Can't delete the selected pattern or patterns.";
    case 109: return "$$$/Palettor/Str/16407=Can't rename the selected pattern.";
    case 111:
        return "$$$/STR/257/111/Mac=Patterns cannot contain linked object(s). Please embed the object(s) and try "
               "again.";
    case 112: return "$$$/Palettor/Str/16409=Patterns cannot contain masked objects.";
    case 114: return "$$$/Palettor/Str/16410=Patterns and designs cannot contain graphs.";
    case 408: return "$$$/Palettor/Str/16411=Patterns cannot contain images or effects that create images.";
    case 450:
        return "$$$/Palettor/Str/16417=Patterns cannot contain opacity masks or effects that create opacity masks.";
    case 479: return "$$$/Palettor/Str/noChartsErr=Patterns and designs cannot contain charts.";
    // Codes with no entry get the generic swatch error text.
    default: return lm::kUnknownSwatchError;
    }
}

// Raises a failing code as the refusal that explains it.
void Explain(LMErr code)
{
    // A cancel is thrown as a plain error, so it carries no refusal text to show; a zero code
    // passes through.
    if (code == kLMUserCanceledErr) throw lm::Error(code);
    if (code) throw Refusal(code, PatternErrorText(code));
}

void AddPatternSwatch(LMPatternHandle pattern)
{
    // The name is read into a 64-character buffer, and a failing read throws out of the change.
    char name[64];
    lm::Check(lm::sPattern->GetName(pattern, name, sizeof name));
    LMColor color{};
    color.kind = kLMPatternColor;
    color.c.p.pattern = pattern;
    InsertSwatch(nullptr, -1, name, color);
}

// A new pattern whose tile is a copy of the selected art.
LMErr PatternFromSelection(LMPatternHandle* out)
{
    LMArtHandle* selected = nullptr;
    int32_t count = 0;
    if (LMErr e = lm::sArt->GetSelectedArt(&selected, &count)) return e;
    // The handles are copied before the host list is disposed, so they remain usable in the loop
    // below.
    std::vector<LMArtHandle> art(selected, selected + count);
    lm::sArt->DisposeArtList(selected);
    // An empty selection returns the code that PatternErrorText maps to the message about defining
    // a pattern from the selection.
    if (art.empty()) return 51;
    LMArtHandle tile = nullptr;
    if (LMErr e = lm::sArt->NewArt(kLMArtGroupType, nullptr, &tile)) return e;
    for (LMArtHandle a : art) {
        LMArtHandle copy = nullptr;
        // Copies go into the new group in selection order; the selected art itself stays where it
        // is.
        if (LMErr e = lm::sArt->DuplicateArt(a, tile, &copy)) return e;
    }
    // Pattern space has y downwards.
    const LMArtMatrix flip{1, 0, 0, -1, 0, 0};
    // The flip negates y about the origin, so a point at (10, 20) becomes (10, -20).
    if (LMErr e = lm::sArt->TransformArt(tile, &flip)) return e;
    LMPatternHandle pattern = nullptr;
    if (LMErr e = lm::sPattern->NewPattern(&pattern)) return e;
    if (LMErr e = lm::sPattern->SetArt(pattern, tile)) return e;
    // The temporary group is disposed only after the pattern has been given its art.
    if (LMErr e = lm::sArt->DisposeArt(tile)) return e;
    *out = pattern;
    return kLMNoErr;
}

LMErr SetFlag(LMArtHandle art, const char* key)
{
    LMDictionaryRef dict = nullptr;
    if (LMErr e = lm::sArt->GetDictionary(art, &dict)) return e;
    return lm::sDictionary->SetBooleanEntry(dict, key, true);
}

// A missing dictionary, a missing key and a failed read all read as unset.
bool HasFlag(LMArtHandle art, const char* key)
{
    LMDictionaryRef dict = nullptr;
    LMBool value = 0;
    return lm::sArt->GetDictionary(art, &dict) == kLMNoErr &&
           lm::sDictionary->GetBooleanEntry(dict, key, &value) == kLMNoErr && value;
}

// Whether the edit holds nothing but its backing tile.
bool EmptyEdit(LMArtHandle group)
{
    // A host failure answers false, so a failed query never leads EndPatternEdit to delete a
    // pattern.
    LMArtHandle edit = nullptr, first = nullptr, next = nullptr;
    if (lm::sPluginGroup->GetPluginArtEditArt(group, &edit) != kLMNoErr ||
        lm::sArt->GetArtFirstChild(edit, &first) != kLMNoErr)
        return false;
    // An edit with no children, or with exactly one child that has no sibling, counts as empty.
    return !first || (lm::sArt->GetArtSibling(first, &next) == kLMNoErr && !next);
}

// The name typed in the Pattern Options panel while editing reaches the pattern with the commit.
void GiveEditName(LMPatternHandle pattern, const std::string& name)
{
    // Nothing is renamed when the typed name is empty, longer than the host stores, or when the
    // current name cannot be read.
    char current[64] = "";
    if (name.empty() || NameLength(name) > kMaxPatternNameLength ||
        lm::sPattern->GetName(pattern, current, sizeof current))
        return;
    // The list is broadcast only when the name differs and SetName succeeds.
    if (name != current && !lm::sPattern->SetName(pattern, name.c_str())) BroadcastListChange();
}

}  // namespace

void ShowPatternError(LMErr code)
{
    // Success, cancels and sessions with no user to alert show nothing.
    if (code == kLMNoErr || code == kLMUserCanceledErr || !lm::User.Available()) return;
    lm::User.ErrorAlert(PatternErrorText(code));
}

LMErr UniquePatternName(const std::string& base, std::string* out)
{
    // FreeName signals failure by throwing, and the code it carries is returned instead.
    try {
        *out = FreeName(base, kMaxPatternNameLength, PatternNameTaken);
    } catch (const lm::Error& e) {
        return e.code();
    }
    return kLMNoErr;
}

std::string DefaultPatternName() { return lm::Localize(kNewPatternName); }

LMErr MakePattern(bool saveCopy, LMArtHandle editGroup, const std::string& name, LMPatternHandle* made)
{
    // Each step inside throws through Explain or Check when it fails, so a later step runs only
    // after the earlier ones succeeded.
    return RunChange(kMakePatternTexts, ListChange::Yes, [&] {
        LMPatternHandle pattern = nullptr;
        // Save a Copy builds from the edit group with the current preference defaults; otherwise
        // the pattern comes from the selected art.
        Explain(saveCopy ? lm::CommitToNewPattern(
                               editGroup, lm::ReadPatternDefaults(lm::PatternEditorState().preferences), &pattern)
                         : PatternFromSelection(&pattern));
        // The name is set once the pattern exists, because AddPatternSwatch reads it back from the
        // host to name the swatch.
        Explain(lm::sPattern->SetName(pattern, name.c_str()));
        AddPatternSwatch(pattern);
        *made = pattern;
    });
}

LMErr EnterNewPatternEdit(LMPatternHandle pattern, LMNotifierHandle before, LMNotifierHandle after)
{
    // Both notifiers are switched off around the entry and switched back on whatever the result.
    if (before) lm::sNotifier->SetActive(before, false);
    if (after) lm::sNotifier->SetActive(after, false);
    LMArtHandle art = nullptr;
    LMErr e = lm::sPattern->GetArt(pattern, &art);
    // Each step runs only if the one before it succeeded. The pattern's art is flagged before edit
    // mode starts, and the edit group the host then reports is flagged too.
    if (!e) e = SetFlag(art, lm::patternkey::kForMakeNew);
    if (!e) e = lm::sPattern->EnterEditMode(pattern);
    if (!e) {
        LMPatternHandle editing = nullptr;
        LMArtHandle group = nullptr;
        LMBool active = 0;
        e = lm::sPattern->GetEditMode(&editing, &group, &active);
        // The group's flag is the one EndPatternEdit checks; when no group is reported, no flag is
        // set and no error is raised.
        if (!e && group) e = SetFlag(group, lm::patternkey::kForMakeNew);
    }
    if (before) lm::sNotifier->SetActive(before, true);
    if (after) lm::sNotifier->SetActive(after, true);
    return e;
}

LMErr EnterPatternEdit(LMPatternHandle pattern)
{
    // A failure half-way leaves part of the edit group in the document: take it back.
    LMErr e = lm::sPattern->EnterEditMode(pattern);
    if (e) {
        RollBack();
        ShowPatternError(e);
    }
    return e;
}

EditEnd EndPatternEdit(LMPatternHandle pattern, LMArtHandle editGroup, bool cancelled, const std::string& editName)
{
    EditEnd out;
    // An edit begun by Make Pattern that ends with nothing in it takes its pattern away.
    bool keep = !cancelled;
    // Example: a Make Pattern edit that ends holding only its backing tile gets keep false and
    // discarded true even when not cancelled, so EndEditMode drops the edit and the pattern is
    // deleted below.
    if (HasFlag(editGroup, lm::patternkey::kForMakeNew) && EmptyEdit(editGroup)) keep = false, out.discarded = true;
    // On failure the edit stays open, the change is rolled back and reported, and discarded is
    // cleared because the pattern still exists.
    if (LMErr e = lm::sPattern->EndEditMode(pattern, keep)) {
        RollBack();
        ShowPatternError(e);
        out.error = e;
        out.discarded = false;
        return out;
    }
    // A pattern about to be deleted is not unlinked first.
    if (!out.discarded) lm::UnlinkPattern(pattern);
    // Only a kept edit passes on the typed name.
    if (keep) GiveEditName(pattern, editName);
    if (out.discarded) {
        // Deleting the pattern changes the swatch list, which is why the list is broadcast.
        lm::sPattern->DeletePattern(pattern);
        BroadcastListChange();
    }
    return out;
}

void LeavePatternEdit()
{
    // Without the isolation mode suite, nothing happens.
    if (lm::sIsolationMode) lm::sIsolationMode->Exit();
}

LMArtHandle EditArtOf(LMArtHandle editGroup)
{
    LMArtHandle edit = nullptr;
    // Returns null when the plug-in group suite is absent or the host call fails.
    return lm::sPluginGroup && lm::sPluginGroup->GetPluginArtEditArt(editGroup, &edit) == kLMNoErr ? edit : nullptr;
}

bool PatternExists(LMPatternHandle pattern)
{
    int32_t count = 0;
    // A null pattern or a failed count answers false; otherwise the document's patterns are
    // scanned for this same handle.
    if (!pattern || lm::sPattern->CountPatterns(&count)) return false;
    for (int32_t i = 0; i < count; ++i) {
        LMPatternHandle p = nullptr;
        if (lm::sPattern->GetNthPattern(i, &p) == kLMNoErr && p == pattern) return true;
    }
    return false;
}

LMErr EditGroupMessage(LMArtHandle group, bool update, const LMPluginGroupEvent* event, bool moveTileWithArt)
{
    LMErr e = kLMNoErr;
    if (update) {
        e = lm::UpdateEditGroup(group);
    } else if (event) {
        e = lm::EditGroupNotifyEdits(group, *event, moveTileWithArt);
        // The answer before an edit is no failure.
        if (e == lm::kRefuseEdit || e == lm::kSendAfterEdit) return e;
    }
    // Only real failures are rolled back; an update or notice that succeeds keeps its changes.
    if (e) RollBack();
    return e;
}

}  // namespace swatches
