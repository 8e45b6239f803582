/* The host's folders by number. */
#ifndef LMSDK_LMFOLDERSSUITE_H
#define LMSDK_LMFOLDERSSUITE_H

#include "LMTypes.h"

#ifdef __cplusplus
extern "C" {
#endif

#define kLMFoldersSuite "LM Folders Suite"
#define kLMFoldersSuiteVersion 8

/* Folder numbers the plug-in asks for. */
enum {
    kLMFolderPluginData = 4, /* plug-ins' own data kept between runs */
    kLMFolderDocuments = 25,
    kLMFolderApplicationSwatches = 33,
    kLMFolderColorBookNames = 71, /* its name, less the last character, starts the names of colour books */
    kLMFolderHiddenLibraries = 72, /* a library subfolder of this name is not listed */
    kLMFolderApplicationColorBooks = 73,
    kLMFolderUserSwatches = 88,
    kLMFolderUserSwatchGroups = 89
};

typedef struct LMFoldersSuite {
    /* Copies the UTF-8 path (NUL-terminated) into `path`; "!FND" for an unknown number. */
    LMErr (*FindFolder)(int32_t folderType, LMBool create, char* path, size_t capacity);
} LMFoldersSuite;

#ifdef __cplusplus
}
#endif

#endif
