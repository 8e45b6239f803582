// The preview of a pattern tile of 1,000 objects with 7 x 7 copies: its layout
// beside placing the tile's objects once; the preview built through the host beside
// copying the tile once through the host; one redraw of the document beside drawing
// the tile alone.
#include <benchmark/benchmark.h>

#include <vector>

#include "app/DocumentSvg.h"
#include "doc/DocumentServices.h"
#include "editor/pattern/PatternSuites.h"
#include "editor/pattern/PreviewBuilder.h"
#include "editor/pattern/TileGeometry.h"
#include "kernel/Host.h"
#include "lmsdk/LMArtSelectionSuite.h"
#include "swatches/DocumentSuites.h"

namespace {

// 1,000 small rectangles in a 100 x 100 tile, 40 by 25.
const std::vector<LMRect>& TileObjects()
{
    static const std::vector<LMRect> objects = [] {
        std::vector<LMRect> v;
        for (int i = 0; i < 1000; ++i) {
            double x = (i % 40) * 2.5, y = (i / 40) * 4.0;
            v.push_back(LMRect{x, y + 3, x + 2, y});
        }
        return v;
    }();
    return objects;
}

lm::PatternEditSettings Settings(int32_t type)
{
    lm::PatternEditSettings s;
    s.fTileType = type;
    s.fBrickOffset = 1.0 / 3;
    s.fPreviewRows = s.fPreviewCols = 7;
    return s;
}

void BM_PlaceTileOnce(benchmark::State& state)
{
    const auto& objects = TileObjects();
    std::vector<LMRect> placed;
    for (auto _ : state) {
        placed.clear();
        placed.reserve(objects.size());
        for (const LMRect& r : objects) placed.push_back(LMRect{r.left + 1, r.top + 1, r.right + 1, r.bottom + 1});
        benchmark::DoNotOptimize(placed.data());
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(objects.size()));
}
BENCHMARK(BM_PlaceTileOnce)->Unit(benchmark::kMicrosecond);

// Every object of every copy placed, in painting order: what a redraw of the preview walks.
void BM_LayoutPreview7x7(benchmark::State& state)
{
    const auto& objects = TileObjects();
    const lm::PatternEditSettings s = Settings(int32_t(state.range(0)));
    const LMRect art{0, 99, 99.5, 0};
    std::vector<LMRect> placed;
    for (auto _ : state) {
        lm::TileSteps steps = lm::ComputeSteps(s, art);
        auto copies =
            lm::LayoutCopies(steps, lm::CountCopies(s.fPreviewRows, s.fPreviewCols, s.fEditableCopyLoc), true, true);
        placed.clear();
        placed.reserve(copies.size() * objects.size());
        for (const lm::TileCopy& c : copies)
            for (const LMRect& r : objects)
                placed.push_back(LMRect{r.left + c.dx, r.top + c.dy, r.right + c.dx, r.bottom + c.dy});
        benchmark::DoNotOptimize(placed.data());
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(placed.size()));
}
BENCHMARK(BM_LayoutPreview7x7)->DenseRange(0, 4)->Unit(benchmark::kMicrosecond);

}  // namespace

// The same preview built through the reference host's suites, then drawn once as SVG.
namespace {

struct HostPreview {
    HostPreview()
    {
        lumarch::host::registerDocumentServices(host);
        for (auto& slot : lm::DocumentSuites()) host.suites().acquire(slot.name, slot.version, slot.table);
        for (auto& slot : lm::PatternSuites()) host.suites().acquire(slot.name, slot.version, slot.table);
        // The tile alone, as plain art of a document of its own: what the baselines copy and draw.
        tileDoc = &lumarch::doc::workspace().model.newDocument("Tile", 1);
        for (const LMRect& r : TileObjects()) {
            LMArtHandle a = nullptr;
            lm::sArt->NewArt(kLMArtPathType, nullptr, &a);
            lm::sArt->SetPathShape(a, kLMRectangleShape, &r);
        }
        doc = &lumarch::doc::workspace().model.newDocument("Bench", 1);
        lm::sPluginGroup->AddPluginGroup(nullptr, "Bench Tiles", "", 0, &cls);
        lm::sPluginGroup->NewPluginArt(cls, nullptr, &group);
        lm::sPluginGroup->GetPluginArtEditArt(group, &edit);
        for (const LMRect& r : TileObjects()) {
            LMArtHandle a = nullptr;
            lm::sArt->NewArt(kLMArtPathType, edit, &a);
            lm::sArt->SetPathShape(a, kLMRectangleShape, &r);
        }
    }
    lumarch::host::Host host;
    lumarch::doc::Document *tileDoc = nullptr, *doc = nullptr;
    LMPluginGroupHandle cls = nullptr;
    LMArtHandle group = nullptr, edit = nullptr;
};

HostPreview& Preview()
{
    static HostPreview preview;
    return preview;
}

// Baseline: the tile's 1,000 objects copied once through the host, in one transaction.
void BM_CopyTileOnceInHost(benchmark::State& state)
{
    auto& p = Preview();
    auto& model = lumarch::doc::workspace().model;
    LMArtHandle scratch = nullptr;
    lm::sArt->NewArt(kLMArtGroupType, nullptr, &scratch);
    for (auto _ : state) {
        model.beginTransaction();
        LMArtHandle copy = nullptr;
        lm::sArt->DuplicateArt(p.edit, scratch, &copy);
        lm::sArt->DisposeArt(copy);
        model.endTransaction();
    }
    lm::sArt->DisposeArt(scratch);
}
BENCHMARK(BM_CopyTileOnceInHost)->Unit(benchmark::kMillisecond);

void BM_BuildPreview7x7InHost(benchmark::State& state)
{
    auto& p = Preview();
    lm::PatternEditSettings s = Settings(0);
    for (auto _ : state) {
        // Each build is one message's work: one undo transaction.
        lumarch::doc::workspace().model.beginTransaction();
        benchmark::DoNotOptimize(lm::BuildPreview(p.group, s));
        lumarch::doc::workspace().model.endTransaction();
    }
    // What the undo journal keeps of one build.
    const auto& step = p.doc->s.journal().past().back();
    state.counters["journal_entries"] = double(step.entries.size());
    state.counters["journal_bytes"] = double(step.bytes());
}
BENCHMARK(BM_BuildPreview7x7InHost)->Unit(benchmark::kMillisecond);

// Baseline: the SVG of a document holding the tile's 1,000 objects alone.
void BM_TileSvgAlone(benchmark::State& state)
{
    auto& p = Preview();
    for (auto _ : state) benchmark::DoNotOptimize(lumarch::app::documentSvg(*p.tileDoc));
}
BENCHMARK(BM_TileSvgAlone)->Unit(benchmark::kMillisecond);

void BM_RedrawPreview7x7Svg(benchmark::State& state)
{
    auto& p = Preview();
    lm::BuildPreview(p.group, Settings(0));
    for (auto _ : state) benchmark::DoNotOptimize(lumarch::app::documentSvg(*p.doc));
}
BENCHMARK(BM_RedrawPreview7x7Svg)->Unit(benchmark::kMillisecond);

}  // namespace
