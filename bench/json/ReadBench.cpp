// Reading a 10 MB themes-like document into a JsonValue tree, beside the
// parser library's own document tree as the baseline.
#include "themes/json/JsonReader.h"

#include <benchmark/benchmark.h>
#include <rapidjson/document.h>

#include <cstdio>
#include <string>

namespace {

using jorvi::serialize::JsonValue;
using jorvi::serialize::ReadResult;

// Themes with names, owners, counts and colour values, repeated to 10 MB.
const std::string& document()
{
    // Built once in a lambda on first call and shared by both benchmarks.
    static const std::string text = [] {
        constexpr std::size_t target = 10 * 1024 * 1024;
        std::string out = "{\"themes\": [";
        char buffer[512];
        // Themes are appended until the text reaches 10 MiB, so the last theme may overshoot;
        // every theme after the first is preceded by a comma.
        for (unsigned theme = 0; out.size() < target; ++theme) {
            if (theme != 0) out += ",";
            std::snprintf(buffer, sizeof buffer,
                          "{\"name\": \"Theme number %u\", \"user\": \"owner%u@example.invalid\", \"like\": %u, "
                          "\"tags\": [\"warm\", \"evening\"], \"public\": %s, \"swatches\": [",
                          theme, theme % 97, theme % 1000, theme % 2 ? "true" : "false");
            out += buffer;
            for (unsigned swatch = 0; swatch < 5; ++swatch) {
                // Cycles through 0 to 0.999 in steps of 0.001: theme 1, swatch 2 gives 7/1000, so
                // the values are 0.007, 0.993 and 0.0035.
                const double base = ((theme * 5 + swatch) % 1000) / 1000.0;
                std::snprintf(buffer, sizeof buffer, "%s{\"mode\": \"rgb\", \"values\": [%.6f, %.6f, %.6f]}",
                              swatch ? ", " : "", base, 1.0 - base, base / 2);
                out += buffer;
            }
            out += "]}";
        }
        out += "], \"totalCount\": 0}";
        return out;
    }();
    return text;
}

void ReadIntoJsonValue(benchmark::State& state)
{
    const std::string& text = document();
    for (auto _ : state) {
        JsonValue root;
        ReadResult result;
        // On failure the run is skipped with the reader's message instead of timing a partial
        // tree.
        if (!jorvi::serialize::readJson(text, root, result, 500, 0)) state.SkipWithError(result.message.c_str());
        benchmark::DoNotOptimize(root);
    }
    // Iterations times text size gives bytes per second, comparable with the parser library's
    // figure.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

void ParseIntoRapidJsonDocument(benchmark::State& state)
{
    const std::string& text = document();
    for (auto _ : state) {
        rapidjson::Document doc;
        doc.Parse(text.c_str(), text.size());
        if (doc.HasParseError()) state.SkipWithError("parse failed");
        benchmark::DoNotOptimize(doc);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

BENCHMARK(ParseIntoRapidJsonDocument)->Unit(benchmark::kMillisecond);
BENCHMARK(ReadIntoJsonValue)->Unit(benchmark::kMillisecond);

}  // namespace
