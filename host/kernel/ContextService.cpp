// The application-context suite.
#include "kernel/Host.h"
#include "kernel/OperationFaults.h"

#include "lmsdk/LMContextSuite.h"
#include "lmsdk/LMErrors.h"

namespace lumarch::host {
namespace {

LMErr getPlatformAppContext(void** platformContext)
{
    LM_HOST_OPERATION("AppContext.GetPlatformAppContext");
    if (!platformContext) return kLMBadParameterErr;
    *platformContext = &Host::instance();
    return kLMNoErr;
}

LMErr pushAppContext(LMPluginRef plugin, LMAppContext* context)
{
    LM_HOST_OPERATION("AppContext.PushAppContext");
    void* c = nullptr;
    // The caller's context pointer is optional. The error comes from pushContext, and c starts
    // null, so a failed push leaves null there unless pushContext wrote into c.
    LMErr err = Host::instance().pushContext(plugin, &c);
    if (context) *context = static_cast<LMAppContext>(c);
    return err;
}

// The context goes straight to the host with no check of its own.
LMErr popAppContext(LMAppContext context) { return Host::instance().popContext(context); }

const LMAppContextSuite kContext = {
    .GetPlatformAppContext = getPlatformAppContext, .PushAppContext = pushAppContext, .PopAppContext = popAppContext};

}  // namespace

void registerContextService(Host& host) { host.suites().add(kLMAppContextSuite, kLMAppContextSuiteVersion, &kContext); }

}  // namespace lumarch::host
