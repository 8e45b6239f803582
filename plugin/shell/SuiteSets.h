// The required and the optional suite sets and the counting of their use.
#pragma once

#include "base/SuiteSlot.h"
#include "lmsdk/LMBasicSuite.h"

#include <cstdint>
#include <span>

namespace lm {

// The first use acquires every required suite in order and stops at the first
// failure, giving back what it had taken; later uses only count. The last use
// given back releases the set in order.
LMErr AcquireSuiteSet(const LMBasicSuite* basic, std::span<const SuiteSlot> set, uint32_t& useCount);
LMErr ReleaseSuiteSet(const LMBasicSuite* basic, std::span<const SuiteSlot> set, uint32_t& useCount);

// Optional suites: a failure leaves that suite null and is ignored.
void AcquireOptionalSet(const LMBasicSuite* basic, std::span<const SuiteSlot> set);
void ReleaseOptionalSet(const LMBasicSuite* basic, std::span<const SuiteSlot> set);

// The plug-in's own sets, over the pointers of HostSuites.h.
std::span<const SuiteSlot> RequiredSuites();
std::span<const SuiteSlot> OptionalSuites();

// Scoped use of the required set, for notifications and menu updates.
class RequiredSuitesUse {
public:
    explicit RequiredSuitesUse(uint32_t& useCount);
    ~RequiredSuitesUse();
    LMErr result() const { return result_; }
    // Gives the use back now and reports how that went.
    LMErr release();

private:
    uint32_t& count_;
    LMErr result_;
    bool held_;
};

}  // namespace lm
