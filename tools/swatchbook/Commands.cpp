/*
 * Runs the detect, dump, convert and lookup commands; each writes its result through Report and
 * returns an exit status. Dump, convert and lookup share LoadBook and LoadFailure so their
 * failures read alike, while detect runs every format probe itself and reports each answer instead
 * of picking one. Convert reads into a MemoryBook, serialises it to one of four formats and writes
 * the bytes with writeFileAtomically.
 */
#include "Commands.h"

#include <cstdio>
#include <filesystem>

#include "BookJson.h"
#include "BookReaders.h"
#include "CssPalette.h"
#include "TextPaletteWriter.h"
#include "fileio/AtomicFile.h"
#include "formats/ColorBook.h"
#include "formats/FileStream.h"
#include "formats/GrayInk.h"
#include "formats/MemoryStream.h"
#include "formats/SwatchExchange.h"
#include "formats/SwatchbookXML.h"
#include "formats/TextPalette.h"

namespace swatchbook {

namespace {

// The output format named by --to, or else by the output file's extension.
std::string OutputFormat(const std::string& out, const std::string& to)
{
    // The extension test is case-sensitive: "out.CSE" gives no format, and Convert stops with a
    // usage error.
    if (!to.empty()) return to;
    const std::string ext = std::filesystem::path(out).extension().string();
    if (ext == ".cse") return "exchange";
    if (ext == ".json") return "json";
    if (ext == ".gpl") return "gpl";
    if (ext == ".css") return "css";
    return {};
}

// The reader's code is passed on only when a reader ran; -1 means none did.
int LoadFailure(const Report& report, const Loaded& loaded)
{
    return report.Fail(Exit::Failed, loaded.error,
                       loaded.result >= 0 ? std::optional<int>(loaded.result) : std::nullopt);
}

}  // namespace

int Detect(const Report& report, const std::string& path)
{
    if (std::string error = CannotOpen(path); !error.empty()) return report.Fail(Exit::Failed, error);
    // Each probe gets its own stream, so each one reads from the start of the file.
    uint32_t unsupported = 0;
    lm::FileStream exchange(path, lm::FileStream::Mode::Read);
    const bool isExchange = lm::IsSwatchExchangeFile(exchange, &unsupported);
    lm::FileStream book(path, lm::FileStream::Mode::Read);
    const bool isBook = lm::IsColorBookFile(book);
    lm::FileStream palette(path, lm::FileStream::Mode::Read);
    const bool isPalette = lm::IsTextPaletteFile(palette);
    char line[128];
    // Booleans are spelled as JSON literals; `unsupported` stays 0 unless the exchange probe sets
    // it.
    std::snprintf(line, sizeof line, "{\"exchange\":%s,\"unsupported\":%u,\"colorBook\":%s,\"textPalette\":%s}",
                  isExchange ? "true" : "false", unsupported, isBook ? "true" : "false", isPalette ? "true" : "false");
    report.Json(line);
    return Exit::Ok;
}

int Dump(const Report& report, const std::string& path, const std::string& as, int options)
{
    std::optional<Reader> forced;
    // An empty `as` leaves the reader to be detected from the content.
    if (!as.empty()) {
        Reader reader;
        if (!ParseReader(as, reader))
            return report.Fail(Exit::Usage, "unknown reader '" + as + "' (exchange, colorbook, xml or gpl)");
        forced = reader;
    }
    lm::MemoryBook book;
    Loaded loaded;
    if (!LoadBook(path, forced, options, book, loaded)) return LoadFailure(report, loaded);
    report.Json(BookToJson(book, ReaderName(loaded.reader), loaded.result));
    return Exit::Ok;
}

int Convert(const Report& report, const std::string& in, const std::string& out, const std::string& to)
{
    const std::string format = OutputFormat(out, to);
    if (format != "exchange" && format != "json" && format != "gpl" && format != "css")
        return report.Fail(Exit::Usage, "cannot tell the output format of " + out + "; use --to exchange|json|gpl|css");
    if (std::string error = CannotOpen(in); !error.empty()) return report.Fail(Exit::Failed, error);
    // The reader is found here rather than inside LoadBook because the read options depend on it;
    // it is then passed as forced so detection runs once.
    const std::optional<Reader> reader = DetectReader(in);
    if (!reader) return report.Fail(Exit::Failed, NotASwatchFile(in));
    // An exchange file has no title, so a palette's name travels as the name
    // of the group holding its colours.
    const int options =
        *reader == Reader::TextPalette && format == "exchange" ? lm::TextPaletteOption::GroupUnderName : 0;
    lm::MemoryBook book;
    Loaded loaded;
    if (!LoadBook(in, reader, options, book, loaded)) return LoadFailure(report, loaded);
    std::string bytes;
    if (format == "exchange") {
        lm::GrayLightnessToInk(book);
        lm::MemoryStream stream;
        if (!lm::WriteSwatchExchange(book, stream))
            return report.Fail(Exit::Failed,
                               "cannot write " + in + " as an exchange file: it would need more than 10000 blocks");
        bytes = stream.Data();
    } else if (format == "json") {
        bytes = BookToJson(book, ReaderName(loaded.reader), loaded.result) + "\n";
    } else if (format == "gpl") {
        bytes = WriteTextPalette(book);
    } else {
        bytes = WriteCssPalette(book);
    }
    std::string error;
    // Every failure above returns before this point, so `out` is written only after a full read
    // and conversion.
    if (!lm::fileio::writeFileAtomically(out, bytes, error)) return report.Fail(Exit::Failed, error);
    return Exit::Ok;
}

int Lookup(const Report& report, const std::string& path, const std::string& name, std::optional<long long> bookId)
{
    if (std::string error = CannotOpen(path); !error.empty()) return report.Fail(Exit::Failed, error);
    const std::optional<Reader> reader = DetectReader(path);
    if (!reader) return report.Fail(Exit::Failed, NotASwatchFile(path));
    // Exchange files and plain-text palettes are refused before any reading.
    if (*reader != Reader::ColorBook && *reader != Reader::Xml)
        return report.Fail(Exit::Failed,
                           "lookup reads colour books and swatchbook XML files; " + path + " is " +
                               (*reader == Reader::Exchange ? "an exchange file" : "a plain-text palette"));
    lm::ReferenceBook book;
    Loaded loaded;
    if (!LoadBook(path, reader, 0, book, loaded)) return LoadFailure(report, loaded);
    lm::ColorDescription description;
    bool found = false;
    // When a book id is given and differs from the book's, the result is "not found", yet the
    // command still exits Ok.
    if (!bookId || *bookId == book.GetBookID()) {
        const int32_t position = book.FindColor(lm::SwatchbookString::FromUtf8(name));
        found = position >= 0 && book.DescribeColor(position, &description);
    }
    report.Json(LookupToJson(found, description));
    return Exit::Ok;
}

}  // namespace swatchbook
