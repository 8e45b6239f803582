// Typed calls of the host's style suites: the current path style, graphic styles and
// pattern brushes, and the selected art. Outputs come back as values and a failing code
// is raised as lm::Error.
#pragma once

#include "lmsdk/LMArtSuite.h"
#include "lmsdk/LMDictionarySuite.h"
#include "lmsdk/LMPathStyleSuite.h"

#include <optional>

#include <utility>
#include <vector>

namespace lm {

struct PathStyleCalls {
    // False until the host has given the suite; the other calls need it.
    bool Available() const noexcept;
    LMPathStyle GetCurrentPathStyle() const;
    // Empty when the host cannot tell; never throw.
    std::optional<LMPathStyle> TryGetCurrentPathStyle() const noexcept;
    std::optional<LMPathStyle> TryGetPathStyle(LMArtHandle art) const noexcept;
    // The stroke weight of the selected paths: `anyPath` false when none is selected, and
    // `width` empty when their weights differ.
    struct SelectedStrokeWidth {
        bool anyPath = false;
        std::optional<double> width;
    };
    std::optional<SelectedStrokeWidth> TryGetSelectedStrokeWidth() const noexcept;
};

struct ArtStyleCalls {
    int32_t CountGraphicStyles() const;
    // The fill and the stroke colour the style paints with.
    std::pair<LMColor, LMColor> GetGraphicStyleColors(int32_t n) const;
    int32_t CountPatternBrushes() const;
    LMPatternHandle GetPatternBrushPattern(int32_t n) const;
};

struct ArtCalls {
    // The selected top-level art; the host's list is given back before this returns.
    std::vector<LMArtHandle> GetSelectedArt() const;
    // The questions below never throw: empty (or null) when the host cannot tell.
    std::optional<std::vector<LMArtHandle>> TryGetSelectedArt() const noexcept;
    // The art's children in stacking order.
    std::vector<LMArtHandle> Children(LMArtHandle art) const noexcept;
    std::optional<int32_t> TryGetArtType(LMArtHandle art) const noexcept;
    std::optional<int32_t> TryGetPathShape(LMArtHandle art) const noexcept;
    std::optional<LMRect> TryGetArtBounds(LMArtHandle art) const noexcept;
    LMDictionaryRef FindDictionary(LMArtHandle art) const noexcept;
};

// Reading an art dictionary; never throws.
struct DictionaryCalls {
    LMArtHandle FindArtEntry(LMDictionaryRef dict, const char* key) const noexcept;
    std::optional<int32_t> TryGetIntegerEntry(LMDictionaryRef dict, const char* key) const noexcept;
};

inline constexpr PathStyleCalls PathStyle{};
inline constexpr ArtStyleCalls ArtStyle{};
inline constexpr ArtCalls Art{};
inline constexpr DictionaryCalls Dictionary{};

}  // namespace lm
