/* Plug-in services of the host: access references, names and messages between plug-ins. */
#ifndef LMSDK_LMPLUGINSUITES_H
#define LMSDK_LMPLUGINSUITES_H

#include "LMMessage.h"

#ifdef __cplusplus
extern "C" {
#endif

#define kLMAccessSuite "SP Access Suite"
#define kLMAccessSuiteVersion 3

typedef struct LMAccessSuite {
    LMErr (*AcquirePlugin)(LMPluginRef plugin, LMAccessRef* access);
    LMErr (*ReleasePlugin)(LMAccessRef access);
} LMAccessSuite;

#define kLMPluginsSuite "SP Plug-ins Suite"
#define kLMPluginsSuiteVersion 4

typedef struct LMPluginsSuite {
    LMErr (*FindPlugin)(const char* name, LMPluginRef* plugin);
    LMErr (*SetPluginName)(LMPluginRef plugin, const char* name);
    LMErr (*GetPluginName)(LMPluginRef plugin, const char** name);
} LMPluginsSuite;

#define kLMInterfaceSuite "SP Interface Suite"
#define kLMInterfaceSuiteVersion 2

typedef struct LMInterfaceSuite {
    /* Sends a message to another plug-in; the host fills plug-in, globals and basic fields. */
    LMErr (*SendMessage)(LMPluginRef plugin, const char* caller, const char* selector, LMMessage* message);
} LMInterfaceSuite;

#define kLMUIUtilitySuite "LM User Interface Utility Suite"
#define kLMUIUtilitySuiteVersion 6

typedef struct LMOpaqueUIRegistration* LMUIRegistration;

typedef struct LMUIUtilitySuite {
    LMErr (*Register)(LMPluginRef plugin, LMUIRegistration* registration);
    LMErr (*Unregister)(LMUIRegistration registration);
    /* A short message shown for a moment over the window `identifier` (null: the application). */
    LMErr (*ShowTransientMessage)(const char* text, const char* identifier);
} LMUIUtilitySuite;

#define kLMFeatureManagerSuite "LM Feature Manager Suite"
#define kLMFeatureManagerSuiteVersion 1

typedef struct LMFeatureManagerSuite {
    LMErr (*IsFeatureEnabled)(const char* feature, LMBool* enabled);
} LMFeatureManagerSuite;

#ifdef __cplusplus
}
#endif

#endif
