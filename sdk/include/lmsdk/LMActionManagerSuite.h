/* Recordable actions: parameter types, recording and replay. */
#ifndef LMSDK_LMACTIONMANAGERSUITE_H
#define LMSDK_LMACTIONMANAGERSUITE_H

#include "LMTypes.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Name and version are passed together to the basic suite's AcquireSuite, and the matching
   ReleaseSuite takes the same pair. */
#define kLMActionManagerSuite "LM Action Manager Suite"
#define kLMActionManagerSuiteVersion 5

typedef struct LMOpaqueParamType* LMActionParamTypeRef;
typedef struct LMOpaqueParamBlock* LMActionParamValueRef;

/* Parameter value types. */
enum {
    /* Values for the valueType argument of AddParamType. */
    kLMActionTypeInteger = 1,
    kLMActionTypeReal = 2,
    kLMActionTypeBoolean = 3,
    kLMActionTypeEnumerated = 4,
    kLMActionTypeString = 5
};

typedef struct LMActionManagerSuite {
    /* A type describes the keys of an event's parameters: create it, add each key with
       AddParamType, then pass it to RegisterActionEvent. */
    LMErr (*NewParamType)(LMActionParamTypeRef* type);
    LMErr (*DisposeParamType)(LMActionParamTypeRef type);
    /* key is the code that the Put, Get and HasKey calls of a block use for this value. */
    LMErr (*AddParamType)(LMActionParamTypeRef type, uint32_t key, int32_t valueType, const char* shownName,
                          LMBool shown);
    LMErr (*RegisterActionEvent)(const char* eventName, const char* localizedTitle, int32_t version, int32_t flags,
                                 LMPluginRef plugin, LMActionParamTypeRef type);
    LMErr (*InRecordMode)(LMBool* recording);
    /* Each block from NewParameterBlock is given back with DisposeParameterBlock; a filled block
       goes to RecordEvent or RecordEventWithDialog. */
    LMErr (*NewParameterBlock)(LMActionParamValueRef* block);
    LMErr (*DisposeParameterBlock)(LMActionParamValueRef block);
    LMErr (*PutInteger)(LMActionParamValueRef block, uint32_t key, int32_t value);
    LMErr (*PutBoolean)(LMActionParamValueRef block, uint32_t key, LMBool value);
    LMErr (*PutString)(LMActionParamValueRef block, uint32_t key, const char* value);
    /* Enumerated values carry both a name and a number, and GetEnumerated returns only the number. */
    LMErr (*PutEnumerated)(LMActionParamValueRef block, uint32_t key, const char* name, int32_t value);
    LMErr (*GetInteger)(LMActionParamValueRef block, uint32_t key, int32_t* value);
    LMErr (*GetBoolean)(LMActionParamValueRef block, uint32_t key, LMBool* value);
    /* The text stays valid while the block lives. */
    LMErr (*GetString)(LMActionParamValueRef block, uint32_t key, const char** value);
    LMErr (*GetEnumerated)(LMActionParamValueRef block, uint32_t key, int32_t* value);
    /* Lets replay code detect an absent key before calling a getter. */
    LMErr (*HasKey)(LMActionParamValueRef block, uint32_t key, LMBool* has);
    LMErr (*RecordEvent)(const char* eventName, LMActionParamValueRef block);
    /* RecordEvent with the dialog state the action palette keeps for the step
       (0 no dialog, 1 dialog shown on replay, 3 dialog optional). */
    LMErr (*RecordEventWithDialog)(const char* eventName, int32_t dialogState, LMActionParamValueRef block);
} LMActionManagerSuite;

#ifdef __cplusplus
}
#endif

#endif
