// The modal dialogs, alerts and file dialogs open now and waiting for the page, innermost
// last. Main thread only.
#pragma once

#include <string>
#include <vector>

namespace lumarch::web {

class Modals {
public:
    enum class Kind { Dialog, Alert, File };
    struct Open {
        Kind kind;
        std::string window;  // a dialog's window identifier
        std::string folder;  // the folder a file dialog shows
        std::string json;  // what the page shows of it
    };
    void push(Open open) { open_.push_back(std::move(open)); }
    void pop() { open_.pop_back(); }
    const Open* top() const { return open_.empty() ? nullptr : &open_.back(); }
    // The innermost one as JSON, or null.
    std::string topJson() const { return open_.empty() ? "null" : open_.back().json; }

private:
    std::vector<Open> open_;
};

}  // namespace lumarch::web
