// Colours of another document (a library, another open document) brought into the front
// one. A custom colour, gradient or pattern joins the front document's definition of its
// name only when the two paint alike; otherwise it is copied, under its name numbered
// (or joins the copy made before under such a name), so that what it paints never
// changes on the way and the front document's own definition stays as it is.
#pragma once

#include "lmsdk/LMColor.h"
#include "lmsdk/LMTypes.h"

#include <map>
#include <string>

namespace swatches {

class ForeignColors {
public:
    // The front document's colour for `color`; process colours and None come as they are.
    // Throws lm::Error when the host refuses a step.
    LMColor Bring(const LMColor& color);

    // The name of the front document's definition for `color` when it is not the one
    // `color`'s definition has; empty when it kept its own (or `color` names none).
    std::string NewNameOf(const LMColor& color) const;

private:
    void Remember(const void* from, void* own, const std::string& name, const std::string& here);
    LMCustomColorHandle BringCustomColor(LMCustomColorHandle from);
    LMGradientHandle BringGradient(LMGradientHandle from);
    LMPatternHandle BringPattern(LMPatternHandle from);
    void CopyArt(LMArtHandle from, LMArtHandle parent);

    // Definitions brought in this run, by their source handle.
    std::map<const void*, void*> fBrought;
    std::map<const void*, std::string> fRenamed;
};

// Whether two definitions, of any documents, paint alike, whatever their names: a custom
// colour's model, values and flags; a gradient's type and stops; a pattern's tile art, with
// the definitions each uses in turn.
bool SameCustomColor(LMCustomColorHandle a, LMCustomColorHandle b);
bool SameGradient(LMGradientHandle a, LMGradientHandle b);
bool SamePattern(LMPatternHandle a, LMPatternHandle b);

}  // namespace swatches
