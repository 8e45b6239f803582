// The shapes of suite entries over a record that a handle names: a handle that
// names nothing, or a null out pointer, is a bad parameter.
#pragma once

#include "kernel/HandOut.h"

#include <string_view>

namespace lumarch::host {

// The record of a list that a handle names; handles are the records' addresses.
template <class H, class List>
auto recordOf(List& records, H handle) -> typename List::value_type*
{
    for (auto& r : records)
        if (reinterpret_cast<H>(&r) == handle) return &r;
    return nullptr;
}

template <class List>
auto recordNamed(List& records, std::string_view name) -> typename List::value_type*
{
    for (auto& r : records)
        if (r.name == name) return &r;
    return nullptr;
}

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
