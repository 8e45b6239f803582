// The reference host's kernel: loaded plug-ins, the suites it offers, the
// block allocator and the application context, and the sending of messages.
#pragma once

#include "kernel/BlockAllocator.h"
#include "kernel/ControlGroups.h"
#include "kernel/OperationFaults.h"
#include "kernel/PluginModule.h"
#include "kernel/SuiteRegistry.h"
#include "lmsdk/LMBasicSuite.h"
#include "lmsdk/LMMessage.h"

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

namespace lumarch::host {

// State a layer above the kernel keeps for one host (the document side, the
// services): made when that layer registers with the host and destroyed with the
// host, before its plug-ins are unloaded, so that nothing passes to the next host.
class HostPart {
public:
    virtual ~HostPart() = default;
};

class Host {
public:
    Host();
    ~Host();
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    // The one host of this process: suites are C tables and reach it through here.
    static Host& instance();
    static bool exists();

    SuiteRegistry& suites() { return suites_; }
    BlockAllocator& blocks() { return blocks_; }
    // The calls of host operations that are to fail.
    OperationFaults& faults() { return faults_; }
    // The groups plug-ins add to the control panel.
    std::deque<ControlGroup>& controlGroups() { return controlGroups_; }

    // Gives the host a new part of type T, dropping the one it had: a layer
    // registered again starts afresh.
    template <class T, class... Args>
    T& attach(Args&&... args)
    {
        detach<T>();
        parts_.emplace_back(typeid(T), std::make_unique<T>(std::forward<Args>(args)...));
        return static_cast<T&>(*parts_.back().second);
    }
    template <class T>
    void detach()
    {
        for (auto it = parts_.begin(); it != parts_.end(); ++it)
            if (it->first == typeid(T)) {
                // Out of the list first, so that its destructor finds the host without it.
                auto gone = std::move(it->second);
                parts_.erase(it);
                return;
            }
    }
    // Null when the layer of T is not registered with this host.
    template <class T>
    T* findPart() const
    {
        for (auto& [type, part] : parts_)
            if (type == typeid(T)) return static_cast<T*>(part.get());
        return nullptr;
    }

    const LMBasicSuite* basicSuite() const;

    PluginModule& loadPlugin(const std::filesystem::path& library);
    PluginModule& addPlugin(std::unique_ptr<PluginModule> plugin);
    std::vector<std::unique_ptr<PluginModule>>& plugins() { return plugins_; }
    PluginModule* pluginByRef(LMPluginRef ref);
    PluginModule* pluginByName(const std::string& name);

    // A message as the host fills it: plug-in reference, the plug-in's globals, the basic suite.
    LMMessage newMessage(PluginModule& plugin);
    LMErr send(PluginModule& plugin, const char* caller, const char* selector, LMMessage& message);
    LMErr send(PluginModule& plugin, const char* caller, const char* selector);

    // Start-up and shut-down of one plug-in.
    LMErr startPlugin(PluginModule& plugin);
    LMErr shutdownPlugin(PluginModule& plugin);
    // A notifier message with type and data sent to one plug-in.
    LMErr sendNotification(PluginModule& plugin, const char* type, void* data = nullptr);

    // Application context pushed by plug-ins.
    int contextDepth() const { return contextDepth_; }
    LMErr pushContext(LMPluginRef plugin, void** context);
    LMErr popContext(void* context);

    // Host strings handed to plug-ins in messages.
    LMHostString newString(const std::string& text = {});
    std::string& string(LMHostString s);
    void freeString(LMHostString s);

    // Optional services a test or script can switch on before start-up.
    void setServicePresent(const std::string& suite, bool present) { suites_.setPresent(suite, present); }

    // Hooks that later layers use to wrap every plug-in message (undo transactions).
    std::function<void(PluginModule&, const char*, const char*)> beforeMessage;
    std::function<void(PluginModule&, const char*, const char*, LMErr)> afterMessage;

private:
    SuiteRegistry suites_;
    BlockAllocator blocks_;
    OperationFaults faults_;
    std::deque<ControlGroup> controlGroups_;
    std::vector<std::unique_ptr<PluginModule>> plugins_;
    // Keyed by the address handed out; the node keeps that address stable.
    std::map<LMHostString, std::unique_ptr<std::string>> strings_;
    std::vector<void*> contexts_;
    int contextDepth_ = 0;
    int nextContext_ = 1;
    std::vector<std::pair<std::type_index, std::unique_ptr<HostPart>>> parts_;
};

// Registration of the kernel's own suites; each lives in its own file.
void registerBasicServices(Host& host);
void registerContextService(Host& host);
void registerStringService(Host& host);
void registerControlPanelService(Host& host);

}  // namespace lumarch::host
