// Building the panel's theme list from the "themes" array of a themes document.
#pragma once

#include "themes/json/JsonValue.h"
#include "themes/model/ThemeColors.h"
#include "themes/model/ThemeSwatchList.h"

#include <string>
#include <vector>

namespace lm::themes {

struct ThemeListCounts {
    int read = 0;
    int failed = 0;
};

// Replaces `list` and `entries` with the themes of `themes`. A theme without a
// string "name" and an array "swatches", or that is malformed in any other way,
// is skipped and counted as failed; colours that cannot be converted are left out.
ThemeListCounts BuildThemeList(const jorvi::serialize::JsonValue& themes, const LabToRgb& labToRgb,
                               ThemeSwatchList& list, std::vector<ThemeEntry>& entries);

// The error cell for a build: 3 nothing read and something failed, 1 nothing at
// all, 2 some read and some failed, 0 all read.
int TintaraErrorFor(const ThemeListCounts& counts);

// Parses a themes document; false (and nothing in `root`) when it is not one.
bool ParseThemesDocument(const std::string& text, jorvi::serialize::JsonValue& root);

}  // namespace lm::themes
