// What the panel base layer needs from the plug-in: the host's window suite, the plug-in
// reference and the plug-in's resources. Set once at start-up, cleared at shut-down.
#pragma once

#include <stdexcept>
#include <string>

#include "lmsdk/LMErrors.h"
#include "lmsdk/LMWindowSuite.h"
#include "toolkit/resources/ResourceLibrary.h"

namespace lmui {

struct Context {
    const LMPanelWindowSuite* windows = nullptr;
    LMPluginRef plugin = nullptr;
    const tk::ResourceLibrary* resources = nullptr;
    // Whether the host's interface is dark; absent: light.
    bool (*darkTheme)() = nullptr;
};

void SetContext(const Context& context);
const Context& GetContext();
// Whether panels are drawn for the dark theme now.
bool DarkTheme();

// Failures of the base layer: a host code (0 when the toolkit or a resource failed) and why.
class Error : public std::runtime_error {
public:
    Error(LMErr code, const std::string& what) : std::runtime_error(what), code_(code) {}
    LMErr code() const { return code_; }

private:
    LMErr code_;
};

// Shown by owners that create dialogs on demand when creation fails.
inline constexpr const char* kCannotCreateDialogText = "$$$/Palettor/Str/Err/CannotCreateDialog=Cannot create dialog.";
inline constexpr const char* kNoSheetText = "Could not get Adam sheet for this dialog";

}  // namespace lmui
