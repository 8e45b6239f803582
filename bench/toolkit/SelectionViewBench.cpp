// Layout, hit-testing and drawing of a thumbnail grid and a list with many rows, beside a
// bare loop that computes the same row rectangles as the baseline.
#include "toolkit/Dialog.h"
#include "toolkit/Render.h"
#include "toolkit/SelectionView.h"
#include "toolkit/resources/ResourceLibrary.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <random>

namespace {

// The size of a docked panel. kWidth also sets BareLoop's grid width.
constexpr double kWidth = 216, kHeight = 90;

// A panel holding one view of n swatch rows, every tenth a group, sized like a docked panel.
struct Fixture {
    // The root holds the view node through addChild. view is only a typed pointer into that node
    // and stays valid while root lives.
    boost::intrusive_ptr<tk::UI_PanelRoot> root{new tk::UI_PanelRoot};
    tk::UI_SelectionView* view = nullptr;

    Fixture(bool grid, int n)
    {
        tk::NodePtr v = grid ? tk::NodePtr(new tk::UI_GridView) : tk::NodePtr(new tk::UI_MultiColumnTree);
        view = static_cast<tk::UI_SelectionView*>(v.get());
        view->setColumnWidths({0, 20, 20});
        root->addChild(v);
        // Stays -1 until the first group is made. Because item 0 is a group, with n = 25 the
        // groups are items 0, 10 and 20, each holding up to nine children.
        int group = -1;
        for (int i = 0; i < n; ++i) {
            tk::ListItem item;
            item.text = "Swatch " + std::to_string(i);
            item.color = tk::Color{(i % 7) / 7.0, (i % 11) / 11.0, (i % 13) / 13.0, 1};
            item.columns = {"SP_Global_Xs_N", "SP_RGBColor_Xs_N"};
            if (i % 10 == 0) {
                group = view->addGroup(item);
            } else if (group >= 0) {
                view->addChildItem(group, item);
            } else {
                view->addItem(item);
            }
        }
        // Sized after all items are added, so the first layout sees every row.
        root->setRect({0, 0, kWidth, kHeight});
        view->setRect({0, 0, kWidth, kHeight});
    }
};

// Built on the first call and kept for the process, so every Render case shares one loaded
// library.
const tk::ResourceLibrary& images()
{
    static const auto library = [] {
        auto l = std::make_unique<tk::ResourceLibrary>();
        l->addFolder(tk::ResourceLibrary::toolkitFolder());
        return l;
    }();
    return *library;
}

void Layout(benchmark::State& state, bool grid)
{
    Fixture f(grid, int(state.range(0)));
    for (auto _ : state) {
        f.view->setItemSize(f.view->itemSize());  // the next question lays every row out again
        // Asking for the last row's rectangle needs the whole layout, so each iteration measures
        // one full layout of n rows.
        benchmark::DoNotOptimize(f.view->rowRect(int(f.view->rows().size()) - 1));
    }
    state.SetComplexityN(state.range(0));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void HitTest(benchmark::State& state, bool grid)
{
    Fixture f(grid, int(state.range(0)));
    const tk::Rect last = f.view->rowRect(int(f.view->rows().size()) - 1);
    std::mt19937 random(7);
    // Points cover the full content height, down to the last row's bottom edge, not just the
    // 90-point visible area.
    std::uniform_real_distribution<double> x(0, kWidth), y(0, last.y + last.h);
    std::vector<tk::Point> points(4096);
    for (auto& p : points) p = {x(random), y(random)};
    size_t i = 0;
    // Cycles through 4,096 precomputed points, keeping random number generation out of the timed
    // loop.
    for (auto _ : state) benchmark::DoNotOptimize(f.view->hitTest(points[i++ & 4095]));
    state.SetComplexityN(state.range(0));
    state.SetItemsProcessed(state.iterations());
}

void Render(benchmark::State& state, bool grid)
{
    Fixture f(grid, int(state.range(0)));
    // Scrolls to the middle, so each render draws rows from mid-list rather than the first ones.
    f.view->scrollIntoView(int(f.view->items().size()) / 2);
    for (auto _ : state) benchmark::DoNotOptimize(tk::renderSvg(*f.root, &images()));
    state.SetComplexityN(state.range(0));
}

// The baseline: the same row rectangles from a bare loop over the rows.
void BareLoop(benchmark::State& state)
{
    const int n = int(state.range(0));
    std::vector<tk::Rect> rects(static_cast<size_t>(n));
    for (auto _ : state) {
        // Gives (216 - 4) / 18 = 11 cells per line; row 25 lands at x = 2 + 3 * 18 = 56 and y = 2
        // + 2 * 18 = 38.
        const int perLine = int((kWidth - 4) / 18);
        for (int row = 0; row < n; ++row)
            rects[size_t(row)] = {2 + (row % perLine) * 18.0, 2 + (row / perLine) * 18.0, 16, 16};
        benchmark::DoNotOptimize(rects.data());
        benchmark::ClobberMemory();
    }
    state.SetComplexityN(state.range(0));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

}  // namespace

// Runs n = 100, 1,000 and 10,000; Complexity fits the times against the n given to SetComplexityN.
BENCHMARK_CAPTURE(Layout, grid, true)->RangeMultiplier(10)->Range(100, 10000)->Complexity();
BENCHMARK_CAPTURE(Layout, list, false)->RangeMultiplier(10)->Range(100, 10000)->Complexity();
BENCHMARK_CAPTURE(HitTest, grid, true)->RangeMultiplier(10)->Range(100, 10000)->Complexity();
BENCHMARK_CAPTURE(HitTest, list, false)->RangeMultiplier(10)->Range(100, 10000)->Complexity();
BENCHMARK_CAPTURE(Render, grid, true)->RangeMultiplier(10)->Range(100, 10000)->Complexity();
BENCHMARK_CAPTURE(Render, list, false)->RangeMultiplier(10)->Range(100, 10000)->Complexity();
BENCHMARK(BareLoop)->RangeMultiplier(10)->Range(100, 10000)->Complexity();
