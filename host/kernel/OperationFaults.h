// Fault injection for host operations: the Nth call of a named operation
// ("Menu.AddMenuItem", "SwatchList.InsertNthSwatch") fails once with a given
// code, so tests and scripts can prove that error paths report and roll back.
#pragma once

#include "lmsdk/LMTypes.h"

#include <algorithm>
#include <cstddef>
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

private:
    struct Fault {
        std::string op;
        int nth = 0;
        LMErr code = 0;
        int seen = 0;
    };
    std::vector<Fault> faults_;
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
