// Sort by Kind and Select All Unused on a large document (swatches, art objects), each
// beside a bare loop over the same data: the loop is the floor the command's host calls
// add to. Two sizes a factor ten apart show how each grows.
#include "base/HostSuites.h"
#include "doc/DocumentServices.h"
#include "doc/Model.h"
#include "editor/Commands.h"
#include "editor/DocumentTarget.h"
#include "kernel/Host.h"
#include "lmsdk/LMBasicSuite.h"
#include "swatches/DocumentSuites.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cctype>
#include <random>
#include <string>
#include <unordered_set>
#include <vector>

namespace {

using namespace lumarch;

// A document of `swatches` swatches (process colours, a fifth of them global colours) and
// `art` rectangles painted with the colours of half of the swatches.
struct World {
    World(int swatches, int art)
    {
        host::registerDocumentServices(host);
        for (auto& slot : lm::DocumentSuites()) host.suites().acquire(slot.name, slot.version, slot.table);
        const void* basic = nullptr;
        host.suites().acquire(kLMBasicSuite, kLMBasicSuiteVersion, &basic);
        lm::sBasic = static_cast<const LMBasicSuite*>(basic);
        auto& d = doc::workspace().model.newDocument("Big", 1);
        auto& s = d.s;
        std::mt19937 random(7);
        std::vector<doc::Paint> used;
        for (int i = 0; i < swatches; ++i) {
            doc::Paint p;
            std::string name = "Swatch " + std::to_string(random() % 1000000);
            if (i % 5 == 0) {
                doc::CustomColor c;
                c.name = "Global " + std::to_string(i);
                c.model = kLMCustomThreeColor;
                c.values[0] = double(i) / swatches;
                p.kind = kLMCustomColor;
                p.ref = s.addCustom(c);
                name = c.name;
            } else {
                p.kind = kLMThreeColor;
                p.v[0] = double(i) / swatches;
                p.v[1] = double(random() % 256) / 255;
            }
            s.insertSwatch(s.mainGroup().id, doc::kAtEnd, name, p);
            if (i % 2 == 0) used.push_back(p);
        }
        for (int i = 0; i < art; ++i) {
            doc::Art a;
            a.type = doc::kPathArt;
            a.shape = doc::kRectShape;
            a.style.fillPaint = true;
            a.style.fill = used[size_t(i) % used.size()];
            a.parent = s.layers().front().group;
            s.addArt(a);
        }
        entries = swatches::DocumentEntries();
        for (auto& e : entries) colors.push_back(s.find<doc::Swatch>(doc::idOf(doc::rawOf(e.swatch)))->color);
        for (doc::Id id : s.subtree(s.layers().front().group))
            if (s.find<doc::Art>(id)->style.fillPaint) paints.push_back(s.find<doc::Art>(id)->style.fill);
        for (auto& e : entries) names.push_back(s.find<doc::Swatch>(doc::idOf(doc::rawOf(e.swatch)))->name);
    }
    ~World()
    {
        for (auto& slot : lm::DocumentSuites()) *slot.table = nullptr;
        lm::sBasic = nullptr;
    }
    // Puts the main group back in a scrambled order, outside any message.
    void Scramble()
    {
        auto& s = doc::workspace().model.front()->s;
        auto order = s.mainGroup().swatches;
        std::shuffle(order.begin(), order.end(), std::mt19937(11));
        s.reorderSwatches(s.mainGroup().id, order);
    }

    host::Host host;
    std::vector<swatches::Entry> entries;
    std::vector<doc::Paint> colors, paints;
    std::vector<std::string> names;
};

void SortByKind(benchmark::State& state)
{
    World w(int(state.range(0)), int(state.range(1)));
    auto& m = doc::workspace().model;
    for (auto _ : state) {
        state.PauseTiming();
        w.Scramble();
        state.ResumeTiming();
        m.beginTransaction();
        auto out = swatches::Sort({}, swatches::SortOrder::ByKind);
        m.endTransaction();
        benchmark::DoNotOptimize(out);
    }
}

// The floor: sorting the same names by kind and folded name, without the host.
void SortBareLoop(benchmark::State& state)
{
    World w(int(state.range(0)), int(state.range(1)));
    for (auto _ : state) {
        std::vector<std::pair<int, std::string>> keys;
        keys.reserve(w.names.size());
        for (size_t i = 0; i < w.names.size(); ++i) {
            std::string f = w.names[i];
            for (char& c : f) c = char(std::tolower(static_cast<unsigned char>(c)));
            keys.emplace_back(w.colors[i].kind == kLMCustomColor ? 3 : 2, std::move(f));
        }
        std::sort(keys.begin(), keys.end());
        benchmark::DoNotOptimize(keys.data());
    }
}

void SelectAllUnused(benchmark::State& state)
{
    World w(int(state.range(0)), int(state.range(1)));
    for (auto _ : state) {
        auto out = swatches::SelectAllUnused(w.entries);
        benchmark::DoNotOptimize(out);
    }
}

struct PaintHash {
    size_t operator()(const doc::Paint& p) const
    {
        return std::hash<double>()(p.v[0]) ^ (std::hash<double>()(p.v[1]) << 1) ^ (size_t(p.ref) << 3);
    }
};

// The floor: the art's paints into a set, then each swatch's colour looked up in it.
void SelectAllUnusedBareLoop(benchmark::State& state)
{
    World w(int(state.range(0)), int(state.range(1)));
    for (auto _ : state) {
        std::unordered_set<doc::Paint, PaintHash> used(w.paints.begin(), w.paints.end());
        size_t unused = 0;
        for (auto& c : w.colors) unused += used.count(c) ? 0 : 1;
        benchmark::DoNotOptimize(unused);
    }
}

#define SIZES ->Args({1000, 10000})->Args({10000, 100000})->Unit(benchmark::kMillisecond)
BENCHMARK(SortByKind) SIZES;
BENCHMARK(SortBareLoop) SIZES;
BENCHMARK(SelectAllUnused) SIZES;
BENCHMARK(SelectAllUnusedBareLoop) SIZES;

}  // namespace
