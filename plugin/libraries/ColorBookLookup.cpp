/*
 * Answers spot-colour lookups from a library file read as a colour book, or from its legacy XML
 * companion, keeping the parsed book on the library entry. The tried flags are set before any
 * read, so a file that is not a book or fails to read is never read again for that entry.
 */
#include "libraries/ColorBookLookup.h"

#include <filesystem>

#include "formats/ColorBook.h"
#include "formats/ReferenceBook.h"
#include "formats/SwatchbookXML.h"
#include "libraries/CLMLibrary.h"
#include "libraries/DataFilterStream.h"
#include "libraries/LibraryFormats.h"
#include "swatches/suites/UserCalls.h"

namespace lm {

namespace {

constexpr char kLegacyReadError[] = "An error occurred when reading the legacy color book '%s'.";

bool IsColorBook(const std::string& path)
{
    DataFilterStream stream(path, DataFilterStream::Direction::Read);
    return IsColorBookFile(stream);
}

// False when there is no book, the book id differs (unless any book is asked for), the name cannot
// be described, or the colour is not spot; only kind, spot and four values are copied.
bool Answer(const ReferenceBook* book, const std::string& name, int32_t bookId, LMColorBookColor* out)
{
    if (!book) return false;
    if (bookId != kLMAnyColorBook && book->GetBookID() != bookId) return false;
    ColorDescription d;
    if (!book->DescribeColor(book->FindColor(SwatchbookString::FromUtf8(name)), &d) || !d.spot) return false;
    if (out) {
        out->kind = d.kind;
        out->spot = d.spot;
        for (size_t i = 0; i < 4; ++i) out->values[i] = d.values[i];
    }
    return true;
}

}  // namespace

bool FindInColorBook(CLMLibrary& entry, const std::string& name, int32_t bookId, LMColorBookColor* out)
{
    if (!entry.colorBookTried) {
        entry.colorBookTried = true;
        // Folders and files that fail the colour-book test leave colorBook null, so every later
        // lookup on them answers false.
        if (!entry.isFolder() && IsColorBook(entry.path())) {
            entry.colorBook = std::make_unique<ReferenceBook>();
            DataFilterStream stream(entry.path(), DataFilterStream::Direction::Read);
            // A book cut short still answers for the colours read before the damage.
            ReadColorBook(*entry.colorBook, stream, 0);
        }
    }
    return Answer(entry.colorBook.get(), name, bookId, out);
}

bool FindInLegacyColorBook(CLMLibrary& entry, const std::string& name, LMColorBookColor* out)
{
    if (!entry.legacyBookTried) {
        entry.legacyBookTried = true;
        // For "Pastels.acb" the companion is "Pastels.acbl"; it is read only when the main file is
        // itself a colour book.
        const std::string companion = entry.path() + "l";
        std::error_code ec;
        if (!entry.isFolder() && IsColorBook(entry.path()) && std::filesystem::is_regular_file(companion, ec)) {
            entry.legacyBook = std::make_unique<ReferenceBook>();
            DataFilterStream stream(companion, DataFilterStream::Direction::Read);
            // Later lookups use what was read before the damage; this one reports it.
            if (ReadSwatchbookXML(*entry.legacyBook, stream, 0) != 0) {
                // The alert shows once, since the tried flag is already set.
                if (User.Available()) User.ErrorAlert(FormatMessage(kLegacyReadError, entry.path()).c_str());
                return false;
            }
        }
    }
    return Answer(entry.legacyBook.get(), name, kLMAnyColorBook, out);
}

}  // namespace lm
