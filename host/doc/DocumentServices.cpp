// The document suite, undo, alerts, unique names and colour conversion, and
// the registration of every document service.
#include "doc/DocumentServices.h"
#include "doc/DragDrop.h"
#include "doc/Isolation.h"
#include "doc/PatternEditMode.h"
#include "doc/PluginGroups.h"
#include "doc/Rules.h"
#include "doc/Services.h"
#include "kernel/HandOut.h"

#include "lmsdk/LMCallers.h"
#include "lmsdk/LMColorConversionSuite.h"
#include "lmsdk/LMDocumentSuite.h"
#include "lmsdk/LMUndoSuite.h"
#include "lmsdk/LMUniqueNameSuite.h"
#include "lmsdk/LMUserSuite.h"

#include <algorithm>
#include <cstring>

namespace lumarch::doc {
namespace {

// A document's handle is its serial with an id part of 0.
LMDocumentHandle documentHandle(const Document& d) { return handleOf<LMDocumentHandle>(d.serial, 0); }

Document* documentOf(LMDocumentHandle h)
{
    uint64_t raw = rawOf(h);
    // A handle with a nonzero id part names some other object, not a document, and gives null.
    return idOf(raw) == 0 ? docOf(raw) : nullptr;
}

// ---- documents ----

LMErr getDocument(LMDocumentHandle* document)
{
    LM_HOST_OPERATION("Document.GetDocument");
    // With no front document the handle is set to null and kLMNoDocumentErr returned.
    if (!document) return kLMBadParameterErr;
    auto* d = workspace().model.front();
    *document = d ? documentHandle(*d) : nullptr;
    return d ? kLMNoErr : kLMNoDocumentErr;
}

LMErr countDocuments(int32_t* count)
{
    LM_HOST_OPERATION("Document.CountDocuments");
    return lumarch::host::handOut(count, [&] { return int32_t(workspace().model.docs().size()); });
}

LMErr getNthDocument(int32_t n, LMDocumentHandle* document)
{
    LM_HOST_OPERATION("Document.GetNthDocument");
    auto& docs = workspace().model.docs();
    if (!document || n < 0 || size_t(n) >= docs.size()) return kLMBadParameterErr;
    // 0 is the front document.
    *document = documentHandle(*docs[docs.size() - 1 - size_t(n)]);
    return kLMNoErr;
}

LMErr getDocumentColorModel(int32_t* colorModel)
{
    LM_HOST_OPERATION("Document.GetDocumentColorModel");
    return readFront(colorModel, [](auto& d) { return d.s.colorModel(); });
}

LMErr getDocumentName(LMDocumentHandle document, char* name, size_t size)
{
    LM_HOST_OPERATION("Document.GetDocumentName");
    auto* d = documentOf(document);
    if (!d) return kLMBadParameterErr;
    // copyOut decides the result when the buffer is null or too small.
    return copyOut(d->name, name, size);
}

LMErr getDocumentFile(LMDocumentHandle document, char* path, size_t size)
{
    LM_HOST_OPERATION("Document.GetDocumentFile");
    auto* d = documentOf(document);
    if (!d) return kLMBadParameterErr;
    return copyOut(d->file, path, size);
}

LMErr getDocumentDictionary(LMDocumentHandle document, LMDictionaryRef* dict)
{
    LM_HOST_OPERATION("Document.GetDictionary");
    auto* d = documentOf(document);
    if (!d || !dict) return kLMBadParameterErr;
    *dict = reinterpret_cast<LMDictionaryRef>(document);
    return kLMNoErr;
}

LMErr getDocumentSwatchList(LMDocumentHandle document, LMSwatchListHandle* list)
{
    LM_HOST_OPERATION("Document.GetSwatchList");
    // A null handle means the front document. The error then depends on whether a handle was
    // passed: kLMBadParameterErr if one was, kLMNoDocumentErr if not.
    auto* d = document ? documentOf(document) : workspace().model.front();
    if (!d || !list) return document ? kLMBadParameterErr : kLMNoDocumentErr;
    *list = reinterpret_cast<LMSwatchListHandle>(documentHandle(*d));
    return kLMNoErr;
}

LMErr getSpotColorMode(int32_t* mode)
{
    LM_HOST_OPERATION("Document.GetSpotColorMode");
    return lumarch::host::handOut(mode, [&] { return workspace().model.spotColorMode(); });
}

LMErr setSpotColorMode(int32_t mode)
{
    LM_HOST_OPERATION("Document.SetSpotColorMode");
    // Application-wide: it needs no document and is not part of any undo step.
    if (checkSpotMode(mode)) return kLMBadParameterErr;
    workspace().model.setSpotColorMode(mode);
    return kLMNoErr;
}

LMErr redrawDocument()
{
    LM_HOST_OPERATION("Document.RedrawDocument");
    // Nothing is redrawn here; the call only reports whether there is a front document.
    return workspace().model.front() ? kLMNoErr : kLMNoDocumentErr;
}

// ---- undo ----

LMErr setUndoRedoText(const char* undoText, const char* redoText)
{
    LM_HOST_OPERATION("Undo.SetUndoRedoText");
    if (!undoText || !redoText) return kLMBadParameterErr;
    workspace().model.setUndoTexts(undoText, redoText);
    return kLMNoErr;
}

LMErr undoChanges()
{
    LM_HOST_OPERATION("Undo.UndoChanges");
    // The same roll-back the message wrapper below applies to a message that answers a failure.
    workspace().model.rollback();
    return kLMNoErr;
}

LMErr setSilent(LMBool silent)
{
    LM_HOST_OPERATION("Undo.SetSilent");
    workspace().model.setSilent(silent != 0);
    return kLMNoErr;
}

LMErr countTransactions(int32_t* past, int32_t* future)
{
    LM_HOST_OPERATION("Undo.CountTransactions");
    auto* d = workspace().model.front();
    if (!d) return kLMNoDocumentErr;
    // Either output may be null; only the ones given are written.
    if (past) *past = int32_t(d->s.journal().past().size());
    if (future) *future = int32_t(d->s.journal().future().size());
    return kLMNoErr;
}

// ---- alerts ----

LMErr errorAlert(const char* text)
{
    LM_HOST_OPERATION("User.ErrorAlert");
    if (!text) return kLMBadParameterErr;
    // The arguments are the kind, text, button count, default button index and preference key;
    // show returns the index of the chosen button.
    workspace().model.alerts.show("error", text, 1, 0, nullptr, nullptr);
    return kLMNoErr;
}

LMErr warningAlert(const char* text)
{
    LM_HOST_OPERATION("User.WarningAlert");
    if (!text) return kLMBadParameterErr;
    workspace().model.alerts.show("warning", text, 1, 0, nullptr, nullptr);
    return kLMNoErr;
}

LMErr warningAlertWithDontShow(const char* text, const char* prefKey)
{
    LM_HOST_OPERATION("User.WarningAlertWithDontShow");
    if (!text || !prefKey) return kLMBadParameterErr;
    workspace().model.alerts.show("warning", text, 1, 0, prefKey, nullptr);
    return kLMNoErr;
}

LMErr okCancelAlert(const char* text, LMBool okIsDefault, LMBool* ok)
{
    LM_HOST_OPERATION("User.OKCancelAlert");
    if (!text || !ok) return kLMBadParameterErr;
    *ok = workspace().model.alerts.show("okcancel", text, 2, okIsDefault ? 0 : 1, nullptr, nullptr) == 0;
    return kLMNoErr;
}

LMErr okCancelAlertWithDontShow(const char* text, const char* prefKey, LMBool* ok)
{
    LM_HOST_OPERATION("User.OKCancelAlertWithDontShow");
    if (!text || !prefKey || !ok) return kLMBadParameterErr;
    *ok = workspace().model.alerts.show("okcancel", text, 2, 0, prefKey, nullptr) == 0;
    return kLMNoErr;
}

LMErr yesNoAlert(const char* text, LMBool* yes)
{
    LM_HOST_OPERATION("User.YesNoAlert");
    if (!text || !yes) return kLMBadParameterErr;
    *yes = workspace().model.alerts.show("yesno", text, 2, 0, nullptr, nullptr) == 0;
    return kLMNoErr;
}

LMErr questionAlert(const char* text, int32_t buttonCount, const char* const* buttons, int32_t defaultButton,
                    int32_t* chosen)
{
    LM_HOST_OPERATION("User.QuestionAlert");
    // defaultButton must index one of the buttons, and every button label must be non-null.
    if (!text || !chosen || buttonCount < 1 || !buttons || defaultButton < 0 || defaultButton >= buttonCount)
        return kLMBadParameterErr;
    for (int32_t i = 0; i < buttonCount; ++i)
        if (!buttons[i]) return kLMBadParameterErr;
    *chosen = workspace().model.alerts.show("question", text, buttonCount, defaultButton, nullptr, nullptr,
                                            std::vector<std::string>(buttons, buttons + buttonCount));
    return kLMNoErr;
}

LMErr beep()
{
    LM_HOST_OPERATION("User.Beep");
    workspace().model.alerts.beep();
    return kLMNoErr;
}

// ---- unique names ----

LMErr makeUniqueName(const char* base, int32_t maxLength, LMBool generated, int32_t* number, LMNameExistsProc exists,
                     void* data, char* name, size_t size)
{
    LM_HOST_OPERATION("UniqueName.MakeUniqueName");
    if (!base || !exists || !name || maxLength < 0) return kLMBadParameterErr;
    std::string stem = base;
    if (generated) {
        // Drop the number a generated name ends with; the search goes on from it.
        auto space = stem.find_last_of(' ');
        // For example, "Swatch 12" becomes "Swatch". "Swatch" and "Swatch " are left alone, since
        // nothing follows the space.
        if (space != std::string::npos && space + 1 < stem.size() &&
            stem.find_first_not_of("0123456789", space + 1) == std::string::npos)
            stem.resize(space);
    }
    // Without `number` the search starts from 1.
    int32_t first = number ? *number : 1;
    int32_t used = 0;
    std::string result = firstFreeName(
        stem, [&](const std::string& n) { return exists(n.c_str(), data) != 0; }, maxLength, first, &used);
    // An empty result means no free name was found within the length limit or the try bound.
    if (result.empty()) return kLMNameTakenErr;
    if (LMErr e = copyOut(result, name, size)) return e;
    // `number` is written only once the name has been copied out.
    if (number) *number = used;
    return kLMNoErr;
}

// ---- colour conversion ----

LMErr convert(int32_t fromSpace, const double* from, int32_t toSpace, double* to)
{
    LM_HOST_OPERATION("ColorConversion.Convert");
    return convertColor(fromSpace, from, toSpace, to);
}

// Suite tables registered by registerDocumentSuite below; each entry is one of the functions
// above.
const LMDocumentSuite kDocument = {
    .GetDocument = getDocument,
    .CountDocuments = countDocuments,
    .GetNthDocument = getNthDocument,
    .GetDocumentColorModel = getDocumentColorModel,
    .GetDocumentName = getDocumentName,
    .GetDocumentFile = getDocumentFile,
    .GetDictionary = getDocumentDictionary,
    .GetSwatchList = getDocumentSwatchList,
    .GetSpotColorMode = getSpotColorMode,
    .SetSpotColorMode = setSpotColorMode,
    .RedrawDocument = redrawDocument,
};
const LMUndoSuite kUndo = {
    .SetUndoRedoText = setUndoRedoText,
    .UndoChanges = undoChanges,
    .SetSilent = setSilent,
    .CountTransactions = countTransactions,
};
const LMUserSuite kUser = {
    .ErrorAlert = errorAlert,
    .WarningAlert = warningAlert,
    .WarningAlertWithDontShow = warningAlertWithDontShow,
    .OKCancelAlert = okCancelAlert,
    .OKCancelAlertWithDontShow = okCancelAlertWithDontShow,
    .YesNoAlert = yesNoAlert,
    .QuestionAlert = questionAlert,
    .Beep = beep,
};
const LMUniqueNameSuite kUniqueName = {.MakeUniqueName = makeUniqueName};
const LMColorConversionSuite kConversion = {.Convert = convert};

// Names are stored as UTF-16: a character outside the basic plane takes two units.
size_t units(unsigned char lead) { return lead >= 0xF0 ? 2 : 1; }

// UTF-16 units of UTF-8 text.
size_t unitLength(const std::string& s)
{
    size_t count = 0;
    for (char c : s)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) count += units(static_cast<unsigned char>(c));
    return count;
}

// The longest start of the text of at most n UTF-16 units; never ends inside a character.
std::string firstUnits(const std::string& s, size_t n)
{
    size_t count = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        const auto c = static_cast<unsigned char>(s[i]);
        if ((c & 0xC0) == 0x80) continue;
        // For example, with n = 2 and "ab" followed by a four-byte character, it stops before that
        // character and returns "ab".
        if (count + units(c) > n) return s.substr(0, i);
        count += units(c);
    }
    return s;
}

}  // namespace

