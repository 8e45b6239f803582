// The script language over a whole host with the swatches plug-in loaded from its module, as
// `lumarch run` drives them. Each input is one script, run from start-up to shut-down in a
// host of its own whose home is a temporary folder made anew; a line that fails is reported
// and the script goes on, so that inputs reach deep states.
#include "ScriptConfinement.h"

#include "app/ScriptHost.h"
#include "app/Session.h"
#include "services/CloudSync.h"
#include "services/HostServices.h"
#include "services/MainLoop.h"

#include <dlfcn.h>
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <ostream>
#include <string>

namespace fs = std::filesystem;

namespace {

struct Sandbox {
    fs::path root;  // made once, removed at exit
    fs::path pristine;  // the files every run starts with
    fs::path home;  // the host's home, made anew for each input
    fs::path files;  // where every path a script names ends up
};

Sandbox sandbox;

void removeSandbox()
{
    std::error_code ec;
    fs::remove_all(sandbox.root, ec);
}

// Documents and library files of the end-to-end scripts, by their last name, so that seeds
// that open them find them.
void copyScriptFiles(const fs::path& from, const fs::path& to)
{
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(from, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        const auto ext = it->path().extension();
        if (it->is_regular_file() && ext != ".lms" && ext != ".expected" && ext != ".sh")
            fs::copy_file(it->path(), to / it->path().filename(), fs::copy_options::skip_existing, ec);
    }
}

void resetHome()
{
    std::error_code ec;
    fs::remove_all(sandbox.home, ec);
    fs::copy(sandbox.pristine, sandbox.home, fs::copy_options::recursive, ec);
    if (ec) {
        std::fprintf(stderr, "fuzz_script: cannot lay out %s: %s\n", sandbox.home.c_str(), ec.message().c_str());
        std::abort();
    }
}

bool wantsBare(const std::string& text)
{
    auto at = text.find("# args:");
    return at != std::string::npos && text.find("--bare", at) < text.find('\n', at);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    char pattern[] = "/tmp/lumarch-fuzz-XXXXXX";
    if (!mkdtemp(pattern)) std::abort();
    sandbox.root = pattern;
    sandbox.pristine = sandbox.root / "pristine";
    sandbox.home = sandbox.root / "home";
    sandbox.files = sandbox.home / "files";
    std::atexit(removeSandbox);
    fs::create_directories(sandbox.pristine / "files");
    fs::copy(LUMARCH_FUZZ_SHARE, sandbox.root / "share", fs::copy_options::recursive);
    copyScriptFiles(LUMARCH_FUZZ_FILES, sandbox.pristine / "files");
    setenv("LUMARCH_HOME", sandbox.home.c_str(), 1);
    setenv("LUMARCH_SHARE", (sandbox.root / "share").c_str(), 1);
    unsetenv("TINTARA_STAGE");
    // The plug-in stays mapped for the whole run: the fuzzer keeps its coverage counters,
    // which a module unloaded between inputs would take away.
    for (auto& module : lumarch::app::pluginModules(LUMARCH_FUZZ_PLUGINS))
        if (!dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE)) {
            std::fprintf(stderr, "fuzz_script: %s\n", dlerror());
            std::abort();
        }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace lumarch;
    const std::string text(reinterpret_cast<const char*>(data), size);
    const auto lines = fuzz::scriptLines(text);
    resetHome();

    std::ostream quiet(nullptr);
    const bool bare = wantsBare(text);
    app::ScriptHost session(LUMARCH_FUZZ_PLUGINS, bare);
    if (auto* cloud = host::cloudSync()) {
        // A download fails at once, without a connection.
        cloud->themesUrlOverride = "file:///nonexistent/themes.json";
        cloud->limits.timeoutMs = 1000;
    }
    if (!bare) app::startApplication(session.host, quiet);
    for (const auto& line : lines) {
        const std::string confined = fuzz::confineLine(line, sandbox.files);
        if (confined.empty()) continue;
        try {
            host::turnMainLoop();
            session.engine.runLine(confined, *session.ctx, quiet);
        } catch (const std::exception&) {
            // The line's error; the script goes on.
        }
    }
    if (!bare) app::shutDownApplication(session.host, quiet);
    else
        for (auto& p : session.host.plugins())
            if (p->globals) session.host.shutdownPlugin(*p);
    host::shutDownHostServices();
    return 0;
}
