// The document a verb acts on: the front one, or the verb's error when none is open.
#pragma once

#include "app/Script.h"
#include "doc/Workspace.h"

namespace lumarch::app {

inline doc::Document& frontDocument()
{
    auto* d = doc::workspace().model.front();
    if (!d) throw ScriptError("no document is open");
    return *d;
}

}  // namespace lumarch::app
