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
inline Document* listDoc(LMSwatchListHandle list) { return list ? docOf(rawOf(list)) : model().front(); }

// An object a handle names: its document and the object, both null when the
// handle names nothing open.
template <class T> struct Found {
    Document* doc = nullptr;
    const T* item = nullptr;
    explicit operator bool() const { return item != nullptr; }
    const T* operator->() const { return item; }
    DocState& state() const { return doc->s; }
};

template <class T, class H> Found<T> lookup(H handle)
{
    Found<T> f;
    if (!handle) return f;
    f.doc = docOf(rawOf(handle));
    if (f.doc) f.item = f.doc->s.template find<T>(idOf(rawOf(handle)));
    if (!f.item) f.doc = nullptr;
    return f;
}


// Registration of the suites of each family; each lives in its own file.
void registerSwatchListSuite(host::Host& host);
void registerSwatchGroupSuite(host::Host& host);
void registerCustomColorSuite(host::Host& host);
void registerGradientSuite(host::Host& host);
void registerPatternSuite(host::Host& host);
void registerArtSuite(host::Host& host);
void registerStyleSuites(host::Host& host);
void registerDictionarySuite(host::Host& host);
void registerDocumentSuite(host::Host& host);
void registerSelectionServices(host::Host& host);

} // namespace lumarch::doc
