/*
 * Records each progress run a plug-in opens, allowing one open run at a time, with its title,
 * total, last reported count and whether it was stopped. begin must come before done, stopped and
 * end. Runs stay listed after end until takeRuns or reset removes them. stopNextAfter arms a stop
 * that is spent on the first run that reaches it and is then cleared.
 */
#include "doc/ProgressIndicator.h"

#include "lmsdk/LMErrors.h"

namespace lumarch::doc {

LMErr ProgressIndicator::begin(const std::string& title, int32_t total)
{
    if (open_ || total < 0) return kLMBadParameterErr;
    runs_.push_back(ProgressRun{title, total, 0, false});
    open_ = true;
    return kLMNoErr;
}

LMErr ProgressIndicator::done(int32_t done)
{
    if (!open_ || done < 0) return kLMBadParameterErr;
    auto& run = runs_.back();
    run.done = done;
    // The armed stop belongs to this run from its first step on.
    if (stopAfter_ >= 0 && done >= stopAfter_) {
        run.stopped = true;
        stopAfter_ = -1;
    }
    return kLMNoErr;
}

LMErr ProgressIndicator::stopped(bool& stopped)
{
    if (!open_) return kLMBadParameterErr;
    auto& run = runs_.back();
    // A stop armed at 0 takes effect on the first query, even before any done call.
    if (stopAfter_ == 0) {
        run.stopped = true;
        stopAfter_ = -1;
    }
    stopped = run.stopped;
    return kLMNoErr;
}

LMErr ProgressIndicator::end()
{
    if (!open_) return kLMBadParameterErr;
    open_ = false;
    return kLMNoErr;
}

std::vector<ProgressRun> ProgressIndicator::takeRuns()
{
    std::vector<ProgressRun> out;
    out.swap(runs_);
    // The open run is copied back so that later done and stopped calls still have a last run to
    // update.
    if (open_ && !out.empty()) runs_.push_back(out.back());
    return out;
}

void ProgressIndicator::reset()
{
    runs_.clear();
    open_ = false;
    stopAfter_ = -1;
}

}  // namespace lumarch::doc
