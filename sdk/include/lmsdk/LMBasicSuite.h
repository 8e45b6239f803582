/* The basic suite: how a plug-in acquires every other suite, and the host's block allocator.
   Every suite is a versioned table of C function pointers, acquired by name and version. */
#ifndef LMSDK_LMBASICSUITE_H
#define LMSDK_LMBASICSUITE_H

#include "LMTypes.h"

#ifdef __cplusplus
extern "C" {
#endif

#define kLMBasicSuite "SP Basic Suite"
#define kLMBasicSuiteVersion 4

typedef struct LMBasicSuite {
    /* Acquire the table of suite `name` at `version`; each acquisition is given back by one release. */
    LMErr (*AcquireSuite)(const char* name, int32_t version, const void** suite);
    LMErr (*ReleaseSuite)(const char* name, int32_t version);
    LMBool (*IsEqual)(const char* a, const char* b);
    /* Host block allocator. */
    LMErr (*AllocateBlock)(size_t size, void** block);
    LMErr (*FreeBlock)(void* block);
    LMErr (*ReallocateBlock)(void* block, size_t newSize, void** newBlock);
} LMBasicSuite;

/* Publishing a suite for the host and other plug-ins. */
#define kLMSuitesSuite "SP Suites Suite"
#define kLMSuitesSuiteVersion 4

typedef struct LMSuitesSuite {
    /* internalVersion lets a plug-in keep several layouts under one public version. */
    LMErr (*AddSuite)(LMPluginRef plugin, const char* name, int32_t version, int32_t internalVersion,
                      const void* suite);
    LMErr (*RemoveSuite)(const char* name, int32_t version);
    /* The plug-in that published a suite, or null. */
    LMErr (*GetSuiteProvider)(const char* name, int32_t version, LMPluginRef* plugin);
} LMSuitesSuite;

/* The host's block service for named blocks (debug name kept for leak reports). */
#define kLMBlockSuite "SP Block Suite"
#define kLMBlockSuiteVersion 2

typedef struct LMBlockSuite {
    LMErr (*AllocateBlock)(size_t size, const char* debugName, void** block);
    LMErr (*FreeBlock)(void* block);
} LMBlockSuite;

#ifdef __cplusplus
}
#endif

#endif
