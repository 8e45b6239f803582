// Writes a plug-in property list at build time.
#include "fileio/AtomicFile.h"
#include "kernel/PropertyList.h"

#include <CLI/CLI.hpp>

#include <iostream>

int main(int argc, char** argv)
{
    CLI::App app{"Writes the property list of a plug-in module"};
    std::string out;
    lumarch::host::PluginProperties p;
    std::vector<std::string> exports;
    app.add_option("--out", out, "property list to write")->required();
    app.add_option("--entry", p.entryPoint, "entry point name")->required();
    app.add_option("--name", p.name, "plug-in name")->required();
    app.add_option("--export", exports, "exported suite as NAME:VERSION");
    // CLI11_PARSE returns from main with the parser's exit code when an option is missing or help
    // was asked for.
    CLI11_PARSE(app, argc, argv);

    for (const auto& e : exports) {
        // Splitting at the last colon keeps colons inside the name: "a:b:3" exports "a:b" at
        // version 3.
        auto colon = e.rfind(':');
        if (colon == std::string::npos) {
            std::cerr << "lumarch-pipl: export '" << e << "' must be NAME:VERSION\n";
            return 1;
        }
        // std::stoi reads the leading integer after the colon, so "name:7x" becomes version 7.
        p.exports.push_back({e.substr(0, colon), std::stoi(e.substr(colon + 1))});
    }
    auto bytes = lumarch::host::writePropertyList(p);
    std::string error;
    // Any failure text from the atomic write arrives in `error` and is printed with the tool's
    // prefix.
    if (!lm::fileio::writeFileAtomically(out, std::string(bytes.begin(), bytes.end()), error)) {
        std::cerr << "lumarch-pipl: " << error << "\n";
        return 1;
    }
    return 0;
}
