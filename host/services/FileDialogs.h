// Get-file and put-file dialogs.
#pragma once

#include "lmsdk/LMMessage.h"

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace lumarch::host {

// Get-file and put-file dialogs: answered from a queue (a path, or nothing
// for Cancel); an unanswered dialog is cancelled.
class FileDialogs {
public:
    struct Shown {
        std::string kind;  // "get" or "put"
        std::string title, folder, defaultName, filter, pattern;
        std::optional<std::string> answer;
    };
    LMErr show(const char* kind, const char* title, const char* folder, const char* defaultName, const char* filter,
               const char* pattern, char* path, size_t capacity);
    std::deque<std::optional<std::string>> answers;
    std::vector<Shown> shown;
    // A front end with a person behind it: a dialog with no queued answer waits for one.
    // The wait returns once `answered` holds, or when it gives up (the dialog is cancelled).
    std::function<void(const Shown& dialog, const std::function<bool()>& answered)> wait;
};

}  // namespace lumarch::host
