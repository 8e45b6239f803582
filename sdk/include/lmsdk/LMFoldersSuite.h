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
    kLMFolderApplicationSwatches = 33,
    kLMFolderUserSwatches = 73,
    kLMFolderCloudSwatches = 88,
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
