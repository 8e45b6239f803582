// Colours as scripts write them in JSON.
#pragma once

#include "doc/Model.h"

#include <rapidjson/document.h>

#include <string>

namespace lumarch::doc {

using JsonAllocator = rapidjson::Document::AllocatorType;

// {"none": true}, {"gray": g}, {"rgb": [...]}, {"cmyk": [...]}, {"custom": "Name", "tint": t},
// {"gradient": "Name"}, {"pattern": "Name"}.
rapidjson::Value paintToJson(const DocState& s, const Paint& p, JsonAllocator& a);
// Empty on success, else what is wrong. Lab becomes RGB.
std::string paintFromJson(const DocState& s, const rapidjson::Value& v, Paint& p);
// "none", "registration", "process", "global", "spot", "gradient" or "pattern".
const char* swatchKind(const DocState& s, const Paint& p);
// The name a swatch list shows: a tint of a custom colour adds its percentage.
std::string displayName(const Swatch& w);

// JSON pieces the .lm file shares.
rapidjson::Value numbers(const double* v, int n, JsonAllocator& a);
rapidjson::Value str(const std::string& s, JsonAllocator& a);
// A dictionary as .lm files and dumps hold it: each entry an object of one member
// ("bool", "int", "real", "string", "art", "pattern" or "marker").
rapidjson::Value dictToJson(const DocState& s, const Dictionary& d, JsonAllocator& a);
// n finite numbers.
bool readNumbers(const rapidjson::Value& v, int n, double* out);

}  // namespace lumarch::doc
