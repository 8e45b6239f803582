/*
 * Picks a reader for a swatch file, runs it into the caller's book and turns any failure into one
 * sentence. LoadBook is the usual path: CannotOpen, then DetectReader unless a reader is forced,
 * then ReadFile, with ResultMessage wording a nonzero code. DetectReader tries the two binary
 * signatures first, then the plain-text palette test, and the XML test last, since that test only
 * looks for a marker somewhere in the first 64 KiB.
 */
#include "BookReaders.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <string_view>

#include "formats/ColorBook.h"
#include "formats/FileStream.h"
#include "formats/SwatchExchange.h"
#include "formats/SwatchbookXML.h"
#include "formats/TextPalette.h"

namespace swatchbook {

namespace {

// Bytes looked at to recognise an XML book: enough for a prolog, comments and
// the root element's start.
constexpr size_t kXmlHead = 64 * 1024;

// True when the first non-blank character is '<' and the root element's name appears anywhere in
// the head, so a prolog or comments may come first as long as the name falls within kXmlHead
// bytes.
bool LooksLikeXmlBook(std::string_view head)
{
    if (head.starts_with("\xEF\xBB\xBF")) head.remove_prefix(3);
    const size_t first = head.find_first_not_of(" \t\r\n");
    return first != std::string_view::npos && head[first] == '<' &&
           head.find("<CorvaneSwatchbook") != std::string_view::npos;
}

}  // namespace

// Names match ParseReader's spellings, so a printed name parses back to the same reader; values
// outside the enum print as "xml".
const char* ReaderName(Reader reader)
{
    switch (reader) {
    case Reader::Exchange: return "exchange";
    case Reader::ColorBook: return "colorbook";
    case Reader::TextPalette: return "gpl";
    case Reader::Xml:
    default: return "xml";
    }
}

bool ParseReader(const std::string& text, Reader& reader)
{
    if (text == "exchange") reader = Reader::Exchange;
    else if (text == "colorbook") reader = Reader::ColorBook;
    else if (text == "xml") reader = Reader::Xml;
    else if (text == "gpl") reader = Reader::TextPalette;
    else return false;
    return true;
}

// Opens and closes the file only to learn whether it can be read. A directory opens read-only
// without error on POSIX, so fstat is used to report it as EISDIR.
std::string CannotOpen(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    int error = fd < 0 ? errno : 0;
    if (fd >= 0) {
        struct stat st {};
        if (::fstat(fd, &st) != 0) error = errno;
        else if (S_ISDIR(st.st_mode)) error = EISDIR;
        ::close(fd);
    }
    if (error == 0) return {};
    return "cannot open " + path + ": " + std::strerror(error);
}

// A short or unreadable file leaves `head` as long as what was read, possibly empty, so the
// signature tests just fail. The palette test uses its own stream, which starts at offset 0
// whatever was read here.
std::optional<Reader> DetectReader(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::string head(kXmlHead, '\0');
    in.read(head.data(), std::streamsize(head.size()));
    head.resize(size_t(in.gcount()));
    if (head.starts_with("CSEF")) return Reader::Exchange;
    if (head.starts_with("8BCB")) return Reader::ColorBook;
    lm::FileStream palette(path, lm::FileStream::Mode::Read);
    if (lm::IsTextPaletteFile(palette)) return Reader::TextPalette;
    if (LooksLikeXmlBook(head)) return Reader::Xml;
    return std::nullopt;
}

std::string NotASwatchFile(const std::string& path)
{
    return path + " is not a swatch file this tool reads (exchange, colour book, swatchbook XML, plain-text palette)";
}

// Each call opens a fresh stream at the file's start. Only the plain-text reader reports a line;
// `line` may be null, and it is left as it was for the other readers.
int ReadFile(Reader reader, const std::string& path, lm::CorvaneSwatchbook& book, int options, int* line)
{
    lm::FileStream stream(path, lm::FileStream::Mode::Read);
    switch (reader) {
    case Reader::Exchange: return lm::ReadSwatchExchange(book, stream, options);
    case Reader::ColorBook: return lm::ReadColorBook(book, stream, options);
    case Reader::TextPalette: {
        int32_t at = 0;
        const int result = lm::ReadTextPalette(book, stream, options, &at);
        if (line) *line = at;
        return result;
    }
    case Reader::Xml:
    default: return lm::ReadSwatchbookXML(book, stream, options);
    }
}

// Code 1 gets the same words for every reader. Any other code that is missing from its reader's
// switch falls through to "the reader failed". Example: a colour book's Truncated code gives "the
// colour book is cut short".
std::string ResultMessage(Reader reader, int result, int line)
{
    if (result == 1) return "the file could not be read";
    switch (reader) {
    case Reader::Exchange:
        switch (result) {
        case lm::ExchangeResult::BadMagic: return "not an exchange file (it does not start with CSEF)";
        case lm::ExchangeResult::BadVersion: return "the exchange file has a version this tool does not read";
        case lm::ExchangeResult::Truncated: return "the exchange file is cut short";
        case lm::ExchangeResult::TooManyBlocks: return "the exchange file holds more than 10000 blocks";
        }
        break;
    case Reader::ColorBook:
        switch (result) {
        case lm::ColorBookResult::BadMagic: return "not a colour book (it does not start with 8BCB)";
        case lm::ColorBookResult::BadVersion: return "the colour book has a version this tool does not read";
        case lm::ColorBookResult::Truncated: return "the colour book is cut short";
        case lm::ColorBookResult::BadColorSpace: return "the colour book's colour space is not one this tool knows";
        }
        break;
    case Reader::Xml:
        if (result == lm::XmlResult::ParseError) return "the swatchbook XML is not well-formed";
        break;
    case Reader::TextPalette:
        switch (result) {
        case lm::TextPaletteResult::BadHeader:
            return "not a plain-text palette (the first line is not \"" + std::string(lm::kTextPaletteHeader) + "\")";
        case lm::TextPaletteResult::BadLine:
            return "line " + std::to_string(line) +
                   " is not a colour (three numbers from 0 to 255, then an optional name)";
        case lm::TextPaletteResult::TooManyColors:
            return "the palette holds more than " + std::to_string(lm::kMaxTextPaletteColors) + " colours";
        }
        break;
    }
    return "the reader failed";
}

// Resetting `loaded` first keeps an earlier call's error and result out, and result stays -1
// unless a reader ran. A forced reader skips detection but not the open check.
bool LoadBook(const std::string& path, std::optional<Reader> forced, int options, lm::CorvaneSwatchbook& book,
              Loaded& loaded)
{
    loaded = {};
    if (std::string error = CannotOpen(path); !error.empty()) {
        loaded.error = error;
        return false;
    }
    const std::optional<Reader> reader = forced ? forced : DetectReader(path);
    if (!reader) {
        loaded.error = NotASwatchFile(path);
        return false;
    }
    loaded.reader = *reader;
    int line = 0;
    loaded.result = ReadFile(*reader, path, book, options, &line);
    if (loaded.result == 0) return true;
    loaded.error =
        path + ": " + ResultMessage(*reader, loaded.result, line) + " (result " + std::to_string(loaded.result) + ")";
    return false;
}

}  // namespace swatchbook
