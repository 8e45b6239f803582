// Pattern options kept in an art dictionary: reading them into the settings
// record, writing them back and copying them from one art to another.
#pragma once

#include "editor/pattern/PatternEditSettings.h"
#include "lmsdk/LMDictionarySuite.h"
#include "lmsdk/LMPreferenceSuite.h"

namespace lm {

// What a new edit starts from, kept as application preferences.
struct PatternDefaults {
    uint16_t fTileColor[3] = {0, 0, 65535};
    bool fDimCopies = true;
    double fDimPercent = 30;
};

// Missing preferences (or no preference suite) keep the built-in defaults.
PatternDefaults ReadPatternDefaults(const LMPreferenceSuite* prefs);
LMErr WriteDimDefaults(const LMPreferenceSuite* prefs, bool dimCopies, double dimPercent);
LMErr WriteTileColorDefault(const LMPreferenceSuite* prefs, const uint16_t color[3]);

PatternEditSettings DefaultSettings(const PatternDefaults& defaults);

// Starts from the defaults and overrides each field whose key is present. A key
// stored with another type fails with the host's code and leaves `settings` alone.
LMErr ReadSettings(LMDictionaryRef dict, const PatternDefaults& defaults, PatternEditSettings* settings);

// Writes every persistent option key of the settings.
LMErr WriteSettings(LMDictionaryRef dict, const PatternEditSettings& settings);

// The brick offset as the tool and panel store it: 0.5 is the absence of the key.
LMErr WriteBrickOffset(LMDictionaryRef dict, double offset);

// Every persistent option key present in `from` is set in `to`; keys absent from
// `from` are removed from `to`, so that `to` reads back the same options.
LMErr CopySettings(LMDictionaryRef from, LMDictionaryRef to);

}  // namespace lm