// Tries base + " n" for n from max(first, 1) upward and returns the first candidate that `exists`
// rejects, writing its n to `number`. With maxChars > 0 the stem is cut so the whole name fits in
// maxChars UTF-16 units.
std::string firstFreeName(const std::string& base, const std::function<bool(const std::string&)>& exists,
                          int32_t maxChars, int32_t first, int32_t* number)
{
    // A bound on the search, so that an "exists" test that never says no cannot hang the host.
    constexpr int32_t kMaxTries = 100000;
    int32_t n = std::max(first, 1);
    for (int32_t tries = 0; tries < kMaxTries && n < INT32_MAX; ++tries, ++n) {
        std::string suffix = " " + std::to_string(n);
        std::string stem = base;
        if (maxChars > 0) {
            // The suffix alone fills the limit, so no stem can fit.
            if (suffix.size() >= size_t(maxChars)) return {};
            // The suffix is ASCII, so its byte count equals its UTF-16 units. For example, "Red"
            // with maxChars 5 and n = 12 gives suffix " 12", needs 6 units, and becomes "Re 12".
            if (unitLength(stem) + suffix.size() > size_t(maxChars))
                stem = firstUnits(stem, size_t(maxChars) - suffix.size());
        }
        std::string candidate = stem + suffix;
        if (!exists(candidate)) {
            if (number) *number = n;
            return candidate;
        }
    }
    // The try bound or INT32_MAX was reached without finding a free name.
    return {};
}

