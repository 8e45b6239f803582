// Documents opened as swatch libraries: read by the host itself or by the
// plug-in file format that accepts the file, kept behind the front document.
#include "kernel/OperationFaults.h"
#include "services/HostServices.h"

#include "doc/LmFile.h"
#include "doc/Workspace.h"
#include "lmsdk/LMCallers.h"
#include "lmsdk/LMErrors.h"
#include "lmsdk/LMLibraryDocumentSuite.h"

#include <algorithm>
#include <cctype>

namespace lumarch::host {

namespace fs = std::filesystem;

namespace {

constexpr LMErr kFormatNotFound = lmFourCC("FMT?");

// Library document handles carry the document's serial with a zero id part.
LMDocumentHandle handleOf(const doc::Document& d) { return doc::handleOf<LMDocumentHandle>(d.serial, 0); }

doc::Document* documentOf(LMDocumentHandle h)
{
    uint64_t raw = doc::rawOf(h);
    // Only a handle with a zero id part is turned into a document; any other handle gives null.
    return doc::idOf(raw) == 0 ? doc::docOf(raw) : nullptr;
}

// Opens `path` as a library kept behind the front document. A ".lm" file in any letter case is
// read by the host; any other file goes to the first registered format whose "LM Check" answers no
// error, and that format fills a fresh document during "LM Go" with kLMFileFormatOpenAsLibrary.
LMErr openLibraryDocument(const char* path, LMDocumentHandle* document)
{
    LM_HOST_OPERATION("LibraryDocument.OpenLibraryDocument");
    if (!document || !path || !*path) return kLMBadParameterErr;
    *document = nullptr;
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) return kLMNotFoundErr;
    auto& m = doc::workspace().model;
    const fs::path file(path);
    std::string extension = file.extension().string();
    // Lowercasing lets ".LM" or ".Lm" count as the host's own format.
    for (char& c : extension) c = char(std::tolower(static_cast<unsigned char>(c)));
    if (extension == ".lm") {
        std::string error;
        auto opened = doc::readDocument(file, error);
        if (!opened) return kLMFileErr;
        opened->file = path;
        auto& d = m.open(std::move(opened));
        m.sendToBack(&d);
        *document = handleOf(d);
        return kLMNoErr;
    }
    auto& formats = Services::instance().formats;
    FileFormats::Format* chosen = nullptr;
    for (auto& f : formats.formats())
        if (formats.call(f, kLMCheckSelector, path, 0) == kLMNoErr) {
            chosen = &f;
            break;
        }
    // No registered format accepted the file.
    if (!chosen) return kFormatNotFound;
    // A library holds the file's swatches only.
    auto& d = m.newDocument(file.filename().string(), 1);
    // Iterates a copy of the seeded ids so removing swatches can't disturb the loop over the
    // group's own list.
    const std::vector<doc::Id> seeded = d.s.groups().front().swatches;
    for (doc::Id swatch : seeded) d.s.removeSwatch(swatch);
    d.file = path;
    // The serial is kept instead of the reference because the plug-in's "LM Go" may close the
    // document; it is looked up again afterwards.
    const uint32_t serial = d.serial;
    LMErr result = formats.call(*chosen, kLMGoSelector, path, kLMFileFormatOpenAsLibrary);
    doc::Document* read = m.bySerial(serial);
    // The document is gone: the plug-in's error is passed on, or kLMCantHappenErr when it reported
    // success.
    if (!read) return result ? result : kLMCantHappenErr;
    // A failed read closes the half-filled document so no empty library is left behind.
    if (result) {
        m.close(read);
        return result;
    }
    m.sendToBack(read);
    *document = handleOf(*read);
    return kLMNoErr;
}

LMErr closeLibraryDocument(LMDocumentHandle document)
{
    LM_HOST_OPERATION("LibraryDocument.CloseLibraryDocument");
    auto* d = documentOf(document);
    if (!d) return kLMBadParameterErr;
    doc::workspace().model.close(d);
    return kLMNoErr;
}

// Only the any-format writer is accepted and the options are ignored; saveDocument's empty answer
// means the file was written.
LMErr writeDocument(LMDocumentHandle document, const char* path, const char* writer, uint32_t)
{
    LM_HOST_OPERATION("LibraryDocument.WriteDocument");
    auto* d = documentOf(document);
    if (!d || !path || !*path || !writer || std::string(writer) != kLMAnyFormatWriter) return kLMBadParameterErr;
    return doc::saveDocument(*d, path).empty() ? kLMNoErr : kLMFileErr;
}

const LMLibraryDocumentSuite kLibraryDocuments = {.OpenLibraryDocument = openLibraryDocument,
                                                  .CloseLibraryDocument = closeLibraryDocument,
                                                  .WriteDocument = writeDocument};

}  // namespace

void registerLibraryDocumentService(Host& host)
{
    host.suites().add(kLMLibraryDocumentSuite, kLMLibraryDocumentSuiteVersion, &kLibraryDocuments);
}

}  // namespace lumarch::host
