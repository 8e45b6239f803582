/* The recent changes of a document's swatch list, numbered by revision, so that a view
   can apply what changed instead of reading the list again. Optional: without it, or when
   the log no longer reaches back far enough, a view reads the whole list. */
#ifndef LMSDK_LMSWATCHLISTLOGSUITE_H
#define LMSDK_LMSWATCHLISTLOGSUITE_H

#include "LMTypes.h"

#ifdef __cplusplus
extern "C" {
#endif

#define kLMSwatchListLogSuite "LM Swatch List Log Suite"
#define kLMSwatchListLogSuiteVersion 1

enum {
    /* Something the log does not describe changed (undo, a definition rows draw from):
       read the whole list again. */
    kLMListChangeReset = 0,
    kLMListChangeSwatchInserted = 1, /* swatch at index of group */
    kLMListChangeSwatchRemoved = 2, /* swatch was at index of group; the handle names nothing now */
    kLMListChangeSwatchRenamed = 3,
    kLMListChangeSwatchRecolored = 4,
    kLMListChangeSwatchMoved = 5, /* from fromIndex of fromGroup to index of group */
    kLMListChangeGroupInserted = 6, /* group at index of the list's groups, the main group 0 */
    kLMListChangeGroupRemoved = 7, /* group was at index, its swatches moved or removed before */
    kLMListChangeGroupRenamed = 8
};

typedef struct LMSwatchListChange {
    int32_t kind;
    LMSwatchHandle swatch;
    LMSwatchGroupHandle group;
    int32_t index;
    LMSwatchGroupHandle fromGroup;
    int32_t fromIndex;
} LMSwatchListChange;

typedef struct LMSwatchListLogSuite {
    /* The revision of the list now; it grows with every change. */
    LMErr (*GetRevision)(LMSwatchListHandle list, uint64_t* revision);
    /* The changes after `revision`, oldest first, at most `capacity` of them into `changes`;
       `count` says how many and `reached` the revision they bring the caller to (ask again
       from there while it is short of the list's). kLMChangesLostErr ("LOG?") when the log no
       longer reaches back to `revision` or never had it. */
    LMErr (*GetChangesSince)(LMSwatchListHandle list, uint64_t revision, LMSwatchListChange* changes, int32_t capacity,
                             int32_t* count, uint64_t* reached);
} LMSwatchListLogSuite;

#ifdef __cplusplus
}
#endif

#endif
