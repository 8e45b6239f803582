// A picture of a document as SVG: what a person sees of its layers, plug-in
// groups shown by their result art, and isolation mode setting back everything
// outside the isolated art.
#pragma once

#include "doc/Model.h"

#include <string>

namespace lumarch::app {

std::string documentSvg(const doc::Document& d);

}  // namespace lumarch::app
