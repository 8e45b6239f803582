// Custom colours, gradients and patterns are found by name and renamed alike.
#pragma once

#include "doc/Rules.h"
#include "doc/Services.h"

namespace lumarch::doc {

template <class T, class H>
LMErr definitionByName(const char* name, H* out)
{
    auto* d = model().front();
    if (!d) return kLMNoDocumentErr;
    if (!name || !out) return kLMBadParameterErr;
    const T* item = d->s.byName<T>(name);
    *out = item ? handleOf<H>(*d, item->id) : nullptr;
    return kLMNoErr;
}

// Names are unique among definitions of one kind.
template <class T, class H>
LMErr renameDefinition(H handle, const char* name)
{
    auto r = lookup<T>(handle);
    if (!r || !name || checkName(name)) return kLMBadParameterErr;
    const T* other = r.state().template byName<T>(name);
    if (other && other != r.item) return kLMNameInUseErr;
    r.state().template rename<T>(r->id, name);
    return kLMNoErr;
}

}  // namespace lumarch::doc
