// The module's one exported function. The host finds it by the name its
// property list gives: "main".
#include "shell/Dispatch.h"

extern "C" __attribute__((visibility("default"))) LMErr PluginEntry(const char* caller, const char* selector,
                                                                    LMMessage* message) __asm__("main");

extern "C" LMErr PluginEntry(const char* caller, const char* selector, LMMessage* message)
{
    return Dispatch(caller, selector, message);
}
