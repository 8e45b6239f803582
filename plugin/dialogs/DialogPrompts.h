// The editor's questions answered by the plug-in's modal dialogs.
#pragma once

#include "editor/Prompts.h"

namespace dialogs {

class DialogPrompts : public swatches::Prompts {
public:
    std::optional<swatches::NewSwatchChoice> AskNewSwatch(const LMColor& color, const std::string& proposedName,
                                                          bool spot, bool global) override;
    std::optional<swatches::NewGroupChoice> AskNewColorGroup(const std::string& proposedName, bool fromArtwork,
                                                             bool artSelected) override;
};

// The one instance the plug-in installs while it runs.
DialogPrompts& ThePrompts();

}  // namespace dialogs
