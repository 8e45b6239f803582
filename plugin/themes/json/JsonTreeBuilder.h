#pragma once

#include "themes/json/Exception.h"
#include "themes/json/JsonValue.h"

#include <rapidjson/rapidjson.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace jorvi::serialize {

// Raised by the tree builder while reading; the reader turns them into its message.
class ExceededDepthLimit : public jorvi::Exception {
public:
    const char* what() const noexcept override { return "The number of nested objects has exceeded the limit."; }
};

class ExceededListLimit : public jorvi::Exception {
public:
    const char* what() const noexcept override
    {
        return "The number of objects in the array has exceeded the limit.";
    }
};

// Turns the parser's events into a JsonValue tree under a depth and an array
// limit (0 = none). Every number becomes a double, whatever its textual form.
// Elements and members wait on a stack of their own until their container
// closes, so each container is built once at its final size.
class JsonTreeBuilder {
public:
    JsonTreeBuilder(JsonValue& root, std::size_t depthLimit, std::size_t arrayLimit);

    // True when the document's root turned out not to be a container.
    bool rootRejected() const { return rootRejected_; }

    bool Null() { return add(JsonValue()); }
    bool Bool(bool b) { return add(JsonValue(b)); }
    bool Int(int i) { return add(JsonValue(static_cast<double>(i))); }
    bool Uint(unsigned u) { return add(JsonValue(static_cast<double>(u))); }
    bool Int64(std::int64_t i) { return add(JsonValue(static_cast<double>(i))); }
    bool Uint64(std::uint64_t u) { return add(JsonValue(static_cast<double>(u))); }
    bool Double(double d) { return add(JsonValue(d)); }
    bool RawNumber(const char*, rapidjson::SizeType, bool) { return false; }
    bool String(const char* text, rapidjson::SizeType length, bool)
    {
        return add(JsonValue(std::string(text, length)));
    }
    bool Key(const char* text, rapidjson::SizeType length, bool)
    {
        keys_.emplace_back(text, length);
        return true;
    }
    bool StartObject() { return open(true); }
    bool StartArray() { return open(false); }
    bool EndObject(rapidjson::SizeType);
    bool EndArray(rapidjson::SizeType);

private:
    struct Frame {
        bool isObject;
        std::size_t firstValue;
        std::size_t firstKey;
    };

    bool admit();
    bool add(JsonValue&& value);
    bool open(bool isObject);
    bool finish(JsonValue&& container);

    JsonValue& root_;
    std::vector<Frame> open_;
    std::vector<JsonValue> values_;
    std::vector<std::string> keys_;
    std::size_t depthLimit_;
    std::size_t arrayLimit_;
    bool rootDone_ = false;
    bool rootRejected_ = false;
};

}  // namespace jorvi::serialize
