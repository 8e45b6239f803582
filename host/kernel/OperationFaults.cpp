/*
 * Counts calls of named host operations and makes the chosen call of one fail with a set code.
 */
#include "kernel/OperationFaults.h"

#include "kernel/Host.h"

namespace lumarch::host {

LMErr OperationFaults::check(const char* op)
{
    if (counting_) ++counts_[op];
    for (auto& f : faults_)
        if (f.op == op && ++f.seen == f.nth) return f.code;
    return 0;
}

LMErr injectedFault(const char* op) { return Host::exists() ? Host::instance().faults().check(op) : 0; }

}  // namespace lumarch::host
