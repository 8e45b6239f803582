// The catalogue's scan of a library tree beside a bare walk of the same tree:
// 2,000 library files in 50 folders (the top folder and 49 subfolders).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "libraries/FolderScan.h"

namespace {

namespace fs = std::filesystem;

const fs::path& Tree()
{
    static const fs::path root = [] {
        // The process id keeps concurrent runs apart; remove_all clears anything left under the
        // same name.
        fs::path r = fs::temp_directory_path() / ("lumarch-catalogue-bench-" + std::to_string(::getpid()));
        fs::remove_all(r);
        for (int folder = 0; folder < 50; ++folder) {
            // Folder 0 is the root itself, so the 50 folders are the root and 49 subfolders,
            // holding 40 files each: 2,000 in all.
            fs::path dir = folder == 0 ? r : r / ("Folder " + std::to_string(folder));
            fs::create_directories(dir);
            for (int file = 0; file < 40; ++file)
                std::ofstream(dir / ("Library " + std::to_string(file) + ".cse")) << "CSEF";
        }
        // The lambda captures nothing, so it rebuilds the path; the error_code overload keeps a
        // failed removal from throwing at exit.
        std::atexit([] {
            std::error_code ec;
            fs::remove_all(fs::temp_directory_path() / ("lumarch-catalogue-bench-" + std::to_string(::getpid())), ec);
        });
        return r;
    }();
    return root;
}

void BM_BareWalk(benchmark::State& state)
{
    const fs::path& root = Tree();
    for (auto _ : state) {
        size_t files = 0, folders = 0;
        // The iterator does not list the root itself, so the counts come to 49 folders and 2,000
        // files.
        for (const auto& entry : fs::recursive_directory_iterator(root)) {
            if (entry.is_directory()) ++folders;
            else if (entry.is_regular_file()) ++files;
        }
        benchmark::DoNotOptimize(files + folders);
    }
}
BENCHMARK(BM_BareWalk)->Unit(benchmark::kMicrosecond);

void BM_CatalogueScan(benchmark::State& state)
{
    const fs::path& root = Tree();
    lm::ScanRules rules;
    rules.colorBookFolderName = "Color Books";
    rules.hiddenFolderName = "Legacy";
    for (auto _ : state) {
        // The check below expects next to end 2,049 higher: the 2,000 files plus the 49
        // subfolders.
        int32_t next = 30000;
        lm::FolderScanner scanner(rules, next);
        lm::Swatches into("", "", true, -1);
        scanner.Scan(root.string(), into);
        benchmark::DoNotOptimize(into.children.size());
        if (next != 30000 + 2000 + 49) state.SkipWithError("the scan did not list the whole tree");
    }
}
BENCHMARK(BM_CatalogueScan)->Unit(benchmark::kMicrosecond);

}  // namespace
