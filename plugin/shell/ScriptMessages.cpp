// Script messages: "Open Swatches Panel" and "Drag Drop Automation".
#include "lmsdk/LMErrors.h"
#include "shell/DialogMessages.h"
#include "shell/HostSuites.h"
#include "shell/Localize.h"
#include "shell/PalettorPlugin.h"

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cstring>

namespace {

constexpr char kOpenSwatchesPanel[] = "Open Swatches Panel";
constexpr char kDragDropAutomation[] = "Drag Drop Automation";
constexpr char kDefaultDropType[] = "Corvane Lumarch Swatch 21.0";
constexpr char kErrorCodeKey[] = "$$$/ScriptMessage/gErrorCode=Error";

// The keyed record arrives as the host's serialised form: a JSON object.
PalettorPlugin::DragDropAutomation ReadAutomationParameters(const char* text)
{
    PalettorPlugin::DragDropAutomation p;
    p.documentDropType = kDefaultDropType;
    if (!text) return p;
    rapidjson::Document d;
    d.Parse(text);
    if (d.HasParseError() || !d.IsObject()) return p;
    auto integer = [&](const char* key, int64_t& out) {
        auto it = d.FindMember(key);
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

void WriteAutomationResult(LMMessage* message)
{
    if (!message->data.scriptResult || !lm::sUnicodeString) return;
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> w(buffer);
    w.StartObject();
    std::string key = lm::Localize(kErrorCodeKey);
    w.Key(key.c_str(), rapidjson::SizeType(key.size()));
    w.Int(0);
    w.EndObject();
    lm::sUnicodeString->Set(message->data.scriptResult, buffer.GetString(), buffer.GetSize());
}

} // namespace

LMErr PalettorPlugin::ScriptMessage(const char* name, LMMessage* message)
{
    if (std::strcmp(name, kOpenSwatchesPanel) == 0) {
        ShowSwatchesPanel();
    } else if (std::strcmp(name, kDragDropAutomation) == 0) {
        auto params = ReadAutomationParameters(message->detail.scriptParameters);
        int32_t saved = fAutomation;
        fAutomation = 1;
        try {
            RunDragDropAutomation(params);
        } catch (...) {
            fAutomation = saved;
            throw;
        }
        fAutomation = saved;
        WriteAutomationResult(message);
    } else if (std::strcmp(name, lm::kSwatchDialogMessage) == 0) {
        std::string result;
        LMErr e = lm::RunSwatchDialogMessage(message->detail.scriptParameters, result);
        if (e) return e;
        if (message->data.scriptResult && lm::sUnicodeString)
            lm::sUnicodeString->Set(message->data.scriptResult, result.c_str(), result.size());
    }
    return kLMNoErr;
}
