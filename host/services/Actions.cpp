// The action manager: parameter types, recordable events, the recording of
// events with their parameters and their replay as "Do Action".
#include "kernel/OperationFaults.h"
#include "kernel/RecordEntries.h"
#include "services/HostServices.h"

#include "lmsdk/LMActionManagerSuite.h"
#include "lmsdk/LMCallers.h"
#include "lmsdk/LMErrors.h"

#include <type_traits>

namespace lumarch::host {

// Only the first insertion of a key appends it to `order`. Replacing a value keeps the key's
// original position.
void ActionManager::Block::put(uint32_t key, Param p)
{
    if (!values.count(key)) order.push_back(key);
    values[key] = std::move(p);
}

const ActionManager::Param* ActionManager::Block::get(uint32_t key) const
{
    auto it = values.find(key);
    // The pointer stays valid until the block is destroyed; a later put replaces the value it
    // points to.
    return it == values.end() ? nullptr : &it->second;
}

LMErr ActionManager::registerEvent(const char* name, const char* title, int32_t version, int32_t flags,
                                   LMPluginRef owner, LMActionParamTypeRef type)
{
    if (!name || !*name) return kLMBadParameterErr;
    // The owner must be a plug-in the host knows, because play later sends Do Action to it.
    if (!Host::instance().pluginByRef(owner)) return kLMBadParameterErr;
    ParamType* t = nullptr;
    // A null type registers an event without keys. A type handle that is not live is refused.
    if (type && !(t = findType(type))) return kLMBadParameterErr;
    // Event names are unique across all plug-ins; the first registration keeps the name.
    if (event(name)) return kLMNameInUseErr;
    // The type is copied: the plug-in disposes of its record afterwards.
    events_.push_back(Event{name, title ? title : "", version, flags, owner, t ? t->keys : std::vector<Key>{}});
    return kLMNoErr;
}

const ActionManager::Event* ActionManager::event(const std::string& name) const
{
    for (auto& e : events_)
        if (e.name == name) return &e;
    return nullptr;
}

LMErr ActionManager::record(const char* name, LMActionParamValueRef ref, int32_t dialogState)
{
    if (!name) return kLMBadParameterErr;
    Block* b = nullptr;
    // A null block records an empty parameter set, while an unknown handle is refused.
    if (ref && !(b = findBlock(ref))) return kLMBadParameterErr;
    // The event check runs even outside record mode, so an unknown name fails whether or not
    // recording is on.
    if (!event(name)) return kLMNotFoundErr;
    // Outside record mode a valid call succeeds and stores nothing.
    if (!recording) return kLMNoErr;
    // The block is copied, so the plug-in may dispose of its handle right after the call.
    recorded_.push_back(Recorded{name, b ? *b : Block{}, dialogState});
    return kLMNoErr;
}

LMErr ActionManager::play(const std::string& name, const Block& params, bool showDialog)
{
    const Event* e = event(name);
    if (!e) return kLMNotFoundErr;
    auto& host = Host::instance();
    auto* plugin = host.pluginByRef(e->owner);
    if (!plugin) return kLMNotFoundErr;
    // The replay gets a fresh host block holding a copy of `params`, so the plug-in reads it
    // through the same Get calls as its own blocks.
    Block* block = newBlock();
    *block = params;
    LMMessage m = host.newMessage(*plugin);
    // The block's handle travels in the message target as a raw 64-bit value.
    m.target.raw = reinterpret_cast<uint64_t>(reinterpret_cast<LMActionParamValueRef>(block));
    // Detail is zeroed before the dialog bit is set, so no other bits reach the plug-in.
    m.detail.raw = 0;
    m.detail.showDialog = showDialog ? 1 : 0;
    LMErr result = host.send(*plugin, kLMActionCaller, kLMDoActionSelector, m);
    // The block is disposed of as soon as send returns, so its handle is only live during the Do
    // Action call.
    disposeBlock(reinterpret_cast<LMActionParamValueRef>(block));
    return result;
}

namespace {

ActionManager& actions() { return Services::instance().actions; }

LMErr newParamType(LMActionParamTypeRef* type)
{
    LM_HOST_OPERATION("ActionManager.NewParamType");
    // The new record's address is handed out as the plug-in's type handle.
    return handOut(type, [&] { return reinterpret_cast<LMActionParamTypeRef>(actions().newType()); });
}

LMErr disposeParamType(LMActionParamTypeRef type)
{
    // Unlike its neighbours, this has no LM_HOST_OPERATION, so an injected fault cannot keep a
    // known type alive.
    return actions().disposeType(type) ? kLMNoErr : kLMBadParameterErr;
}

LMErr addParamType(LMActionParamTypeRef type, uint32_t key, int32_t valueType, const char* shownName, LMBool shown)
{
    LM_HOST_OPERATION("ActionManager.AddParamType");
    auto* t = actions().findType(type);
    // Only value types from kLMActionTypeInteger to kLMActionTypeString inclusive are accepted.
    if (!t || valueType < kLMActionTypeInteger || valueType > kLMActionTypeString) return kLMBadParameterErr;
    // A key may appear once per type. A duplicate is refused and does not replace the earlier
    // entry.
    for (auto& k : t->keys)
        if (k.key == key) return kLMBadParameterErr;
    // A null display name is stored as empty.
    t->keys.push_back({key, valueType, shownName ? shownName : "", shown != 0});
    return kLMNoErr;
}

LMErr registerActionEvent(const char* eventName, const char* title, int32_t version, int32_t flags, LMPluginRef plugin,
                          LMActionParamTypeRef type)
{
    LM_HOST_OPERATION("ActionManager.RegisterActionEvent");
    return actions().registerEvent(eventName, title, version, flags, plugin, type);
}

LMErr inRecordMode(LMBool* recording)
{
    LM_HOST_OPERATION("ActionManager.InRecordMode");
    // `recording` is a public field of the manager; this call only reads it.
    return handOut(recording, [&] { return actions().recording ? 1 : 0; });
}

LMErr newParameterBlock(LMActionParamValueRef* block)
{
    LM_HOST_OPERATION("ActionManager.NewParameterBlock");
    return handOut(block, [&] { return reinterpret_cast<LMActionParamValueRef>(actions().newBlock()); });
}

LMErr disposeParameterBlock(LMActionParamValueRef block)
{
    // Given back even when the call reports a failure: the caller cannot give it back again.
    const bool known = actions().disposeBlock(block);
    // The marker comes after the disposal, so a fault injected here changes only the reported
    // result.
    LM_HOST_OPERATION("ActionManager.DisposeParameterBlock");
    return known ? kLMNoErr : kLMBadParameterErr;
}

// An unknown block handle fails. An existing key is overwritten whatever its earlier type.
LMErr put(LMActionParamValueRef block, uint32_t key, ActionManager::Param p)
{
    auto* b = actions().findBlock(block);
    if (!b) return kLMBadParameterErr;
    b->put(key, std::move(p));
    return kLMNoErr;
}

LMErr putInteger(LMActionParamValueRef block, uint32_t key, int32_t value)
{
    LM_HOST_OPERATION("ActionManager.PutInteger");
    // The Param fields are type, integer value and text, in that order.
    return put(block, key, {kLMActionTypeInteger, value, {}});
}
LMErr putBoolean(LMActionParamValueRef block, uint32_t key, LMBool value)
{
    LM_HOST_OPERATION("ActionManager.PutBoolean");
    // Any nonzero boolean is stored as 1.
    return put(block, key, {kLMActionTypeBoolean, value ? 1 : 0, {}});
}
LMErr putString(LMActionParamValueRef block, uint32_t key, const char* value)
{
    LM_HOST_OPERATION("ActionManager.PutString");
    // A null string is refused, whereas putEnumerated stores a null name as empty.
    if (!value) return kLMBadParameterErr;
    return put(block, key, {kLMActionTypeString, 0, value});
}
LMErr putEnumerated(LMActionParamValueRef block, uint32_t key, const char* name, int32_t value)
{
    LM_HOST_OPERATION("ActionManager.PutEnumerated");
    // Enumerations keep both the numeric value and its name.
    return put(block, key, {kLMActionTypeEnumerated, value, name ? name : ""});
}

// A missing key or one of another type answers "!FND" and leaves `out` alone.
const ActionManager::Param* lookup(LMActionParamValueRef block, uint32_t key, int32_t type, LMErr& err)
{
    // An unknown block is a bad parameter, which is kept distinct from the not-found reported for
    // a missing key.
    auto* b = actions().findBlock(block);
    if (!b) {
        err = kLMBadParameterErr;
        return nullptr;
    }
    auto* p = b->get(key);
    // The type must match exactly. For example, a key stored with PutInteger and read through
    // GetBoolean reports not found.
    err = p && p->type == type ? kLMNoErr : kLMNotFoundErr;
    return err ? nullptr : p;
}

// The value of a parameter of the given type; text stays owned by the block.
template <host::OperationName Op, int32_t Type, class Out>
LMErr getParam(LMActionParamValueRef block, uint32_t key, Out* value)
{
    LM_HOST_OPERATION(Op.name);
    LMErr err;
    // A null output pointer fails before the block is looked up.
    if (!value) return kLMBadParameterErr;
    if (auto* p = lookup(block, key, Type, err)) {
        // Strings hand out the block's own buffer, valid until that key is replaced or the block
        // is disposed of. Other types convert the stored int32.
        if constexpr (std::is_same_v<Out, const char*>) *value = p->text.c_str();
        else *value = Out(p->integer);
    }
    return err;
}

LMErr hasKey(LMActionParamValueRef block, uint32_t key, LMBool* has)
{
    LM_HOST_OPERATION("ActionManager.HasKey");
    // HasKey answers yes for a key of any type.
    return readRecord(actions().findBlock(block), has, [key](auto& b) { return LMBool(b.get(key) ? 1 : 0); });
}

LMErr recordEvent(const char* eventName, LMActionParamValueRef block)
{
    LM_HOST_OPERATION("ActionManager.RecordEvent");
    return actions().record(eventName, block, 0);
}

LMErr recordEventWithDialog(const char* eventName, int32_t dialogState, LMActionParamValueRef block)
{
    LM_HOST_OPERATION("ActionManager.RecordEventWithDialog");
    // Dialog states outside 0 to 3 are refused. RecordEvent always records state 0.
    if (dialogState < 0 || dialogState > 3) return kLMBadParameterErr;
    return actions().record(eventName, block, dialogState);
}

// Each Get entry is its own instantiation, fixing the operation name and the type it insists on.
const LMActionManagerSuite kActions = {.NewParamType = newParamType,
                                       .DisposeParamType = disposeParamType,
                                       .AddParamType = addParamType,
                                       .RegisterActionEvent = registerActionEvent,
                                       .InRecordMode = inRecordMode,
                                       .NewParameterBlock = newParameterBlock,
                                       .DisposeParameterBlock = disposeParameterBlock,
                                       .PutInteger = putInteger,
                                       .PutBoolean = putBoolean,
                                       .PutString = putString,
                                       .PutEnumerated = putEnumerated,
                                       .GetInteger = getParam<"ActionManager.GetInteger", kLMActionTypeInteger>,
                                       .GetBoolean = getParam<"ActionManager.GetBoolean", kLMActionTypeBoolean>,
                                       .GetString = getParam<"ActionManager.GetString", kLMActionTypeString>,
                                       .GetEnumerated =
                                           getParam<"ActionManager.GetEnumerated", kLMActionTypeEnumerated>,
                                       .HasKey = hasKey,
                                       .RecordEvent = recordEvent,
                                       .RecordEventWithDialog = recordEventWithDialog};

}  // namespace

void registerActionService(Host& host)
{
    host.suites().add(kLMActionManagerSuite, kLMActionManagerSuiteVersion, &kActions);
}

}  // namespace lumarch::host
