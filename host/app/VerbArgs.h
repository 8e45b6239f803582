// Readers of verb arguments and small JSON helpers shared by the verb families.
#pragma once

#include "app/Script.h"
#include "doc/DocState.h"

#include <rapidjson/document.h>

#include <string>
#include <vector>

namespace lumarch::app {

using JsonAlloc = rapidjson::Document::AllocatorType;

// An absent key is false; anything but a boolean is the verb's error.
bool optionalBool(const rapidjson::Value& args, const char* key);
double requireNumber(const rapidjson::Value& args, const char* key);
// A list of `minCount` to `maxCount` finite numbers.
std::vector<double> numbers(const rapidjson::Value& args, const char* key, size_t minCount, size_t maxCount);
// A paint in the scripts' colour JSON; `fallback` when the key is absent.
doc::Paint paintArg(const doc::DocState& s, const rapidjson::Value& args, const char* key, doc::Paint fallback = {});

rapidjson::Value jsonString(const std::string& s, JsonAlloc& a);
rapidjson::Value numbersJson(const double* v, int n, JsonAlloc& a);

}  // namespace lumarch::app
