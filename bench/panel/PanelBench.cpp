// The swatch view's reload and one find keystroke on a large swatch list, each beside a
// bare loop over the same data through the same host calls, at two sizes ten times apart.
#include "doc/DocumentServices.h"
#include "doc/Model.h"
#include "kernel/Host.h"
#include "panel/SwatchList.h"
#include "swatches/DocumentSuites.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using namespace lumarch;

struct World {
    World()
    {
        host::registerDocumentServices(host);
        for (auto& slot : lm::DocumentSuites()) host.suites().acquire(slot.name, slot.version, slot.table);
    }
    // A front document of n RGB swatches named "Swatch 0" onwards, with a colour group of ten.
    void Make(int n)
    {
        if (size == n) return;
        doc::workspace().model.newDocument("Bench", 2);
        for (int i = 0; i < n; ++i) {
            LMSwatchHandle w = nullptr;
            lm::sSwatchList->InsertNthSwatch(nullptr, -1, &w);
            lm::sSwatchList->SetSwatchName(w, ("Swatch " + std::to_string(i)).c_str());
            LMColor c{};
            c.kind = kLMThreeColor;
            c.c.rgb = {double(i % 256) / 255, 0.5, 0.25};
            lm::sSwatchList->SetSwatchColor(w, &c);
        }
        size = n;
    }
    host::Host host;
    int size = -1;
};

World& world()
{
    static World w;
    return w;
}

void Reload(benchmark::State& state)
{
    world().Make(int(state.range(0)));
    panel::SwatchList list;
    for (auto _ : state) benchmark::DoNotOptimize(list.Refresh());
    state.SetItemsProcessed(int64_t(state.iterations()) * state.range(0));
}

// What any reload must do: every swatch's handle, name and colour through the host.
void BareReadLoop(benchmark::State& state)
{
    world().Make(int(state.range(0)));
    for (auto _ : state) {
        int32_t count = 0;
        lm::sSwatchList->CountSwatches(nullptr, &count);
        size_t total = 0;
        for (int32_t i = 0; i < count; ++i) {
            LMSwatchHandle w = nullptr;
            lm::sSwatchList->GetNthSwatch(nullptr, i, &w);
            char name[256];
            lm::sSwatchList->GetSwatchName(w, name, sizeof name);
            LMColor c{};
            lm::sSwatchList->GetSwatchColor(w, &c);
            total += name[0] + size_t(c.kind);
        }
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * state.range(0));
}

// A keystroke whose text only the last swatch contains: the find runs over every row twice.
void FindKeystroke(benchmark::State& state)
{
    world().Make(int(state.range(0)));
    panel::SwatchList list;
    list.Refresh();
    const std::string text = std::to_string(state.range(0) - 1);
    for (auto _ : state) benchmark::DoNotOptimize(list.FindByName(text));
    state.SetItemsProcessed(int64_t(state.iterations()) * state.range(0));
}

void BareFindLoop(benchmark::State& state)
{
    world().Make(int(state.range(0)));
    panel::SwatchList list;
    list.Refresh();
    const std::string text = std::to_string(state.range(0) - 1);
    for (auto _ : state) {
        size_t found = 0;
        for (auto& row : list.Rows())
            if (row.name.find(text) != std::string::npos) found = row.swatch;
        benchmark::DoNotOptimize(found);
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * state.range(0));
}

BENCHMARK(Reload)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BareReadLoop)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(FindKeystroke)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BareFindLoop)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
