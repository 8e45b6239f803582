/* The groups of a swatch list: group 0 is the main group, then the colour groups in order. */
#ifndef LMSDK_LMSWATCHGROUPSUITE_H
#define LMSDK_LMSWATCHGROUPSUITE_H

#include "LMTypes.h"

#ifdef __cplusplus
extern "C" {
#endif

#define kLMSwatchGroupSuite "LM Swatch Group Suite"
/* Version 4 adds the two reorderings; version 3 is the same table without them. */
#define kLMSwatchGroupSuiteVersion 4

typedef struct LMSwatchGroupSuite {
    LMErr (*CountGroups)(LMSwatchListHandle list, int32_t* count);
    LMErr (*GetNthGroup)(LMSwatchListHandle list, int32_t n, LMSwatchGroupHandle* group);
    /* A new, empty colour group at the end of the list. */
    LMErr (*NewGroup)(LMSwatchListHandle list, LMSwatchGroupHandle* group);
    /* The main group cannot be removed; keepSwatches moves the group's swatches to the main group. */
    LMErr (*RemoveGroup)(LMSwatchListHandle list, LMSwatchGroupHandle group, LMBool keepSwatches);
    LMErr (*GetGroupName)(LMSwatchGroupHandle group, char* name, size_t size);
    /* "NAM?" when another group has the name. */
    LMErr (*SetGroupName)(LMSwatchGroupHandle group, const char* name);
    LMErr (*CountSwatchesInGroup)(LMSwatchGroupHandle group, int32_t* count);
    LMErr (*GetNthSwatchInGroup)(LMSwatchGroupHandle group, int32_t n, LMSwatchHandle* swatch);
    /* A new swatch at index n of the group (appended when n is negative or past the end). */
    LMErr (*InsertNthSwatchInGroup)(LMSwatchGroupHandle group, int32_t n, LMSwatchHandle* swatch);
    /* Moves an existing swatch of the same list to index n of the group. */
    LMErr (*MoveSwatch)(LMSwatchHandle swatch, LMSwatchGroupHandle group, int32_t n);
    LMErr (*GetGroupOfSwatch)(LMSwatchHandle swatch, LMSwatchGroupHandle* group);
    /* Puts the group's swatches in the given order; order holds each of them exactly once. */
    LMErr (*ReorderSwatches)(LMSwatchGroupHandle group, const LMSwatchHandle* order, int32_t count);
    /* Puts the colour groups (not the main group) in the given order, each exactly once. */
    LMErr (*ReorderGroups)(LMSwatchListHandle list, const LMSwatchGroupHandle* order, int32_t count);
} LMSwatchGroupSuite;

#ifdef __cplusplus
}
#endif

#endif
