// The host's colour-theme extension panel, which stands in for the plug-in's own Color
// Themes panel when the host does not enable that one.
#pragma once

#include "lmsdk/LMExtensionContainerSuite.h"

namespace lm {
// Optional; only the shell asks for it.
extern const LMExtensionContainerSuite* sExtensionContainer;
}  // namespace lm

namespace lm::colorthemes {

// Window > Color Themes: hides the extension when shown, else shows it, loading it first
// unless it is loaded and hidden. The error of asking its state is returned; the others
// are the host's to report.
LMErr ToggleExtension();
// The panel's button: shows the extension, loaded first unless it is shown already.
void ShowExtension();
// The menu's check mark; false when the host cannot tell.
bool ExtensionVisible();

}  // namespace lm::colorthemes
