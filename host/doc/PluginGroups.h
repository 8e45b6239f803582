// The classes of plug-in groups the plug-ins register, for the life of the host.
#pragma once

#include "doc/Types.h"
#include "lmsdk/LMTypes.h"

#include <cstdint>
#include <deque>
#include <string>

namespace lumarch::host {
class Host;
}

namespace lumarch::doc {

struct PluginGroupClass {
    std::string name;
    std::string objectType;
    LMPluginRef plugin = nullptr;
    int32_t options = 0;
};

class PluginGroupRegistry {
public:
    // Null when the name is taken.
    const PluginGroupClass* add(PluginGroupClass c);
    const PluginGroupClass* byName(const std::string& name) const;
    // Handles are 1-based positions, stable while the host runs.
    const PluginGroupClass* byHandle(const void* handle) const;
    const void* handleOf(const PluginGroupClass* c) const;
    // Redraws the host owes since the last look.
    int changes() const { return changes_; }
    void markChanged() { ++changes_; }

private:
    std::deque<PluginGroupClass> classes_;  // never moves what it holds
    int changes_ = 0;
};

struct Document;
// The messages the host sends a plug-in group's plug-in; 0 when the art is no plug-in
// group or its plug-in is gone.
LMErr notifyPluginGroupEdits(Document& d, Id group, const char* time, const char* code, int32_t kind = 0);
LMErr updatePluginGroup(Document& d, Id group);

void registerPluginGroupSuite(host::Host& host);

}  // namespace lumarch::doc
