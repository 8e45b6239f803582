// Documents as JSON: the colour form scripts use, and the .lm file.
#pragma once

#include "doc/Model.h"

#include <rapidjson/document.h>

#include <filesystem>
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

inline constexpr int kLmFormatVersion = 1;

// Written through a temporary file renamed into place; empty on success, else the reason.
std::string saveDocument(const Document& doc, const std::filesystem::path& path);
// A new document read from the file, or null with the reason; nothing else changes.
std::unique_ptr<Document> readDocument(const std::filesystem::path& path, std::string& error);

} // namespace lumarch::doc
