// What a user waits for: one action through the host with the Swatches plug-in loaded
// and its panel and both popups made, driven by the same script lines a user's events
// become, over a document of 1,000 or 10,000 swatches and 100,000 objects. Each case has
// a bare baseline over the same data in the same run.
#include "app/FrontDocument.h"
#include "app/ScriptHost.h"
#include "app/Session.h"
#include "doc/DocumentServices.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>

#include <stdlib.h>

namespace {

using namespace lumarch;

constexpr int kObjects = 100000;

// The host as `lumarch run` sets it up, with every plug-in of the build started.
struct Session {
    Session()
    {
        // Preferences of a home of its own, so that the user's do not change the figures.
        char home[] = "/tmp/bench_session.XXXXXX";
        if (!mkdtemp(home)) throw std::runtime_error("no temporary home");
        setenv("LUMARCH_HOME", home, 1);
        hosted = std::make_unique<app::ScriptHost>(LUMARCH_PLUGIN_FOLDER, false);
        if (hosted->host.plugins().empty()) throw std::runtime_error("no plug-in in " LUMARCH_PLUGIN_FOLDER);
        // The docked panel as a list with its find field, whatever the document.
        run(R"(prefs.set {"key": "CorvaneSwatch_/ShowFindField", "value": true})");
        run(R"(prefs.set {"key": "CorvaneSwatch_/CurrentListStyle", "value": 3})");
        app::startApplication(hosted->host, std::cerr);
    }

    // One script line; its output is the caller's to read.
    std::string run(const std::string& line)
    {
        std::ostringstream out;
        hosted->engine.runLine(line, *hosted->ctx, out);
        return out.str();
    }

    // A front document of n RGB swatches "Swatch 0" onwards and kObjects rectangles, made
    // straight in the model and then announced once, with the docked panel shown as a list.
    void make(int n)
    {
        if (size == n) return;
        if (size >= 0) run(R"(doc.close {"name": "Bench"})");
        run(R"(doc.new {"model": "rgb", "name": "Bench"})");
        auto& s = app::frontDocument().s;
        for (int i = 0; i < n; ++i) {
            doc::Paint c;
            c.kind = kLMThreeColor;
            c.v[0] = double(i % 256) / 255, c.v[1] = 0.5, c.v[2] = 0.25;
            s.insertSwatch(s.mainGroup().id, doc::kAtEnd, "Swatch " + std::to_string(i), c);
        }
        for (int i = 0; i < kObjects; ++i) {
            doc::Art a;
            a.type = doc::kPathArt;
            a.shape = doc::kRectShape;
            a.bounds[0] = i % 1000, a.bounds[1] = i / 1000, a.bounds[2] = a.bounds[0] + 1,
            a.bounds[3] = a.bounds[1] + 1;
            a.style = s.newArtStyle();
            a.parent = s.layers().front().group;
            s.addArt(a);
        }
        run(R"(notify {"type": "LM Swatch List Changed Notifier"})");
        if (size < 0) {
            run(R"(ui.show {"panel": "CorvaneSwatch_", "shown": true})");
            // Delete asks once; the answer is kept for the run.
            run(R"(alerts.answer {"answers": [100]})");
        }
        selected = false;
        run(R"(art.select {"none": true})");
        size = n;
    }

    void select(bool all)
    {
        if (selected == all) return;
        run(all ? R"(art.select {"all": true})" : R"(art.select {"none": true})");
        selected = all;
    }

    // The panel's row of the swatch at position i of the main group.
    static int row(size_t i) { return int(i); }
    static size_t swatchCount() { return app::frontDocument().s.mainGroup().swatches.size(); }

