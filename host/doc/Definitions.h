// Custom colours, gradients and patterns are counted, listed, found by name
// and renamed alike.
#pragma once

#include "doc/Rules.h"
#include "doc/Services.h"

namespace lumarch::doc {

template <class T> LMErr countDefinitions(const std::vector<T>& (DocState::*items)() const, int32_t* count)
{
    auto* d = model().front();
    if (!d) return kLMNoDocumentErr;
    if (!count) return kLMBadParameterErr;
    *count = int32_t((d->s.*items)().size());
    return kLMNoErr;
}

template <class H, class T> LMErr nthDefinition(const std::vector<T>& (DocState::*items)() const, int32_t n, H* out)
{
    auto* d = model().front();
    if (!d) return kLMNoDocumentErr;
    auto& list = (d->s.*items)();
    if (!out || n < 0 || size_t(n) >= list.size()) return kLMBadParameterErr;
    *out = handleOf<H>(*d, list[size_t(n)].id);
    return kLMNoErr;
}

template <class T, class H> LMErr definitionByName(const char* name, H* out)
{
    auto* d = model().front();
    if (!d) return kLMNoDocumentErr;
    if (!name || !out) return kLMBadParameterErr;
    const T* item = d->s.byName<T>(name);
    *out = item ? handleOf<H>(*d, item->id) : nullptr;
    return kLMNoErr;
}

template <class T, class H> LMErr definitionName(H handle, char* name, size_t size)
{
    auto r = lookup<T>(handle);
    return r ? copyOut(r->name, name, size) : kLMBadParameterErr;
}

// Names are unique among definitions of one kind.
template <class T, class H> LMErr renameDefinition(H handle, const char* name)
{
    auto r = lookup<T>(handle);
    if (!r || !name || checkName(name)) return kLMBadParameterErr;
    const T* other = r.state().template byName<T>(name);
    if (other && other != r.item) return kLMNameInUseErr;
    r.state().template rename<T>(r->id, name);
    return kLMNoErr;
}

} // namespace lumarch::doc
