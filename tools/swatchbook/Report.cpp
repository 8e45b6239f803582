/*
 * Sends the tool's output: Json prints one line to standard output, while Fail always writes the
 * sentence to standard error, adds a JSON object on standard output only when jsonErrors is set,
 * and returns `exit` so callers can return it directly.
 */
#include "Report.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cstdio>

namespace swatchbook {

void Report::Json(const std::string& line) const { std::printf("%s\n", line.c_str()); }

int Report::Fail(int exit, const std::string& sentence, std::optional<int> result) const
{
    std::fprintf(stderr, "swatchbook: %s\n", sentence.c_str());
    if (jsonErrors_) {
        rapidjson::StringBuffer buffer;
        rapidjson::Writer<rapidjson::StringBuffer> w(buffer);
        w.StartObject();
        w.Key("error");
        w.String(sentence.c_str(), rapidjson::SizeType(sentence.size()));
        w.Key("exit");
        w.Int(exit);
        // The result key is written only when a code is given, e.g.
        // {"error":"...","exit":1,"result":2}.
        if (result) {
            w.Key("result");
            w.Int(*result);
        }
        w.EndObject();
        std::printf("%s\n", buffer.GetString());
    }
    return exit;
}

}  // namespace swatchbook
