// Script messages: "Open Swatches Panel", "Drag Drop Automation", "Library Catalogue", "Save Swatch Library", "Add
// Library Swatches", "Library Persistent" and "Swatches Panel State".
#include "base/HostSuites.h"
#include "base/Localize.h"
#include "editor/LibraryAdds.h"
#include "libraries/SaveLibrary.h"
#include "libraries/panels/SwatchesLibraryDialog.h"
#include "lmsdk/LMErrors.h"
#include "panel/SwatchDragDropAutomation.h"
#include "panel/SwatchesMainPanel.h"
#include "shell/DialogMessages.h"
#include "shell/PalettorPlugin.h"
#include "themes/panel/TintaraColorThemePanel.h"

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// Shows the Swatches panel when it exists and is hidden; answers nothing.
constexpr char kOpenSwatchesPanel[] = "Open Swatches Panel";
// Replays a drag and drop on the Swatches panel from a JSON record.
constexpr char kDragDropAutomation[] = "Drag Drop Automation";
// Answers the library catalogue as JSON, for scripts and tests.
constexpr char kLibraryCatalogue[] = "Library Catalogue";
// Runs Save Swatches as a library, as from a menu: {"format": "cse"|"lm"}; answers {"result": code}.
constexpr char kSaveSwatchLibrary[] = "Save Swatch Library";
// Add to Swatches from an open library: {"path": P, "swatches": [names]}; answers {"result": code}.
constexpr char kAddLibrarySwatches[] = "Add Library Swatches";
// The Persistent command of a library: {"path": P, "on": bool}; answers {"result": code}.
constexpr char kLibraryPersistent[] = "Library Persistent";
// A swatch panel's rows, controls and flyout: {"panel": ID, "side": "fill"|"stroke"}.
constexpr char kSwatchesPanelState[] = "Swatches Panel State";

// Answers {"result":N}, where N is the numeric error code, for example {"result":0} on success.
// Nothing is written when the message has no result slot or the unicode string suite is not held.
void WriteResult(LMMessage* message, LMErr result)
{
    if (!message->data.scriptResult || !lm::sUnicodeString) return;
    std::string answer = "{\"result\":" + std::to_string(result) + "}";
    lm::sUnicodeString->Set(message->data.scriptResult, answer.c_str(), answer.size());
}
// The Color Themes panel's state, and its controls used by automation.
constexpr char kColorThemesState[] = "Color Themes State";
constexpr char kColorThemesAction[] = "Color Themes Action";
// Kept as the drop type when the record has no usable "documentDropType".
constexpr char kDefaultDropType[] = "Corvane Lumarch Swatch 21.0";
// Localised before use and written as the only key of the drag-drop answer.
constexpr char kErrorCodeKey[] = "$$$/ScriptMessage/gErrorCode=Error";

// The keyed record arrives as the host's serialised form: a JSON object.
panel::DragDropAutomationRecord ReadAutomationParameters(const char* text)
{
    // Members the record lacks keep their defaults, so a missing or unparsable record still yields
    // a runnable record with the default drop type.
    panel::DragDropAutomationRecord p;
    p.documentDropType = kDefaultDropType;
    if (!text) return p;
    rapidjson::Document d;
    d.Parse(text);
    if (d.HasParseError() || !d.IsObject()) return p;
    auto integer = [&](const char* key, int64_t& out) {
        auto it = d.FindMember(key);
        // A key of the wrong type is ignored. For example, "index": "3" or "index": 3.5 leaves
        // p.index at its default.
        if (it != d.MemberEnd() && it->value.IsInt64()) out = it->value.GetInt64();
    };
    auto string = [&](const char* key, std::string& out) {
        auto it = d.FindMember(key);
        if (it != d.MemberEnd() && it->value.IsString()) out = it->value.GetString();
    };
    integer("group", p.group);
    integer("index", p.index);
    integer("documentDropX", p.documentDropX);
    integer("documentDropY", p.documentDropY);
    string("operation", p.operation);
    string("viewType", p.viewType);
    string("documentDropType", p.documentDropType);
    return p;
}

// The answer is an object with one member, the localised error-code key, whose value is 0.
void WriteAutomationResult(LMMessage* message)
{
    if (!message->data.scriptResult || !lm::sUnicodeString) return;
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> w(buffer);
    w.StartObject();
    // The key is localised at run time, so its text depends on the host's language.
    std::string key = lm::Localize(kErrorCodeKey);
    w.Key(key.c_str(), rapidjson::SizeType(key.size()));
    w.Int(0);
    w.EndObject();
    lm::sUnicodeString->Set(message->data.scriptResult, buffer.GetString(), buffer.GetSize());
}

}  // namespace

