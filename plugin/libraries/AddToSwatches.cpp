/*
 * Copies swatches from a library's own document into the front document's swatch list, either all
 * of them or only those whose names are listed. Swatches of no colour, gradients, patterns and
 * registration custom colours are skipped, and custom colours are re-obtained for the copy. One
 * notification follows when anything was added.
 */
#include "libraries/AddToSwatches.h"

#include <algorithm>

#include "base/Error.h"
#include "base/HostSuites.h"
#include "libraries/CLMLibrary.h"
#include "lmsdk/LMErrors.h"
#include "lmsdk/LMNotifierTypes.h"
#include "swatches/suites/CustomColorCalls.h"
#include "swatches/suites/DocumentCalls.h"
#include "swatches/suites/SwatchListCalls.h"

namespace lm {

// Passes the source colour's name and definition to NewOrExistingCustomColor and returns the
// handle from that call, so the copy does not keep the library's handle.
LMCustomColorHandle JoinCustomColor(LMCustomColorHandle from)
{
    const LMCustomColorDefinition def = CustomColor.GetCustomColor(from);
    return CustomColor.NewOrExistingCustomColor(CustomColor.GetCustomColorName(from), def);
}

LMErr AddLibrarySwatches(CLMLibrary& library, const std::vector<std::string>& names)
{
    if (!library.document || !Document.Available()) return kLMNoDocumentErr;
    const LMDocumentHandle front = Document.FindDocument();
    // Copying a library into itself is refused the same way as having no document.
    if (!front || front == library.document) return kLMNoDocumentErr;
    try {
        const LMSwatchListHandle from = Document.GetSwatchList(library.document);
        const LMSwatchListHandle to = Document.GetSwatchList(front);
        const int32_t count = SwatchList.CountSwatches(from);
        bool added = false;
        for (int32_t i = 0; i < count; ++i) {
            const LMSwatchHandle swatch = SwatchList.GetNthSwatch(from, i);
            const std::string name = SwatchList.GetSwatchName(swatch);
            // Names must match exactly; an empty list copies every swatch.
            if (!names.empty() && std::find(names.begin(), names.end(), name) == names.end()) continue;
            LMColor color = SwatchList.GetSwatchColor(swatch);
            // Definitions of other kinds stay with their own document.
            if (color.kind == kLMNoneColor || color.kind == kLMGradientColor || color.kind == kLMPatternColor) continue;
            if (color.kind == kLMCustomColor) {
                if (CustomColor.GetCustomColor(color.c.c.color).flags & kLMCustomRegistrationColor) continue;
                color.c.c.color = JoinCustomColor(color.c.c.color);
            }
            const LMSwatchHandle copy = SwatchList.InsertNthSwatch(to, -1);
            SwatchList.SetSwatchColor(copy, color);
            SwatchList.SetSwatchName(copy, name);
            added = true;
        }
        if (added && sNotifier) sNotifier->Notify(notifier::kSwatchListChanged, nullptr);
    } catch (const Error& e) {
        // Swatches inserted before the throw stay in the list, and no notification is sent.
        return e.code();
    }
    return kLMNoErr;
}

}  // namespace lm
