#include "kernel/OperationFaults.h"

namespace lumarch::host {

LMErr OperationFaults::check(const char* op)
{
    for (auto& f : faults_)
        if (f.op == op && ++f.seen == f.nth) return f.code;
    return 0;
}

OperationFaults& operationFaults()
{
    static OperationFaults faults;
    return faults;
}

}  // namespace lumarch::host