// Dispatches on the exact message name. A name that matches nothing falls through and returns
// kLMNoErr without writing an answer.
LMErr PalettorPlugin::ScriptMessage(const char* name, LMMessage* message)
{
    if (std::strcmp(name, kOpenSwatchesPanel) == 0) {
        // Showing only a hidden panel keeps a message sent to an open panel from showing it again.
        if (auto* panel = SwatchesPanel(); panel && !panel->IsShown()) panel->Show();
    } else if (std::strcmp(name, kDragDropAutomation) == 0) {
        auto* panel = SwatchesPanel();
        // With no Swatches panel the helper gets a null drag-drop and still runs, and the answer
        // is written either way.
        panel::SwatchDragDropAutomationHelper(panel ? panel->GetDragDrop() : nullptr)
            .Run(ReadAutomationParameters(message->detail.scriptParameters));
        WriteAutomationResult(message);
    } else if (std::strcmp(name, kSaveSwatchLibrary) == 0) {
        rapidjson::Document params;
        const char* text = message->detail.scriptParameters;
        // Null parameters are parsed as an empty object, so the defaults below apply.
        params.Parse(text ? text : "{}");
        bool exchange = true;
        if (!params.HasParseError() && params.IsObject() && params.HasMember("format") && params["format"].IsString())
            exchange = std::strcmp(params["format"].GetString(), "lm") != 0;
        LMErr result = exchange ? lm::SaveSwatchesAsExchange(fCatalogue.libraries(), true)
                                : lm::SaveSwatchesAsDocument(fCatalogue.libraries(), true);
        WriteResult(message, result);
    } else if (std::strcmp(name, kAddLibrarySwatches) == 0) {
        rapidjson::Document params;
        const char* text = message->detail.scriptParameters;
        params.Parse(text ? text : "{}");
        // This stays the answer when the JSON or its "path" is missing or of the wrong type.
        LMErr result = kLMBadParameterErr;
        if (!params.HasParseError() && params.IsObject() && params.HasMember("path") && params["path"].IsString()) {
            std::vector<std::string> names;
            // "swatches" is optional, and entries that are not strings are skipped, so ["A", 2,
            // "B"] yields the names A and B.
            if (params.HasMember("swatches") && params["swatches"].IsArray())
                for (auto& n : params["swatches"].GetArray())
                    if (n.IsString()) names.emplace_back(n.GetString());
            lm::CLMLibrary* entry = fCatalogue.libraries().ByPath(params["path"].GetString());
            // A path with no open library answers kLMNoDocumentErr without adding anything.
            result = entry ? swatches::AddLibrarySwatches(entry->document, names) : kLMNoDocumentErr;
        }
        WriteResult(message, result);
    } else if (std::strcmp(name, kLibraryPersistent) == 0) {
        rapidjson::Document params;
        const char* text = message->detail.scriptParameters;
        params.Parse(text ? text : "{}");
        LMErr result = kLMBadParameterErr;
        if (!params.HasParseError() && params.IsObject() && params.HasMember("path") && params["path"].IsString() &&
            params.HasMember("on") && params["on"].IsBool()) {
            auto& libraries = fCatalogue.libraries();
            // AddOutside gives the path a catalogue entry; a null entry is reported as out of
            // memory.
            lm::CLMLibrary* entry = libraries.AddOutside(params["path"].GetString());
            result = entry ? libraries.SetPersistent(*entry, params["on"].GetBool()) : kLMOutOfMemoryErr;
        }
        WriteResult(message, result);
    } else if (std::strcmp(name, kSwatchesPanelState) == 0) {
        rapidjson::Document params;
        const char* text = message->detail.scriptParameters;
        params.Parse(text ? text : "{}");
        // Bad JSON returns the error directly, and no answer is written.
        if (params.HasParseError() || !params.IsObject()) return kLMBadParameterErr;
        auto string = [&](const char* key) {
            auto it = params.FindMember(key);
            return it != params.MemberEnd() && it->value.IsString() ? std::string(it->value.GetString())
                                                                    : std::string();
        };
        const std::string panel = string("panel"), side = string("side");
        // The running views are asked first. The library panels of the catalogue are asked only
        // when that answer is empty, which also covers the case where nothing is running.
        std::string state = fRunning ? fRunning->PanelState(panel, side) : std::string();
        if (state.empty() && fCatalogue.panels())
            if (auto* library = fCatalogue.panels()->Find(panel)) state = library->StateJson();
        // An empty state from both sources means the panel ID is unknown.
        if (state.empty()) return kLMNotFoundErr;
        if (message->data.scriptResult && lm::sUnicodeString)
            lm::sUnicodeString->Set(message->data.scriptResult, state.c_str(), state.size());
    } else if (std::strcmp(name, kLibraryCatalogue) == 0) {
        if (message->data.scriptResult && lm::sUnicodeString) {
            // The catalogue's own description is passed through as the answer unchanged.
            std::string text = fCatalogue.libraries().Describe();
            lm::sUnicodeString->Set(message->data.scriptResult, text.c_str(), text.size());
        }
    } else if (std::strcmp(name, kColorThemesState) == 0 || std::strcmp(name, kColorThemesAction) == 0) {
        // Both color-themes messages need the panel; without running parts or the panel they
        // answer kLMNotFoundErr.
        auto* panel = fRunning ? fRunning->colorThemes.get() : nullptr;
        if (!panel) return kLMNotFoundErr;
        LMErr result = kLMNoErr;
        // Only the action message acts. Its result is returned, and the state is written after the
        // action so it shows the effect.
        if (std::strcmp(name, kColorThemesAction) == 0) result = panel->Act(message->detail.scriptParameters);
        std::string state = panel->StateJson();
        if (message->data.scriptResult && lm::sUnicodeString)
            lm::sUnicodeString->Set(message->data.scriptResult, state.c_str(), state.size());
        return result;
    } else if (std::strcmp(name, lm::kSwatchDialogMessage) == 0) {
        std::string result;
        LMErr e = lm::RunSwatchDialogMessage(message->detail.scriptParameters, result);
        // A failed dialog message returns its error before writing any answer.
        if (e) return e;
        if (message->data.scriptResult && lm::sUnicodeString)
            lm::sUnicodeString->Set(message->data.scriptResult, result.c_str(), result.size());
    }
    return kLMNoErr;
}
