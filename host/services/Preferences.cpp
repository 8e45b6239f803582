// Preferences: typed values by key, kept as one JSON object in the home
// folder. Every change is written through a temporary file and a rename, so
// a crash never leaves half a file; a file that cannot be read is set aside.
#include "fileio/AtomicFile.h"
#include "kernel/OperationFaults.h"
#include "services/HostServices.h"

#include "lmsdk/LMErrors.h"
#include "lmsdk/LMPreferenceSuite.h"

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>
#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>
#include <unistd.h>

namespace lumarch::host {

namespace fs = std::filesystem;

// LUMARCH_HOME, when set and non-empty, is the home folder itself. Otherwise the folder is
// HOME/.config/lumarch; for example, HOME=/h gives /h/.config/lumarch. When neither is set, the
// empty path makes Services.cpp keep preferences in memory only.
fs::path homeFolder()
{
    if (const char* h = std::getenv("LUMARCH_HOME"); h && *h) return h;
    if (const char* h = std::getenv("HOME"); h && *h) return fs::path(h) / ".config" / "lumarch";
    return {};
}

// With an empty path nothing is read, and `flush` never writes.
Preferences::Preferences(fs::path file) : file_(std::move(file))
{
    if (!file_.empty()) load();
}

// Saves anything still unsaved, for example after an earlier write failed and left `dirty_` set.
Preferences::~Preferences() { flush(); }

// A slash is added only for a non-empty prefix: ("View", "Zoom") gives "View/Zoom", and (null,
// "Zoom") or ("", "Zoom") gives "Zoom". A null suffix counts as empty.
std::string Preferences::key(const char* prefix, const char* suffix)
{
    std::string s = suffix ? suffix : "";
    if (prefix && *prefix) return std::string(prefix) + "/" + s;
    return s;
}

// The pointer refers into the map. It stays usable until that key is removed, but a later `put` on
// the same key changes what it points at.
const Preferences::Value* Preferences::get(const std::string& k) const
{
    auto it = values_.find(k);
    return it == values_.end() ? nullptr : &it->second;
}

// An equal value is skipped, so nothing is written. Variant equality needs the same alternative,
// so int32_t 1 replaced by double 1.0 counts as a change. Every real change is flushed at once.
void Preferences::put(const std::string& k, Value value)
{
    auto it = values_.find(k);
    if (it != values_.end() && it->second == value) return;
    values_[k] = std::move(value);
    dirty_ = true;
    flush();
}

// A missing key returns false and writes nothing.
bool Preferences::remove(const std::string& k)
{
    if (!values_.erase(k)) return false;
    dirty_ = true;
    flush();
    return true;
}

// A missing file is not an error; preferences simply start empty.
void Preferences::load()
{
    std::error_code ec;
    if (!fs::exists(file_, ec)) return;
    std::ifstream in(file_, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    rapidjson::Document d;
    // The text is parsed even if reading failed. The read failure is tested first below, so its
    // message wins.
    d.Parse(text.str().c_str());
    std::string problem;
    if (!in) problem = "cannot be read";
    else if (d.HasParseError())
        problem = std::string("is not valid JSON (") + rapidjson::GetParseError_En(d.GetParseError()) + " at byte " +
                  std::to_string(d.GetErrorOffset()) + ")";
    else if (!d.IsObject()) problem = "is not a JSON object";
    if (!problem.empty()) {
        fs::path aside = file_;
        aside += ".corrupt";
        fs::rename(file_, aside, ec);
        std::cerr << "lumarch: warning: preferences file " << file_.string() << ' ' << problem << "; "
                  << (ec ? "it could not be set aside (" + ec.message() + ")" : "set aside as " + aside.string())
                  << ", starting with no preferences\n";
        return;
    }
    for (auto& m : d.GetObject()) {
        const auto& v = m.value;
        std::string k(m.name.GetString(), m.name.GetStringLength());
        // Whole numbers that fit int32_t load as int32_t. Other numbers, such as 2.5 or
        // 3000000000, load as double. Arrays, objects and null are dropped with a warning.
        if (v.IsBool()) values_[k] = v.GetBool();
        else if (v.IsInt()) values_[k] = int32_t(v.GetInt());
        else if (v.IsNumber()) values_[k] = v.GetDouble();
        else if (v.IsString()) values_[k] = std::string(v.GetString(), v.GetStringLength());
        else std::cerr << "lumarch: warning: preference \"" << k << "\" has no usable value and is dropped\n";
    }
}

bool Preferences::flush()
{
    if (file_.empty() || !dirty_) return true;
    rapidjson::StringBuffer buffer;
    rapidjson::PrettyWriter<rapidjson::StringBuffer> w(buffer);
    w.StartObject();
    for (auto& [k, v] : values_) {
        w.Key(k.c_str(), rapidjson::SizeType(k.size()));
        if (auto* b = std::get_if<bool>(&v)) w.Bool(*b);
        else if (auto* i = std::get_if<int32_t>(&v)) w.Int(*i);
        else if (auto* r = std::get_if<double>(&v)) w.Double(*r);
        else {
            auto& s = std::get<std::string>(v);
            w.String(s.c_str(), rapidjson::SizeType(s.size()));
        }
    }
    w.EndObject();

    std::error_code ec;
    // The error from creating the folder is ignored, because the write below reports any failure
    // anyway.
    fs::create_directories(file_.parent_path(), ec);
    std::string text(buffer.GetString(), buffer.GetSize());
    text += '\n';
    std::string error;
    const bool ok = lm::fileio::writeFileAtomically(file_.string(), text, error);
    if (!ok) {
        // Only the first failure is reported. `dirty_` stays true, so the next change or the
        // destructor tries again.
        if (!warned_) std::cerr << "lumarch: warning: preferences cannot be written: " << error << '\n';
        warned_ = true;
        return false;
    }
    dirty_ = false;
    return true;
}

namespace {

Preferences& prefs() { return Services::instance().preferences; }

template <typename T>
LMErr getValue(const char* prefix, const char* suffix, T* value)
{
    if (!suffix || !value) return kLMBadParameterErr;
    // An absent key, or one of another type, leaves the caller's default.
    if (auto* v = prefs().get(Preferences::key(prefix, suffix))) {
        // A double request also accepts a stored int32_t, so a stored 3 is read as 3.0. No other
        // conversion happens: an int request for a stored 2.5 keeps the caller's default.
        if (auto* t = std::get_if<T>(v)) *value = *t;
        else if constexpr (std::is_same_v<T, double>)
            if (auto* i = std::get_if<int32_t>(v)) *value = *i;
    }
    return kLMNoErr;
}

template <typename T>
LMErr putValue(const char* prefix, const char* suffix, T value)
{
    if (!suffix) return kLMBadParameterErr;
    prefs().put(Preferences::key(prefix, suffix), value);
    return kLMNoErr;
}

// The caller's LMBool is the default. It becomes a bool, is perhaps overwritten, then is written
// back as 0 or 1, so a default of 5 returns as 1.
LMErr getBoolean(const char* prefix, const char* suffix, LMBool* value)
{
    LM_HOST_OPERATION("Preference.GetBoolean");
    if (!suffix || !value) return kLMBadParameterErr;
    bool b = *value != 0;
    getValue<bool>(prefix, suffix, &b);
    *value = b ? 1 : 0;
    return kLMNoErr;
}
LMErr putBoolean(const char* prefix, const char* suffix, LMBool value)
{
    return putValue<bool>(prefix, suffix, value != 0);
}
LMErr getInteger(const char* prefix, const char* suffix, int32_t* value) { return getValue(prefix, suffix, value); }
LMErr putInteger(const char* prefix, const char* suffix, int32_t value) { return putValue(prefix, suffix, value); }
LMErr getReal(const char* prefix, const char* suffix, double* value) { return getValue(prefix, suffix, value); }
LMErr putReal(const char* prefix, const char* suffix, double value) { return putValue(prefix, suffix, value); }

// With capacity 0 only the length is reported, so a caller can size a buffer first. `length` is
// the full byte size even when the copy is cut. A missing or non-string value leaves both outputs
// untouched.
LMErr getString(const char* prefix, const char* suffix, char* value, size_t capacity, size_t* length)
{
    LM_HOST_OPERATION("Preference.GetString");
    if (!suffix || (!value && capacity > 0)) return kLMBadParameterErr;
    auto* v = prefs().get(Preferences::key(prefix, suffix));
    auto* s = v ? std::get_if<std::string>(v) : nullptr;
    if (!s) return kLMNoErr;
    if (length) *length = s->size();
    if (capacity > 0) {
        // For example, "añ" is 3 bytes (61 C3 B1). With capacity 3, n starts at 2; byte 2 is a
        // continuation byte (10xxxxxx), so n drops to 1 and only "a" is copied.
        size_t n = std::min(s->size(), capacity - 1);
        // Cut whole UTF-8 characters only.
        while (n > 0 && n < s->size() && (static_cast<unsigned char>((*s)[n]) & 0xC0) == 0x80) --n;
        std::memcpy(value, s->data(), n);
        value[n] = '\0';
    }
    return kLMNoErr;
}

LMErr putString(const char* prefix, const char* suffix, const char* value)
{
    LM_HOST_OPERATION("Preference.PutString");
    if (!suffix || !value) return kLMBadParameterErr;
    prefs().put(Preferences::key(prefix, suffix), std::string(value));
    return kLMNoErr;
}

// Removing an absent key still reports success.
LMErr removePreference(const char* prefix, const char* suffix)
{
    LM_HOST_OPERATION("Preference.RemovePreference");
    if (!suffix) return kLMBadParameterErr;
    prefs().remove(Preferences::key(prefix, suffix));
    return kLMNoErr;
}

const LMPreferenceSuite kPreference = {.GetBoolean = getBoolean,
                                       .PutBoolean = putBoolean,
                                       .GetInteger = getInteger,
                                       .PutInteger = putInteger,
                                       .GetReal = getReal,
                                       .PutReal = putReal,
                                       .GetString = getString,
                                       .PutString = putString,
                                       .RemovePreference = removePreference};

}  // namespace

// The preference suite is added under its identifier and version number.
void registerPreferenceService(Host& host)
{
    host.suites().add(kLMPreferenceSuite, kLMPreferenceSuiteVersion, &kPreference);
}

}  // namespace lumarch::host
