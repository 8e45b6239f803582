// Renderings of a node tree: JSON for scripts and front ends, SVG for pictures of panels.
#pragma once

#include <string>

#include "toolkit/Node.h"

namespace tk {

class ResourceLibrary;

// The interface theme a picture is drawn in.
enum class Theme { Light, Dark };

// Identifiers, kinds, values, texts (as shown), tool tips, images, visible and enabled
// states, selections, menus and children.
std::string renderJson(const UI_Node& root);

// Lays the tree out when it has no size yet. Hidden nodes are not drawn; disabled ones are greyed.
// Images come from the library when given. The theme sets the colours of panels, controls
// and text; images and skins are the owner's to choose for the theme.
std::string renderSvg(UI_Node& root, const ResourceLibrary* images = nullptr, Theme theme = Theme::Light);

}  // namespace tk
