/* The message record every call of a plug-in's entry point carries. */
#ifndef LMSDK_LMMESSAGE_H
#define LMSDK_LMMESSAGE_H

#include "LMTypes.h"

#ifdef __cplusplus
extern "C" {
#endif

struct LMBasicSuite;

/* Field at offset 32: which handle depends on the caller. */
typedef union LMMessageTarget {
    LMNotifierHandle notifier;
    LMMenuItemHandle menuItem;
    LMTimerHandle timer;
    LMFileFormatHandle fileFormat;
    LMControlGroupHandle controlGroup;
    LMToolHandle tool; /* tool calls */
    LMAnnotatorHandle annotator; /* annotation calls */
    LMArtHandle pluginArt; /* plug-in group calls: the plug-in group */
    uint64_t raw;
} LMMessageTarget;

/* Field at offset 40. */
typedef union LMMessageDetail {
    const char* notifierType; /* notifier calls */
    uint32_t fileFormatOptions; /* file-format calls */
    const char* scriptParameters; /* script messages: the keyed record as JSON text */
    int32_t showDialog; /* "Do Action": the replay may show its dialogs */
    uint64_t raw;
} LMMessageDetail;

/* Field at offset 48. */
typedef union LMMessageData {
    void* notifyData; /* notifier calls */
    LMHostString scriptResult; /* script messages: written through the string suite */
    const double* strokeWidth; /* "LM Paint Style Set Stroke Width Selector": the weight in points */
    const struct LMToolEvent* toolEvent; /* tool calls */
    const struct LMAnnotationEvent* annotation; /* annotation calls */
    struct LMPluginGroupEvent* groupEvent; /* plug-in group calls */
    uint64_t raw;
} LMMessageData;

typedef struct LMMessage {
    uint32_t checkWord; /* 0 */
    uint32_t reserved0;
    LMPluginRef plugin; /* 8 */
    void* globals; /* 16 */
    const struct LMBasicSuite* basic; /* 24 */
    LMMessageTarget target; /* 32 */
    LMMessageDetail detail; /* 40 */
    LMMessageData data; /* 48 */
    int32_t visibilityAnswer; /* 56: control-panel visibility (written) */
    int32_t reserved1;
    const char* filePath; /* 64: file-format path, UTF-8 */
} LMMessage;

#ifdef __cplusplus
static_assert(offsetof(LMMessage, checkWord) == 0);
static_assert(offsetof(LMMessage, plugin) == 8);
static_assert(offsetof(LMMessage, globals) == 16);
static_assert(offsetof(LMMessage, basic) == 24);
static_assert(offsetof(LMMessage, target) == 32);
static_assert(offsetof(LMMessage, detail) == 40);
static_assert(offsetof(LMMessage, data) == 48);
static_assert(offsetof(LMMessage, visibilityAnswer) == 56);
static_assert(offsetof(LMMessage, filePath) == 64);
static_assert(sizeof(LMMessage) == 72);
#else
_Static_assert(offsetof(LMMessage, filePath) == 64, "message layout");
#endif

/* The entry point every plug-in exports. */
typedef LMErr (*LMPluginMain)(const char* caller, const char* selector, LMMessage* message);

#ifdef __cplusplus
}
#endif

#endif