    std::unique_ptr<app::ScriptHost> hosted;
    int size = -1;
    bool selected = false;
};

Session& session()
{
    // Never destroyed: the plug-in outlives the benchmarks and the process ends with them.
    static Session* one = new Session;
    return *one;
}

std::string quoted(const std::string& s) { return "\"" + s + "\""; }

// ---- add, delete and rename ----

void AddSwatch(benchmark::State& state)
{
    auto& w = session();
    w.make(int(state.range(0)));
    w.select(false);
    const size_t before = Session::swatchCount();
    int k = 0;
    for (auto _ : state) {
        w.run(R"(swatch.add {"name": "Added )" + std::to_string(k++) + R"(", "color": {"rgb": [0.1, 0.2, 0.3]}})");
        state.PauseTiming();
        w.run(R"(ui.select {"panel": "CorvaneSwatch_", "id": "multicolumntree", "rows": [)" +
              std::to_string(Session::row(Session::swatchCount() - 1)) + "]}");
        w.run(R"(ui.click {"panel": "CorvaneSwatch_", "id": "DeleteButton"})");
        state.ResumeTiming();
    }
    if (Session::swatchCount() != before) state.SkipWithError("the list did not keep its size");
}

void DeleteSwatch(benchmark::State& state)
{
    auto& w = session();
    w.make(int(state.range(0)));
    w.select(false);
    const size_t before = Session::swatchCount();
    int k = 0;
    for (auto _ : state) {
        state.PauseTiming();
        w.run(R"(swatch.add {"name": "Added )" + std::to_string(k++) + R"(", "color": {"rgb": [0.1, 0.2, 0.3]}})");
        w.run(R"(ui.select {"panel": "CorvaneSwatch_", "id": "multicolumntree", "rows": [)" +
              std::to_string(Session::row(Session::swatchCount() - 1)) + "]}");
        state.ResumeTiming();
        w.run(R"(ui.click {"panel": "CorvaneSwatch_", "id": "DeleteButton"})");
    }
    if (Session::swatchCount() != before) state.SkipWithError("the list did not keep its size");
}

// Renamed in place in the list, back and forth between two names.
void RenameSwatch(benchmark::State& state)
{
    auto& w = session();
    w.make(int(state.range(0)));
    w.select(false);
    const std::string row = std::to_string(Session::row(Session::swatchCount() / 2));
    int k = 0;
    for (auto _ : state)
        w.run(R"(ui.rename {"panel": "CorvaneSwatch_", "row": )" + row + R"(, "text": )" +
              quoted(k++ % 2 ? "Renamed A" : "Renamed B") + "}");
    auto& s = app::frontDocument().s;
    if (s.find<doc::Swatch>(s.mainGroup().swatches[Session::swatchCount() / 2])->name.rfind("Renamed", 0) != 0)
        state.SkipWithError("the swatch was not renamed");
}

// The model's own operations on the same document: insert and remove, and a rename.
void BareModelAddDelete(benchmark::State& state)
{
    auto& w = session();
    w.make(int(state.range(0)));
    auto& s = app::frontDocument().s;
    doc::Paint c;
    c.kind = kLMThreeColor;
    for (auto _ : state) {
        doc::Id id = s.insertSwatch(s.mainGroup().id, doc::kAtEnd, "Added", c);
        s.removeSwatch(id);
    }
}

void BareModelRename(benchmark::State& state)
{
    auto& w = session();
    w.make(int(state.range(0)));
    auto& s = app::frontDocument().s;
    doc::Id id = s.mainGroup().swatches[s.mainGroup().swatches.size() / 2];
    int k = 0;
    for (auto _ : state) s.setSwatchName(id, k++ % 2 ? "Bare A" : "Bare B");
}

// ---- apply a swatch to every object ----

// A click on a row paints the fill of the 100,000 selected objects; the undo that puts
// them back for the next click is not counted.
void ApplySwatch(benchmark::State& state)
{
    auto& w = session();
    w.make(int(state.range(0)));
    w.select(true);
    const std::string row = std::to_string(Session::row(Session::swatchCount() / 2));
    for (auto _ : state) {
        w.run(R"(ui.click {"panel": "CorvaneSwatch_", "id": "multicolumntree", "row": )" + row + "}");
        state.PauseTiming();
        w.run("undo {}");
        state.ResumeTiming();
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * kObjects);
    w.run(R"(ui.click {"panel": "CorvaneSwatch_", "id": "multicolumntree", "row": )" + row + "}");
    auto& s = app::frontDocument().s;
    const auto& wanted = s.find<doc::Swatch>(s.mainGroup().swatches[Session::swatchCount() / 2])->color;
    const auto ids = s.selectedArt();
    if (ids.size() != size_t(kObjects) ||
        !std::all_of(ids.begin(), ids.end(), [&](doc::Id id) { return s.find<doc::Art>(id)->style.fill == wanted; }))
        state.SkipWithError("the click did not paint every object with the swatch");
    w.run("undo {}");
}

// What any apply must do: reach each selected object's paint record in the model and
// look at its fill.
void BarePaintLoop(benchmark::State& state)
{
    auto& w = session();
    w.make(int(state.range(0)));
    w.select(true);
    auto& s = app::frontDocument().s;
    const auto ids = s.selectedArt();
    for (auto _ : state) {
        double total = 0;
        for (doc::Id id : ids) {
            const doc::Art* a = s.find<doc::Art>(id);
            total += a->style.fill.v[0] + double(a->style.fillPaint);
        }
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(ids.size()));
}

// ---- the find field ----

// One key typed into the find field, alternately adding and taking away the last digit.
void FindKeystroke(benchmark::State& state)
{
    auto& w = session();
    w.make(int(state.range(0)));
    w.select(false);
    const std::string text = "Swatch " + std::to_string(state.range(0) - 1);
    const std::string shorter = text.substr(0, text.size() - 1);
    int k = 0;
    for (auto _ : state)
        w.run(R"(ui.type {"panel": "CorvaneSwatch_", "id": "FindTextBox", "text": )" +
              quoted(k++ % 2 ? shorter : text) + "}");
    w.run(R"(ui.type {"panel": "CorvaneSwatch_", "id": "FindTextBox", "text": ""})");
}

void BareFindLoop(benchmark::State& state)
{
    auto& w = session();
    w.make(int(state.range(0)));
    auto& s = app::frontDocument().s;
    const std::string text = "Swatch " + std::to_string(state.range(0) - 1);
    for (auto _ : state) {
        doc::Id found = 0;
        for (doc::Id id : s.mainGroup().swatches)
            if (s.find<doc::Swatch>(id)->name.find(text) != std::string::npos) {
                found = id;
                break;
            }
        benchmark::DoNotOptimize(found);
    }
}

// ---- a script of 10,000 swatch.add lines ----

std::string addScript(int lines)
{
    std::string script = "doc.new {\"model\": \"rgb\", \"name\": \"Script\"}\n";
    for (int i = 0; i < lines; ++i)
        script += "swatch.add {\"name\": \"Line " + std::to_string(i) + "\", \"color\": {\"rgb\": [0.5, 0.5, 0.5]}}\n";
    return script + "doc.close {\"name\": \"Script\"}\n";
}

void ScriptOfAdds(benchmark::State& state)
{
    auto& w = session();
    w.make(1000);
    w.select(false);
    const std::string script = addScript(int(state.range(0)));
    for (auto _ : state) {
        std::istringstream in(script);
        std::ostringstream out, err;
        if (w.hosted->engine.run(in, *w.hosted->ctx, out, err)) state.SkipWithError(err.str().c_str());
    }
    // The bench document comes back to the front.
    w.size = -2;
    w.run(R"(doc.close {"name": "Bench"})");
}

// The same swatches inserted straight into a new document's model.
void BareScriptOfAdds(benchmark::State& state)
{
    auto& w = session();
    for (auto _ : state) {
        w.run(R"(doc.new {"model": "rgb", "name": "Script"})");
        auto& s = app::frontDocument().s;
        doc::Paint c;
        c.kind = kLMThreeColor;
        for (int i = 0; i < state.range(0); ++i)
            s.insertSwatch(s.mainGroup().id, doc::kAtEnd, "Line " + std::to_string(i), c);
        w.run(R"(doc.close {"name": "Script"})");
    }
}

BENCHMARK(AddSwatch)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(DeleteSwatch)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BareModelAddDelete)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(RenameSwatch)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BareModelRename)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(ApplySwatch)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BarePaintLoop)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(FindKeystroke)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BareFindLoop)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(ScriptOfAdds)->Arg(10000)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BareScriptOfAdds)->Arg(10000)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
