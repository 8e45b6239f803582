#pragma once

#include "themes/json/Exception.h"
#include "themes/json/JsonValue.h"

#include <rapidjson/rapidjson.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace jorvi::serialize {

// Raised by the tree builder while reading; the reader turns them into its message.
class ExceededDepthLimit : public jorvi::Exception {
public:
    const char* what() const noexcept override { return "The number of nested objects has exceeded the limit."; }
};

class ExceededListLimit : public jorvi::Exception {
public:
    const char* what() const noexcept override { return "The number of objects in the array has exceeded the limit."; }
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

    bool Null() { return add(); }
    bool Bool(bool b) { return add(b); }
    bool Int(int i) { return add(static_cast<double>(i)); }
    bool Uint(unsigned u) { return add(static_cast<double>(u)); }
    bool Int64(std::int64_t i) { return add(static_cast<double>(i)); }
    bool Uint64(std::uint64_t u) { return add(static_cast<double>(u)); }
    bool Double(double d) { return add(d); }
    bool RawNumber(const char*, rapidjson::SizeType, bool) { return false; }
    bool String(const char* text, rapidjson::SizeType length, bool)
    {
        if (!add()) return false;
        values_.back().becomeString(text, length);
        return true;
    }
    // Names wait as bytes in one buffer; each becomes a string only once, in its member.
    bool Key(const char* text, rapidjson::SizeType length, bool)
    {
        keys_.push_back({keyBytes_.size(), length});
        keyBytes_.append(text, length);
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

    struct PendingName {
        std::size_t offset;
        std::size_t length;
    };

    // Checks that one more value may join the open container; false stops the
    // parse when there is none (a scalar or second value at the root).
    bool admit()
    {
        if (open_.empty()) {
            rootRejected_ = true;
            return false;
        }
        const Frame& frame = open_.back();
        if (!frame.isObject && arrayLimit_ != 0 && values_.size() - frame.firstValue > arrayLimit_) overList();
        return true;
    }
    [[noreturn]] static void overList();
    template <typename... Args>
    bool add(Args&&... args)
    {
        if (!admit()) return false;
        values_.emplace_back(std::forward<Args>(args)...);
        return true;
    }
    bool open(bool isObject);
    std::string_view keyAt(std::size_t index) const
    {
        return {keyBytes_.data() + keys_[index].offset, keys_[index].length};
    }
    void orderMembers(std::size_t firstKey, std::size_t count);
    void finish(JsonValue&& container);

    JsonValue& root_;
    std::vector<Frame> open_;
    std::vector<JsonValue> values_;
    std::vector<PendingName> keys_;
    std::string keyBytes_;
    std::vector<std::size_t> order_;  // scratch: member indices in name order
    std::size_t depthLimit_;
    std::size_t arrayLimit_;
    bool rootDone_ = false;
    bool rootRejected_ = false;
};

}  // namespace jorvi::serialize
