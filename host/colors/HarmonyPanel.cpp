/*
 * Builds the Color Harmony panel and fills it from a HarmonySource. baseColorOf finds an RGB base,
 * from the source colour converted through the front document or from the first readable swatch of
 * the source group, and triadOf turns it into three colours whose hues are a third of a turn
 * apart. The node tree is made once in the constructor and registered with the window service;
 * show only rewrites the source name and the well colours.
 */
#include "colors/HarmonyPanel.h"

#include "doc/Services.h"
#include "toolkit/Controls.h"
#include "toolkit/Dialog.h"

namespace lumarch::colors {
namespace {

// A global colour is read from its definition, with any model other than three-component or Lab
// taken as CMYK; a missing definition gives none.
std::optional<PickedColor> readable(const doc::DocState& s, const doc::Paint& paint)
{
    if (paint.kind != kLMCustomColor) return pickedOf(paint);
    const auto* c = s.find<doc::CustomColor>(paint.ref);
    if (!c) return std::nullopt;
    const ColorModel model = c->model == kLMCustomThreeColor ? ColorModel::RGB
                             : c->model == kLMCustomLabColor ? ColorModel::Lab
                                                             : ColorModel::CMYK;
    return PickedColor{model, std::vector<double>(c->values, c->values + componentCount(model))};
}

}  // namespace

std::optional<Rgb> baseColorOf(const HarmonySource& source)
{
    auto* front = doc::workspace().model.front();
    // The colour is used only when there is a front document to convert it through; otherwise the
    // group is tried, and a null group gives none.
    if (source.color && front) {
        doc::Paint paint;
        // A colour the front document cannot turn into a paint gives no base.
        if (doc::fromColor(*front, *source.color, paint) != kLMNoErr) return std::nullopt;
        auto picked = readable(front->s, paint);
        return picked ? std::optional<Rgb>(picked->rgb()) : std::nullopt;
    }
    auto group = doc::lookup<doc::SwatchGroup>(source.group);
    if (!group) return std::nullopt;
    for (doc::Id id : group->swatches)
        if (auto picked = readable(group.state(), group.state().find<doc::Swatch>(id)->color)) return picked->rgb();
    return std::nullopt;
}

// Hue is turned by 120 and 240 degrees with saturation and brightness unchanged.
std::vector<Rgb> triadOf(const Rgb& base) { return {base, shifted(base, {120, 0, 0}), shifted(base, {240, 0, 0})}; }

HarmonyPanel::HarmonyPanel(ui::WindowService& windows)
{
    root_ = new tk::UI_PanelRoot;
    root_->UI_SetNodeID(kIdentifier);
    root_->setText(kTitle);
    tk::NodePtr source(new tk::UI_StaticText);
    source->UI_SetNodeID("HarmonySource");
    root_->addChild(source);
    tk::NodePtr row(new tk::UI_Container);
    row->setFlow(tk::Flow::Row);
    for (int i = 0; i < kColors; ++i) {
        tk::NodePtr well(new tk::UI_Swatch);
        well->UI_SetNodeID("Harmony" + std::to_string(i));
        well->setFixedSize(24, 24);
        row->addChild(well);
    }
    root_->addChild(row);
    LMWindowInfo info{};
    info.kind = kLMWindowOther;
    info.identifier = kIdentifier;
    info.title = kTitle;
    info.width = 200;
    info.height = 60;
    info.rootNode = root_.get();
    LMWindowRef ref = nullptr;
    // The window reference is not kept; the panel reaches its wells through root_ only.
    windows.registerWindow(nullptr, &info, &ref);
}

void HarmonyPanel::show(const HarmonySource& source)
{
    std::string name;
    if (auto group = doc::lookup<doc::SwatchGroup>(source.group)) name = group->name;
    else if (source.color) name = "Color";
    root_->find("HarmonySource")->setText(name);
    const auto base = baseColorOf(source);
    const std::vector<Rgb> colors = base ? triadOf(*base) : std::vector<Rgb>{};
    for (int i = 0; i < kColors; ++i) {
        auto* well = root_->findAs<tk::UI_Swatch>("Harmony" + std::to_string(i));
        if (size_t(i) < colors.size()) well->color = tk::Color{colors[i][0], colors[i][1], colors[i][2], 1};
        else well->color.reset();
        well->invalidate();
    }
}

}  // namespace lumarch::colors
