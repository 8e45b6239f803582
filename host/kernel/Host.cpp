/*
 * Keeps the single host of the process, in a file-level pointer that the constructor sets and the
 * destructor clears, and registers the kernel's suites on construction. Teardown runs in a fixed
 * order: attached parts are destroyed newest first, then the suites each plug-in published are
 * removed, then the plug-ins are released. Each plug-in message passes through send, which stamps
 * the plug-in reference and basic suite, runs the before and after hooks around the entry call,
 * and copies globals back only for interface messages. The same file also keeps a stack of opaque
 * context values and the heap strings handed to plug-ins by address.
 */
#include "kernel/Host.h"

#include "lmsdk/LMCallers.h"
#include "lmsdk/LMErrors.h"

#include <cstring>
#include <stdexcept>

namespace lumarch::host {
namespace {
Host* gHost = nullptr;
}

Host::Host()
{
    // The check comes before gHost is set, so a second host throws and leaves the running one in
    // place.
    if (gHost) throw std::logic_error("only one host may exist at a time");
    gHost = this;
    registerBasicServices(*this);
    registerContextService(*this);
    registerStringService(*this);
    registerControlPanelService(*this);
}

Host::~Host()
{
    // Last made, first gone: a part may use those made before it.
    while (!parts_.empty()) {
        // The part leaves the list before it is destroyed at the end of the iteration, so findPart
        // called from its destructor no longer sees it.
        auto gone = std::move(parts_.back().second);
        parts_.pop_back();
    }
    // Suites a plug-in published are removed before the plug-ins are released, so the registry
    // keeps no entry from a module once it is gone.
    for (auto& p : plugins_) suites_.removePublishedBy(p->ref());
    plugins_.clear();
    gHost = nullptr;
}

Host& Host::instance()
{
    if (!gHost) throw std::logic_error("no host");
    return *gHost;
}

bool Host::exists() { return gHost != nullptr; }

PluginModule& Host::loadPlugin(const std::filesystem::path& library)
{
    plugins_.push_back(PluginModule::load(library));
    return *plugins_.back();
}

PluginModule& Host::addPlugin(std::unique_ptr<PluginModule> plugin)
{
    plugins_.push_back(std::move(plugin));
    return *plugins_.back();
}

PluginModule* Host::pluginByRef(LMPluginRef ref)
{
    for (auto& p : plugins_)
        if (p->ref() == ref) return p.get();
    return nullptr;
}

PluginModule* Host::pluginByName(const std::string& name)
{
    for (auto& p : plugins_)
        if (p->properties().name == name) return p.get();
    return nullptr;
}

LMMessage Host::newMessage(PluginModule& plugin)
{
    LMMessage m;
    // Zeroing the whole message leaves every field the host does not set at zero or null.
    std::memset(&m, 0, sizeof m);
    m.plugin = plugin.ref();
    m.globals = plugin.globals;
    m.basic = basicSuite();
    return m;
}

LMErr Host::send(PluginModule& plugin, const char* caller, const char* selector, LMMessage& message)
{
    message.plugin = plugin.ref();
    message.basic = basicSuite();
    if (beforeMessage) beforeMessage(plugin, caller, selector);
    LMErr result = plugin.entry()(caller, selector, &message);
    // Only interface messages, start-up and shut-down, carry globals back to the module. Other
    // callers' changes to message.globals are dropped.
    if (std::strcmp(caller, kLMInterfaceCaller) == 0) plugin.globals = message.globals;
    if (afterMessage) afterMessage(plugin, caller, selector, result);
    return result;
}

LMErr Host::send(PluginModule& plugin, const char* caller, const char* selector)
{
    LMMessage m = newMessage(plugin);
    return send(plugin, caller, selector, m);
}

LMErr Host::startPlugin(PluginModule& plugin)
{
    LMMessage m = newMessage(plugin);
    // Globals start null, so `started` depends only on whether the plug-in handed globals back
    // during start-up.
    m.globals = nullptr;
    LMErr result = send(plugin, kLMInterfaceCaller, kLMStartupSelector, m);
    // Start-up can report an error and still count as started if it returned globals. The result
    // code is passed on unchanged.
    plugin.started = plugin.globals != nullptr;
    return result;
}

LMErr Host::shutdownPlugin(PluginModule& plugin)
{
    // A plug-in whose start-up failed may still hold memory: it is shut down too.
    LMErr result = send(plugin, kLMInterfaceCaller, kLMShutdownSelector);
    // Cleared whatever shut-down returns.
    plugin.started = false;
    return result;
}

LMErr Host::sendNotification(PluginModule& plugin, const char* type, void* data)
{
    LMMessage m = newMessage(plugin);
    m.detail.notifierType = type;
    m.data.notifyData = data;
    return send(plugin, kLMNotifierCaller, kLMNotifySelector, m);
}

LMErr Host::pushContext(LMPluginRef, void** context)
{
    if (!context) return kLMBadParameterErr;
    // Contexts are counter values 1, 2, 3 and so on, used as pointers: never null. The counter
    // never goes back, so a value is not handed out twice.
    void* c = reinterpret_cast<void*>(static_cast<intptr_t>(nextContext_++));
    contexts_.push_back(c);
    ++contextDepth_;
    *context = c;
    return kLMNoErr;
}

LMErr Host::popContext(void* context)
{
    // Contexts pop strictly last in, first out: after pushing 1 then 2, popping 1 fails and leaves
    // both on the stack.
    if (contexts_.empty() || contexts_.back() != context) return kLMBadParameterErr;
    contexts_.pop_back();
    --contextDepth_;
    return kLMNoErr;
}

LMHostString Host::newString(const std::string& text)
{
    auto str = std::make_unique<std::string>(text);
    // The handle is the heap string's own address, which stays fixed while the map node owns it.
    auto handle = reinterpret_cast<LMHostString>(str.get());
    strings_.emplace(handle, std::move(str));
    return handle;
}

std::string& Host::string(LMHostString s)
{
    auto it = strings_.find(s);
    if (it == strings_.end()) throw std::invalid_argument("not a host string");
    return *it->second;
}

// Freeing a handle the map does not hold erases nothing.
void Host::freeString(LMHostString s) { strings_.erase(s); }

}  // namespace lumarch::host
