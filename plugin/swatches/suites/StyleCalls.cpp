/*
 * Wraps four suites: sPathStyle for path styles and stroke weight, sArtStyle for graphic styles
 * and pattern brushes, sArt for the selection and the art tree, and sDictionary for art dictionary
 * entries. The throwing calls go through Answer or Check. The noexcept calls test their suite
 * pointer first and return nullopt, null or an empty vector on a failing code. Lists the host
 * allocates are copied into a std::vector and then given back with DisposeArtList.
 */
#include "swatches/suites/StyleCalls.h"

#include "base/Error.h"
#include "swatches/DocumentSuites.h"
#include "swatches/suites/Answer.h"

#include "lmsdk/LMErrors.h"

namespace lm {

bool PathStyleCalls::Available() const noexcept { return sPathStyle != nullptr; }

LMPathStyle PathStyleCalls::GetCurrentPathStyle() const { return Answer<LMPathStyle>(sPathStyle->GetCurrentPathStyle); }

int32_t ArtStyleCalls::CountGraphicStyles() const { return Answer<int32_t>(sArtStyle->CountGraphicStyles); }

std::pair<LMColor, LMColor> ArtStyleCalls::GetGraphicStyleColors(int32_t n) const
{
    // Both colours start zeroed. The host writes the fill and the stroke through the two pointers,
    // and the pair keeps that order.
    LMColor fill{}, stroke{};
    Check(sArtStyle->GetGraphicStyleColors(n, &fill, &stroke));
    return {fill, stroke};
}

int32_t ArtStyleCalls::CountPatternBrushes() const { return Answer<int32_t>(sArtStyle->CountPatternBrushes); }

LMPatternHandle ArtStyleCalls::GetPatternBrushPattern(int32_t n) const
{
    return Answer<LMPatternHandle>(sArtStyle->GetPatternBrushPattern, n);
}

std::vector<LMArtHandle> ArtCalls::GetSelectedArt() const
{
    LMArtHandle* art = nullptr;
    int32_t count = 0;
    Check(sArt->GetSelectedArt(&art, &count));
    // count is used only when the host gave a list, so a null list yields an empty vector. The
    // handles are copied before the host's list is disposed.
    std::vector<LMArtHandle> out(art, art + (art ? count : 0));
    if (art) sArt->DisposeArtList(art);
    return out;
}

std::optional<LMPathStyle> PathStyleCalls::TryGetCurrentPathStyle() const noexcept
{
    LMPathStyle style{};
    if (!sPathStyle || sPathStyle->GetCurrentPathStyle(&style) != kLMNoErr) return std::nullopt;
    return style;
}

std::optional<LMPathStyle> PathStyleCalls::TryGetPathStyle(LMArtHandle art) const noexcept
{
    LMPathStyle style{};
    if (!sPathStyle || sPathStyle->GetPathStyle(art, &style) != kLMNoErr) return std::nullopt;
    return style;
}

std::optional<PathStyleCalls::SelectedStrokeWidth> PathStyleCalls::TryGetSelectedStrokeWidth() const noexcept
{
    // The host answers three things at once: whether any selected path exists, whether their
    // weights differ, and the weight.
    LMBool anyPath = false, differ = false;
    double width = 0;
    if (!sPathStyle || sPathStyle->GetSelectedStrokeWidth(&anyPath, &differ, &width) != kLMNoErr) return std::nullopt;
    SelectedStrokeWidth out{anyPath != 0, std::nullopt};
    // width is set only for a shared weight, that is anyPath true and differ false. For example,
    // paths of weight 1 and 2 give anyPath true and width empty. No selected path gives anyPath
    // false and width empty.
    if (anyPath && !differ) out.width = width;
    return out;
}

std::optional<std::vector<LMArtHandle>> ArtCalls::TryGetSelectedArt() const noexcept
{
    LMArtHandle* art = nullptr;
    int32_t count = 0;
    if (!sArt || sArt->GetSelectedArt(&art, &count) != kLMNoErr) return std::nullopt;
    // Same copy-then-dispose order as GetSelectedArt, after the null test of sArt.
    std::vector<LMArtHandle> out(art, art + (art ? count : 0));
    if (art) sArt->DisposeArtList(art);
    return out;
}

std::vector<LMArtHandle> ArtCalls::Children(LMArtHandle art) const noexcept
{
    std::vector<LMArtHandle> out;
    LMArtHandle child = nullptr;
    // A missing suite or a failing first-child query yields an empty vector.
    if (!sArt || sArt->GetArtFirstChild(art, &child) != kLMNoErr) return out;
    while (child) {
        out.push_back(child);
        // GetArtSibling overwrites child in place. The walk ends at a null sibling or a failing
        // code and keeps the children already gathered.
        if (sArt->GetArtSibling(child, &child) != kLMNoErr) break;
    }
    return out;
}

std::optional<int32_t> ArtCalls::TryGetArtType(LMArtHandle art) const noexcept
{
    int32_t type = 0;
    if (!sArt || sArt->GetArtType(art, &type) != kLMNoErr) return std::nullopt;
    return type;
}

std::optional<int32_t> ArtCalls::TryGetPathShape(LMArtHandle art) const noexcept
{
    int32_t shape = 0;
    if (!sArt || sArt->GetPathShape(art, &shape) != kLMNoErr) return std::nullopt;
    return shape;
}

std::optional<LMRect> ArtCalls::TryGetArtBounds(LMArtHandle art) const noexcept
{
    LMRect bounds{};
    if (!sArt || sArt->GetArtBounds(art, &bounds) != kLMNoErr) return std::nullopt;
    return bounds;
}

LMDictionaryRef ArtCalls::FindDictionary(LMArtHandle art) const noexcept
{
    LMDictionaryRef dict = nullptr;
    // dict starts null, and any failing code also gives null.
    return sArt && sArt->GetDictionary(art, &dict) == kLMNoErr ? dict : nullptr;
}

LMArtHandle DictionaryCalls::FindArtEntry(LMDictionaryRef dict, const char* key) const noexcept
{
    LMArtHandle art = nullptr;
    return sDictionary && sDictionary->GetArtEntry(dict, key, &art) == kLMNoErr ? art : nullptr;
}

std::optional<int32_t> DictionaryCalls::TryGetIntegerEntry(LMDictionaryRef dict, const char* key) const noexcept
{
    int32_t value = 0;
    // On a failing code the 0 in value is dropped, so the caller sees nullopt rather than 0.
    if (!sDictionary || sDictionary->GetIntegerEntry(dict, key, &value) != kLMNoErr) return std::nullopt;
    return value;
}

}  // namespace lm
