// The dictionary suite: entries of a document (object number 0) or of an art object.
#include "doc/Services.h"

#include "lmsdk/LMDictionarySuite.h"

#include <cmath>

namespace lumarch::doc {
namespace {

// The document and the object whose dictionary a reference names.
struct DictRef {
    Document* doc = nullptr;
    Id art = 0;
    const Dictionary* dict = nullptr;
};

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

template <class T>
LMErr getEntry(LMDictionaryRef ref, const char* key, T* value)
{
    auto r = dictOf(ref);
    if (!r.dict || !key || !value) return kLMBadParameterErr;
    auto it = r.dict->find(key);
    if (it == r.dict->end()) return kLMNotFoundErr;
    if (!std::holds_alternative<T>(it->second)) return kLMBadParameterErr;
    *value = std::get<T>(it->second);
    return kLMNoErr;
}

template <class T>
LMErr setEntry(LMDictionaryRef ref, const char* key, T value)
{
    auto r = dictOf(ref);
    if (!r.dict || !key) return kLMBadParameterErr;
    r.doc->s.setDictEntry(r.art, key, DictValue(std::move(value)));
    return kLMNoErr;
}

LMErr isKnown(LMDictionaryRef ref, const char* key, LMBool* known)
{
    LM_HOST_OPERATION("Dictionary.IsKnown");
    auto r = dictOf(ref);
    if (!r.dict || !key || !known) return kLMBadParameterErr;
    *known = r.dict->count(key) != 0;
    return kLMNoErr;
}

LMErr getBoolean(LMDictionaryRef ref, const char* key, LMBool* value)
{
    LM_HOST_OPERATION("Dictionary.GetBooleanEntry");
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
    if (!std::isfinite(value)) return kLMBadParameterErr;
    return setEntry(ref, key, value);
}

LMErr getString(LMDictionaryRef ref, const char* key, char* value, size_t size)
{
    LM_HOST_OPERATION("Dictionary.GetStringEntry");
    std::string s;
    if (LMErr e = getEntry(ref, key, &s)) return e;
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
    return r.doc->s.eraseDictEntry(r.art, key) ? kLMNoErr : kLMNotFoundErr;
}

LMErr countEntries(LMDictionaryRef ref, int32_t* count)
{
    LM_HOST_OPERATION("Dictionary.CountEntries");
    auto r = dictOf(ref);
    if (!r.dict || !count) return kLMBadParameterErr;
    *count = int32_t(r.dict->size());
    return kLMNoErr;
}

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
};

}  // namespace

void registerDictionarySuite(host::Host& host)
{
    host.suites().add(kLMDictionarySuite, kLMDictionarySuiteVersion, &kDictionary);
}

}  // namespace lumarch::doc
