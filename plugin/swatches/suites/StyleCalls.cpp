#include "swatches/suites/StyleCalls.h"

#include "base/Error.h"
#include "swatches/DocumentSuites.h"
#include "swatches/suites/Answer.h"

namespace lm {

LMPathStyle PathStyleCalls::GetCurrentPathStyle() const { return Answer<LMPathStyle>(sPathStyle->GetCurrentPathStyle); }

int32_t ArtStyleCalls::CountGraphicStyles() const { return Answer<int32_t>(sArtStyle->CountGraphicStyles); }

std::pair<LMColor, LMColor> ArtStyleCalls::GetGraphicStyleColors(int32_t n) const
{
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
    std::vector<LMArtHandle> out(art, art + (art ? count : 0));
    if (art) sArt->DisposeArtList(art);
    return out;
}

}  // namespace lm
