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

// Deepest nesting read by recursion; a few hundred bytes of stack per level.
constexpr std::size_t kRecursiveDepthLimit = 512;

bool fail(ReadResult& result, std::size_t offset, std::string message)
{
    result.offset = offset;
    result.reserved = 0.0;
    result.message = std::move(message);
    return false;
}

}  // namespace

bool readJson(std::istream& in, JsonValue& root, ReadResult& result, std::size_t depthLimit, std::size_t arrayLimit)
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

namespace {

// Builds tree from the whole of text; on failure fills result and returns false.
template <unsigned Flags>
bool parseInto(const std::string& text, JsonValue& tree, ReadResult& result, std::size_t depthLimit,
               std::size_t arrayLimit)
{
    JsonTreeBuilder builder(tree, depthLimit, arrayLimit);
    rapidjson::Reader reader;
    rapidjson::StringStream stream(text.c_str());
    try {
        const rapidjson::ParseResult parsed = reader.Parse<Flags>(stream, builder);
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
    return true;
}

}  // namespace

bool readJson(const std::string& text, JsonValue& root, ReadResult& result, std::size_t depthLimit,
              std::size_t arrayLimit)
{
    root.setNull();
    result = ReadResult();
    JsonValue tree;
    // The recursive parser is quicker but nests on the call stack, so it runs
    // only while the depth limit keeps that shallow. It accepts the same
    // documents as the iterative one, which keeps its own stack on the heap;
    // a failure is read again iteratively so that the message and offset are
    // the same whichever limits were given.
    if (depthLimit != 0 && depthLimit <= kRecursiveDepthLimit &&
        parseInto<rapidjson::kParseNoFlags>(text, tree, result, depthLimit, arrayLimit)) {
        root = std::move(tree);
        return true;
    }
    tree.setNull();
    result = ReadResult();
    if (!parseInto<rapidjson::kParseIterativeFlag>(text, tree, result, depthLimit, arrayLimit)) return false;
    root = std::move(tree);
    return true;
}

}  // namespace jorvi::serialize
