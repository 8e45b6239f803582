/* Plug-in groups: art a plug-in owns, made of its edit art (what the user edits)
   and its result art (what the plug-in builds from it and the document shows). */
#ifndef LMSDK_LMPLUGINGROUPSUITE_H
#define LMSDK_LMPLUGINGROUPSUITE_H

#include "LMArtSuite.h"
#include "LMTypes.h"

#ifdef __cplusplus
extern "C" {
#endif

#define kLMPluginGroupSuite "LM Plugin Group Suite"
#define kLMPluginGroupSuiteVersion 2

typedef struct LMOpaquePluginGroupClass* LMPluginGroupHandle;
/* The art type of a repeat: art in a plug-in group's result art that draws the group's
   edit art again, through a matrix, without copying it. It holds no art of its own;
   its bounds are those of what it shows, and duplicating it on its own makes a group
   holding real copies. */
enum { kLMRepeatArt = 17 };

/* Messages to the class's plug-in ("LM Plugin Group" caller, the group as the
   message's target): "LM Notify Edits" around an edit of the group's edit art,
   "LM Update" when the result art must be built again. */
#define kLMBeforeOperationTime "LM Before Operation Time"
#define kLMAfterOperationTime "LM After Operation Time"
#define kLMOrderingOperationCode "LM Ordering Operation Code"
#define kLMAttributeOperationCode "LM Attribute Operation Code"
#define kLMDeleteOperationCode "LM Delete Operation Code"
#define kLMTransformOperationCode "LM Transform Operation Code"
#define kLMExpandOperationCode "LM Expand Operation Code"
#define kLMChangeOperationCode "LM Change Operation Code"

typedef struct LMPluginGroupEvent {
    const char* time; /* "LM Notify Edits": before or after */
    const char* code; /* the operation */
    int32_t kind; /* orderings and attributes: which one, as a four-character code */
} LMPluginGroupEvent;
/* Before an edit the plug-in answers 0 (go ahead), "RFSE" (refused) or "AFTR" (go
   ahead and send the after notification). */

typedef struct LMPluginGroupSuite {
    /* A class the plug-in's groups belong to; "PARM" when the name is taken. */
    LMErr (*AddPluginGroup)(LMPluginRef plugin, const char* name, const char* objectType, int32_t options,
                            LMPluginGroupHandle* group);
    LMErr (*GetPluginGroupName)(LMPluginGroupHandle group, char* name, size_t size);
    /* A new plug-in group with empty edit and result art, on top of a group (null: the current layer). */
    LMErr (*NewPluginArt)(LMPluginGroupHandle group, LMArtHandle parent, LMArtHandle* art);
    /* "PARM" for art that is not a plug-in group of a class. */
    LMErr (*GetPluginArtClass)(LMArtHandle art, LMPluginGroupHandle* group);
    LMErr (*GetPluginArtEditArt)(LMArtHandle art, LMArtHandle* edit);
    LMErr (*GetPluginArtResultArt)(LMArtHandle art, LMArtHandle* result);
    /* The result art changed: the host redraws the group. */
    LMErr (*MarkPluginArtChanged)(LMArtHandle art);
    /* A repeat of the group's edit art on top of its result art, drawn through the matrix
       (moving and scaling only, "PARM" otherwise); it follows every later change of the
       edit art. Its opacity and dictionary start as a copy of the edit art's would. */
    LMErr (*NewPluginArtRepeat)(LMArtHandle art, const LMArtMatrix* matrix, LMArtHandle* repeat);
} LMPluginGroupSuite;

#ifdef __cplusplus
}
#endif

#endif
