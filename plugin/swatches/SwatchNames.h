// The swatch model as the plug-in relies on it: default and generated names, and the
// rules every place that names a swatch applies.
#pragma once

#include "lmsdk/LMColor.h"
#include "lmsdk/LMErrors.h"
#include "swatches/SwatchKinds.h"

#include <optional>
#include <string>

namespace swatches {

// The default name of a colour, or none (spot colours, other custom models,
// patterns, gradients, none).
std::optional<std::string> DefaultColorName(const LMColor& color);

// A tint of a custom colour shows its percentage after the name.
std::string DisplayName(const std::string& name, const LMColor& color);

// Longest swatch name, in UTF-16 units as the host stores names.
inline constexpr size_t kMaxSwatchNameLength = 31;
inline constexpr size_t kMaxGroupNameLength = 63;
size_t NameLength(const std::string& utf8);
// The longest start of the name that fits `maxBytes` bytes, ending between characters.
std::string FirstBytes(const std::string& utf8, size_t maxBytes);

// Trims spaces off the caller's name, then 0, "NAL!", "NAM?" or "NA~.". An empty
// name passes here; callers refuse it with the empty-name message.
LMErr ValidateSwatchName(const LMColor& color, std::string& name);
bool IsReservedName(const std::string& name);

// The generated-name counters, one per kind, each starting at 1.
struct NameCounters {
    int32_t color = 1, gradient = 1, pattern = 1;
};
NameCounters& Counters();

// Localisable messages for a refused name: in-place rename of a list row, and
// the Swatch Options dialog (with the name, and the several-to-spot variant).
std::string InlineRenameMessage(LMErr code, bool emptyName);

// The refusals of a name the user typed.
inline constexpr const char* kNameInUseText =
    "$$$/Palettor/Str/16413=This name already exists. Please enter another name.";
inline constexpr const char* kInvalidNameText = "$$$/Palettor/Str/16414=Invalid name. Please choose another.";

// A name a dialog refuses before the host sees it: empty, or starting or ending with a
// bracket, as the names of the built-in swatches do.
bool BracketedOrEmpty(const std::string& name);
std::string OptionsDialogMessage(LMErr code, bool emptyName, const std::string& name, bool severalToSpot);

// Result of the name rules for a colour group typed by the user.
LMErr ValidateGroupName(std::string& name, const std::string& currentName);

}  // namespace swatches
