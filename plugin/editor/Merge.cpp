// Merge Swatches, colour replacement and Apply Swatch: repainting art with another colour.
#include "base/Error.h"
#include "base/HostSuites.h"
#include "editor/Frame.h"
#include "editor/SwatchQueries.h"
#include "editor/host/PaintStyleChanges.h"
#include "editor/host/SwatchListChanges.h"
#include "lmsdk/LMErrors.h"
#include "lmsdk/LMProgressSuite.h"
#include "swatches/suites/PaintStyleCalls.h"
#include "swatches/suites/SwatchListCalls.h"
#include "swatches/suites/UserCalls.h"

namespace swatches {

using lm::Check;

namespace {

// The title shown on the host's progress indicator during a merge.
constexpr const char* kMergeTitle = "$$$/Palettor/Str/16832=Merge Swatches";

// Shared flag, true only while ReplaceColors is running; ReplacingMark sets it and clears it, and
// ReplacingColors reads it.
bool replacing = false;

// The host's progress indicator for one run; without the service the run cannot be stopped.
class Progress {
public:
    // If sBasic is absent or the suite cannot be acquired, suite_ stays null and the indicator
    // does nothing. began_ is true only when Begin returned no error.
    Progress(const char* title, int32_t total)
    {
        const void* table = nullptr;
        if (lm::sBasic && lm::sBasic->AcquireSuite(kLMProgressSuite, kLMProgressSuiteVersion, &table) == 0 && table) {
            suite_ = static_cast<const LMProgressSuite*>(table);
            began_ = suite_->Begin(title, total) == kLMNoErr;
        }
    }
    // End is called only after a successful Begin, but the suite is released whenever it was
    // acquired, so each acquire has one release.
    ~Progress()
    {
        if (!suite_) return;
        if (began_) suite_->End();
        lm::sBasic->ReleaseSuite(kLMProgressSuite, kLMProgressSuiteVersion);
    }
    // Copying is deleted so the suite cannot be ended or released twice.
    Progress(const Progress&) = delete;
    Progress& operator=(const Progress&) = delete;

