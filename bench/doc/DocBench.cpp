// Plug-in messages on a large document: changing one swatch, changing one
// object's fill, undo and redo of each, and a message that changes nothing.
// Each is measured on a document ten times smaller beside it, so a cost that
// grows with the document shows as a difference between the two sizes.
#include "app/ModelNotifications.h"
#include "doc/DocumentServices.h"
#include "doc/Model.h"
#include "kernel/Host.h"
#include "lmsdk/LMErrors.h"
#include "lmsdk/LMPathStyleSuite.h"
#include "lmsdk/LMSwatchListSuite.h"
#include "services/HostServices.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <map>

namespace {

using namespace lumarch;

const LMSwatchListSuite* gSwatches = nullptr;
const LMPathStyleSuite* gPaths = nullptr;
LMSwatchHandle gSwatch = nullptr;
LMArtHandle gArt = nullptr;
double gShade = 0;

// A plug-in that changes one swatch or one object's fill per message, to a colour it had not just now.
LMErr entry(const char*, const char* selector, LMMessage*)
{
    gShade = gShade >= 0.999 ? 0 : gShade + 0.001;
    LMColor c{};
    c.kind = kLMThreeColor;
    c.c.rgb = {gShade, 0.5, 0.5};
    if (std::strcmp(selector, "Change Swatch") == 0) return gSwatches->SetSwatchColor(gSwatch, &c);
    if (std::strcmp(selector, "Change Fill") == 0) {
        LMPathStyle style{};
        if (LMErr e = gPaths->GetPathStyle(gArt, &style)) return e;
        style.fill = c;
        return gPaths->SetPathStyle(gArt, &style);
    }
    return kLMNoErr;
}

struct World {
    World()
    {
        host::registerHostServices(host, host::ServiceOptions{false});
        host::registerDocumentServices(host);
        app::installModelNotifications(host);
        host::PluginProperties p;
        p.name = "Bench";
        p.entryPoint = "main";
        plugin = &host.addPlugin(host::PluginModule::inProcess(p, entry));
        plugin->globals = plugin;
        const void* table = nullptr;
        host.suites().acquire(kLMSwatchListSuite, kLMSwatchListSuiteVersion, &table);
        gSwatches = static_cast<const LMSwatchListSuite*>(table);
        host.suites().acquire(kLMPathStyleSuite, kLMPathStyleSuiteVersion, &table);
        gPaths = static_cast<const LMPathStyleSuite*>(table);
    }

    // A document of `swatches` swatches and `art` rectangles, made once and brought to the front.
    doc::Document& document(int swatches, int art)
    {
        auto key = std::pair{swatches, art};
        auto it = docs.find(key);
        if (it == docs.end()) {
            auto& d = doc::workspace().model.newDocument("Bench " + std::to_string(swatches), 1);
            doc::Paint color;
            color.kind = kLMThreeColor;
            for (int i = 0; i < swatches; ++i)
                d.s.insertSwatch(d.s.mainGroup().id, doc::kAtEnd, "Swatch " + std::to_string(i), color);
            doc::Art rect;
            rect.shape = doc::kRectShape;
            rect.parent = d.s.layers().front().group;
            rect.style = d.s.newArtStyle();
            for (int i = 0; i < art; ++i) d.s.addArt(rect);
            it = docs.emplace(key, &d).first;
        }
        doc::Document& d = *it->second;
        doc::workspace().model.bringToFront(&d);
        gSwatch = doc::handleOf<LMSwatchHandle>(d, d.s.nthSwatch(d.s.swatchCount() / 2));
        gArt = doc::handleOf<LMArtHandle>(d, d.s.children(d.s.layers().front().group)[size_t(art / 2)]);
        return d;
    }

    LMErr send(const char* selector) { return host.send(*plugin, "Bench", selector); }

    host::Host host;
    host::PluginModule* plugin = nullptr;
    std::map<std::pair<int, int>, doc::Document*> docs;
};

World& world()
{
    static World w;
    return w;
}

void reportStep(benchmark::State& state, const doc::Document& d)
{
    auto& past = d.s.journal().past();
    state.counters["stepBytes"] = past.empty() ? 0 : double(past.back().bytes());
    state.counters["objects"] = double(d.s.swatchCount() + d.s.artCount());
}

// One message per iteration; its step is undone outside the timing so the history stays small.
void message(benchmark::State& state, const char* selector)
{
    auto& w = world();
    auto& d = w.document(int(state.range(0)), int(state.range(1)));
    auto& past = d.s.journal().past();
    for (auto _ : state) {
        size_t steps = past.size();
        if (w.send(selector) != kLMNoErr) state.SkipWithError("the message failed");
        state.PauseTiming();
        if (past.size() > steps) doc::workspace().model.undo(d);
        state.ResumeTiming();
    }
    size_t steps = past.size();
    w.send(selector);
    state.counters["stepBytes"] = past.size() > steps ? double(past.back().bytes()) : 0;
    state.counters["objects"] = double(d.s.swatchCount() + d.s.artCount());
}

// Undo (or redo) of one message's step; the other direction runs outside the timing.
void replay(benchmark::State& state, const char* selector, bool undo)
{
    auto& w = world();
    auto& d = w.document(int(state.range(0)), int(state.range(1)));
    w.send(selector);
    auto& m = doc::workspace().model;
    if (!undo) m.undo(d);
    for (auto _ : state) {
        bool done = undo ? m.undo(d) : m.redo(d);
        state.PauseTiming();
        if (!done) state.SkipWithError("nothing to replay");
        undo ? m.redo(d) : m.undo(d);
        state.ResumeTiming();
    }
    if (!undo) m.redo(d);
    reportStep(state, d);
}

void BM_ChangeOneSwatch(benchmark::State& state) { message(state, "Change Swatch"); }
void BM_ChangeOneFill(benchmark::State& state) { message(state, "Change Fill"); }
void BM_ChangeNothing(benchmark::State& state) { message(state, "Nothing"); }
void BM_UndoSwatchChange(benchmark::State& state) { replay(state, "Change Swatch", true); }
void BM_RedoSwatchChange(benchmark::State& state) { replay(state, "Change Swatch", false); }
void BM_UndoFillChange(benchmark::State& state) { replay(state, "Change Fill", true); }
void BM_RedoFillChange(benchmark::State& state) { replay(state, "Change Fill", false); }

// Swatches and art objects: a tenth of the document, then the document.
void sizes(benchmark::internal::Benchmark* b)
{
    b->Args({1000, 10000})->Args({10000, 100000})->Unit(benchmark::kMicrosecond);
}

BENCHMARK(BM_ChangeOneSwatch)->Apply(sizes);
BENCHMARK(BM_ChangeOneFill)->Apply(sizes);
BENCHMARK(BM_ChangeNothing)->Apply(sizes);
BENCHMARK(BM_UndoSwatchChange)->Apply(sizes);
BENCHMARK(BM_RedoSwatchChange)->Apply(sizes);
BENCHMARK(BM_UndoFillChange)->Apply(sizes);
BENCHMARK(BM_RedoFillChange)->Apply(sizes);

}  // namespace
