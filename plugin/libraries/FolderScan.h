#pragma once
// Scanning library folders into catalogue entries. Needs no host: the rules
// that come from the host's folders are given.

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "libraries/CLMLibrary.h"

namespace lm {

struct ScanRules {
    // Name of the colour-book folder: a file whose name is longer and starts with it,
    // less its last character, is listed only when it is a colour book. Empty: no such rule.
    std::string colorBookFolderName;
    // A subfolder of this name is not listed. Empty: every subfolder is.
    std::string hiddenFolderName;
    std::function<bool(const std::string& path)> isColorBook;
};

struct ScanProblem {
    std::string path;
    std::string reason;
};

class FolderScanner {
public:
    FolderScanner(ScanRules rules, int32_t& nextId) : rules_(std::move(rules)), nextId_(nextId) {}
    // Adds the libraries of `folder` and of its subfolders to `into`. A folder that cannot be
    // read is recorded in problems() and left out; a folder already scanned (a link loop) is skipped.
    void Scan(const std::string& folder, CLMLibrary& into);
    const std::vector<ScanProblem>& problems() const { return problems_; }

private:
    bool ListsFile(const std::string& name, const std::string& path) const;
    ScanRules rules_;
    int32_t& nextId_;
    std::set<std::pair<uint64_t, uint64_t>> seen_;
    std::vector<ScanProblem> problems_;
};

}  // namespace lm
