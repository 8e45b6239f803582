// Recordable actions: the types plug-ins register, the recorded steps and their replay.
#pragma once

#include "kernel/OwnedRecords.h"
#include "lmsdk/LMActionManagerSuite.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace lumarch::host {

// Owns parameter types and blocks as records reached by plug-in handles. It also holds the
// registered events and, while `recording` is set, the recorded steps.
class ActionManager {
public:
    // One key of a parameter type: its numeric id, an SDK value type from integer to string, a
    // display name, and whether it is shown.
    struct Key {
        uint32_t key = 0;
        int32_t type = 0;
        std::string name;
        bool shown = false;
    };
    struct ParamType {
        std::vector<Key> keys;
    };
    struct Event {
        std::string name;
        std::string title;
        int32_t version = 0;
        int32_t flags = 0;
        LMPluginRef owner = nullptr;
        // A copy of the type's keys taken at registration, so disposing of the type later leaves
        // the event unchanged.
        std::vector<Key> keys;
    };
    struct Param {
        int32_t type = 0;
        int32_t integer = 0;  // integer, boolean, enumeration value
        std::string text;  // string, enumeration name
    };
    struct Block {
        std::map<uint32_t, Param> values;
        // The map orders parameters by key number, while `order` lists keys in the order they were
        // first put.
        std::vector<uint32_t> order;
        void put(uint32_t key, Param p);
        const Param* get(uint32_t key) const;
    };
    struct Recorded {
        std::string event;
        Block params;
        // 0 for plain RecordEvent; 0 to 3 when recorded with a dialog state.
        int32_t dialogState = 0;
    };

    // Callers null-check the find results to reject handles that are not live.
    ParamType* newType() { return types_.add(); }
    ParamType* findType(LMActionParamTypeRef ref) { return types_.find(ref); }
    bool disposeType(LMActionParamTypeRef ref) { return types_.dispose(ref); }
    LMErr registerEvent(const char* name, const char* title, int32_t version, int32_t flags, LMPluginRef owner,
                        LMActionParamTypeRef type);
    const Event* event(const std::string& name) const;
    Block* newBlock() { return blocks_.add(); }
    Block* findBlock(LMActionParamValueRef ref) { return blocks_.find(ref); }
    bool disposeBlock(LMActionParamValueRef ref) { return blocks_.dispose(ref); }
    LMErr record(const char* event, LMActionParamValueRef block, int32_t dialogState);
    // "Do Action" to the plug-in that registered `event`, with `params` as the parameter block
    // and whether the replay may show its dialogs.
    LMErr play(const std::string& event, const Block& params, bool showDialog = false);

    // Set by the host. While false, record still validates its arguments but stores nothing.
    bool recording = false;
    const std::vector<Event>& events() const { return events_; }
    const std::vector<Recorded>& recorded() const { return recorded_; }
    // Counts of type and block records not yet disposed of.
    size_t liveTypes() const { return types_.size(); }
    size_t liveBlocks() const { return blocks_.size(); }

private:
    OwnedRecords<ParamType, LMActionParamTypeRef> types_;
    OwnedRecords<Block, LMActionParamValueRef> blocks_;
    std::vector<Event> events_;
    std::vector<Recorded> recorded_;
};

}  // namespace lumarch::host
