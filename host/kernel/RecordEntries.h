// The shapes of suite entries over a record that a handle names: a handle that
// names nothing, or a null out pointer, is a bad parameter.
#pragma once

#include "kernel/HandOut.h"

namespace lumarch::host {

template <class Rec, class Out, class Get>
LMErr readRecord(Rec* record, Out* out, Get get)
{
    if (!record) return kLMBadParameterErr;
    return handOut(out, [&] { return get(*record); });
}

template <class Rec, class Change>
LMErr changeRecord(Rec* record, Change change)
{
    if (!record) return kLMBadParameterErr;
    change(*record);
    return kLMNoErr;
}

}  // namespace lumarch::host
