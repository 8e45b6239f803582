// Helpers shared by the suite implementations of the document model.
#pragma once

#include "doc/Workspace.h"
#include "kernel/Host.h"
#include "lmsdk/LMErrors.h"

#include <cstring>
#include <string>
#include <vector>

namespace lumarch::doc {

inline LMErr copyOut(const std::string& text, char* buffer, size_t size)
{
    if (!buffer || size <= text.size()) return kLMBadParameterErr;
    std::memcpy(buffer, text.c_str(), text.size() + 1);
    return kLMNoErr;
}

// The document a list handle names; a null list is the front document.
inline Document* listDoc(LMSwatchListHandle list) { return list ? docOf(rawOf(list)) : workspace().model.front(); }

// An object a handle names: its document and the object, both null when the
// handle names nothing open.
template <class T>
struct Found {
    Document* doc = nullptr;
    const T* item = nullptr;
    explicit operator bool() const { return item != nullptr; }
    const T* operator->() const { return item; }
    DocState& state() const { return doc->s; }
};

template <class T, class H>
Found<T> lookup(H handle)
{
    Found<T> f;
    if (!handle) return f;
    f.doc = docOf(rawOf(handle));
    if (f.doc) f.item = f.doc->s.template find<T>(idOf(rawOf(handle)));
    if (!f.item) f.doc = nullptr;
    return f;
}

// The shapes most suite entries take: look the object (or the front
// document) up, check the out pointer, copy a value out.
template <class T, class H, class Out, class Get>
LMErr readItem(H handle, Out* out, Get get)
{
    auto r = lookup<T>(handle);
    if (!r || !out) return kLMBadParameterErr;
    *out = get(r);
    return kLMNoErr;
}

// Over the document a list handle names (a null list: the front document).
template <class Out, class Get>
LMErr readList(LMSwatchListHandle list, Out* out, Get get)
{
    auto* d = listDoc(list);
    if (!d) return kLMNoDocumentErr;
    if (!out) return kLMBadParameterErr;
    *out = get(*d);
    return kLMNoErr;
}

template <class Out, class Get>
LMErr readFront(Out* out, Get get)
{
    return readList(nullptr, out, get);
}

// The handle of the nth of `count(state)` objects, `idAt(state, n)` naming each.
template <class Out, class Count, class IdAt>
LMErr nthOfList(LMSwatchListHandle list, int32_t n, Out* out, Count count, IdAt idAt)
{
    auto* d = listDoc(list);
    if (!d) return kLMNoDocumentErr;
    if (!out || n < 0 || size_t(n) >= count(d->s)) return kLMBadParameterErr;
    *out = handleOf<Out>(*d, idAt(d->s, size_t(n)));
    return kLMNoErr;
}

// A change to an object of the list's document; an object of another document, or one
// `refuse` refuses, is a bad parameter.
template <class T, class H, class Refuse, class Change>
LMErr changeInList(LMSwatchListHandle list, H handle, Refuse refuse, Change change)
{
    auto* d = listDoc(list);
    if (!d) return kLMNoDocumentErr;
    auto r = lookup<T>(handle);
    if (!r || r.doc != d || refuse(d->s, *r.item)) return kLMBadParameterErr;
    change(d->s, r->id);
    return kLMNoErr;
}

template <class T, class H>
LMErr readName(H handle, char* buffer, size_t size)
{
    auto r = lookup<T>(handle);
    return r ? copyOut(r->name, buffer, size) : kLMBadParameterErr;
}

// A change to the front document, or to the object a handle names, unless
// `refused` names a value the rules refuse.
template <class Change>
LMErr changeFront(const char* refused, Change change)
{
    auto* d = workspace().model.front();
    if (!d) return kLMNoDocumentErr;
    if (refused) return kLMBadParameterErr;
    change(d->s);
    return kLMNoErr;
}

template <class T, class H, class Change>
LMErr changeItem(H handle, const char* refused, Change change)
{
    auto r = lookup<T>(handle);
    if (!r || refused) return kLMBadParameterErr;
    change(r.state(), r->id);
    return kLMNoErr;
}

// The handle of the nth entry of a list of the front document.
template <class Out, class List>
LMErr nthOfFront(int32_t n, Out* out, List list)
{
    auto* d = workspace().model.front();
    if (!d) return kLMNoDocumentErr;
    auto& items = list(d->s);
    if (!out || n < 0 || size_t(n) >= items.size()) return kLMBadParameterErr;
    *out = handleOf<Out>(*d, items[size_t(n)].id);
    return kLMNoErr;
}

// Registration of the suites of each family; each lives in its own file.
void registerSwatchListSuite(host::Host& host);
void registerSwatchListLogSuite(host::Host& host);
void registerSwatchGroupSuite(host::Host& host);
void registerCustomColorSuite(host::Host& host);
void registerGradientSuite(host::Host& host);
void registerPatternSuite(host::Host& host);
void registerArtSuite(host::Host& host);
void registerStyleSuites(host::Host& host);
void registerDictionarySuite(host::Host& host);
void registerDocumentSuite(host::Host& host);
void registerSelectionServices(host::Host& host);
void registerColorServices(host::Host& host);

// A list of colours for a plug-in, given back with free (a null list when empty).
LMErr handOutArtColors(const Document& d, const std::vector<Paint>& paints, LMColor** colors, int32_t* count);

}  // namespace lumarch::doc
