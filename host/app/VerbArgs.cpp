/*
 * Reads and checks typed arguments from a verb's JSON object, and builds JSON values for answers.
 * Each failed check throws a ScriptError that names the argument, and numbers must be finite.
 */
#include "app/VerbArgs.h"

#include "doc/DocJson.h"

#include <cmath>

namespace lumarch::app {

using rapidjson::Value;

bool optionalBool(const Value& args, const char* key)
{
    // An absent key reads as false. A present value that is not a boolean throws.
    auto* v = member(args, key);
    if (!v) return false;
    if (!v->IsBool()) throw ScriptError(std::string("argument \"") + key + "\" must be true or false");
    return v->GetBool();
}

double requireNumber(const Value& args, const char* key)
{
    auto* v = member(args, key);
    // A missing value, a non-number and a non-finite number all give the same message.
    if (!v || !v->IsNumber() || !std::isfinite(v->GetDouble()))
        throw ScriptError(std::string("argument \"") + key + "\" must be a number");
    return v->GetDouble();
}

std::vector<double> numbers(const Value& args, const char* key, size_t minCount, size_t maxCount)
{
    auto* v = member(args, key);
    // The bounds are inclusive. The message reads "a list of 3 numbers" when minCount equals
    // maxCount, and "a list of 2 to 4 numbers" otherwise.
    if (!v || !v->IsArray() || v->Size() < minCount || v->Size() > maxCount)
        throw ScriptError(std::string("argument \"") + key + "\" must be a list of " + std::to_string(minCount) +
                          (minCount == maxCount ? "" : " to " + std::to_string(maxCount)) + " numbers");
    std::vector<double> out;
    for (auto& x : v->GetArray()) {
        if (!x.IsNumber() || !std::isfinite(x.GetDouble()))
            throw ScriptError(std::string("argument \"") + key + "\" must hold numbers only");
        out.push_back(x.GetDouble());
    }
    return out;
}

doc::Paint paintArg(const doc::DocState& s, const Value& args, const char* key, doc::Paint fallback)
{
    auto* v = member(args, key);
    // An absent key gives the fallback. Errors from paintFromJson are prefixed with the key.
    if (!v) return fallback;
    doc::Paint p;
    std::string error = doc::paintFromJson(s, *v, p);
    if (!error.empty()) throw ScriptError(std::string("argument \"") + key + "\": " + error);
    return p;
}

// Copies with the explicit length into the allocator, so the string need not outlive the value.
Value jsonString(const std::string& s, JsonAlloc& a) { return Value(s.c_str(), rapidjson::SizeType(s.size()), a); }

Value numbersJson(const double* v, int n, JsonAlloc& a)
{
    Value arr(rapidjson::kArrayType);
    for (int i = 0; i < n; ++i) arr.PushBack(v[i], a);
    return arr;
}

}  // namespace lumarch::app
