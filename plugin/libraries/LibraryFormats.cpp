/*
 * Registers the colour-book and swatch-exchange reader formats with the host and answers the
 * host's check and go messages for them. Check decides by extension first, and reads the file
 * through DataFilterStream only when the path has no extension. Read hands off to ReadLibraryFile,
 * which probes the file, asks about unsupported swatch types and reads it into the current
 * document. FormatMessage and ReportOpenFailure build the localized alerts. ReportOpenFailure
 * stays silent for the codes whose alert ReadLibraryFile already showed.
 */
#include "libraries/LibraryFormats.h"

#include <cctype>
#include <filesystem>

#include "base/Error.h"
#include "base/HostSuites.h"
#include "base/Localize.h"
#include "editor/LumarchSwatchBook.h"
#include "formats/ColorBook.h"
#include "formats/SwatchExchange.h"
#include "libraries/DataFilterStream.h"
#include "lmsdk/LMCallers.h"
#include "lmsdk/LMErrors.h"
#include "swatches/suites/DocumentCalls.h"
#include "swatches/suites/UserCalls.h"

namespace lm {

namespace {

constexpr char kColorBookName[] = "Corvane Color Book Reader";
constexpr char kExchangeName[] = "Corvane Swatch Exchange Reader";
constexpr char kColorBookTitle[] = "$$$/Palettor/Str/VCBReaderTitle=Corvane Color Book";
constexpr char kExchangeTitle[] = "$$$/Palettor/Str/CSEReaderTitle=Corvane Swatch Exchange";
// What the host needs to offer the formats when it opens libraries.
constexpr uint32_t kFormatOptions = kLMFileFormatOpenAsLibrary;

constexpr char kUnsupportedTypes[] =
    "The file ^Q%s^Q contains unsupported swatch types.  Some swatches will not be imported.";
constexpr char kExchangeReadError[] = "An error occurred when reading the swatch exchange file '%s'.";
constexpr char kColorBookReadError[] = "An error occurred when reading the color book '%s'.";
constexpr char kLibraryReadError[] =
    "$$$/Palettor/Str/LibraryReadError=An error occurred when reading the swatch library '%s'.";

// The search resumes after the inserted text, so a replacement is never scanned again: "^Q%s^Q"
// becomes a quoted %s in two steps.
void Replace(std::string& text, const std::string& what, const std::string& with)
{
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
}

}  // namespace

std::string FormatMessage(std::string text, const std::string& argument)
{
    // Localized before substitution, so the placeholders are looked for in the translated text.
    text = Localize(text);
    Replace(text, "^Q", "\"");
    Replace(text, "%s", argument);
    Replace(text, "^0", argument);
    return text;
}

bool HasExtension(const std::string& path, std::string_view extension)
{
    const std::string own = std::filesystem::path(path).extension().string();
    // Compares case-insensitively after the dot: "Book.VCB" matches "vcb", while "Book.vcbx" or a
    // path with no extension does not.
    if (own.size() != extension.size() + 1 || own[0] != '.') return false;
    for (size_t i = 0; i < extension.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(own[i + 1])) !=
            std::tolower(static_cast<unsigned char>(extension[i])))
            return false;
    return true;
}

void ReportOpenFailure(const std::string& path, LMErr code)
{
    // The reader's own alert named the file already ("CANT"); a stop is the user's.
    if (code == kLMNoErr || code == kLMUserCanceledErr || code == kLMCantHappenErr || !User.Available()) return;
    // The message follows the path's extension, with the generic library message for any other.
    const char* text = HasExtension(path, "vcb")   ? kColorBookReadError
                       : HasExtension(path, "cse") ? kExchangeReadError
                                                   : kLibraryReadError;
    User.ErrorAlert(FormatMessage(text, path).c_str());
}

