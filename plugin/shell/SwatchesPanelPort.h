// The Swatches panel as the published libraries suite sees it: its rows, selection and list.
#pragma once

#include "libraries/LibrariesSuite.h"
#include "panel/SwatchesMainPanel.h"

namespace lm {

class SwatchesPanelPort : public SwatchPanelPort {
public:
    explicit SwatchesPanelPort(panel::SwatchesDockedPanel& panel) : panel_(panel) {}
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
    panel::SwatchesDockedPanel& panel_;
};

}  // namespace lm
