// The document's swatches as the touch panels list them, read through the host's swatch
// list. Stands where the shared swatch view's list will be.
#pragma once

#include "lmsdk/LMColor.h"
#include "lmsdk/LMTypes.h"

#include <string>
#include <vector>

namespace lm::controlpanel {

struct TouchSwatch {
    LMSwatchHandle swatch = nullptr;
    std::string name;
    LMColor color{};
};

class TouchSwatchSource {
public:
    virtual ~TouchSwatchSource() = default;
    // The front document's swatches in list order; empty without a document.
    virtual std::vector<TouchSwatch> Swatches() const;
    // The swatch painted like the host's active side, or null.
    virtual LMSwatchHandle ActivePaintSwatch() const;
};

}  // namespace lm::controlpanel