LMErr LibraryFormats::Register(LMPluginRef plugin)
{
    if (!sFileFormat) return kLMCantHappenErr;
    if (LMErr e =
            sFileFormat->AddFileFormat(plugin, kColorBookName, kColorBookTitle, kFormatOptions, "vcb", &colorBook_))
        return e;
    // If the colour-book format fails to register, the exchange format is not tried.
    return sFileFormat->AddFileFormat(plugin, kExchangeName, kExchangeTitle, kFormatOptions, "cse", &exchange_);
}

LibraryFormats::Kind LibraryFormats::KindOf(LMFileFormatHandle format) const
{
    // A null format never matches, even while the handles are still null before Register.
    if (format && format == colorBook_) return Kind::ColorBook;
    if (format && format == exchange_) return Kind::Exchange;
    return Kind::None;
}

LMErr LibraryFormats::Message(const char* selector, LMMessage* message)
{
    if (!selector || !message) return kLMBadParameterErr;
    const Kind kind = KindOf(message->target.fileFormat);
    // Messages aimed at other formats are ignored with no error.
    if (kind == Kind::None) return kLMNoErr;
    const std::string path = message->filePath ? message->filePath : "";
    const std::string s = selector;
    if (s == kLMCheckSelector) return Check(kind, path);
    if (s == kLMGoSelector) return Read(kind, path);
    return kLMNoErr;
}

LMErr LibraryFormats::Check(Kind kind, const std::string& path) const
{
    // A matching extension is accepted without reading, and any other non-empty extension is
    // refused; only a path with no extension has its contents checked.
    if (HasExtension(path, kind == Kind::Exchange ? "cse" : "vcb")) return kLMNoErr;
    if (!std::filesystem::path(path).extension().empty()) return kNotThisFormat;
    DataFilterStream stream(path, DataFilterStream::Direction::Read);
    uint32_t unsupported = 0;
    const bool ok = kind == Kind::Exchange ? IsSwatchExchangeFile(stream, &unsupported) : IsColorBookFile(stream);
    return ok ? kLMNoErr : kNotThisFormat;
}

LMErr LibraryFormats::Read(Kind kind, const std::string& path) const
{
    return ReadLibraryFile(path, kind == Kind::Exchange);
}

LMErr ReadLibraryFile(const std::string& path, bool exchange)
{
    const std::string name = std::filesystem::path(path).filename().string();
    try {
        {
            // The probe lives in its own scope, so its stream is released before the reading
            // stream opens on the same path.
            DataFilterStream probe(path, DataFilterStream::Direction::Read);
            if (exchange) {
                uint32_t unsupported = 0;
                // A file that is not of the format returns no error and reads nothing.
                if (!IsSwatchExchangeFile(probe, &unsupported)) return kLMNoErr;
                if (unsupported != 0) {
                    const bool ok =
                        !User.Available() ||
                        User.TryOKCancelAlert(FormatMessage(kUnsupportedTypes, name).c_str(), true).value_or(true);
                    if (!ok) return kLMUserCanceledErr;
                }
            } else if (!IsColorBookFile(probe)) {
                return kLMNoErr;
            }
        }
        LumarchSwatchBook book(Document.GetDocument());
        DataFilterStream stream(path, DataFilterStream::Direction::Read);
        const int32_t result = exchange ? ReadSwatchExchange(book, stream, 0) : ReadColorBook(book, stream, 0);
        // What was read before a failure stays in the document.
        book.CommitPending();
        // A nonzero reader result becomes kLMCantHappenErr, caught below so the read-error alert
        // is shown here; ReportOpenFailure then stays silent for that code.
        if (result != 0) throw Error(kLMCantHappenErr);
        return kLMNoErr;
    } catch (const Error& e) {
        // Only a user cancel returns without an alert; any other Error, and a failed allocation,
        // fall through to the alert.
        if (e.code() == kLMUserCanceledErr) return e.code();
    } catch (const std::bad_alloc&) {}
    if (User.Available())
        User.ErrorAlert(FormatMessage(exchange ? kExchangeReadError : kColorBookReadError, path).c_str());
    return kLMCantHappenErr;
}

}  // namespace lm
