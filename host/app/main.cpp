// lumarch: the reference host, headless.
#include "app/ScriptHost.h"
#include "app/Session.h"
#include "app/Stress.h"
#include "app/Validate.h"
#include "services/HostServices.h"
#include "web/ServeSession.h"

#include <CLI/CLI.hpp>

#include <chrono>
#include <fstream>
#include <iostream>

using namespace lumarch;

namespace {

// Reads the script before building the host and answers 1 if either fails, else the engine's
// status. Unless `bare`, the application is started before the first line and shut down after the
// last; in bare mode only the plug-ins that hold globals are shut down. Host services are shut
// down last in both modes, after every plug-in.
int runScript(const std::filesystem::path& folder, const std::string& scriptPath, bool bare, bool keepGoing)
{
    std::ifstream script(scriptPath);
    if (!script) {
        std::cerr << "lumarch: cannot read script " << scriptPath << '\n';
        return 1;
    }
    // Built inside the try so that a host that cannot be set up (for example, a plug-in folder it
    // rejects) is reported as a message and status 1, not an exception out of main.
    std::unique_ptr<app::ScriptHost> session;
    try {
        session = std::make_unique<app::ScriptHost>(folder, bare);
    } catch (const std::exception& e) {
        std::cerr << "lumarch: " << e.what() << '\n';
        return 1;
    }
    auto& host = session->host;
    auto& engine = session->engine;
    auto& ctx = *session->ctx;

    if (!bare) app::startApplication(host, std::cerr);
    // With `keepGoing`, the engine reports a line that fails and runs the next; the status it
    // returns is what main answers.
    int status = engine.run(script, ctx, std::cout, std::cerr, keepGoing);
    if (!bare) app::shutDownApplication(host, std::cerr);
    else
        for (auto& p : host.plugins())
            if (p->globals) host.shutdownPlugin(*p);
    host::shutDownHostServices();
    return status;
}

}  // namespace

int main(int argc, char** argv)
{
    CLI::App cli{"lumarch: the reference host for the swatches plug-in, headless"};
    // Exactly one of validate, run and serve must be given; CLI11 rejects none or two.
    cli.require_subcommand(1);
    // All three `--plugins` options bind this one string, so whichever subcommand runs reads the
    // same default or the same given folder.
    std::string plugins = app::defaultPluginFolder().string();

    auto* validate = cli.add_subcommand("validate", "Load every plug-in of a folder and check its whole life");
    validate->add_option("--plugins", plugins, "folder of plug-in modules")->capture_default_str();
    bool stress = false;
    app::StressOptions stressOptions;
    auto* seed = validate->add_option("--seed", stressOptions.seed, "seed of the stress campaign (default: the time)");
    validate->add_flag("--stress", stress, "then run a seeded random campaign over the plug-ins");
    validate->add_option("--rounds", stressOptions.rounds, "rounds of the stress campaign")
        ->check(CLI::NonNegativeNumber);
    validate->add_option("--seconds", stressOptions.seconds, "start no stress round after this many seconds")
        ->check(CLI::NonNegativeNumber);
    validate->add_flag("--trace", stressOptions.trace, "print every step of the stress campaign");

    auto* run = cli.add_subcommand("run", "Run a script against the plug-ins");
    bool bare = false;
    std::string script;
    run->add_flag("--bare", bare, "start nothing before the first line");
    bool keepGoing = false;
    run->add_flag("--keep-going", keepGoing, "report a line that cannot run and go on with the next");
    run->add_option("--plugins", plugins, "folder of plug-in modules")->capture_default_str();
    run->add_option("script", script, "script file")->required();

    auto* serveCommand = cli.add_subcommand("serve", "Serve the host to a web browser on 127.0.0.1");
    web::ServeOptions serveOptions;
    std::string document;
    serveCommand->add_option("--port", serveOptions.port, "port to listen on; 0 picks a free one")
        ->capture_default_str();
    serveCommand->add_option("--doc", document, "document to open (default: the sample document)");
    serveCommand->add_option("--plugins", plugins, "folder of plug-in modules")->capture_default_str();

    // On a parse error or a help request, CLI11_PARSE returns from main with its own code.
    CLI11_PARSE(cli, argc, argv);
    try {
        if (*validate) {
            int status = app::validatePlugins(plugins, std::cout);
            if (!stress) return status;
            // With no --seed, the seed is the whole seconds since the epoch, so two runs a second
            // apart get different campaigns; the seed is left for the campaign to report.
            if (!*seed)
                stressOptions.seed = uint64_t(std::chrono::duration_cast<std::chrono::seconds>(
                                                  std::chrono::system_clock::now().time_since_epoch())
                                                  .count());
            // A failing campaign makes the status 1; a passing one keeps the validation status, so
            // a failed validation is not hidden by a clean campaign.
            return app::stressPlugins(plugins, stressOptions, std::cout) ? 1 : status;
        }
        if (*serveCommand) {
            serveOptions.document = document;
            serveOptions.plugins = plugins;
            return web::serve(serveOptions);
        }
        // The only subcommand left is run, since exactly one is required.
        return runScript(plugins, script, bare, keepGoing);
    } catch (const std::exception& e) {
        std::cerr << "lumarch: " << e.what() << '\n';
        return 1;
    }
}
