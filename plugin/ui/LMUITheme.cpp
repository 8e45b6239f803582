/*
 * Maps image names between the light and dark members of a pair, and applies that mapping across a
 * whole node tree.
 */
#include "ui/LMUITheme.h"

#include "toolkit/Controls.h"

namespace lmui {

namespace {
constexpr std::string_view kDarkSuffix = "_D";
}

std::string ThemedImage(std::string_view name, bool dark)
{
    if (name.empty()) return {};
    // Strips an existing suffix first, so "Icon_D" with dark stays "Icon_D" rather than becoming
    // "Icon_D_D".
    if (name.ends_with(kDarkSuffix)) name.remove_suffix(kDarkSuffix.size());
    std::string image(name);
    if (dark) image += kDarkSuffix;
    return image;
}

void ApplyThemeImages(tk::UI_Node& root, bool dark)
{
    if (!root.image().empty()) root.setImage(ThemedImage(root.image(), dark));
    if (auto* popup = dynamic_cast<tk::UI_Popup*>(&root))
        for (auto& item : popup->items()) item.image = ThemedImage(item.image, dark);
    for (auto& child : root.children()) ApplyThemeImages(*child, dark);
}

}  // namespace lmui
