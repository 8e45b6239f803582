/*
 * Each setting goes straight to the host. The spot mode goes through DocumentChanges, and the
 * chosen colour mode is stored as an integer under `key` in the front document's dictionary.
 */
#include "editor/Settings.h"

#include "base/Error.h"
#include "editor/host/DocumentChanges.h"
#include "lmsdk/LMErrors.h"
#include "swatches/DocumentSuites.h"
#include "swatches/suites/DocumentCalls.h"

namespace swatches {

LMErr SetSpotColorMode(int32_t mode)
{
    if (!lm::Document.Available()) return kLMCantHappenErr;
    return lm::DocumentChanges.TrySetSpotColorMode(mode);
}

void StoreChosenColorMode(const char* key, int32_t mode)
{
    try {
        const LMDictionaryRef dict = lm::Document.GetDictionary(lm::Document.GetDocument());
        // Nothing is stored when there is no dictionary or no dictionary service.
        if (dict && lm::sDictionary) lm::sDictionary->SetIntegerEntry(dict, key, mode);
    } catch (const lm::Error&) {
        // No document to remember it in.
    }
}

}  // namespace swatches
