/* The open documents: which one is in front, its colour model, name, file and dictionary. */
#ifndef LMSDK_LMDOCUMENTSUITE_H
#define LMSDK_LMDOCUMENTSUITE_H

#include "LMDictionarySuite.h"
#include "LMTypes.h"

#ifdef __cplusplus
extern "C" {
#endif

#define kLMDocumentSuite "LM Document Suite"
#define kLMDocumentSuiteVersion 16

/* Document colour models. */
enum { kLMDocumentRGBModel = 1, kLMDocumentCMYKModel = 2 };
/* How spot colours are shown: by their own values or by their Lab values. */
enum { kLMSpotColorProcessValues = 0, kLMSpotColorLabValues = 1 };

/* Every "front document" call answers "DOC?" when no document is open. */
typedef struct LMDocumentSuite {
    LMErr (*GetDocument)(LMDocumentHandle* document);
    LMErr (*CountDocuments)(int32_t* count);
    LMErr (*GetNthDocument)(int32_t n, LMDocumentHandle* document);
    LMErr (*GetDocumentColorModel)(int32_t* model);
    /* Names and paths are copied NUL-terminated; "PARM" when the buffer is too small. */
    LMErr (*GetDocumentName)(LMDocumentHandle document, char* name, size_t size);
    LMErr (*GetDocumentFile)(LMDocumentHandle document, char* path, size_t size);
    LMErr (*GetDictionary)(LMDocumentHandle document, LMDictionaryRef* dict);
    LMErr (*GetSwatchList)(LMDocumentHandle document, LMSwatchListHandle* list);
    LMErr (*GetSpotColorMode)(int32_t* mode);
    LMErr (*SetSpotColorMode)(int32_t mode);
    LMErr (*RedrawDocument)(void);
} LMDocumentSuite;

#ifdef __cplusplus
}
#endif

#endif
