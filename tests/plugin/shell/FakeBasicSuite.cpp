/*
 * Stands in for the host's basic suite. Acquiring a suite succeeds with one shared dummy table
 * unless its name is in missing; each acquire or release changes held and appends "+name" or
 * "-name" to log. Allocation uses malloc unless allocationFails is set, and liveBlocks counts
 * blocks not yet freed. All state lives in the single FakeBasic that get() returns, which each
 * test resets first.
 */
#include "FakeBasicSuite.h"

#include "lmsdk/LMErrors.h"

#include <cstdlib>
#include <cstring>

namespace {

// Any suite table will do: callers only store the pointer.
char gTable[512];

LMErr acquire(const char* name, int32_t, const void** suite)
{
    auto& f = FakeBasic::get();
    if (f.missing.contains(name)) {
        *suite = nullptr;
        return kLMSuiteNotFoundErr;
    }
    *suite = gTable;
    ++f.held[name];
    f.log.push_back(std::string("+") + name);
    return kLMNoErr;
}

LMErr release(const char* name, int32_t)
{
    auto& f = FakeBasic::get();
    // Release never fails and decrements even for a name never acquired, so held can drop below
    // zero.
    --f.held[name];
    f.log.push_back(std::string("-") + name);
    return kLMNoErr;
}

LMBool isEqual(const char* a, const char* b) { return std::strcmp(a, b) == 0; }

LMErr allocate(size_t size, void** block)
{
    auto& f = FakeBasic::get();
    if (f.allocationFails) return kLMOutOfMemoryErr;
    *block = std::malloc(size);
    ++f.liveBlocks;
    return kLMNoErr;
}

LMErr freeBlock(void* block)
{
    std::free(block);
    --FakeBasic::get().liveBlocks;
    return kLMNoErr;
}

// Reallocation answers out-of-memory on every call and leaves the out pointer untouched.
LMErr reallocate(void*, size_t, void**) { return kLMOutOfMemoryErr; }

const LMBasicSuite kSuite = {.AcquireSuite = acquire,
                             .ReleaseSuite = release,
                             .IsEqual = isEqual,
                             .AllocateBlock = allocate,
                             .FreeBlock = freeBlock,
                             .ReallocateBlock = reallocate};

}  // namespace

FakeBasic& FakeBasic::get()
{
    static FakeBasic f;
    return f;
}

const LMBasicSuite* FakeBasic::suite() { return &kSuite; }
