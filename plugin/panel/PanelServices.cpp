/*
 * Keeps one process-wide Services value in a function-local static and wraps three host suites, so
 * each query answers false, and logging does nothing, when its suite is absent.
 */
#include "panel/PanelServices.h"

#include "base/HostSuites.h"

namespace panel {

namespace {
Services& Current()
{
    static Services s;
    return s;
}
}  // namespace

void SetServices(Services services) { Current() = std::move(services); }
const Services& GetServices() { return Current(); }

bool ArtSelected()
{
    LMBool on = 0;
    auto* s = lm::sArtSelection;
    // True only when the suite exists, the call returns zero and the flag it sets is nonzero.
    return s && s->IsArtSelected(&on) == 0 && on;
}

bool FeatureEnabled(const char* feature)
{
    LMBool on = 0;
    auto* f = lm::sFeatureManager;
    return f && f->IsFeatureEnabled(feature, &on) == 0 && on;
}

void LogUsage(const char* feature, const char* context, const char* action)
{
    if (auto* u = lm::sUsageLog) u->Event(feature, context, action);
}

}  // namespace panel
