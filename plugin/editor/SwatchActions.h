// The recordable action "lm_plugin_swatches": what a panel records after a command chosen
// in its menu, and the replay of a recorded step on the document's Swatches panel.
#pragma once

#include "editor/Commands.h"
#include "lmsdk/LMActionManagerSuite.h"
#include "swatches/ActionCodes.h"

#include <cstddef>
#include <optional>
#include <string>

namespace swatches {

inline constexpr char kActionEvent[] = "lm_plugin_swatches";

// What the view knew when the command ran, for the recorded parameters and title.
struct RecordFacts {
    size_t selectedCount = 0;
    bool groupSelected = false;  // a whole colour group among the selection
    bool artSelected = false;
    bool useLab = false;  // the Spot Color Options choice
};

// The title a command records under: the action palette's, or a replacement naming what
// was selected (several swatches, a colour group, selected art). Null for an unknown code.
const char* RecordedTitle(int actionCode, const RecordFacts& facts);

// After a command chosen in a panel's menu that did not fail: records it while the host
// records actions. Nothing happens without the action manager.
void RecordMenuCommand(int menuItem, const RecordFacts& facts);

// Records a command by its action code with the title and dialog state the caller chose
// (buttons record other dialog states than the menu); 'allu' and 'labs' when given.
void RecordCommand(int actionCode, const char* title, int32_t dialogState, std::optional<bool> allUsed = {},
                   std::optional<bool> useLab = {});
// Records a swatch applied by a click: its name, no dialog state.
void RecordSwatchApplied(const std::string& name);

// What replay needs of the document's Swatches panel and the library panels.
class ActionTarget {
public:
    virtual ~ActionTarget() = default;
    // Runs a command of the panel's menu as the menu does; the panel then refreshes.
    virtual void RunMenuItem(int menuItem, bool showDialog, const AddUsedOptions& addUsed) = 0;
    // The swatch of that name in the panel's list, or null.
    virtual LMSwatchHandle FindSwatch(const std::string& name) = 0;
    // The side the panel applies swatches to; none: the host's active side.
    virtual std::optional<int32_t> ApplySide() = 0;
    // Asks the open library panels, in catalogue order, to apply a swatch of that name;
    // true when one did.
    virtual bool ApplyFromLibraries(const std::string& name) = 0;
};

inline constexpr const char* kCannotFindSwatch = "$$$/Palettor/Str/17022=Cannot find the swatch.";

// Replays a recorded step with its parameters and the message's show-dialog flag, then
// records it again while the host records. The result is that of reading the parameters.
LMErr ReplayAction(LMActionParamValueRef params, bool showDialog, ActionTarget& target);

}  // namespace swatches
