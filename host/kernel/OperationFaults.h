// Fault injection for host operations: the Nth call of a named operation
// ("Menu.AddMenuItem", "SwatchList.InsertNthSwatch") fails once with a given
// code, so tests and scripts can prove that error paths report and roll back.
#pragma once

#include "lmsdk/LMTypes.h"

#include <algorithm>
#include <cstddef>
#include <map>
#include <string>
#include <vector>

namespace lumarch::host {

class OperationFaults {
public:
    // The nth call from now on fails with `code`.
    void add(const std::string& op, int nth, LMErr code) { faults_.push_back(Fault{op, nth, code, 0}); }
    void clear() { faults_.clear(); }
    // Counts a call of `op`; its injected code, or 0.
    LMErr check(const char* op);

    // Every call of every operation from now on is counted, so a test can fail each one in turn.
    void startCounting()
    {
        counts_.clear();
        counting_ = true;
    }
    const std::map<std::string, int>& counts() const { return counts_; }

    struct Fault {
        std::string op;
        int nth = 0;
        LMErr code = 0;
        int seen = 0;
        bool fired() const { return seen >= nth; }
    };
    const std::vector<Fault>& faults() const { return faults_; }

private:
    std::vector<Fault> faults_;
    std::map<std::string, int> counts_;
    bool counting_ = false;
};

// An operation's name as a template argument, so one entry template can serve the
// same operation of several suites under each suite's own name.
template <size_t N>
struct OperationName {
    constexpr OperationName(const char (&text)[N]) { std::copy_n(text, N, name); }
    char name[N];
};

// Counts a call of `op` in the table of the running host; its injected code, or 0
// (also when no host runs).
LMErr injectedFault(const char* op);

}  // namespace lumarch::host

// First line of a host operation: returns the injected code when this call is to fail.
#define LM_HOST_OPERATION(name)                                                                                        \
    if (LMErr injectedFault_ = ::lumarch::host::injectedFault(name)) return injectedFault_
