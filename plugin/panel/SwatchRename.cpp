/*
 * Checks and performs in-place renames of swatch and colour-group rows. RenameRefusal trims the
 * typed text and rejects an empty or over-long name. It then applies the group rules to header
 * rows, and the swatch rules, including a clash with another swatch's name, to the rest; the
 * result is a message or an empty string. RenameRow runs the same check, skips a name equal to the
 * current one, and otherwise renames the entry, turning a late refusal into the same kind of
 * message.
 */
#include "panel/SwatchRename.h"
#include "panel/PanelServices.h"

#include "base/Error.h"
#include "editor/Rename.h"
#include "swatches/SwatchNames.h"
#include "swatches/suites/SwatchListCalls.h"

namespace panel {

namespace {

constexpr const char* kEmptyName = "$$$/Palettor/Str/noNameErr=Name cannot be empty. Please enter a name.";

std::string Trimmed(const std::string& text)
{
    // Only space characters are trimmed; text made of nothing but spaces yields an empty string.
    auto first = text.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The checks of a swatch name: the code, and the name as it would be stored.
LMErr CheckSwatchName(const Row& row, std::string& name)
{
    LMErr code = swatches::ValidateSwatchName(row.color, name);
    // A validation error wins; an empty or unchanged name needs no clash search, so it passes.
    if (code || name.empty() || name == row.name) return code;
    LMSwatchHandle other = lm::SwatchList.FindSwatchByName(nullptr, name);
    // Finding the row's own swatch under that name is not a clash.
    if (other && other != row.entry.swatch) return kLMNameInUseErr;
    return kLMNoErr;
}

std::string GroupMessage(LMErr code)
{
    // These three codes have their own wording; any other group error gets the generic
    // invalid-name text.
    if (code == kLMNameInUseErr || code == kLMNameReservedErr || code == kLMNameTooLongErr)
        return swatches::InlineRenameMessage(code, false);
    return swatches::kInvalidNameText;
}

}  // namespace

size_t RenameLimit(const Row& row)
{
    return row.isHeader() ? swatches::kMaxGroupNameLength : swatches::kMaxSwatchNameLength;
}

bool MayRename(const Row& row)
{
    return row.kind != swatches::SwatchKind::None && row.kind != swatches::SwatchKind::Registration;
}

std::string RenameRefusal(const Row& row, const std::string& typed)
{
    std::string name = Trimmed(typed);
    if (name.empty()) return kEmptyName;
    if (swatches::NameLength(name) > RenameLimit(row)) return swatches::InlineRenameMessage(kLMNameTooLongErr, false);
    if (row.isHeader()) {
        LMErr code = swatches::ValidateGroupName(name, row.name);
        return code ? GroupMessage(code) : std::string();
    }
    LMErr code = CheckSwatchName(row, name);
    return code ? swatches::InlineRenameMessage(code, false) : std::string();
}

RenameOutcome RenameRow(const Row& row, const std::string& typed)
{
    RenameOutcome out;
    std::string name = Trimmed(typed);
    out.refusal = RenameRefusal(row, typed);
    // A refused name returns here, and so does a name equal to the current one after trimming
    // (typed "  Red " on a row named "Red"), with changed false and error 0.
    if (!out.refusal.empty() || name == row.name) return out;
    const auto result = swatches::RenameEntry(row.entry, row.color, name);
    if (result.refused) {
        out.refusal =
            row.isHeader() ? GroupMessage(result.refused) : swatches::InlineRenameMessage(result.refused, false);
        return out;
    }
    out.error = result.error;
    out.changed = out.error == 0;
    // The editing group of that pattern carries the swatch's name, so its commit keeps it.
    if (out.changed && !row.isHeader() && row.color.kind == kLMPatternColor && GetServices().patternRenamed)
        GetServices().patternRenamed(row.color.c.p.pattern, name);
    return out;
}

}  // namespace panel
