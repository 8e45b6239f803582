// Renderings of a node tree: JSON for scripts and front ends, SVG for pictures of panels.
#pragma once

#include <functional>
#include <string>

#include "toolkit/Node.h"

namespace tk {

class ResourceLibrary;

// The interface theme a picture is drawn in.
enum class Theme { Light, Dark };

// Identifiers, kinds, values, texts (as shown), tool tips, images, visible and enabled
// states, selections, menus and children.
std::string renderJson(const UI_Node& root);

class UI_SelectionView;
// The same tree with each selection view's items left out: the view gives instead
// "itemsKey" (from `itemsKey`) and "itemCount", so that a front end fetches items apart.
// A node that draws itself gives its drawing as "picture" (SVG), which a front end shows.
struct ItemsApart {
    std::function<std::string(const UI_SelectionView&)> itemsKey;
};
std::string renderJson(const UI_Node& root, const ItemsApart& apart);
// A view's items as a JSON array, with what a front end needs to draw each tile as the
// toolkit does: colour, image, corner mark ("global" or "spot"), gradient stops, or a
// "picture" (SVG) for a tile that draws its own art. Selection is not part of it.
std::string renderItemsJson(const UI_SelectionView& view);

// Lays the tree out when it has no size yet. Hidden nodes are not drawn; disabled ones are greyed.
// Images come from the library when given. The theme sets the colours of panels, controls
// and text; images and skins are the owner's to choose for the theme.
std::string renderSvg(UI_Node& root, const ResourceLibrary* images = nullptr, Theme theme = Theme::Light);

}  // namespace tk
