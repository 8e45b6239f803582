// The shape of a suite entry that hands one value out: a null out pointer is a bad parameter,
// and the value is only made when there is somewhere to put it.
#pragma once

#include "lmsdk/LMErrors.h"

namespace lumarch::host {

template <class Out, class Get>
LMErr handOut(Out* out, Get get)
{
    if (!out) return kLMBadParameterErr;
    *out = get();
    return kLMNoErr;
}

}  // namespace lumarch::host
