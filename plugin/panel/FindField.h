// The type-ahead of a swatch view's find field, without the widget: what the user typed,
// the name it completed to, the completion shown selected, the error state and the
// two-second timer after which the next keystroke starts a new search.
#pragma once

#include "toolkit/Timer.h"

#include <functional>
#include <optional>
#include <string>

namespace panel {

class FindField {
public:
    using FindFn = std::function<std::optional<std::string>(const std::string& prefix)>;
    static constexpr double kResetSeconds = 2;

    explicit FindField(FindFn find) : fFind(std::move(find)) {}

    // An interactive edit left this text in the field.
    void Edited(const std::string& text);
    // Interactive-change notifications: the start of an edit starts the timer, its end or
    // commit cancels it.
    void EditBegan();
    void EditEnded();

    const std::string& Text() const { return fText; }
    const std::string& Prefix() const { return fPrefix; }
    // The completion the field shows selected, in characters.
    int CompletionStart() const { return fStart; }
    int CompletionLength() const { return fLength; }
    bool HasError() const { return fError; }
    bool TimerRunning() const { return fTimer.isRunning(); }
    // Told after every change the field must show.
    std::function<void()> onChange;

private:
    void Expired();
    void Changed()
    {
        if (onChange) onChange();
    }
    FindFn fFind;
    std::string fText, fPrefix, fLastText;
    int fStart = 0, fLength = 0;
    bool fError = false;
    tk::Timer fTimer;
};

}  // namespace panel
