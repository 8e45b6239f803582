// The document side of one host: the open documents with their undo history,
// alerts and progress, isolation mode and pattern editing, the classes of plug-in
// groups and the drag clipboard. Registering the document services makes it a part
// of the host, which destroys it; nothing of it passes to the next host.
#pragma once

#include "doc/DragDrop.h"
#include "doc/Isolation.h"
#include "doc/Model.h"
#include "doc/PatternEditMode.h"
#include "doc/PluginGroups.h"
#include "kernel/Host.h"

namespace lumarch::doc {

struct Workspace : host::HostPart {
    Workspace();
    Workspace(const Workspace&) = delete;
    Workspace& operator=(const Workspace&) = delete;

    Model model;
    Isolation isolation{model};
    PatternEdit patternEdit;
    PluginGroupRegistry pluginGroups;
    DragClipboard dragClipboard;
};

// The workspace of the running host, which every suite adapter works on; throws
// std::logic_error when no host runs or its document services are not registered.
Workspace& workspace();

}  // namespace lumarch::doc
