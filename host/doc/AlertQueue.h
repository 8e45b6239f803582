// Alerts the host shows: answered from a queue that scripts and tests fill, else with
// the default button; every alert shown is logged with its kind and text (the newest
// ones: a long session shows many).
#pragma once

#include "lmsdk/LMTypes.h"

#include <deque>
#include <functional>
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
    // `labels`: the buttons' own texts, when the caller gave them.
    int32_t show(const std::string& kind, const std::string& text, int32_t buttons, int32_t defaultButton,
                 const char* dontShowKey, bool* suppressNow, const std::vector<std::string>& labels = {});

    struct Showing {
        std::string kind, text;
        std::vector<std::string> buttons;
        int32_t defaultButton = 0;
        bool canSuppress = false;
    };
    // A front end with a person behind it: an alert with no queued answer waits for one.
    // The wait returns once `answered` holds, or when it gives up (the default answers).
    using Wait = std::function<void(const Showing& alert, const std::function<bool()>& answered)>;
    void setWait(Wait wait) { wait_ = std::move(wait); }
    void beep();
    // Logs an alert the host itself reports, without taking a queued answer.
    void record(AlertRecord record) { keep(std::move(record)); }
    static constexpr size_t kKept = 1000;
    const std::deque<AlertRecord>& log() const { return log_; }
    // Alerts logged since the start, those no longer kept included.
    uint64_t logged() const { return logged_; }
    // The log so far, emptied.
    std::deque<AlertRecord> take();
    void reset();

private:
    void keep(AlertRecord record);

    std::deque<int32_t> answers_;
    std::deque<AlertRecord> log_;
    uint64_t logged_ = 0;
    std::set<std::string> suppressed_;
    Wait wait_;
};

}  // namespace lumarch::doc
