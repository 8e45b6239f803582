// Colour conversion. RGB is sRGB and Lab is D50, converted by Little CMS.
// CMYK is device CMYK: the plain complement of RGB with the gray component
// taken into black. Gray is ink (1 is black) and keeps the lightness of a
// neutral of the same luminance.
#include "doc/DocumentServices.h"

#include "lmsdk/LMColorConversionSuite.h"
#include "lmsdk/LMErrors.h"

#include <lcms2.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace lumarch::doc {
namespace {

// Holds the two Little CMS transforms between sRGB and Lab. Each stays null if a profile could not
// be made, and the Lab cases then answer kLMCantHappenErr.
struct Transforms {
    cmsHTRANSFORM labToRgb = nullptr;
    cmsHTRANSFORM rgbToLab = nullptr;
    Transforms()
    {
        cmsHPROFILE srgb = cmsCreate_sRGBProfile();
        cmsHPROFILE lab = cmsCreateLab4Profile(nullptr);
        if (srgb && lab) {
            labToRgb = cmsCreateTransform(lab, TYPE_Lab_DBL, srgb, TYPE_RGB_DBL, INTENT_RELATIVE_COLORIMETRIC, 0);
            rgbToLab = cmsCreateTransform(srgb, TYPE_RGB_DBL, lab, TYPE_Lab_DBL, INTENT_RELATIVE_COLORIMETRIC, 0);
        }
        // The profiles can be closed once the transforms exist, because a Little CMS transform
        // keeps what it needs.
        if (srgb) cmsCloseProfile(srgb);
        if (lab) cmsCloseProfile(lab);
    }
    ~Transforms()
    {
        if (labToRgb) cmsDeleteTransform(labToRgb);
        if (rgbToLab) cmsDeleteTransform(rgbToLab);
    }
};

Transforms& transforms()
{
    // Built once on first use and released at program exit.
    static Transforms t;
    return t;
}

double clamp01(double v) { return std::clamp(v, 0.0, 1.0); }
double toLinear(double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); }
double toEncoded(double v) { return v <= 0.0031308 ? v * 12.92 : 1.055 * std::pow(v, 1 / 2.4) - 0.055; }

// Everything goes through RGB.
LMErr toRgb(int32_t space, const double* in, double rgb[3])
{
    switch (space) {
    // Gray is ink, so 0.25 becomes 0.75 on every RGB channel.
    case kLMSpaceGray: rgb[0] = rgb[1] = rgb[2] = 1 - clamp01(in[0]); return kLMNoErr;
    case kLMSpaceRGB:
        for (int i = 0; i < 3; ++i) rgb[i] = clamp01(in[i]);
        return kLMNoErr;
    case kLMSpaceCMYK: {
        double k = clamp01(in[3]);
        // CMYK (0, 0.5, 1, 0.2) gives RGB (0.8, 0.4, 0).
        for (int i = 0; i < 3; ++i) rgb[i] = (1 - clamp01(in[i])) * (1 - k);
        return kLMNoErr;
    }
    case kLMSpaceLab: {
        auto* t = transforms().labToRgb;
        if (!t) return kLMCantHappenErr;
        // Lab is clamped to L 0..100 and a, b -128..127 before it is transformed.
        cmsCIELab lab{std::clamp(in[0], 0.0, 100.0), std::clamp(in[1], -128.0, 127.0),
                      std::clamp(in[2], -128.0, 127.0)};
        cmsDoTransform(t, &lab, rgb, 1);
        for (int i = 0; i < 3; ++i) rgb[i] = clamp01(rgb[i]);
        return kLMNoErr;
    }
    default: return kLMBadParameterErr;
    }
}

LMErr fromRgb(const double rgb[3], int32_t space, double* out)
{
    switch (space) {
    case kLMSpaceGray: {
        // Luminance is taken from linearised sRGB with the sRGB weights, re-encoded, then inverted
        // to ink. Mid-gray 0.5 on every channel gives y of about 0.214, which encodes back to 0.5
        // and so gives gray 0.5.
        double y = 0.2126 * toLinear(rgb[0]) + 0.7152 * toLinear(rgb[1]) + 0.0722 * toLinear(rgb[2]);
        out[0] = clamp01(1 - toEncoded(y));
        return kLMNoErr;
    }
    case kLMSpaceRGB: std::copy(rgb, rgb + 3, out); return kLMNoErr;
    case kLMSpaceCMYK: {
        // Black takes the gray component: RGB (0.8, 0.4, 0) gives k 0.2 and CMY (0, 0.5, 1),
        // reversing the conversion above. Pure black sets CMY to 0 instead of dividing by zero.
        double k = 1 - std::max({rgb[0], rgb[1], rgb[2]});
        for (int i = 0; i < 3; ++i) out[i] = k >= 1 ? 0 : clamp01((1 - rgb[i] - k) / (1 - k));
        out[3] = k;
        return kLMNoErr;
    }
    case kLMSpaceLab: {
        auto* t = transforms().rgbToLab;
        if (!t) return kLMCantHappenErr;
        cmsCIELab lab;
        cmsDoTransform(t, rgb, &lab, 1);
        out[0] = lab.L, out[1] = lab.a, out[2] = lab.b;
        return kLMNoErr;
    }
    default: return kLMBadParameterErr;
    }
}

int components(int32_t space) { return space == kLMSpaceGray ? 1 : space == kLMSpaceCMYK ? 4 : 3; }

}  // namespace

LMErr convertColor(int32_t fromSpace, const double* from, int32_t toSpace, double* to)
{
    if (!from || !to || fromSpace < kLMSpaceGray || fromSpace > kLMSpaceLab || toSpace < kLMSpaceGray ||
        toSpace > kLMSpaceLab)
        return kLMBadParameterErr;
    // NaN and infinite components are refused before anything is written to `to`.
    for (int i = 0; i < components(fromSpace); ++i)
        if (!std::isfinite(from[i])) return kLMBadParameterErr;
    // Converting to the same space is a plain copy with no clamping, so values outside the range
    // pass through unchanged.
    if (fromSpace == toSpace) {
        std::copy(from, from + components(fromSpace), to);
        return kLMNoErr;
    }
    double rgb[3];
    if (LMErr e = toRgb(fromSpace, from, rgb)) return e;
    return fromRgb(rgb, toSpace, to);
}

}  // namespace lumarch::doc
