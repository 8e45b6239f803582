#pragma once
// Rasterises an SVG document to PNG bytes.

#include <string>

namespace swatchbook {

// False with a reason in `error` when the renderer refuses the document.
bool SvgToPng(const std::string& svg, std::string& png, std::string& error);

}  // namespace swatchbook
