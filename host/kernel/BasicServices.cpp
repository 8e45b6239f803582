// The basic suite, the suites suite and the block suite over the host kernel.
#include "kernel/Host.h"
#include "kernel/OperationFaults.h"

#include "lmsdk/LMErrors.h"

#include <cstring>

namespace lumarch::host {
namespace {

// A null name is rejected before the lookup; every other outcome, including an unknown name or
// version, is decided by the running host's suite table.
LMErr acquireSuite(const char* name, int32_t version, const void** suite)
{
    if (!name) return kLMBadParameterErr;
    return Host::instance().suites().acquire(name, version, suite);
}

LMErr releaseSuite(const char* name, int32_t version)
{
    if (!name) return kLMBadParameterErr;
    return Host::instance().suites().release(name, version);
}

// Either pointer being null gives false, so two null strings compare unequal.
LMBool isEqual(const char* a, const char* b) { return a && b && std::strcmp(a, b) == 0; }

LMErr allocateBlock(size_t size, void** block)
{
    if (!block) return kLMBadParameterErr;
    *block = Host::instance().blocks().allocate(size, "");
    // A null result is always reported as out of memory, which includes the allocator's armed
    // fault injection.
    return *block ? kLMNoErr : kLMOutOfMemoryErr;
}

LMErr freeBlock(void* block)
{
    // Freeing null is a successful no-op, but a pointer the allocator does not track, such as one
    // already freed, is reported as a bad parameter.
    if (!block) return kLMNoErr;
    return Host::instance().blocks().free(block) ? kLMNoErr : kLMBadParameterErr;
}

LMErr reallocateBlock(void* block, size_t size, void** newBlock)
{
    if (!newBlock) return kLMBadParameterErr;
    *newBlock = Host::instance().blocks().reallocate(block, size);
    // With a null block this allocates afresh. An untracked block also yields null here, so it is
    // reported as out of memory rather than a bad parameter.
    return *newBlock ? kLMNoErr : kLMOutOfMemoryErr;
}

LMErr addSuite(LMPluginRef plugin, const char* name, int32_t version, int32_t internalVersion, const void* suite)
{
    LM_HOST_OPERATION("Suites.AddSuite");
    if (!name) return kLMBadParameterErr;
    return Host::instance().suites().publish(plugin, name, version, internalVersion, suite);
}

LMErr removeSuite(const char* name, int32_t version)
{
    LM_HOST_OPERATION("Suites.RemoveSuite");
    if (!name) return kLMBadParameterErr;
    // Success is reported whatever the table does with the name and version.
    Host::instance().suites().remove(name, version);
    return kLMNoErr;
}

LMErr getSuiteProvider(const char* name, int32_t version, LMPluginRef* plugin)
{
    LM_HOST_OPERATION("Suites.GetSuiteProvider");
    if (!name || !plugin) return kLMBadParameterErr;
    *plugin = Host::instance().suites().provider(name, version);
    // A null provider is reported as the suite not being found.
    return *plugin ? kLMNoErr : kLMSuiteNotFoundErr;
}

LMErr allocateNamedBlock(size_t size, const char* debugName, void** block)
{
    LM_HOST_OPERATION("Block.AllocateNamedBlock");
    if (!block) return kLMBadParameterErr;
    *block = Host::instance().blocks().allocate(size, debugName);
    return *block ? kLMNoErr : kLMOutOfMemoryErr;
}

// The basic and block suites share one freeBlock, so a block from either allocation entry can be
// freed through either suite.
const LMBasicSuite kBasic = {.AcquireSuite = acquireSuite,
                             .ReleaseSuite = releaseSuite,
                             .IsEqual = isEqual,
                             .AllocateBlock = allocateBlock,
                             .FreeBlock = freeBlock,
                             .ReallocateBlock = reallocateBlock};
const LMSuitesSuite kSuites = {.AddSuite = addSuite, .RemoveSuite = removeSuite, .GetSuiteProvider = getSuiteProvider};
const LMBlockSuite kBlock = {.AllocateBlock = allocateNamedBlock, .FreeBlock = freeBlock};

}  // namespace

// This is the same static table that registerBasicServices publishes, so the host and plug-ins see
// one set of entry points.
const LMBasicSuite* Host::basicSuite() const { return &kBasic; }

void registerBasicServices(Host& host)
{
    host.suites().add(kLMBasicSuite, kLMBasicSuiteVersion, &kBasic);
    host.suites().add(kLMSuitesSuite, kLMSuitesSuiteVersion, &kSuites);
    host.suites().add(kLMBlockSuite, kLMBlockSuiteVersion, &kBlock);
}

}  // namespace lumarch::host
