#include "libraries/AddToSwatches.h"

#include <algorithm>

#include "libraries/CLMLibrary.h"
#include "lmsdk/LMErrors.h"
#include "lmsdk/LMNotifierTypes.h"
#include "shell/Error.h"
#include "shell/HostSuites.h"
#include "swatches/DocumentSuites.h"

namespace lm {

LMCustomColorHandle JoinCustomColor(LMCustomColorHandle from)
{
    LMCustomColorDefinition def{};
    char name[256];
    Check(sCustomColor->GetCustomColor(from, &def));
    Check(sCustomColor->GetCustomColorName(from, name, sizeof name));
    LMCustomColorHandle own = nullptr;
    const LMErr e = sCustomColor->NewCustomColor(name, &def, &own);
    if (e && e != kLMNameInUseErr) throw Error(e);
    return own;
}

LMErr AddLibrarySwatches(CLMLibrary& library, const std::vector<std::string>& names)
{
    LMDocumentHandle front = nullptr;
    if (!library.document || !sDocument || sDocument->GetDocument(&front) || !front || front == library.document)
        return kLMNoDocumentErr;
    try {
        LMSwatchListHandle from = nullptr, to = nullptr;
        Check(sDocument->GetSwatchList(library.document, &from));
        Check(sDocument->GetSwatchList(front, &to));
        int32_t count = 0;
        Check(sSwatchList->CountSwatches(from, &count));
        bool added = false;
        for (int32_t i = 0; i < count; ++i) {
            LMSwatchHandle swatch = nullptr;
            LMColor color{};
            char name[256];
            Check(sSwatchList->GetNthSwatch(from, i, &swatch));
            Check(sSwatchList->GetSwatchName(swatch, name, sizeof name));
            if (!names.empty() && std::find(names.begin(), names.end(), name) == names.end()) continue;
            Check(sSwatchList->GetSwatchColor(swatch, &color));
            // Definitions of other kinds stay with their own document.
            if (color.kind == kLMNoneColor || color.kind == kLMGradientColor || color.kind == kLMPatternColor) continue;
            if (color.kind == kLMCustomColor) {
                LMCustomColorDefinition def{};
                Check(sCustomColor->GetCustomColor(color.c.c.color, &def));
                if (def.flags & kLMCustomRegistrationColor) continue;
                color.c.c.color = JoinCustomColor(color.c.c.color);
            }
            LMSwatchHandle copy = nullptr;
            Check(sSwatchList->InsertNthSwatch(to, -1, &copy));
            Check(sSwatchList->SetSwatchColor(copy, &color));
            Check(sSwatchList->SetSwatchName(copy, name));
            added = true;
        }
        if (added && sNotifier) sNotifier->Notify(notifier::kSwatchListChanged, nullptr);
    } catch (const Error& e) {
        return e.code();
    }
    return kLMNoErr;
}

}  // namespace lm
