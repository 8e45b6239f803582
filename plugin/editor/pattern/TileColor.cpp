/*
 * Keeps nine preset tile edge colours as 16-bit RGB triples. It writes a chosen colour into an art
 * dictionary's three colour keys as one undo step. Optionally it also saves the colour through the
 * preference suite in PatternEditorState, as the default for new edits.
 */
#include "editor/pattern/TileColor.h"

#include "editor/Frame.h"
#include "editor/pattern/PatternEditorSuite.h"
#include "editor/pattern/PatternKeys.h"
#include "editor/pattern/PatternOptions.h"
#include "lmsdk/LMErrors.h"
#include "swatches/DocumentSuites.h"

namespace lm {

namespace {

constexpr TileColor kPresets[kTileColorPresets] = {{20224, 32768, 65535}, {65535, 20224, 20224}, {20224, 65535, 20224},
                                                   {0, 0, 65535},         {65535, 20224, 65535}, {20224, 65535, 65535},
                                                   {65535, 65535, 0},     {48059, 48059, 48059}, {0, 0, 0}};

}  // namespace

TileColor TileColorPreset(int index)
{
    // An out-of-range index returns the default preset, index 3.
    return index >= 0 && index < kTileColorPresets ? kPresets[index] : kPresets[kDefaultTileColorPreset];
}

std::optional<int> TileColorPresetOf(const TileColor& color)
{
    for (int i = 0; i < kTileColorPresets; ++i)
        if (kPresets[i] == color) return i;
    return std::nullopt;
}

LMErr SetTileEdgeColor(const TileColor& color, LMArtHandle art, bool useAsDefault)
{
    LMDictionaryRef dict = nullptr;
    // A null art and a failing dictionary lookup both report kLMBadParameterErr, before any undo
    // step is opened.
    if (!art || sArt->GetDictionary(art, &dict)) return kLMBadParameterErr;
    return swatches::RunCodedChange(swatches::kTileColorTexts, swatches::ListChange::No, [&] {
        const char* keys[3] = {patternkey::kTileColorRed, patternkey::kTileColorGreen, patternkey::kTileColorBlue};
        for (int i = 0; i < 3; ++i)
            if (LMErr e = sDictionary->SetIntegerEntry(dict, keys[i], color[size_t(i)])) return e;
        // Without a preference suite, the default write is skipped and the change still succeeds.
        if (useAsDefault)
            if (const auto* prefs = PatternEditorState().preferences)
                if (LMErr e = WriteTileColorDefault(prefs, color.data())) return e;
        return kLMNoErr;
    });
}

}  // namespace lm
