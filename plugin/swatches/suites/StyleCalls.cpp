#include "swatches/suites/StyleCalls.h"

#include "shell/Error.h"
#include "swatches/DocumentSuites.h"

namespace lm {

LMPathStyle PathStyleCalls::GetCurrentPathStyle() const
{
    LMPathStyle style{};
    Check(sPathStyle->GetCurrentPathStyle(&style));
    return style;
}

int32_t ArtStyleCalls::CountGraphicStyles() const
{
    int32_t count = 0;
    Check(sArtStyle->CountGraphicStyles(&count));
    return count;
}

std::pair<LMColor, LMColor> ArtStyleCalls::GetGraphicStyleColors(int32_t n) const
{
    LMColor fill{}, stroke{};
    Check(sArtStyle->GetGraphicStyleColors(n, &fill, &stroke));
    return {fill, stroke};
}

int32_t ArtStyleCalls::CountPatternBrushes() const
{
    int32_t count = 0;
    Check(sArtStyle->CountPatternBrushes(&count));
    return count;
}

LMPatternHandle ArtStyleCalls::GetPatternBrushPattern(int32_t n) const
{
    LMPatternHandle pattern = nullptr;
    Check(sArtStyle->GetPatternBrushPattern(n, &pattern));
    return pattern;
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
