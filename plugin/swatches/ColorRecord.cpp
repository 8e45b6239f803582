/*
 * Converts the plug-in's partial colour records into host colours and into the front document's
 * colour model, and publishes both conversions through a utilities suite table. Both paths read
 * components through Values, which zeroes undefined ones. Lab records and model adjustment need
 * the host's colour-conversion suite pointer, and they return kLMCantHappenErr while it is null.
 * FillUtilsSuite and ClearUtilsSuite set and clear the two function pointers as a pair.
 */
#include "swatches/ColorRecord.h"

#include "base/Error.h"
#include "lmsdk/LMErrors.h"
#include "swatches/DocumentSuites.h"
#include "swatches/suites/DocumentCalls.h"

#include <algorithm>

namespace swatches {
namespace {

void Values(const LMColorRecord& record, double out[4])
{
    // An undefined component reads as 0 whatever is stored, e.g. defined {1,0,1,0} with values
    // {0.2,0.9,0.4,0.7} gives {0.2,0,0.4,0}.
    for (int i = 0; i < 4; ++i) out[i] = record.defined[i] ? record.values[i] : 0.0;
}

LMErr LabToRGB(const double lab[4], double rgb[4])
{
    if (!lm::sColorConversion) return kLMCantHappenErr;
    // Zeroing first means any slot the conversion leaves unwritten reads as 0.
    std::fill(rgb, rgb + 4, 0.0);
    return lm::sColorConversion->Convert(kLMSpaceLab, lab, kLMSpaceRGB, rgb);
}

}  // namespace

LMErr ConvertColorRecord(const LMColorRecord* record, LMColor* color, int32_t* defined)
{
    if (!record || !color) return kLMBadParameterErr;
    double v[4];
    Values(*record, v);
    *color = LMColor{};
    switch (record->model) {
    // A none record returns before the flag copy at the end, so `defined` is left untouched.
    case kLMRecordNone: color->kind = kLMNoneColor; return kLMNoErr;
    case kLMRecordGray:
        color->kind = kLMGrayColor;
        color->c.g.gray = v[0];
        break;
    case kLMRecordLab: {
        double rgb[4];
        if (LMErr e = LabToRGB(v, rgb)) return e;
        std::copy(rgb, rgb + 4, v);
        // The converted values replace v, so the RGB case below builds the colour from them, while
        // the flags copied at the end are still the Lab record's.
        [[fallthrough]];
    }
    case kLMRecordRGB:
        color->kind = kLMThreeColor;
        color->c.rgb = {v[0], v[1], v[2]};
        break;
    case kLMRecordCMYK:
        color->kind = kLMFourColor;
        color->c.f = {v[0], v[1], v[2], v[3]};
        break;
    default: return kLMBadParameterErr;
    }
    // All four flags are copied, including the fourth for RGB and gray records, which the colour
    // itself does not use.
    if (defined) std::copy(record->defined, record->defined + 4, defined);
    return kLMNoErr;
}

LMErr AdjustToDocumentModel(LMColorRecord* record)
{
    if (!record) return kLMBadParameterErr;
    if (!lm::Document.Available() || !lm::sColorConversion) return kLMCantHappenErr;
    int32_t docModel = 0;
    try {
        docModel = lm::Document.GetDocumentColorModel();
    } catch (const lm::Error& e) {
        return e.code();
    }
    // Any document model other than RGB is treated as CMYK; gray records, and records already in
    // the target model, are returned unchanged.
    int32_t target = docModel == kLMDocumentRGBModel ? kLMRecordRGB : kLMRecordCMYK;
    bool convert = docModel == kLMDocumentRGBModel ? (record->model == kLMRecordCMYK || record->model == kLMRecordLab)
                                                   : (record->model == kLMRecordRGB || record->model == kLMRecordLab);
    if (!convert) return kLMNoErr;
    double from[4], to[4] = {0, 0, 0, 0};
    Values(*record, from);
    // Record models and conversion spaces share their numbers.
    if (LMErr e = lm::sColorConversion->Convert(record->model, from, target, to)) return e;
    // An RGB target fills three components and clears the fourth, so CMYK to RGB leaves defined
    // {1,1,1,0} and values[3] = 0.
    int count = target == kLMRecordRGB ? 3 : 4;
    record->model = target;
    for (int i = 0; i < 4; ++i) {
        record->values[i] = i < count ? to[i] : 0.0;
        record->defined[i] = i < count;
    }
    return kLMNoErr;
}

LMErr FillUtilsSuite(LMPalettorUtilsSuite* table)
{
    if (!table) return kLMCantHappenErr;
    table->AdjustToDocumentModel = AdjustToDocumentModel;
    table->ConvertColorRecord = ConvertColorRecord;
    return kLMNoErr;
}

void ClearUtilsSuite(LMPalettorUtilsSuite* table)
{
    if (!table) return;
    table->AdjustToDocumentModel = nullptr;
    table->ConvertColorRecord = nullptr;
}

}  // namespace swatches
