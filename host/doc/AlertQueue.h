// Alerts the host shows: answered from a queue that scripts and tests fill, else with
// the default button; every alert shown is logged with its kind and text.
#pragma once

#include "lmsdk/LMTypes.h"

#include <deque>
#include <set>
#include <string>
#include <vector>

namespace lumarch::doc {

struct AlertRecord {
    std::string kind;
    std::string text;
    int32_t answer = 0;
};

class AlertQueue {
public:
    // 100 + N answers button N with "don't show again" ticked.
    void queueAnswers(const std::vector<int32_t>& answers);
    // Shows an alert and answers it; an alert the user chose not to see again takes its default.
    int32_t show(const std::string& kind, const std::string& text, int32_t buttons, int32_t defaultButton,
                 const char* dontShowKey, bool* suppressNow);
    void beep();
    // Logs an alert the host itself reports, without taking a queued answer.
    void record(AlertRecord record) { log_.push_back(std::move(record)); }
    const std::vector<AlertRecord>& log() const { return log_; }
    // The log so far, emptied.
    std::vector<AlertRecord> take();
    void reset();

private:
    std::deque<int32_t> answers_;
    std::vector<AlertRecord> log_;
    std::set<std::string> suppressed_;
};

}  // namespace lumarch::doc
