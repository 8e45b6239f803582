// bench_soak: a million random user actions through the host and the Swatches plug-in over a
// document of 10,000 swatches. It reports resident memory after a warm-up and at the end, and
// the largest undo history seen; it fails when memory grew by 5% or more, the history passed
// its limits, or the document broke the model's rules.
#include "SoakActions.h"

#include "app/FrontDocument.h"
#include "app/Session.h"
#include "doc/Journal.h"
#include "services/HostServices.h"
#include "services/MainLoop.h"

#include <CLI/CLI.hpp>

#include <malloc.h>
#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>

using namespace lumarch;

namespace {

// Resident memory in bytes, after giving back what the allocator holds free, so that the
// figure is memory in use.
size_t residentBytes()
{
    malloc_trim(0);
    std::ifstream statm("/proc/self/statm");
    size_t pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * size_t(sysconf(_SC_PAGESIZE));
}

double mib(size_t bytes) { return double(bytes) / (1 << 20); }

struct HistoryPeak {
    size_t steps = 0, bytes = 0;
    void see(const doc::Journal& j)
    {
        steps = std::max(steps, j.past().size() + j.future().size());
        bytes = std::max(bytes, j.historyBytes());
    }
};

}  // namespace

int main(int argc, char** argv)
{
    CLI::App cli{"bench_soak: random user actions over a large document, with memory figures"};
    long actions = 1000000, warmup = 20000, every = 100000;
    int swatches = 10000;
    uint64_t seed = 1;
    cli.add_option("--actions", actions, "actions after the warm-up")->capture_default_str();
    cli.add_option("--warmup", warmup, "actions before the first memory figure (more while the undo history fills)")
        ->capture_default_str();
    cli.add_option("--swatches", swatches, "swatches of the document")
        ->capture_default_str()
        ->check(CLI::Range(10, 1000000));
    cli.add_option("--seed", seed, "seed of the random actions")->capture_default_str();
    cli.add_option("--every", every, "actions between progress lines")->capture_default_str();
    CLI11_PARSE(cli, argc, argv);

    char home[] = "/tmp/bench_soak.XXXXXX";
    if (!mkdtemp(home)) return 2;
    setenv("LUMARCH_HOME", home, 1);
    int status = 0;
    {
        app::ScriptHost hosted(LUMARCH_PLUGIN_FOLDER, false);
        soak::SoakActions user(hosted, seed, swatches);
        user.preferList();
        app::startApplication(hosted.host, std::cerr);
        try {
            user.setUp();
        } catch (const std::exception& e) {
            std::fprintf(stderr, "bench_soak: cannot set up: %s: %s\n", user.lastLine().c_str(), e.what());
            return 2;
        }
        std::printf("seed %llu, %d swatches, %ld actions after %ld of warm-up\n", (unsigned long long)seed, swatches,
                    actions, warmup);
        std::printf("resident after set-up: %.1f MiB\n", mib(residentBytes()));

        HistoryPeak peak;
        long failed = 0;
        std::string firstFailure;
        auto act = [&](long n) {
            for (long i = 0; i < n; ++i) {
                host::turnMainLoop();
                if (!user.step() && !failed++) firstFailure = user.lastLine() + ": " + user.lastError();
                peak.see(app::frontDocument().s.journal());
            }
        };
        // Memory is measured from when the undo history has filled to its limit once: up to
        // then it grows by design.
        act(warmup);
        for (long extra = 0; app::frontDocument().s.journal().past().size() < doc::kUndoStepLimit && extra < warmup;
             extra += 1000)
            act(1000);
        // The undo history has limits of its own, checked below; what the rest of the host
        // holds beside it must not grow.
        auto history = [] { return app::frontDocument().s.journal().historyBytes(); };
        const size_t start = residentBytes(), startHistory = history();
        std::printf("resident at start: %.1f MiB (undo history %.2f MiB of it)\n", mib(start), mib(startHistory));
        const auto began = std::chrono::steady_clock::now();
        for (long done = 0; done < actions;) {
            const long n = std::min(every, actions - done);
            act(n);
            done += n;
            const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
            std::printf("%ld actions, %.0f s: resident %.1f MiB, undo steps %zu, history %.2f MiB\n", done, seconds,
                        mib(residentBytes()), app::frontDocument().s.journal().past().size(),
                        mib(app::frontDocument().s.journal().historyBytes()));
            std::fflush(stdout);
        }
        const size_t end = residentBytes(), endHistory = history();
        const double startBeside = double(start) - double(startHistory), endBeside = double(end) - double(endHistory);
        const double growth = 100.0 * (endBeside - startBeside) / startBeside;
        std::printf("resident at end: %.1f MiB (undo history %.2f MiB of it), all told %+.2f%%\n", mib(end),
                    mib(endHistory), 100.0 * (double(end) - double(start)) / double(start));
        std::printf("resident beside the undo history: %.1f MiB at start, %.1f MiB at end, growth %.2f%% (limit 5%%)\n",
                    startBeside / (1 << 20), endBeside / (1 << 20), growth);
        std::printf("largest undo history: %zu steps (limit %zu), %.2f MiB (limit %.0f MiB)\n", peak.steps,
                    doc::kUndoStepLimit, mib(peak.bytes), mib(doc::kUndoByteLimit));
        std::printf("lines refused: %ld%s%s\n", failed, failed ? ", first: " : "", firstFailure.c_str());
        const bool valid = app::frontDocument().s.checkInvariants();
        std::printf("document keeps the model's rules: %s\n", valid ? "yes" : "no");
        if (growth >= 5.0 || peak.steps > doc::kUndoStepLimit || !valid) status = 1;
        app::shutDownApplication(hosted.host, std::cerr);
        host::shutDownHostServices();
    }
    std::error_code ec;
    std::filesystem::remove_all(home, ec);
    std::printf("%s\n", status ? "soak: FAILED" : "soak: passed");
    return status;
}
