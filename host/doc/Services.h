// Helpers shared by the suite implementations of the document model.
#pragma once

#include "doc/Model.h"
#include "kernel/Host.h"
#include "lmsdk/LMErrors.h"

#include <cstring>
#include <string>

namespace lumarch::doc {

inline LMErr copyOut(const std::string& text, char* buffer, size_t size)
{
    if (!buffer || size <= text.size()) return kLMBadParameterErr;
    std::memcpy(buffer, text.c_str(), text.size() + 1);
    return kLMNoErr;
}

// The document a list handle names; a null list is the front document.
inline Document* listDoc(LMSwatchListHandle list)
{
    return list ? docOf(rawOf(list)) : model().front();
}

template <class H> Document* frontOr(H handle)
{
    return handle ? docOf(rawOf(handle)) : nullptr;
}

void registerSwatchServices(host::Host& host);
void registerArtServices(host::Host& host);
void registerDocumentSuite(host::Host& host);

} // namespace lumarch::doc