void registerDocumentSuite(host::Host& host)
{
    auto& r = host.suites();
    r.add(kLMDocumentSuite, kLMDocumentSuiteVersion, &kDocument);
    r.add(kLMUndoSuite, kLMUndoSuiteVersion, &kUndo);
    r.add(kLMUserSuite, kLMUserSuiteVersion, &kUser);
    r.add(kLMUniqueNameSuite, kLMUniqueNameSuiteVersion, &kUniqueName);
    r.add(kLMColorConversionSuite, kLMColorConversionSuiteVersion, &kConversion);
}

}  // namespace lumarch::doc

namespace lumarch::host {

namespace {

// Most messages answer with a result code; a purge and a plug-in group's notice of an edit
// answer with a reply of their own ("pFls", "RFSE", "AFTR"), which is no failure.
bool answersFailure(const char* caller, const char* selector, LMErr answer)
{
    // For the purge caller, every answer counts as a success.
    if (answer == kLMNoErr || std::strcmp(caller, kLMCacheCaller) == 0) return false;
    // Only the plug-in group caller's edit notice is exempt; any other nonzero answer is a
    // failure.
    return std::strcmp(caller, kLMPluginGroupCaller) != 0 || std::strcmp(selector, kLMNotifyEditsSelector) != 0;
}

}  // namespace

void registerDocumentServices(Host& host)
{
    host.attach<doc::Workspace>();
    doc::registerSwatchListSuite(host);
    doc::registerSwatchListLogSuite(host);
    doc::registerSwatchGroupSuite(host);
    doc::registerCustomColorSuite(host);
    doc::registerGradientSuite(host);
    doc::registerPatternSuite(host);
    doc::registerArtSuite(host);
    doc::registerStyleSuites(host);
    doc::registerDictionarySuite(host);
    doc::registerDocumentSuite(host);
    doc::registerSelectionServices(host);
    doc::registerColorServices(host);
    doc::registerPluginGroupSuite(host);
    doc::registerIsolationSuite(host);
    doc::registerDragDropSuite(host);
    // Every plug-in message is one undo transaction; nested messages join it. A message
    // that answers a failure is taken back whole, as one that throws: a plug-in whose own
    // roll-back was refused has no other way to leave the document as it found it.
    auto before = host.beforeMessage;
    // The earlier hooks are captured and chained, so whatever was installed before keeps running.
    auto after = host.afterMessage;
    host.beforeMessage = [before](PluginModule& p, const char* caller, const char* selector) {
        if (before) before(p, caller, selector);
        // The earlier hook runs first, then the transaction opens.
        doc::workspace().model.beginTransaction();
    };
    host.afterMessage = [after](PluginModule& p, const char* caller, const char* selector, LMErr result) {
        // The roll-back happens while the transaction is still open, before it is ended.
        if (answersFailure(caller, selector, result)) doc::workspace().model.rollback();
        doc::workspace().model.endTransaction();
        if (after) after(p, caller, selector, result);
    };
}

}  // namespace lumarch::host
