// The swatch commands the touch panels run: the document's own by default.
#pragma once

#include "editor/Commands.h"

namespace lm::controlpanel {

class TouchSwatchCommands {
public:
    virtual ~TouchSwatchCommands() = default;
    virtual swatches::Outcome NewSwatch(const swatches::ViewState& view)
    {
        return swatches::NewSwatch(view, true, false, false);
    }
    virtual swatches::Outcome Delete(const swatches::ViewState& view, bool ask, bool quiet)
    {
        return swatches::Delete(view, ask, quiet);
    }
};

}  // namespace lm::controlpanel
