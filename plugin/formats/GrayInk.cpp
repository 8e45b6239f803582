/*
 * Visits every colour of every group and replaces each gray-type format's value with its inverse.
 */
#include "formats/GrayInk.h"

#include "formats/ColorCodes.h"

namespace lm {

void GrayLightnessToInk(MemoryBook& book)
{
    const int32_t current = book.CurrentGroup();
    int32_t roots = 0;
    const int32_t groups = book.CountGroups(&roots);
    std::vector<int32_t> formats;
    for (int32_t g = 0; g < groups; ++g) {
        book.SelectGroup(g);
        for (int32_t i = 0; i < book.CountGroupColors(); ++i) {
            book.GetColorFormats(i, &formats);
            for (int32_t f : formats) {
                if (book.GetFormatColorType(f) != ColorType::Gray) continue;
                double v[1];
                // Colours without values in this format are skipped.
                if (!book.GetColorValuesFloat(i, f, v)) continue;
                v[0] = 1.0 - v[0];
                book.SetColorValuesFloat(i, f, v);
            }
        }
    }
    // Restores the caller's selection, because SelectGroup changed which colours the indexes refer
    // to.
    book.SelectGroup(current);
}

}  // namespace lm
