// A picture of a document as SVG: what a person sees of its layers, plug-in
// groups shown by their result art, and isolation mode setting back everything
// outside the isolated art.
#pragma once

#include "doc/Model.h"

#include <array>
#include <string>

namespace lumarch::app {

// With the annotations of the active annotators on top.
std::string documentSvg(const doc::Document& d);
// The artboard point at the picture's user-space origin: an artboard point is
// (svgX + origin[0], origin[1] - svgY).
std::array<double, 2> documentSvgOrigin(const doc::Document& d);
// The host's view follows the picture: its origin is the picture's top left.
void updateView(const doc::Document& d);

}  // namespace lumarch::app
