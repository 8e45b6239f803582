/*
 * Serializes a JsonValue tree to indented JSON text through rapidjson's PrettyWriter, walking the
 * tree with an explicit stack of frames instead of recursion. begin writes a scalar at once, or
 * opens a container and pushes a frame for it. The loop in toJsonText advances the top frame by
 * one member or element at a time, then closes and pops that frame when it runs out. writeJson
 * sends the finished text to a stream.
 */
#include "themes/json/JsonWriter.h"

#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>

#include <charconv>
#include <cmath>
#include <ostream>
#include <vector>

namespace jorvi::serialize {

namespace {

using Writer = rapidjson::PrettyWriter<rapidjson::StringBuffer>;

rapidjson::SizeType sizeOf(const std::string& text) { return static_cast<rapidjson::SizeType>(text.size()); }

void writeNumber(Writer& writer, double number)
{
    // NaN and infinities have no JSON form, so they are written as null.
    if (!std::isfinite(number)) {
        writer.Null();
        return;
    }
    // The same text as "%g", without depending on the process's locale.
    char text[32];
    // Example: 0.1 gives "0.1" and 1234567.0 gives "1.23457e+06"; 32 bytes hold the longest such
    // text.
    const auto end = std::to_chars(text, text + sizeof text, number, std::chars_format::general, 6).ptr;
    writer.RawValue(text, static_cast<std::size_t>(end - text), rapidjson::kNumberType);
}

// An open container and how far it has been written.
struct Frame {
    const JsonValue* value;
    // The member iterator is used only for objects and the index only for arrays.
    JsonValue::Object::const_iterator member;
    std::size_t index;
};

// Writes a scalar, or starts a container and pushes it; no recursion, so the
// depth of the tree does not matter.
void begin(Writer& writer, std::vector<Frame>& open, const JsonValue& value)
{
    switch (value.type()) {
    case JsonType::Object:
        writer.StartObject();
        open.push_back({&value, value.asObject().begin(), 0});
        break;
    case JsonType::Array:
        writer.StartArray();
        open.push_back({&value, {}, 0});
        break;
    case JsonType::String: writer.String(value.asString().data(), sizeOf(value.asString())); break;
    case JsonType::Number: writeNumber(writer, value.asNumber()); break;
    case JsonType::Integer: writer.Int64(value.asInteger()); break;
    case JsonType::Boolean: writer.Bool(value.asBoolean()); break;
    case JsonType::Null: writer.Null(); break;
    }
}

}  // namespace

std::string toJsonText(const JsonValue& value)
{
    rapidjson::StringBuffer buffer;
    Writer writer(buffer);
    std::vector<Frame> open;
    begin(writer, open, value);
    while (!open.empty()) {
        Frame& frame = open.back();
        const JsonValue* next = nullptr;
        if (frame.value->isObject()) {
            if (frame.member == frame.value->asObject().end()) {
                writer.EndObject();
            } else {
                writer.Key(frame.member->first.data(), sizeOf(frame.member->first));
                next = &frame.member->second;
                // Advancing before descending lets the frame resume at the next member once the
                // child is done.
                ++frame.member;
            }
        } else if (frame.index == frame.value->asArray().size()) {
            writer.EndArray();
        } else {
            next = &frame.value->asArray()[frame.index++];
        }
        if (next == nullptr) {
            open.pop_back();
        } else {
            // begin may push onto open and reallocate it, so frame is not used after this call.
            begin(writer, open, *next);
        }
    }
    return std::string(buffer.GetString(), buffer.GetSize());
}

void writeJson(std::ostream& out, const JsonValue& value)
{
    const std::string text = toJsonText(value);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
}

}  // namespace jorvi::serialize
