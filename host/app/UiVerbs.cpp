#include "app/UiVerbs.h"

#include "host/ui/WindowService.h"

namespace lumarch::app {

void addUiVerbs(ScriptEngine& engine, ui::WindowService& windows)
{
    for (const char* verb : {"ui.panels", "ui.tree", "ui.svg", "ui.click", "ui.set", "ui.type", "ui.key", "ui.menu",
                             "ui.select", "ui.dblclick", "ui.drag", "ui.show", "dialog.answer"}) {
        engine.addVerb(verb, [&windows, name = std::string(verb)](const rapidjson::Value& args, ScriptContext&,
                                                                  rapidjson::Document& out) {
            std::string json, error;
            if (!windows.handleUiVerb(name, args, json, error)) throw ScriptError(error);
            if (json.empty()) return;
            rapidjson::Document result;
            result.Parse(json.c_str());
            if (result.HasParseError() || !result.IsObject()) throw ScriptError("window service gave no object");
            out.CopyFrom(result, out.GetAllocator());
        });
    }
}

} // namespace lumarch::app
