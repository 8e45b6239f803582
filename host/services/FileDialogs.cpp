// The get-file and put-file dialogs, answered from a queue that scripts and
// tests fill; an unanswered dialog is cancelled. Every dialog shown is logged.
#include "kernel/OperationFaults.h"
#include "services/HostServices.h"

#include "lmsdk/LMErrors.h"
#include "lmsdk/LMFileDialogSuite.h"

#include <cstring>

namespace lumarch::host {

LMErr FileDialogs::show(const char* kind, const char* title, const char* folder, const char* defaultName,
                        const char* filter, const char* pattern, char* path, size_t capacity)
{
    // `path` is emptied first, so it is an empty string after every failure.
    if (!path || capacity == 0) return kLMBadParameterErr;
    path[0] = '\0';
    Shown s;
    s.kind = kind;
    s.title = title ? shownText(title) : "";
    s.folder = folder ? folder : "";
    s.defaultName = defaultName ? defaultName : "";
    s.filter = filter ? shownText(filter) : "";
    s.pattern = pattern ? pattern : "";
    std::optional<std::string> answer;
    // The waiter runs only when the queue is empty and a waiter is set. The queue is checked again
    // afterwards, so a wait that gives up leaves no answer, and the dialog is cancelled.
    if (answers.empty() && wait) wait(s, [this] { return !answers.empty(); });
    if (!answers.empty()) {
        // A queued nullopt is a Cancel. It is consumed like a path.
        answer = answers.front();
        answers.pop_front();
    }
    s.answer = answer;
    // The dialog is logged before its outcome is known, so cancelled and too-long answers are
    // recorded too. The log keeps the answer as queued, before any folder is joined.
    shown.push_back(s);
    if (!answer) return kLMUserCanceledErr;
    // A name alone is typed into the dialog: the file is in the folder it shows.
    if (!s.folder.empty() && !answer->empty() && answer->find('/') == std::string::npos)
        answer = s.folder + "/" + *answer;
    // The capacity counts the NUL. For example, "a.txt" shown with folder "/tmp" becomes
    // "/tmp/a.txt", which needs 11 bytes, while the log keeps "a.txt".
    if (answer->size() + 1 > capacity) return kLMBadParameterErr;
    std::memcpy(path, answer->c_str(), answer->size() + 1);
    return kLMNoErr;
}

namespace {

LMErr getFile(const char* title, const char* folder, const char* filter, const char* pattern, char* path,
              size_t capacity)
{
    LM_HOST_OPERATION("FileDialog.GetFile");
    // A get-file dialog has no default name to show.
    return Services::instance().fileDialogs.show("get", title, folder, nullptr, filter, pattern, path, capacity);
}

LMErr putFile(const char* title, const char* folder, const char* defaultName, const char* filter, const char* pattern,
              char* path, size_t capacity)
{
    LM_HOST_OPERATION("FileDialog.PutFile");
    return Services::instance().fileDialogs.show("put", title, folder, defaultName, filter, pattern, path, capacity);
}

const LMFileDialogSuite kFileDialogs = {.GetFile = getFile, .PutFile = putFile};

}  // namespace

void registerFileDialogService(Host& host)
{
    host.suites().add(kLMFileDialogSuite, kLMFileDialogSuiteVersion, &kFileDialogs);
}

}  // namespace lumarch::host
