// fault_campaign: every command of the swatches plug-in, fault-free and then with each
// host call it makes failing in turn. Exits 1 when a failure leaves anything behind.
#include "Campaign.h"

#include <CLI/CLI.hpp>

#include <fstream>
#include <iostream>

#include <stdlib.h>

// Parses options, makes a temporary home, reads the known faults, builds the fixture and the
// command list, then either lists the commands or runs the campaign and prints a summary. It
// returns 1 when the home cannot be made, when any step throws, or when the campaign reports
// failures.
int main(int argc, char** argv)
{
    CLI::App cli{"fault_campaign: fail each host call of each command and check nothing is lost"};
    // The defaults come from macros the build defines.
    std::string plugins = LUMARCH_PLUGIN_FOLDER;
    std::string library = LUMARCH_SOURCE_DIR "/tests/scripts/data/ink-sampler.lm";
    std::string themesUrl, only, knownFile = LUMARCH_SOURCE_DIR "/tests/faults/known-faults.txt";
    faults::Options options;
    bool list = false;
    cli.add_option("--plugins", plugins, "folder of plug-in modules")->capture_default_str();
    cli.add_option("--library", library, "the library the library panel opens")->capture_default_str();
    cli.add_option("--themes-url", themesUrl, "a themes server for the Color Themes panel");
    cli.add_option("--max-cases", options.maxCases, "run that many cases, spread evenly over all of them");
    cli.add_option("--only", only, "only the commands whose label holds this text");
    cli.add_option("--keep", options.keep, "a folder to keep the documents of failing cases in");
    cli.add_option("--known", knownFile, "faults found and not mended yet")->capture_default_str();
    cli.add_flag("--list", list, "list the commands and stop");
    cli.add_flag("--verbose", options.verbose, "name each command that changes the document");
    CLI11_PARSE(cli, argc, argv);

    // Memory-backed: every case saves the document several times.
    char home[] = "/dev/shm/fault_campaign.XXXXXX";
    if (!mkdtemp(home)) {
        std::cerr << "fault_campaign: no temporary home\n";
        return 1;
    }
    try {
        std::ifstream known(knownFile);
        if (!known) throw std::runtime_error("cannot read " + knownFile);
        // Read before any host starts, so a missing list fails the run early.
        options.known = faults::readKnownFaults(known);
        auto fixture = faults::makeFixture(plugins, home, library, themesUrl);
        // Themes are on only with a URL, matching makeFixture, which leaves themeLines empty
        // otherwise.
        auto commands = faults::listCommands(fixture, !themesUrl.empty());
        // Keeps only commands whose label contains the text. Because it runs before the --list
        // check, --list shows the filtered set.
        if (!only.empty()) std::erase_if(commands, [&](auto& c) { return c.label.find(only) == std::string::npos; });
        if (list) {
            for (auto& c : commands) std::cout << c.label << "\t" << c.line << "\n";
            return 0;
        }
        auto t = faults::runCampaign(fixture, commands, options, std::cout);
        std::filesystem::remove_all(home);
        using V = faults::Verdict;
        std::cout << "fault campaign: " << t.commands << " commands, " << t.changing << " change the document; "
                  << t.cases << " (command, operation, N) cases run of " << t.casesPlanned << ": "
                  << t.verdicts[V::Restored] << " left all as before, " << t.verdicts[V::Completed]
                  << " completed without the call, " << t.verdicts[V::NotReached] << " never made the call, "
                  << t.verdicts[V::Broken] << " broken; " << t.failures << " failures\n";
        // Total cases across all known faults.
        int knownCases = 0;
        for (auto& [line, n] : t.known) knownCases += n;
        std::cout << "known faults not mended yet: " << knownCases << " cases\n";
        // Each known fault is printed with its case count, or 0 when no case hit it. count is
        // checked first, so the lookup only reads lines already present.
        for (auto& k : options.known)
            std::cout << "  " << (t.known.count(k.line) ? t.known[k.line] : 0) << "\t" << k.line << "\n";
        // Known-fault counts are only reported; the exit status depends on t.failures alone.
        return t.failures ? 1 : 0;
    } catch (const std::exception& e) {
        std::cerr << "fault_campaign: " << e.what() << "\n";
        return 1;
    }
}
