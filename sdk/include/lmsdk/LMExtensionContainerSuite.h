/* The host's extension panels (optional): panels the host shows with web content, each
   known by its extension id ("TNR" is the host's colour-theme browser).

   States, as GetState reports them:
     kLMExtensionNotLoaded 0  the panel has not been made yet;
     kLMExtensionShown     1  loaded and shown;
     kLMExtensionHidden    3  loaded and hidden (also after the user closes it).
   So "the state differs from 3" is "the panel must be loaded before it is shown".

   An id the host does not know is kLMUnknownExtensionErr ("EXT?") on every entry;
   showing a panel that is not loaded without asking to load it is
   kLMExtensionNotLoadedErr ("EXT0"). */
#ifndef LMSDK_LMEXTENSIONCONTAINERSUITE_H
#define LMSDK_LMEXTENSIONCONTAINERSUITE_H

#include "LMTypes.h"

#ifdef __cplusplus
extern "C" {
#endif

#define kLMExtensionContainerSuite "LM Extension Container Suite"
#define kLMExtensionContainerSuiteVersion 1

enum { kLMExtensionNotLoaded = 0, kLMExtensionShown = 1, kLMExtensionHidden = 3 };

typedef struct LMExtensionContainerSuite {
    LMErr (*GetState)(const char* extensionId, int32_t* state);
    /* Makes the panel, hidden; a loaded panel stays as it is. */
    LMErr (*Load)(const char* extensionId);
    /* Shows the panel; with `loadFirst` a panel not yet loaded is loaded first. */
    LMErr (*Show)(const char* extensionId, LMBool loadFirst);
    /* Hides a loaded panel; one not loaded stays so. */
    LMErr (*Hide)(const char* extensionId);
    /* False for a panel not loaded. */
    LMErr (*IsVisible)(const char* extensionId, LMBool* visible);
} LMExtensionContainerSuite;

#ifdef __cplusplus
}
inline constexpr LMErr kLMUnknownExtensionErr = lmFourCC("EXT?");
inline constexpr LMErr kLMExtensionNotLoadedErr = lmFourCC("EXT0");
#endif

#endif
