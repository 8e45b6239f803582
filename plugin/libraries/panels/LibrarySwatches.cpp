/*
 * Connects a library panel to the host's swatch calls: it finds a library document's swatch list,
 * reads a swatch's colour so it can be applied, and forwards sorting.
 */
#include "libraries/panels/LibrarySwatches.h"

#include "base/Error.h"
#include "editor/LibraryAdds.h"
#include "libraries/CLMLibrary.h"
#include "lmsdk/LMErrors.h"
#include "swatches/SwatchNames.h"
#include "swatches/suites/DocumentCalls.h"
#include "swatches/suites/PaintStyleCalls.h"
#include "swatches/suites/SwatchGroupCalls.h"
#include "swatches/suites/SwatchListCalls.h"

#include <algorithm>
#include <cctype>
#include <tuple>

namespace lm {

LMSwatchListHandle LibrarySwatchList(const CLMLibrary& library)
{
    // Null when the library has no document or the document suite is missing.
    return library.document && Document.Available() ? Document.FindSwatchList(library.document) : nullptr;
}

bool ApplyLibrarySwatch(LMSwatchHandle swatch, std::optional<int32_t> side)
{
    // A null swatch, a missing list suite or a colour that cannot be read returns false, and
    // nothing is applied.
    if (!swatch || !SwatchList.Available()) return false;
    LMColor color{};
    try {
        color = SwatchList.GetSwatchColor(swatch);
    } catch (const Error&) {
        return false;
    }
    return swatches::ApplyLibraryColor(color, side);
}

LMErr SortLibrarySwatches(LMSwatchListHandle list, bool byKind) { return swatches::SortLibrarySwatches(list, byKind); }

}  // namespace lm
