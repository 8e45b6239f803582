#pragma once

#include "themes/json/JsonValue.h"

#include <cstddef>
#include <iosfwd>
#include <string>

namespace jorvi::serialize {

// How a read ended besides its success flag.
struct ReadResult {
    std::size_t offset = 0;  // byte offset in the input where parsing stopped
    double reserved = 0.0;  // always 0; kept for callers that expect the field
    std::string message;  // why the read failed; empty on success
};

// The panel's settings: deep enough for any real document, arrays unbounded.
inline constexpr std::size_t kThemesDepthLimit = 500;
inline constexpr std::size_t kThemesArrayLimit = 0;

// Reads one document whose root is an object or an array. A limit of 0 means
// none. On success root holds the document; on failure root is null and
// result says why. Never throws.
bool readJson(std::istream& in, JsonValue& root, ReadResult& result, std::size_t depthLimit, std::size_t arrayLimit);
bool readJson(const std::string& text, JsonValue& root, ReadResult& result, std::size_t depthLimit,
              std::size_t arrayLimit);

}  // namespace jorvi::serialize
