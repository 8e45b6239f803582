// The host's progress indicator, as the user saw each run; a test can have the user
// stop the next run after some steps.
#pragma once

#include "lmsdk/LMTypes.h"

#include <string>
#include <vector>

namespace lumarch::doc {

struct ProgressRun {
    std::string title;
    int32_t total = 0;
    int32_t done = 0;
    bool stopped = false;
};

class ProgressIndicator {
public:
    // The user stops the next run once `steps` steps are done.
    void stopNextAfter(int32_t steps) { stopAfter_ = steps; }
    LMErr begin(const std::string& title, int32_t total);
    LMErr done(int32_t done);
    LMErr stopped(bool& stopped);
    LMErr end();
    // The runs so far, emptied; an open run stays.
    std::vector<ProgressRun> takeRuns();
    void reset();

private:
    std::vector<ProgressRun> runs_;
    bool open_ = false;
    int32_t stopAfter_ = -1;
};

}  // namespace lumarch::doc
