// Script verbs over art dictionaries, plug-in groups and isolation mode.
#pragma once

#include <rapidjson/document.h>

#include "app/Script.h"

namespace lumarch::app {

void addPluginArtVerbs(ScriptEngine& engine);
// Choosing a tool and using it on the artboard; the tools and annotators dump.
void addToolVerbs(ScriptEngine& engine);
// The tool box as scripts and the page see it: "tools" (name, title, tooltip, options and
// the icon of the theme in force) and "selected".
void addToolList(rapidjson::Document& out);
// Entering and leaving isolation mode are broadcast to the plug-ins.
void installIsolationNotifications();

}  // namespace lumarch::app
