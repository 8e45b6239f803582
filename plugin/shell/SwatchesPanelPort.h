// The Swatches panel as the published libraries suite sees it: its rows, selection and list.
#pragma once

#include "libraries/LibrariesSuite.h"

namespace lm {

class SwatchPanelHolder;

class SwatchesPanelPort : public SwatchPanelPort {
public:
    explicit SwatchesPanelPort(SwatchPanelHolder& holder) : holder_(holder) {}
    bool ShowsDocument() const override;
    // The rows that refer to a swatch, in view order.
    std::vector<LMSwatchHandle> Rows() const override;
    std::vector<LMSwatchHandle> Selection() const override;
    bool Select(int32_t row, bool exclusive) override;
    // The top level leaves out the swatches of colour groups.
    bool SkipsGroupOf(LMSwatchHandle swatch) const override;
    LMSwatchListHandle SwatchList() const override;
    bool IsVisible() const override;

private:
    SwatchPanelHolder& holder_;
};

}  // namespace lm
