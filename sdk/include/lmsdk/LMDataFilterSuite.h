/* Byte streams over files. A write filter never touches the target file until
   it is committed: the bytes go to a temporary file in the target's folder,
   which takes the target's place in one rename. */
#ifndef LMSDK_LMDATAFILTERSUITE_H
#define LMSDK_LMDATAFILTERSUITE_H

#include "LMTypes.h"

#ifdef __cplusplus
extern "C" {
#endif

#define kLMDataFilterSuite "LM Data Filter Suite"
#define kLMDataFilterSuiteVersion 5

typedef struct LMOpaqueDataFilter* LMDataFilterRef;

typedef struct LMDataFilterSuite {
    /* mode is "read" or "write"; creator and type are kept for the host's file system and may be 0. */
    LMErr (*NewFileFilter)(const char* path, const char* mode, uint32_t creator, uint32_t type,
                           LMDataFilterRef* filter);
    /* Links `next` behind `prev` (null for the first filter of a chain) and opens it:
       "FILE" when the file cannot be opened (or, for writing, the temporary file made). */
    LMErr (*LinkDataFilter)(LMDataFilterRef prev, LMDataFilterRef next);
    /* Closes the filter and frees it. A write filter not committed leaves no file behind. */
    LMErr (*UnlinkDataFilter)(LMDataFilterRef filter);
    /* count: bytes asked for in, bytes read out (0 at the end). */
    LMErr (*ReadDataFilter)(LMDataFilterRef filter, void* buffer, size_t* count);
    /* count: bytes given in, bytes written out. A failed write spoils the filter: it cannot be committed. */
    LMErr (*WriteDataFilter)(LMDataFilterRef filter, const void* buffer, size_t* count);
    /* Puts the written bytes in place of the target file; "FILE" when that failed, in which case
       the target is as it was and the temporary file is gone. */
    LMErr (*CommitDataFilter)(LMDataFilterRef filter);
} LMDataFilterSuite;

#ifdef __cplusplus
}
#endif

#endif
