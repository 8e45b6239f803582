/*
 * Wraps each pattern-mode change in one undo step through RunCodedChange or RunChange with its
 * undo texts. The settings and options changes pass their callable's error code through. The
 * rename instead throws a Refusal that carries the host's code and the text to show the user.
 */
#include "editor/pattern/PatternEdits.h"

#include "editor/Frame.h"
#include "editor/pattern/EditGroup.h"
#include "editor/pattern/PatternCommands.h"
#include "lmsdk/LMErrors.h"
#include "swatches/DocumentSuites.h"
#include "swatches/SwatchNames.h"

namespace swatches {
namespace {

// The host refuses a name another pattern has with "NAM?"; "NAM2" says the same.
bool NameInUse(LMErr e) { return e == kLMNameInUseErr || e == kLMNameTakenErr; }

}  // namespace

LMErr ChangeEditSettings(LMArtHandle editGroup, const lm::PatternEditSettings& settings, const UndoTexts& texts)
{
    return RunCodedChange(texts, ListChange::No, [&] { return lm::ApplyEditSettings(editGroup, settings); });
}

LMErr ChangePatternOptions(const std::function<LMErr()>& apply)
{
    return RunCodedChange(kPatternOptionsTexts, ListChange::No, apply);
}

LMErr RenamePattern(LMPatternHandle pattern, const std::string& name)
{
    // An empty name, or one longer than kMaxPatternNameLength, is rejected before the host is
    // asked. Any code other than the two name-in-use codes, kLMBadParameterErr included, gets the
    // invalid-name text.
    return RunChange(kPatternOptionsTexts, ListChange::No, [&] {
        const LMErr e = name.empty() || NameLength(name) > kMaxPatternNameLength
                            ? kLMBadParameterErr
                            : lm::sPattern->SetName(pattern, name.c_str());
        if (e) throw Refusal(e, NameInUse(e) ? kNameInUseText : kInvalidNameText);
    });
}

}  // namespace swatches
