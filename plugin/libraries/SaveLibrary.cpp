/*
 * Saves the front document's swatches as a swatch exchange file or as a host document file, and
 * lets the user pick any file to open as a library. Each save takes a default name from the
 * document, asks for a path through the file dialog suite, writes, shows an alert on a write
 * failure, and then tells the catalogue about the written file. The exchange save warns about
 * patterns and gradients after the path is chosen, and the user can still cancel there. Opening
 * adds the chosen path to the catalogue and opens it through a supplied callback or through the
 * catalogue.
 */
#include "libraries/SaveLibrary.h"

#include <filesystem>
#include <string>

#include "base/Error.h"
#include "base/HostSuites.h"
#include "editor/LumarchSwatchBook.h"
#include "formats/SwatchExchange.h"
#include "libraries/Catalogue.h"
#include "libraries/DataFilterStream.h"
#include "libraries/LibraryFormats.h"
#include "libraries/LibrarySuites.h"
#include "lmsdk/LMColor.h"
#include "lmsdk/LMErrors.h"
#include "lmsdk/LMFoldersSuite.h"
#include "swatches/suites/DocumentCalls.h"
#include "swatches/suites/SwatchListCalls.h"
#include "swatches/suites/UserCalls.h"

namespace lm {

namespace fs = std::filesystem;

namespace {

constexpr char kSaveTitle[] = "$$$/Palettor/Str/16841=Save Swatches as Library";
constexpr char kExchangeFilter[] = "$$$/Palettor/Str/SwatchExchangeFiles=Swatch Exchange Files (*.cse)";
constexpr char kDocumentFilter[] = "$$$/Palettor/Str/SwatchFilesLM=Swatch Files (*.lm)";
constexpr char kOpenTitle[] = "$$$/Palettor/Str/16801=Select a library to open:";
constexpr char kAnyFilter[] = "$$$/Palettor/Str/SwatchFiles=Swatch Files (*.*)";
constexpr char kExchangeAlert[] =
    "$$$/Palettor/CSEExpAlert/Message=Swatches containing gradients, patterns, or tints are not currently "
    "exchangeable, and will not be visible when opening this swatch file in other applications.";
constexpr char kCantWrite[] = "$$$/Palettor/Str/CantWriteFileError=Palettor could not write the file: ^0.";
constexpr uint32_t kLibraryWriteOptions = 0x8008000;

// Returns an empty folder when not called from the menu, when the folders suite is missing, or
// when FindFolder returns nonzero. PutFile and GetFile then pass null, so the dialog opens in its
// own default place.
std::string InitialFolder(bool fromMenu, int32_t folderType, bool create)
{
    if (!fromMenu || !sFolders) return {};
    char path[4096];
    return sFolders->FindFolder(folderType, create, path, sizeof path) == 0 ? std::string(path) : std::string();
}

// The front document and its name with the given extension.
LMErr DefaultName(LMDocumentHandle* document, const char* extension, std::string& name)
{
    // Returns kLMBadParameterErr when the document suite is missing, throws, or gives no front
    // document. A name that cannot be read leaves `text` empty.
    if (!Document.Available()) return kLMBadParameterErr;
    try {
        *document = Document.GetDocument();
    } catch (const Error&) {
        return kLMBadParameterErr;
    }
    if (!*document) return kLMBadParameterErr;
    std::string text;
    try {
        text = Document.GetDocumentName(*document);
    } catch (const Error&) {}
    // Example: "Untitled-1" becomes "Untitled-1.cse" and "Swatches.ai" becomes "Swatches.lm". An
    // empty name gives just the extension, such as ".cse".
    name = fs::path(text).replace_extension(extension).string();
    return kLMNoErr;
}

LMErr PutFile(const std::string& folder, const std::string& name, const char* filter, const char* pattern,
              std::string& path)
{
    // Without the dialog suite nothing can be asked. Any nonzero dialog result is passed back
    // unchanged and leaves `path` untouched.
    if (!sFileDialog) return kLMCantHappenErr;
    char chosen[4096];
    LMErr e = sFileDialog->PutFile(kSaveTitle, folder.empty() ? nullptr : folder.c_str(), name.c_str(), filter, pattern,
                                   chosen, sizeof chosen);
    if (e) return e;
    path = chosen;
    return kLMNoErr;
}

// Swatches an exchange file cannot carry.
int32_t CountUnexchangeable(LMDocumentHandle document)
{
    // A list or count that cannot be read counts as zero, so the save goes ahead without the
    // warning.
    int32_t count = 0, found = 0;
    LMSwatchListHandle list = nullptr;
    try {
        list = Document.GetSwatchList(document);
        count = SwatchList.CountSwatches(list);
    } catch (const Error&) {
        return 0;
    }
    for (int32_t i = 0; i < count; ++i) {
        // A swatch the host cannot read is not counted.
        try {
            const LMColor color = SwatchList.GetSwatchColor(SwatchList.GetNthSwatch(list, i));
            if (color.kind == kLMPatternColor || color.kind == kLMGradientColor) ++found;
        } catch (const Error&) {}
    }
    return found;
}

LMErr ReportCantWrite(const std::string& path)
{
    if (User.Available()) User.ErrorAlert(FormatMessage(kCantWrite, fs::path(path).filename().string()).c_str());
    return kLMCantHappenErr;
}

}  // namespace

LMErr SaveSwatchesAsExchange(Catalogue& catalogue, bool fromMenu)
{
    const std::string folder = InitialFolder(fromMenu, kLMFolderUserSwatchGroups, false);
    LMDocumentHandle document = nullptr;
    std::string name, path;
    if (LMErr e = DefaultName(&document, ".cse", name)) return e;
    if (LMErr e = PutFile(folder, name, kExchangeFilter, "*.cse", path)) return e;
    // Without the user suite, or when the alert gives no answer (value_or(true)), the save goes
    // ahead. Only an explicit cancel stops it, with kLMUserCanceledErr.
    if (CountUnexchangeable(document) > 0) {
        const bool ok = !User.Available() || User.TryOKCancelAlert(kExchangeAlert, true).value_or(true);
        if (!ok) return kLMUserCanceledErr;
    }
    // `written` is true only when the stream opened, the writer returned 1 and Commit succeeded.
    // The && chain skips the writer when the stream did not open. Error or bad_alloc thrown while
    // building the book or the stream counts as a failed write.
    bool written = false;
    try {
        LumarchSwatchBook book(document, Document.GetSwatchList(document));
        DataFilterStream stream(path, DataFilterStream::Direction::Write);
        written = stream.IsOpen() && WriteSwatchExchange(book, stream) == 1 && stream.Commit();
    } catch (const Error&) {
        written = false;
    } catch (const std::bad_alloc&) {
        written = false;
    }
    // Every failure shows the alert with the file name and returns kLMCantHappenErr; the catalogue
    // is told only after a successful write.
    if (!written) return ReportCantWrite(path);
    catalogue.FileWritten(path);
    return kLMNoErr;
}

LMErr SaveSwatchesAsDocument(Catalogue& catalogue, bool fromMenu)
{
    const std::string folder = InitialFolder(fromMenu, kLMFolderUserSwatches, true);
    LMDocumentHandle document = nullptr;
    std::string name, path;
    if (LMErr e = DefaultName(&document, ".lm", name)) return e;
    if (LMErr e = PutFile(folder, name, kDocumentFilter, "*.lm", path)) return e;
    // A missing library document suite and a nonzero WriteDocument result both lead to the same
    // alert.
    if (!sLibraryDocument ||
        sLibraryDocument->WriteDocument(document, path.c_str(), kLMAnyFormatWriter, kLibraryWriteOptions))
        return ReportCantWrite(path);
    catalogue.FileWritten(path);
    return kLMNoErr;
}

LMErr OpenOtherLibrary(Catalogue& catalogue, bool fromMenu, LMSwatchListHandle* list,
                       const std::function<LMErr(CLMLibrary&)>& open)
{
    // `list` is cleared first, so the caller sees null on every early return.
    if (list) *list = nullptr;
    const std::string folder = InitialFolder(fromMenu, kLMFolderDocuments, false);
    if (!sFileDialog) return kLMCantHappenErr;
    char chosen[4096];
    if (LMErr e = sFileDialog->GetFile(kOpenTitle, folder.empty() ? nullptr : folder.c_str(), kAnyFilter, "*", chosen,
                                       sizeof chosen))
        return e;
    // The chosen path becomes a catalogue entry; a null entry is treated as running out of memory.
    CLMLibrary* entry = catalogue.AddOutside(chosen);
    if (!entry) return kLMOutOfMemoryErr;
    // When set, the callback replaces catalogue.Open, so a panel can open and show the entry in
    // one step. Its error is returned and `list` stays null.
    if (LMErr e = open ? open(*entry) : catalogue.Open(*entry)) return e;
    // The list is looked up only after a successful open. A lookup that throws still returns
    // success, with `list` left null.
    if (list && Document.Available()) {
        try {
            *list = Document.GetSwatchList(entry->document);
        } catch (const Error&) {}
    }
    return kLMNoErr;
}

}  // namespace lm
