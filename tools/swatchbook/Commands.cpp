#include "Commands.h"

#include <cstdio>
#include <filesystem>

#include "AtomicFile.h"
#include "BookJson.h"
#include "BookReaders.h"
#include "CssPalette.h"
#include "TextPalette.h"
#include "formats/ColorBook.h"
#include "formats/FileStream.h"
#include "formats/GrayInk.h"
#include "formats/MemoryStream.h"
#include "formats/SwatchExchange.h"
#include "formats/SwatchbookXML.h"

namespace swatchbook {

namespace {

void PrintLine(const std::string& text) { std::printf("%s\n", text.c_str()); }

void Fail(const std::string& message) { std::fprintf(stderr, "swatchbook: %s\n", message.c_str()); }

// The output format named by --to, or else by the output file's extension.
std::string OutputFormat(const std::string& out, const std::string& to) {
    if (!to.empty()) return to;
    const std::string ext = std::filesystem::path(out).extension().string();
    if (ext == ".cse") return "exchange";
    if (ext == ".json") return "json";
    if (ext == ".gpl") return "gpl";
    if (ext == ".css") return "css";
    return {};
}

}  // namespace

int Detect(const std::string& path) {
    uint32_t unsupported = 0;
    lm::FileStream exchange(path, lm::FileStream::Mode::Read);
    const bool isExchange = lm::IsSwatchExchangeFile(exchange, &unsupported);
    lm::FileStream book(path, lm::FileStream::Mode::Read);
    const bool isBook = lm::IsColorBookFile(book);
    std::printf("{\"exchange\":%s,\"unsupported\":%u,\"colorBook\":%s}\n", isExchange ? "true" : "false",
                unsupported, isBook ? "true" : "false");
    return 0;
}

int Dump(const std::string& path, const std::string& as, int options) {
    Reader reader = Reader::Xml;
    if (as.empty()) reader = DetectReader(path, false);
    else if (!ParseReader(as, reader)) {
        Fail("unknown reader '" + as + "' (exchange, colorbook or xml)");
        return 2;
    }
    lm::MemoryBook book;
    const int result = ReadFile(reader, path, book, options);
    PrintLine(BookToJson(book, ReaderName(reader), result));
    return result == 0 ? 0 : 1;
}

int Convert(const std::string& in, const std::string& out, const std::string& to) {
    const std::string format = OutputFormat(out, to);
    if (format != "exchange" && format != "json" && format != "gpl" && format != "css") {
        Fail("cannot tell the output format of " + out + "; use --to exchange|json|gpl|css");
        return 2;
    }
    const Reader reader = DetectReader(in, true);
    lm::MemoryBook book;
    const int result = ReadFile(reader, in, book, 0);
    if (result != 0) {
        Fail("cannot read " + in + " as " + ReaderName(reader) + " (result " + std::to_string(result) + ")");
        return 1;
    }
    std::string bytes;
    if (format == "exchange") {
        lm::GrayLightnessToInk(book);
        lm::MemoryStream stream;
        if (!lm::WriteSwatchExchange(book, stream)) {
            Fail("cannot write " + in + " as an exchange file (more than 10000 blocks?)");
            return 1;
        }
        bytes = stream.Data();
    } else if (format == "json") {
        bytes = BookToJson(book, ReaderName(reader), result) + "\n";
    } else if (format == "gpl") {
        bytes = WriteTextPalette(book);
    } else {
        bytes = WriteCssPalette(book);
    }
    std::string error;
    if (!WriteFileAtomically(out, bytes, error)) {
        Fail(error);
        return 1;
    }
    return 0;
}

int Lookup(const std::string& path, const std::string& name, std::optional<long long> bookId) {
    lm::ReferenceBook book;
    int result;
    {
        lm::FileStream probe(path, lm::FileStream::Mode::Read);
        const bool colorBook = lm::IsColorBookFile(probe);
        lm::FileStream stream(path, lm::FileStream::Mode::Read);
        result = colorBook ? lm::ReadColorBook(book, stream, 0) : lm::ReadSwatchbookXML(book, stream, 0);
    }
    lm::ColorDescription description;
    bool found = false;
    if (result == 0 && (!bookId || *bookId == book.GetBookID())) {
        const int32_t position = book.FindColor(lm::SwatchbookString::FromUtf8(name));
        found = position >= 0 && book.DescribeColor(position, &description);
    }
    PrintLine(LookupToJson(found, description));
    if (result != 0) {
        Fail("cannot read " + path + " (result " + std::to_string(result) + ")");
        return 1;
    }
    return 0;
}

}  // namespace swatchbook
