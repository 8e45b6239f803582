// The small dialogs of pattern editing mode: the tile edge colour, and the name of
// a pattern saved as a copy.
#pragma once

#include "editor/pattern/TileColor.h"
#include "ui/LMUIBaseDialog.h"

#include <string>

namespace lm {

class AnnotationColorDialog : public LMUIBaseDialog {
public:
    static constexpr int kResourceId = 16303;
    // Opens on the preset equal to the colour, else on the custom entry.
    explicit AnnotationColorDialog(const TileColor& current);
    TileColor Color() const;
    bool UseAsDefault() const { return GetCellBool("useAsDefault"); }

private:
    void ShowColor();
    // The colour well opens the host's colour picker; what it gives is the custom colour.
    void PickCustomColor();
    TileColor custom_;
};

class PatternNameDialog : public LMUIBaseDialog {
public:
    static constexpr int kResourceId = 16304;
    explicit PatternNameDialog(const std::string& proposed);
    std::string Name() const { return GetCellString("patternName"); }

protected:
    // An empty name is no name.
    bool OnOK() override { return !Name().empty(); }
};

}  // namespace lm
