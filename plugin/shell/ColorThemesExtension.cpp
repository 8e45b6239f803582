/*
 * Shows, hides and reports on the host's colour-theme extension through the optional extension
 * container suite; while that pointer is null, every function does nothing.
 */
#include "shell/ColorThemesExtension.h"

#include "lmsdk/LMErrors.h"

namespace lm {
const LMExtensionContainerSuite* sExtensionContainer = nullptr;
}  // namespace lm

namespace lm::colorthemes {
namespace {
constexpr char kExtensionId[] = "TNR";
}  // namespace

// Without the host's extension service there is nothing to show: not an error.
LMErr ToggleExtension()
{
    auto* ext = sExtensionContainer;
    if (!ext) return kLMNoErr;
    int32_t state = kLMExtensionNotLoaded;
    // A failed state query is the only error passed back.
    if (LMErr e = ext->GetState(kExtensionId, &state)) return e;
    // The Hide and Show results are dropped; Show's second argument is false only when the
    // extension is hidden.
    if (state == kLMExtensionShown) ext->Hide(kExtensionId);
    else ext->Show(kExtensionId, state != kLMExtensionHidden);
    return kLMNoErr;
}

void ShowExtension()
{
    auto* ext = sExtensionContainer;
    if (!ext) return;
    int32_t state = kLMExtensionNotLoaded;
    if (ext->GetState(kExtensionId, &state)) return;
    // An extension that is already shown skips loading; a failed Load stops before Show.
    if (state != kLMExtensionShown && ext->Load(kExtensionId)) return;
    ext->Show(kExtensionId, false);
}

bool ExtensionVisible()
{
    LMBool visible = 0;
    // An absent suite and a failed query both read as not visible.
    return sExtensionContainer && sExtensionContainer->IsVisible(kExtensionId, &visible) == kLMNoErr && visible;
}

}  // namespace lm::colorthemes