    bool Stopped() const
    {
        LMBool stopped = 0;
        // False when the run never began or IsStopped fails, so without the service a run always
        // goes on to the end.
        return began_ && suite_->IsStopped(&stopped) == kLMNoErr && stopped;
    }
    void Done(int32_t done) const
    {
        if (began_) suite_->SetDone(done);
    }

private:
    const LMProgressSuite* suite_ = nullptr;
    bool began_ = false;
};

// Clears the flag on every way out of ReplaceColors, including a thrown error caught there.
struct ReplacingMark {
    ReplacingMark() { replacing = true; }
    ~ReplacingMark() { replacing = false; }
};

// Two colours count as the same when KeyOf gives them equal keys.
bool SameColor(const LMColor& a, const LMColor& b) { return KeyOf(a) == KeyOf(b); }

}  // namespace

bool ReplacingColors() { return replacing; }

// `pairs` holds colours as from, to, from, to, so it needs 2 × pairCount entries: with pairCount 2
// it reads pairs[0] to pairs[3]. A null `pairs` is allowed only with a zero count. The first
// failing pair stops the loop and its code is returned; pairs already replaced are not undone
// here.
LMErr ReplaceColors(const LMColor* pairs, int32_t pairCount)
{
    if (pairCount < 0 || pairCount > kMaxReplacePairs || (pairCount > 0 && !pairs)) return kLMBadParameterErr;
    ReplacingMark mark;
    try {
        for (int32_t i = 0; i < pairCount; ++i) lm::PaintStyleChanges.ReplaceColor(pairs[2 * i], pairs[2 * i + 1]);
    } catch (const lm::Error& e) {
        return e.code();
    }
    return kLMNoErr;
}

// Needs at least two entries, no group, and no None or Registration colour. Any host error while
// reading a colour refuses the merge.
bool MayMerge(const std::vector<Entry>& selection)
{
    if (selection.size() < 2) return false;
    try {
        for (auto& e : selection) {
            if (e.isGroup()) return false;
            auto kind = KindOf(lm::SwatchList.GetSwatchColor(e.swatch));
            if (kind == SwatchKind::None || kind == SwatchKind::Registration) return false;
        }
    } catch (const lm::Error&) {
        return false;
    }
    return true;
}

// The paint on the view's side is the colour that is kept. Selected swatches of the same kind are
// merged into it, and a selected swatch equal to it survives and is selected afterwards. Swatches
// of other kinds are ignored.
Outcome Merge(const ViewState& view)
{
    Outcome out;
    if (view.selection.empty()) return out;
    LMColor kept{};
    LMSwatchHandle keptSwatch = nullptr;
    std::vector<std::pair<LMSwatchHandle, LMColor>> merged;
    try {
        const auto paint = lm::PaintStyle.TryGetCurrentPaint(SideFor(view.side));
        if (paint) kept = paint->color;
        bool keepable = kept.kind == kLMCustomColor || kept.kind == kLMPatternColor || kept.kind == kLMGradientColor;
        // A missing, mixed or plain solid paint cannot be kept, so the merge beeps and does
        // nothing.
        if (!paint || paint->mixed || !keepable) {
            Beep();
            return out;
        }
        bool locked = false;
        for (auto& e : view.selection) {
            if (e.isGroup()) continue;
            LMColor c = lm::SwatchList.GetSwatchColor(e.swatch);
            if (c.kind != kept.kind) continue;
            if (SameColor(c, kept)) {
                keptSwatch = e.swatch;
                continue;
            }
            // Locks are collected over the whole selection before anything changes, so one locked
            // colour refuses the entire merge.
            locked = locked || IsLocked(c);
            merged.emplace_back(e.swatch, c);
        }
        if (locked) {
            RefuseLocked(false);
            return out;
        }
    } catch (const lm::Error& e) {
        out.error = ReportFailure(e.code());
        return out;
    }
    // With nothing to merge, done stays false and no undo step is made.
    if (merged.empty()) return out;
    // The merge is one undo step. Each colour is repainted with the kept colour before its swatch
    // is removed.
    out.error = RunChange(kMergeTexts, ListChange::Yes, [&] {
        Progress progress(kMergeTitle, int32_t(merged.size()));
        int32_t done = 0;
        for (auto& [swatch, color] : merged) {
            // Stopping half-way leaves the document as it was.
            if (progress.Stopped()) throw lm::Error(kLMUserCanceledErr);
            lm::PaintStyleChanges.ReplaceColor(color, kept);
            lm::SwatchListChanges.RemoveSwatch(nullptr, swatch);
            progress.Done(++done);
        }
    });
    if (out.error) return out;
    out.done = true;
    // The selection becomes the kept swatch if the user selected it, otherwise nothing is
    // selected.
    out.select = keptSwatch ? std::vector<Entry>{Entry{keptSwatch, nullptr}} : std::vector<Entry>{};
    if (keptSwatch) {
        try {
            // If the group lookup fails, the group stays null; the merge still counts as done.
            out.select->front().group = GroupOf(keptSwatch);
        } catch (const lm::Error&) {}
    }
    return out;
}

Outcome ApplySwatch(LMSwatchHandle swatch, std::optional<int32_t> side)
{
    Outcome out;
    if (!swatch) return out;
    // The swatch's colour is read inside the change, so a read failure comes back as out.error,
    // like a failure to apply.
    out.error = RunChange(kApplyTexts, ListChange::No, [&] {
        LMColor color = lm::SwatchList.GetSwatchColor(swatch);
        lm::PaintStyleChanges.ApplyColorToSelection(SideFor(side), color);
    });
    out.done = out.error == kLMNoErr;
    return out;
}

}  // namespace swatches
