// Feeds arbitrary bytes to the JSON reader under small limits, the panel's
// limits and none, and checks that an accepted document survives a write
// and read-back unchanged in shape.
#include "themes/json/JsonReader.h"
#include "themes/json/JsonWriter.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

using namespace jorvi::serialize;

namespace {

// Walks the tree through every accessor so that tag checks and lookups run too.
void touch(const JsonValue& value)
{
    switch (value.type()) {
    case JsonType::Object:
        for (const auto& member : value.asObject()) {
            if (value.find(member.first) != &member.second) std::abort();
        }
        break;
    case JsonType::Array:
        if (!value.asArray().empty()) (void)value.at(0);
        break;
    case JsonType::Number: (void)value.asRoundedInteger(); break;
    default: break;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::size_t limits[][2] = {{4, 4}, {kThemesDepthLimit, kThemesArrayLimit}, {0, 0}};
    for (const auto& limit : limits) {
        JsonValue root;
        ReadResult result;
        const bool ok = readJson(text, root, result, limit[0], limit[1]);
        if (ok != result.message.empty() || result.offset > size || result.reserved != 0.0) std::abort();
        if (!ok) {
            if (!root.isNull()) std::abort();
            continue;
        }
        touch(root);
        const JsonValue copy = root;
        if (!(copy == root)) std::abort();
        JsonValue again;
        if (!readJson(toJsonText(root), again, result, 0, 0)) std::abort();
        if (again.type() != root.type()) std::abort();
    }
    return 0;
}
