// What a change asks the user before it runs. The dialogs answer (dialogs/DialogPrompts.h);
// the editor knows only this interface, so it includes no dialog.
#pragma once

#include "lmsdk/LMColor.h"

#include <optional>
#include <string>

namespace swatches {

struct NewSwatchChoice {
    LMColor color{};
    std::string name;
    bool spot = false;
    bool global = false;
};

struct NewGroupChoice {
    std::string name;
    bool fromArtwork = false;
    bool makeGlobal = false;
    bool includeTints = true;
};

class Prompts {
public:
    virtual ~Prompts() = default;
    // Each answer is empty when the user cancels; throws when the dialog cannot be made.
    virtual std::optional<NewSwatchChoice> AskNewSwatch(const LMColor& color, const std::string& proposedName,
                                                        bool spot, bool global) = 0;
    virtual std::optional<NewGroupChoice> AskNewColorGroup(const std::string& proposedName, bool fromArtwork,
                                                           bool artSelected) = 0;
};

// The prompts changes ask through, set while the plug-in runs; without them a change that
// must ask is refused as if cancelled.
void SetPrompts(Prompts* prompts);
Prompts* CurrentPrompts();

}  // namespace swatches
