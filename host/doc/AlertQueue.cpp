/*
 * Answers alerts from a queue of scripted answers, falling back to the default button, and logs
 * each one. show returns early for an alert whose don't-show key was suppressed. Otherwise it may
 * block in the front end's wait while no answer is queued, then takes the next answer, decodes the
 * 100 + N form and records the alert. beep and record log without taking answers. The log is
 * capped at kKept entries while logged_ keeps counting.
 */
#include "doc/AlertQueue.h"

#include "doc/Model.h"

#include <utility>

namespace lumarch::doc {

namespace {

std::vector<std::string> buttonTexts(const std::string& kind, int32_t buttons, const std::vector<std::string>& labels)
{
    std::vector<std::string> texts;
    for (auto& label : labels) texts.push_back(localize(label));
    // Labels from the caller win. Otherwise "okcancel" and "yesno" get their pair, and any other
    // kind gets "OK" followed by "Button 2", "Button 3" and so on.
    if (!texts.empty()) return texts;
    if (kind == "okcancel") return {"OK", "Cancel"};
    if (kind == "yesno") return {"Yes", "No"};
    texts.push_back("OK");
    for (int32_t i = 1; i < buttons; ++i) texts.push_back("Button " + std::to_string(i + 1));
    return texts;
}

}  // namespace

void AlertQueue::queueAnswers(const std::vector<int32_t>& answers)
{
    answers_.insert(answers_.end(), answers.begin(), answers.end());
}

std::deque<AlertRecord> AlertQueue::take() { return std::exchange(log_, {}); }

void AlertQueue::keep(AlertRecord record)
{
    log_.push_back(std::move(record));
    ++logged_;
    if (log_.size() > kKept) log_.pop_front();
}

int32_t AlertQueue::show(const std::string& kind, const std::string& text, int32_t buttons, int32_t defaultButton,
                         const char* dontShowKey, bool* suppressNow, const std::vector<std::string>& labels)
{
    if (suppressNow) *suppressNow = false;
    // A suppressed alert is neither waited on nor logged.
    if (dontShowKey && suppressed_.count(dontShowKey)) return defaultButton;
    if (answers_.empty() && wait_)
        wait_(Showing{kind, localize(text), buttonTexts(kind, buttons, labels), defaultButton, dontShowKey != nullptr},
              [this] { return !answers_.empty(); });
    int32_t answer = defaultButton;
    bool dontShow = false;
    if (!answers_.empty()) {
        int32_t a = answers_.front();
        answers_.pop_front();
        // 100 + N: button N with "don't show again" ticked.
        if (a >= 100) {
            dontShow = true;
            a -= 100;
        }
        // An out-of-range answer, such as 5 with two buttons, still uses up the queued entry but
        // answers the default.
        if (a >= 0 && a < buttons) answer = a;
    }
    keep(AlertRecord{kind, localize(text), answer});
    if (dontShow && dontShowKey) {
        suppressed_.insert(dontShowKey);
        if (suppressNow) *suppressNow = true;
    }
    return answer;
}

void AlertQueue::beep() { keep(AlertRecord{"beep", "", 0}); }

void AlertQueue::reset()
{
    answers_.clear();
    log_.clear();
    suppressed_.clear();
}

}  // namespace lumarch::doc
