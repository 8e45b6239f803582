// The dictionary suite: entries of a document (object number 0) or of an art object.
#include "doc/Services.h"
#include "kernel/RecordEntries.h"

#include "lmsdk/LMDictionarySuite.h"

#include <cmath>

namespace lumarch::doc {
namespace {

// The document and the object whose dictionary a reference names.
struct DictRef {
    // Null when the reference names no live document.
    Document* doc = nullptr;
    // 0 for the document's own dictionary, otherwise the id of the art that owns it.
    Id art = 0;
    // Points into the document's state; null marks a reference that did not resolve, which every
    // entry point treats as a bad parameter.
    const Dictionary* dict = nullptr;
};

// Splits the raw reference into a document and an id: id 0 selects the document dictionary, while
// a nonzero id must name existing art or the whole result comes back empty.
DictRef dictOf(LMDictionaryRef ref)
{
    DictRef r;
    uint64_t raw = rawOf(ref);
    Document* d = docOf(raw);
    if (!d) return r;
    Id id = idOf(raw);
    const Art* a = id ? d->s.find<Art>(id) : nullptr;
    if (id && !a) return r;
    return DictRef{d, id, a ? &a->dict : &d->s.dict()};
}

// An entry naming art or a pattern that is gone counts as absent.
bool live(const DictRef& r, const DictValue& v)
{
    // Art and pattern entries store only ids, so each lookup checks whether the object still
    // exists.
    if (auto* a = std::get_if<ArtRef>(&v)) return r.doc->s.find<Art>(a->art) != nullptr;
    if (auto* p = std::get_if<PatternRef>(&v)) return r.doc->s.find<Pattern>(p->pattern) != nullptr;
    return true;
}

template <class T>
LMErr getEntry(LMDictionaryRef ref, const char* key, T* value)
{
    auto r = dictOf(ref);
    if (!r.dict || !key || !value) return kLMBadParameterErr;
    auto it = r.dict->find(key);
    if (it == r.dict->end()) return kLMNotFoundErr;
    // A key that holds another type is a bad parameter rather than not found, for example reading
    // an integer entry as a string.
    if (!std::holds_alternative<T>(it->second)) return kLMBadParameterErr;
    *value = std::get<T>(it->second);
    return kLMNoErr;
}

template <class T>
LMErr setEntry(LMDictionaryRef ref, const char* key, T value)
{
    auto r = dictOf(ref);
    if (!r.dict || !key) return kLMBadParameterErr;
    // Writing through setDictEntry makes the write undoable, and storing an equal value records
    // nothing.
    r.doc->s.setDictEntry(r.art, key, DictValue(std::move(value)));
    return kLMNoErr;
}

Id objectOf(const ArtRef& v) { return v.art; }
Id objectOf(const PatternRef& v) { return v.pattern; }

// Entries naming an object of the dictionary's own document; one naming an object
// that is gone counts as absent.
template <host::OperationName Op, class Ref, class T, class H>
LMErr getObjectEntry(LMDictionaryRef ref, const char* key, H* out)
{
    LM_HOST_OPERATION(Op.name);
    if (!out) return kLMBadParameterErr;
    Ref v;
    // getEntry has already rejected a missing key or the wrong type, so an error after this point
    // means the named object has since been deleted.
    if (LMErr e = getEntry(ref, key, &v)) return e;
    auto r = dictOf(ref);
    if (!r.doc->s.find<T>(objectOf(v))) return kLMNotFoundErr;
    *out = handleOf<H>(*r.doc, objectOf(v));
    return kLMNoErr;
}

template <host::OperationName Op, class Ref, class T, class H>
LMErr setObjectEntry(LMDictionaryRef ref, const char* key, H handle)
{
    LM_HOST_OPERATION(Op.name);
    auto o = lookup<T>(handle);
    // The object must belong to the dictionary's own document; a handle from another document, or
    // an unresolved reference, is a bad parameter.
    if (!o || o.doc != dictOf(ref).doc) return kLMBadParameterErr;
    return setEntry(ref, key, Ref{o->id});
}

LMErr isKnown(LMDictionaryRef ref, const char* key, LMBool* known)
{
    LM_HOST_OPERATION("Dictionary.IsKnown");
    auto r = dictOf(ref);
    if (!r.dict || !key || !known) return kLMBadParameterErr;
    auto it = r.dict->find(key);
    *known = it != r.dict->end() && live(r, it->second);
    return kLMNoErr;
}

LMErr getBoolean(LMDictionaryRef ref, const char* key, LMBool* value)
{
    LM_HOST_OPERATION("Dictionary.GetBooleanEntry");
    // Reads into a local bool because the output type is LMBool; a null value is reported as a bad
    // parameter only after the lookup has run.
    bool b = false;
    LMErr e = getEntry(ref, key, &b);
    if (!e && value) *value = b;
    return value ? e : kLMBadParameterErr;
}

LMErr setBoolean(LMDictionaryRef ref, const char* key, LMBool value)
{
    LM_HOST_OPERATION("Dictionary.SetBooleanEntry");
    return setEntry(ref, key, bool(value));
}

LMErr getInteger(LMDictionaryRef ref, const char* key, int32_t* value)
{
    LM_HOST_OPERATION("Dictionary.GetIntegerEntry");
    return getEntry(ref, key, value);
}

LMErr setInteger(LMDictionaryRef ref, const char* key, int32_t value)
{
    LM_HOST_OPERATION("Dictionary.SetIntegerEntry");
    return setEntry(ref, key, value);
}

LMErr getReal(LMDictionaryRef ref, const char* key, double* value)
{
    LM_HOST_OPERATION("Dictionary.GetRealEntry");
    return getEntry(ref, key, value);
}

LMErr setReal(LMDictionaryRef ref, const char* key, double value)
{
    LM_HOST_OPERATION("Dictionary.SetRealEntry");
    // NaN and infinities are refused, so this entry point never stores a non-finite real.
    if (!std::isfinite(value)) return kLMBadParameterErr;
    return setEntry(ref, key, value);
}

LMErr getString(LMDictionaryRef ref, const char* key, char* value, size_t size)
{
    LM_HOST_OPERATION("Dictionary.GetStringEntry");
    std::string s;
    if (LMErr e = getEntry(ref, key, &s)) return e;
    // copyOut fills the caller's buffer of size bytes, and its result is returned unchanged.
    return copyOut(s, value, size);
}

LMErr setString(LMDictionaryRef ref, const char* key, const char* value)
{
    LM_HOST_OPERATION("Dictionary.SetStringEntry");
    if (!value) return kLMBadParameterErr;
    return setEntry(ref, key, std::string(value));
}

LMErr deleteEntry(LMDictionaryRef ref, const char* key)
{
    LM_HOST_OPERATION("Dictionary.DeleteEntry");
    auto r = dictOf(ref);
    if (!r.dict || !key) return kLMBadParameterErr;
    // Erasing a key that is absent reports not found and records no change.
    return r.doc->s.eraseDictEntry(r.art, key) ? kLMNoErr : kLMNotFoundErr;
}

LMErr countEntries(LMDictionaryRef ref, int32_t* count)
{
    LM_HOST_OPERATION("Dictionary.CountEntries");
    // Counts every stored entry, including those whose art or pattern is gone, unlike IsKnown; a
    // reference that did not resolve passes readRecord a null dictionary.
    return host::readRecord(dictOf(ref).dict, count, [](auto& d) { return int32_t(d.size()); });
}

LMErr getEntryType(LMDictionaryRef ref, const char* key, int32_t* type)
{
    LM_HOST_OPERATION("Dictionary.GetEntryType");
    auto r = dictOf(ref);
    if (!r.dict || !key || !type) return kLMBadParameterErr;
    auto it = r.dict->find(key);
    if (it == r.dict->end() || !live(r, it->second)) return kLMNotFoundErr;
    // Indexed by the DictValue alternative index, so this order must follow the alternatives of
    // DictValue.
    static constexpr int32_t kTypes[] = {kLMBooleanEntry, kLMIntegerEntry, kLMRealEntry,  kLMStringEntry,
                                         kLMArtEntry,     kLMPatternEntry, kLMMarkerEntry};
    *type = kTypes[it->second.index()];
    return kLMNoErr;
}

LMErr setMarkerEntry(LMDictionaryRef ref, const char* key)
{
    LM_HOST_OPERATION("Dictionary.SetMarkerEntry");
    // A marker carries no value; only the key and its type are stored.
    return setEntry(ref, key, Marker{});
}

// The art and pattern entries share getObjectEntry and setObjectEntry; each instantiation deduces
// its handle type H from the function pointer type of its slot.
const LMDictionarySuite kDictionary = {
    .IsKnown = isKnown,
    .GetBooleanEntry = getBoolean,
    .SetBooleanEntry = setBoolean,
    .GetIntegerEntry = getInteger,
    .SetIntegerEntry = setInteger,
    .GetRealEntry = getReal,
    .SetRealEntry = setReal,
    .GetStringEntry = getString,
    .SetStringEntry = setString,
    .DeleteEntry = deleteEntry,
    .CountEntries = countEntries,
    .GetEntryType = getEntryType,
    .GetArtEntry = getObjectEntry<"Dictionary.GetArtEntry", ArtRef, Art>,
    .SetArtEntry = setObjectEntry<"Dictionary.SetArtEntry", ArtRef, Art>,
    .GetPatternEntry = getObjectEntry<"Dictionary.GetPatternEntry", PatternRef, Pattern>,
    .SetPatternEntry = setObjectEntry<"Dictionary.SetPatternEntry", PatternRef, Pattern>,
    .SetMarkerEntry = setMarkerEntry,
};

}  // namespace

void registerDictionarySuite(host::Host& host)
{
    host.suites().add(kLMDictionarySuite, kLMDictionarySuiteVersion, &kDictionary);
}

}  // namespace lumarch::doc
