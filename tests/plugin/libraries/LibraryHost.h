// A whole host with the built plug-in, running script lines, over a fresh
// folder tree: share/ for the application's libraries, home/ for the user's.
#pragma once

#include "app/DialogVerbs.h"
#include "app/DocumentVerbs.h"
#include "app/LibraryVerbs.h"
#include "app/ModelNotifications.h"
#include "app/Script.h"
#include "app/ServiceVerbs.h"
#include "app/Session.h"
#include "app/UiVerbs.h"
#include "doc/DocumentServices.h"
#include "services/HostServices.h"
#include "ui/WindowService.h"

#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include <unistd.h>

namespace libtest {

namespace fs = std::filesystem;

// Creates any missing parent folders first, so a nested path such as home/Swatches/More/C.cse can
// be written in one call; the stream is a temporary, so it is closed and flushed before the next
// statement runs.
inline void WriteFile(const fs::path& path, const std::string& bytes)
{
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

inline std::string ReadFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    // Reads every byte of the file; a file that cannot be opened gives an empty string, because
    // the failed stream yields an empty iterator range.
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class LibraryHost : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp rewrites the six X characters in place, so the pattern has to be a writable
        // array that lives until root has copied it.
        char pattern[] = "/tmp/lumarch-libraries-XXXXXX";
        // A fatal assertion here ends SetUp early, so no folders or environment variables are set
        // when the temporary folder cannot be made.
        ASSERT_NE(mkdtemp(pattern), nullptr);
        root = pattern;
        share = root / "share";
        home = root / "home";
        fs::create_directories(share);
        fs::create_directories(home);
        // Overwrite is on, so each test replaces the previous test's folders in the environment
        // before start() brings up a host.
        setenv("LUMARCH_HOME", home.c_str(), 1);
        setenv("LUMARCH_SHARE", share.c_str(), 1);
    }
    void TearDown() override
    {
        // The host is shut down while its folders still exist; only then is the whole tree
        // removed.
        stop();
        fs::remove_all(root);
    }

    // Brings the host up over the folders as they are now.
    void start()
    {
        // Calling stop first lets a test call start again as a restart: the previous host is shut
        // down before a new one is built.
        stop();
        host.emplace();
        lumarch::host::registerHostServices(*host);
        windows.emplace();
        host->suites().add(lumarch::ui::WindowService::kSuiteName, lumarch::ui::WindowService::kSuiteVersion,
                           windows->suiteTable());
        lumarch::host::registerDocumentServices(*host);
        lumarch::app::installModelNotifications(*host);
        host->loadPlugin(fs::path(LUMARCH_BINARY_DIR) / "plugins" / "Swatches.so");
        // The context binds the first loaded plug-in, so loadPlugin has to run before this line.
        ctx.emplace(lumarch::app::ScriptContext{*host, host->plugins().front().get(), false});
        engine.emplace();
        lumarch::app::addKernelVerbs(*engine);
        lumarch::app::addServiceVerbs(*engine);
        lumarch::app::addDocumentVerbs(*engine);
        lumarch::app::addLibraryVerbs(*engine);
        lumarch::app::addUiVerbs(*engine, *windows);
        lumarch::app::addDialogVerbs(*engine, *windows);
        // Startup errors go into a local stream that nobody reads; a test notices failure only
        // through later script results.
        std::ostringstream err;
        lumarch::app::startApplication(*host, err);
    }
    void stop()
    {
        if (!host) return;
        std::ostringstream err;
        lumarch::app::shutDownApplication(*host, err);
        lumarch::host::shutDownHostServices();
        // The engine and context go before the host they were built over; the window service goes
        // last.
        engine.reset();
        ctx.reset();
        host.reset();
        windows.reset();
    }

    std::string run(const std::string& line)
    {
        std::ostringstream out;
        engine->runLine(line, *ctx, out);
        std::string s = out.str();
        // Drops exactly one trailing newline, so a one-line result compares equal to a bare
        // string.
        if (!s.empty() && s.back() == '\n') s.pop_back();
        return s;
    }
    rapidjson::Document json(const std::string& line)
    {
        rapidjson::Document d;
        // Output that is not JSON leaves the document holding a parse error rather than throwing.
        d.Parse(run(line).c_str());
        return d;
    }
    // A printed result code: "0" or its four characters.
    static std::string Result(const rapidjson::Value& printed)
    {
        const auto& r = printed["result"];
        // An integer result such as 0 becomes "0", a string result is returned as it is, and any
        // other type becomes "?".
        return r.IsString() ? r.GetString() : r.IsInt() ? std::to_string(r.GetInt()) : "?";
    }
    // The path is wrapped in double quotes as it stands; quotes inside it are not escaped.
    static std::string Quoted(const fs::path& p) { return "\"" + p.string() + "\""; }

    fs::path root, share, home;
    std::optional<lumarch::host::Host> host;
    std::optional<lumarch::ui::WindowService> windows;
    std::optional<lumarch::app::ScriptContext> ctx;
    std::optional<lumarch::app::ScriptEngine> engine;
};

}  // namespace libtest
