/*
 * Runs pattern edit mode. Entering asks the pattern editor suite to place the pattern's art as a
 * group, records the document serial, pattern and group in the workspace's PatternEdit, and
 * isolates that group. Ending optionally commits the group back through the same suite, removes it
 * and clears the record. The mode counts as on only while the record still matches the isolated
 * art and the pattern still exists, so an isolation ended elsewhere turns it off without clearing
 * the record.
 */
#include "doc/PatternEditMode.h"
#include "doc/Services.h"
#include "doc/Workspace.h"

#include "lmsdk/LMPatternEditorSuite.h"

namespace lumarch::doc {
namespace {

PatternEdit& mode() { return workspace().patternEdit; }
Isolation& isolation() { return workspace().isolation; }

// The edit is on while its group is the isolated art.
bool active()
{
    const PatternEdit& m = mode();
    Document* d = isolation().document();
    // All must hold: a group is recorded, the isolated document is the recorded one, its isolated
    // art is that group, and the pattern is still in it.
    return m.group && d && d->serial == m.serial && isolation().art() == m.group && d->s.find<Pattern>(m.pattern);
}

// The plug-in's pattern editor, held for one call.
class Editor {
public:
    // The suite is used only when it is registered at this version and acquiring it succeeds;
    // otherwise the Editor tests false.
    Editor()
    {
        auto& suites = host::Host::instance().suites();
        const void* table = nullptr;
        if (suites.has(kLMPatternEditorSuite, kLMPatternEditorSuiteVersion) &&
            suites.acquire(kLMPatternEditorSuite, kLMPatternEditorSuiteVersion, &table) == kLMNoErr)
            suite_ = static_cast<const LMPatternEditorSuite*>(table);
    }
    ~Editor()
    {
        // Released only if acquired, so each acquire is balanced by one release.
        if (suite_) host::Host::instance().suites().release(kLMPatternEditorSuite, kLMPatternEditorSuiteVersion);
    }
    const LMPatternEditorSuite* operator->() const { return suite_; }
    explicit operator bool() const { return suite_ != nullptr; }

private:
    const LMPatternEditorSuite* suite_ = nullptr;
};

}  // namespace

LMErr enterPatternEditMode(LMPatternHandle pattern)
{
    LM_HOST_OPERATION("Pattern.EnterEditMode");
    auto p = lookup<Pattern>(pattern);
    if (!p) return kLMBadParameterErr;
    // Only one isolation can exist at a time, so an edit cannot start inside another isolation.
    if (isolation().active()) return kAlreadyIsolatedErr;
    Editor editor;
    if (!editor) return kLMCantHappenErr;
    LMArtHandle group = nullptr;
    if (LMErr e = editor->PlacePatternArt(pattern, 0, nullptr, &group)) return e;
    auto g = lookup<Art>(group);
    // The plug-in's group must lie in the pattern's own document.
    if (!g || g.doc != p.doc) return kLMCantHappenErr;
    // Recorded before isolating, and cleared again if isolating fails, so a failed entry leaves no
    // record.
    mode() = PatternEdit{p.doc->serial, p->id, g->id};
    if (LMErr e = isolation().enter(*p.doc, g->id)) {
        mode() = PatternEdit{};
        return e;
    }
    return kLMNoErr;
}

LMErr getPatternEditMode(LMPatternHandle* pattern, LMArtHandle* editGroup, LMBool* on)
{
    LM_HOST_OPERATION("Pattern.GetEditMode");
    if (!on) return kLMBadParameterErr;
    *on = active();
    Document* d = *on ? workspace().model.bySerial(mode().serial) : nullptr;
    if (pattern) *pattern = d ? handleOf<LMPatternHandle>(*d, mode().pattern) : nullptr;
    if (editGroup) *editGroup = d ? handleOf<LMArtHandle>(*d, mode().group) : nullptr;
    return kLMNoErr;
}

LMErr endPatternEditMode(LMPatternHandle pattern, LMBool keep)
{
    LM_HOST_OPERATION("Pattern.EndEditMode");
    auto p = lookup<Pattern>(pattern);
    PatternEdit m = mode();
    // The handle must name the pattern under edit, in the recorded document.
    if (!p || !m.group || p.doc->serial != m.serial || p->id != m.pattern) return kLMBadParameterErr;
    Document& d = *p.doc;
    // If the edit group is already gone, the record is cleared and the call succeeds with no
    // commit and no undo step.
    if (!d.s.find<Art>(m.group)) {
        mode() = PatternEdit{};
        return kLMNoErr;
    }
    LMArtHandle group = handleOf<LMArtHandle>(d, m.group);
    // Undoing the end of an edit takes the user back into it: the edit group returns
    // isolated, with the pattern as it was before the commit.
    d.s.noteUndoAction(
        [m, serial = d.serial] {
            Document* doc = workspace().model.bySerial(serial);
            if (!doc || !doc->s.find<Art>(m.group) || isolation().active()) return;
            mode() = m;
            // A nonzero result from enter means the isolation failed, so the restored record is
            // dropped again.
            if (isolation().enter(*doc, m.group)) mode() = PatternEdit{};
        },
        // Redoing it ends the edit again: the mode goes first, so the plug-in, told that
        // isolation ends, finds no edit left to commit.
        [m, serial = d.serial] {
            Document* doc = workspace().model.bySerial(serial);
            // Acts only while the record still names this edit.
            if (!doc || mode().group != m.group || mode().serial != m.serial) return;
            mode() = PatternEdit{};
            if (isolation().document() == doc && isolation().art() == m.group) isolation().exit(false);
        });
    // Without keep, the group is removed uncommitted and the pattern stays as it was. If the
    // commit fails, its error is returned with the group and the record left in place.
    if (keep) {
        Editor editor;
        if (!editor) return kLMCantHappenErr;
        if (LMErr e = editor->CommitEditGroup(group, pattern)) return e;
    }
    d.s.removeArt(m.group);
    mode() = PatternEdit{};
    return kLMNoErr;
}

}  // namespace lumarch::doc
