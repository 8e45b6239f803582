#include "BookReaders.h"

#include <fstream>

#include "TextPalette.h"
#include "formats/ColorBook.h"
#include "formats/FileStream.h"
#include "formats/SwatchExchange.h"
#include "formats/SwatchbookXML.h"

namespace swatchbook {

const char* ReaderName(Reader reader) {
    switch (reader) {
        case Reader::Exchange: return "exchange";
        case Reader::ColorBook: return "colorbook";
        case Reader::TextPalette: return "gpl";
        case Reader::Xml:
        default: return "xml";
    }
}

bool ParseReader(const std::string& text, Reader& reader) {
    if (text == "exchange") reader = Reader::Exchange;
    else if (text == "colorbook") reader = Reader::ColorBook;
    else if (text == "xml") reader = Reader::Xml;
    else return false;
    return true;
}

Reader DetectReader(const std::string& path, bool allowPalette) {
    std::ifstream in(path, std::ios::binary);
    std::string head(64, '\0');
    in.read(head.data(), std::streamsize(head.size()));
    head.resize(size_t(in.gcount()));
    if (head.starts_with("CSEF")) return Reader::Exchange;
    if (head.starts_with("8BCB")) return Reader::ColorBook;
    if (allowPalette && LooksLikeTextPalette(head)) return Reader::TextPalette;
    return Reader::Xml;
}

int ReadFile(Reader reader, const std::string& path, lm::CorvaneSwatchbook& book, int options) {
    lm::FileStream stream(path, lm::FileStream::Mode::Read);
    switch (reader) {
        case Reader::Exchange: return lm::ReadSwatchExchange(book, stream, options);
        case Reader::ColorBook: return lm::ReadColorBook(book, stream, options);
        case Reader::TextPalette: return ReadTextPalette(book, stream);
        case Reader::Xml:
        default: return lm::ReadSwatchbookXML(book, stream, options);
    }
}

}  // namespace swatchbook
