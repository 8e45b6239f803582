// The colours art paints with, for the colour walks of the paint-style and
// colour-collection suites.
#pragma once

#include "doc/DocState.h"

#include <cstddef>
#include <vector>

namespace lumarch::doc {

struct PaintHash {
    size_t operator()(const Paint& p) const;
};

enum class ArtScope { Layers, Selection };

// The painted sides of the paths in scope, each paint once, in paint order (fill before
// stroke). `solidOnly` leaves out gradients and patterns; `tintsAsBase` counts a tint as
// its custom colour.
std::vector<Paint> artColors(const DocState& s, ArtScope scope, bool solidOnly, bool tintsAsBase);

}  // namespace lumarch::doc
