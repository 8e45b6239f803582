// The reference host's kernel: loaded plug-ins, the suites it offers, the
// block allocator and the application context, and the sending of messages.
#pragma once

#include "kernel/BlockAllocator.h"
#include "kernel/PluginModule.h"
#include "kernel/SuiteRegistry.h"
#include "lmsdk/LMBasicSuite.h"
#include "lmsdk/LMMessage.h"

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace lumarch::host {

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
    std::vector<std::unique_ptr<PluginModule>> plugins_;
    // Keyed by the address handed out; the node keeps that address stable.
    std::map<LMHostString, std::unique_ptr<std::string>> strings_;
    std::vector<void*> contexts_;
    int contextDepth_ = 0;
    int nextContext_ = 1;
};

// Registration of the kernel's own suites; each lives in its own file.
void registerBasicServices(Host& host);
void registerContextService(Host& host);
void registerStringService(Host& host);
void registerControlPanelService(Host& host);

}  // namespace lumarch::host
