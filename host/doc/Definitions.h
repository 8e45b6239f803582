// Custom colours, gradients and patterns are found by name and renamed alike.
#pragma once

#include "doc/Rules.h"
#include "doc/Services.h"
#include "kernel/OperationFaults.h"

namespace lumarch::doc {

template <class T, class H>
LMErr definitionByName(const char* name, H* out)
{
    auto* d = workspace().model.front();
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

// The entries every definition suite has alike, bound in each suite's table under
// that suite's own operation names.
template <class T>
struct DefinitionEntries {
    template <host::OperationName Op>
    static LMErr count(int32_t* count)
    {
        LM_HOST_OPERATION(Op.name);
        return readFront(count, [](auto& d) { return int32_t(d.s.template all<T>().size()); });
    }
    template <host::OperationName Op, class H>
    static LMErr nth(int32_t n, H* out)
    {
        LM_HOST_OPERATION(Op.name);
        return nthOfFront(
            n, out, [](auto& s) -> auto& { return s.template all<T>(); });
    }
    template <host::OperationName Op, class H>
    static LMErr byName(const char* name, H* out)
    {
        LM_HOST_OPERATION(Op.name);
        return definitionByName<T>(name, out);
    }
    template <host::OperationName Op, class H>
    static LMErr name(H handle, char* buffer, size_t size)
    {
        LM_HOST_OPERATION(Op.name);
        return readName<T>(handle, buffer, size);
    }
    template <host::OperationName Op, class H>
    static LMErr rename(H handle, const char* name)
    {
        LM_HOST_OPERATION(Op.name);
        return renameDefinition<T>(handle, name);
    }
};

}  // namespace lumarch::doc
