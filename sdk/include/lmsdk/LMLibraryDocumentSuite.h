/* Documents opened as swatch libraries, and writing a document to a file. */
#ifndef LMSDK_LMLIBRARYDOCUMENTSUITE_H
#define LMSDK_LMLIBRARYDOCUMENTSUITE_H

#include "LMTypes.h"

#ifdef __cplusplus
extern "C" {
#endif

#define kLMLibraryDocumentSuite "LM Library Document Suite"
#define kLMLibraryDocumentSuiteVersion 2

/* The document writer that writes every format of the host. */
#define kLMAnyFormatWriter "Corvane Lumarch Any Format Writer"

typedef struct LMLibraryDocumentSuite {
    /* Opens a file as a library document: a host document is read by the host, any other file by the
       file format whose check accepts it ("FMT?" when none does), which reads it into a new document
       while that document is in front. The front document stays in front. A failed read gives its
       code and leaves no document. */
    LMErr (*OpenLibraryDocument)(const char* path, LMDocumentHandle* document);
    LMErr (*CloseLibraryDocument)(LMDocumentHandle document);
    /* Writes the document with the named writer; "FILE" when it cannot be written, the old file kept. */
    LMErr (*WriteDocument)(LMDocumentHandle document, const char* path, const char* writer, uint32_t options);
} LMLibraryDocumentSuite;

#ifdef __cplusplus
}
#endif

#endif
