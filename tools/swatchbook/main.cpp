// swatchbook: examine, convert, draw and search swatch files.

#include <CLI/CLI.hpp>

#include <cstring>

#include "Commands.h"

namespace {

// Scans the raw arguments because, when parsing fails, the jsonErrors flag may not have been set,
// yet the failure should still honour --json-errors.
bool WantsJsonErrors(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--json-errors") == 0) return true;
    return false;
}

}  // namespace

int main(int argc, char** argv)
{
    using namespace swatchbook;
    CLI::App app{"Examine, convert, draw and search swatch files: exchange files, colour books, "
                 "swatchbook XML files and plain-text palettes"};
    // Exactly one subcommand must be given; fallthrough lets --json-errors appear after the
    // subcommand and still reach the top-level app.
    app.require_subcommand(1);
    app.fallthrough();
    bool jsonErrors = false;
    app.add_flag("--json-errors", jsonErrors, "Report failures as JSON on standard output too");

    // All subcommands bind the same variables; only one subcommand runs per call, so each run
    // fills only the ones its subcommand uses.
    std::string file, out, as, to, name, color;
    int options = 0, count = 5;
    // Stays empty unless --book-id is given, so Lookup can tell an absent ID from any number.
    std::optional<long long> bookId;
    SheetLayout layout;

    auto* detect = app.add_subcommand("detect", "Tell which kind of swatch file FILE is");
    detect->add_option("FILE", file, "File to examine")->required();

    auto* dump = app.add_subcommand("dump", "Read FILE and print the book as JSON");
    dump->add_option("FILE", file, "File to read")->required();
    dump->add_option("--as", as, "Reader to use")->check(CLI::IsMember({"exchange", "colorbook", "xml", "gpl"}));
    dump->add_option("--options", options, "Reader option bits");

    auto* convert = app.add_subcommand("convert", "Read IN and write it to OUT in another format");
    convert->add_option("IN", file, "File to read")->required();
    convert->add_option("OUT", out, "File to write")->required();
    convert->add_option("--to", to, "Output format (default: from OUT's extension)")
        ->check(CLI::IsMember({"exchange", "json", "gpl", "css"}));

    auto* lookup = app.add_subcommand("lookup", "Look up a colour by its full name in a colour book or XML book");
    lookup->add_option("FILE", file, "Colour book or swatchbook XML file")->required();
    lookup->add_option("NAME", name, "Full colour name (with the book's prefix and postfix)")->required();
    lookup->add_option("--book-id", bookId, "Answer only when the book has this ID");

    auto* show = app.add_subcommand("show", "Draw FILE as a sheet of swatches (SVG or PNG)");
    show->add_option("FILE", file, "File to draw")->required();
    show->add_option("--out", out, "Picture to write: OUT.svg or OUT.png")->required();
    // Left unset, columns stays 0, which the sheet reads as the book's colours per page, else 8;
    // the range check applies only to a value that is given.
    show->add_option("--columns", layout.columns, "Tiles per row (default: the book's colours per page, else 8)")
        ->check(CLI::Range(1, 256));
    show->add_option("--size", layout.size, "Tile edge in pixels (default 64)")->check(CLI::Range(8, 512));

    auto* nearest = app.add_subcommand("nearest", "List the colours of FILE closest to a colour (CIEDE2000)");
    nearest->add_option("FILE", file, "File to search")->required();
    nearest->add_option("--color", color, "'#RRGGBB', 'lab(L a b)' or 'cmyk(c m y k)' in percent")->required();
    nearest->add_option("--count", count, "How many colours to list (default 5)")->check(CLI::Range(1, 100000));

    auto* formats = app.add_subcommand("formats", "List the formats and what the tool does with each");

    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        return app.exit(e);
    } catch (const CLI::CallForAllHelp& e) {
        return app.exit(e);
    } catch (const CLI::ParseError& e) {
        // Any other parse error is a usage failure with exit 2, reported with the JSON choice
        // taken from the raw arguments.
        return Report(WantsJsonErrors(argc, argv))
            .Fail(Exit::Usage, std::string(e.what()) + " (see swatchbook --help)");
    }

    // From here parsing has succeeded, so the parsed flag decides the report style.
    const Report report(jsonErrors);
    // The first parsed subcommand runs, and its return value becomes the process's exit code.
    if (detect->parsed()) return Detect(report, file);
    if (dump->parsed()) return Dump(report, file, as, options);
    if (convert->parsed()) return Convert(report, file, out, to);
    if (lookup->parsed()) return Lookup(report, file, name, bookId);
    if (show->parsed()) return Show(report, file, out, layout);
    if (nearest->parsed()) return Nearest(report, file, color, count);
    if (formats->parsed()) return Formats(report);
    return Exit::Usage;
}
