// swatchbook: examine and convert swatch files.

#include <CLI/CLI.hpp>

#include "Commands.h"

int main(int argc, char** argv) {
    CLI::App app{"Examine and convert swatch exchange files, colour books and swatchbook XML files"};
    app.require_subcommand(1);
    int status = 0;

    std::string file, out, as, to, name;
    int options = 0;
    std::optional<long long> bookId;

    auto* detect = app.add_subcommand("detect", "Tell whether FILE is an exchange file or a colour book");
    detect->add_option("FILE", file, "File to examine")->required();
    detect->callback([&] { status = swatchbook::Detect(file); });

    auto* dump = app.add_subcommand("dump", "Read FILE and print the book as JSON");
    dump->add_option("FILE", file, "File to read")->required();
    dump->add_option("--as", as, "Reader to use")->check(CLI::IsMember({"exchange", "colorbook", "xml"}));
    dump->add_option("--options", options, "Reader option bits");
    dump->callback([&] { status = swatchbook::Dump(file, as, options); });

    auto* convert = app.add_subcommand("convert", "Read IN and write it to OUT in another format");
    convert->add_option("IN", file, "File to read")->required();
    convert->add_option("OUT", out, "File to write")->required();
    convert->add_option("--to", to, "Output format (default: from OUT's extension)")
        ->check(CLI::IsMember({"exchange", "json", "gpl", "css"}));
    convert->callback([&] { status = swatchbook::Convert(file, out, to); });

    auto* lookup = app.add_subcommand("lookup", "Look up a colour by its full name in a colour book or XML book");
    lookup->add_option("FILE", file, "Colour book or swatchbook XML file")->required();
    lookup->add_option("NAME", name, "Full colour name (with the book's prefix and postfix)")->required();
    lookup->add_option("--book-id", bookId, "Answer only when the book has this ID");
    lookup->callback([&] { status = swatchbook::Lookup(file, name, bookId); });

    CLI11_PARSE(app, argc, argv);
    return status;
}
