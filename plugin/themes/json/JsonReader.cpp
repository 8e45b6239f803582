#include "themes/json/JsonReader.h"

#include "themes/json/JsonTreeBuilder.h"

#include <rapidjson/error/en.h>
#include <rapidjson/reader.h>

#include <istream>
#include <iterator>
#include <new>
#include <utility>

namespace jorvi::serialize {

namespace {

bool fail(ReadResult& result, std::size_t offset, std::string message)
{
    result.offset = offset;
    result.reserved = 0.0;
    result.message = std::move(message);
    return false;
}

}  // namespace

bool readJson(std::istream& in, JsonValue& root, ReadResult& result, std::size_t depthLimit,
              std::size_t arrayLimit)
{
    root.setNull();
    std::string text;
    try {
        text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    } catch (const std::exception& e) {
        return fail(result, text.size(), e.what());
    }
    if (in.bad()) return fail(result, text.size(), "The input stream could not be read.");
    return readJson(text, root, result, depthLimit, arrayLimit);
}

bool readJson(const std::string& text, JsonValue& root, ReadResult& result, std::size_t depthLimit,
              std::size_t arrayLimit)
{
    root.setNull();
    result = ReadResult();
    JsonValue tree;
    JsonTreeBuilder builder(tree, depthLimit, arrayLimit);
    // The iterative parser keeps its own stack on the heap, so nesting depth
    // cannot overflow the call stack even when no depth limit is set.
    rapidjson::Reader reader;
    rapidjson::StringStream stream(text.c_str());
    try {
        const rapidjson::ParseResult parsed = reader.Parse<rapidjson::kParseIterativeFlag>(stream, builder);
        if (builder.rootRejected())
            return fail(result, parsed.Offset(), "The document root must be an object or an array.");
        if (parsed.IsError()) return fail(result, parsed.Offset(), rapidjson::GetParseError_En(parsed.Code()));
    } catch (const std::exception& e) {
        // Limits and type mismatches from the builder, or memory running out.
        return fail(result, stream.Tell(), e.what());
    }
    // The parser sees a NUL byte as the end of its input; whatever follows it is junk.
    if (stream.Tell() != text.size())
        return fail(result, stream.Tell(), "The document root must not be followed by other values.");
    root = std::move(tree);
    return true;
}

}  // namespace jorvi::serialize
