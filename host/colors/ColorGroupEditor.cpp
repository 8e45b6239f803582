/*
 * Builds and runs the colour-group editor: one row per swatch of each given group, with a swatch
 * well that reopens the colour picker, and hue, saturation and brightness shift fields bound to
 * sheet cells. Each Entry keeps the swatch's original paint and, when the editor may change it, a
 * base colour; result() applies the sheet's shift to that base and answers only when the outcome
 * differs from what the document holds now. Sheet changes and picks repaint the wells through
 * showColors. On OK, edit() gathers the results into a GroupEdit, which applyGroupEdit writes into
 * the document state. Reads of the document are made only while documentOpen() finds it still
 * open.
 */
#include "colors/ColorGroupEditor.h"

#include "colors/ColorPicker.h"
#include "doc/Rules.h"
#include "doc/Workspace.h"
#include "lmsdk/LMColor.h"
#include "lmsdk/LMErrors.h"
#include "toolkit/Controls.h"

#include <algorithm>
#include <cmath>

namespace lumarch::colors {
namespace {

// The number fields write the hueShift, saturation and brightness cells that shift() reads; hue
// runs from -180 to 180 degrees and the other two from -100 to 100 percent.
const char* const kLayout = R"(
dialog ColorGroupEditor {
  column id=Colors
  row {
    text "Hue Shift:" width=80
    number id=HueShift bind=hueShift min=-180 max=180 decimals=0 units="deg" width=60
  }
  row {
    text "Saturation:" width=80
    number id=Saturation bind=saturation min=-100 max=100 decimals=0 units="%" width=60
  }
  row {
    text "Brightness:" width=80
    number id=Brightness bind=brightness min=-100 max=100 decimals=0 units="%" width=60
  }
  checkbox id=RecolorArt "Recolor Art" bind=recolorArt enabled=canRecolor
  row {
    spacer
    button id=cancelButton "Cancel" action=cancel
    button id=okButton "OK" action=ok
  }
}
)";

// The force rule keeps recolorArt false whenever canRecolor is false, so Recolor Art cannot be on
// when the editor was opened without selected art.
const char* const kSheet = R"(
sheet ColorGroupEditor
cell hueShift = 0
cell saturation = 0
cell brightness = 0
cell recolorArt = false
cell canRecolor = false
force recolorArt = false when not canRecolor
)";

// Any custom model that is neither three-component nor Lab is read as CMYK.
ColorModel modelOfCustom(int32_t model)
{
    return model == kLMCustomThreeColor ? ColorModel::RGB
           : model == kLMCustomLabColor ? ColorModel::Lab
                                        : ColorModel::CMYK;
}

PickedColor pickedOfCustom(const doc::CustomColor& c)
{
    const ColorModel model = modelOfCustom(c.model);
    // Copies only as many stored values as the model has components, for example three for an RGB
    // definition.
    return PickedColor{model, std::vector<double>(c.values, c.values + componentCount(model))};
}

// The model a picked colour keeps for a process swatch: the one the user picked in, with
// HSB and Lab answered as RGB.
ColorModel processModel(ColorModel picked)
{
    // Gray and CMYK are kept; RGB, HSB and Lab all become RGB, so a colour picked in HSB is
    // written to a process swatch as RGB.
    return picked == ColorModel::Gray || picked == ColorModel::CMYK ? picked : ColorModel::RGB;
}

bool same(const PickedColor& a, const PickedColor& b)
{
    // A different model counts as a change even for a colour that looks the same; components
    // within 1e-9 of each other count as equal.
    if (a.model != b.model || a.c.size() != b.c.size()) return false;
    for (size_t i = 0; i < a.c.size(); ++i)
        if (std::fabs(a.c[i] - b.c[i]) > 1e-9) return false;
    return true;
}

// Any model other than Gray and CMYK gives a three-component paint, which matches what
// processModel leaves for process swatches.
int32_t kindOf(ColorModel model)
{
    return model == ColorModel::Gray ? kLMGrayColor : model == ColorModel::CMYK ? kLMFourColor : kLMThreeColor;
}

tk::NodePtr textNode(const std::string& id, const std::string& shown)
{
    tk::NodePtr t(new tk::UI_StaticText);
    t->UI_SetNodeID(id);
    t->setText(shown);
    return t;
}

}  // namespace

void applyGroupEdit(doc::DocState& state, const GroupEdit& edit)
{
    // Swatch colours first, then global colour definitions, then the recolouring of art from each
    // old paint to its new one.
    for (auto& [swatch, paint] : edit.swatches) state.setSwatchColor(swatch, paint);
    for (auto& c : edit.customs) state.setCustomDefinition(c.id, c.model, c.flags, c.values);
    if (!edit.art.empty()) state.recolorSelection(edit.art);
}

ColorGroupEditor::ColorGroupEditor(const doc::Document& document, const std::vector<doc::Id>& groups, bool artSelected,
                                   ui::WindowService& windows)
    : dialog_(kIdentifier, kTitle, kLayout, kSheet), windows_(windows), document_(&document)
{
    addRows(document, groups);
    // canRecolor is set before the first update so the force rule applies at once; the watch is
    // added after that update, so the explicit showColors call paints the wells the first time.
    dialog_.sheet().set("canRecolor", artSelected);
    dialog_.sheet().update();
    dialog_.sheet().watch([this](tk::Sheet&) { showColors(); });
    showColors();
}

void ColorGroupEditor::addRows(const doc::Document& document, const std::vector<doc::Id>& groups)
{
    auto* colors = dialog_.find<tk::UI_Node>("Colors");
    for (doc::Id group : groups) {
        const auto* g = document.s.find<doc::SwatchGroup>(group);
        // A group that is not in the document adds no rows.
        if (!g) continue;
        colors->addChild(textNode("Group" + std::to_string(group), g->name));
        for (doc::Id id : g->swatches) {
            const doc::Swatch& w = *document.s.find<doc::Swatch>(id);
            Entry e;
            e.swatch = id;
            e.original = w.color;
            if (w.color.kind == kLMCustomColor) {
                const auto* c = document.s.find<doc::CustomColor>(w.color.ref);
                // A locked or missing global colour leaves the entry without a base, so its well
                // is disabled and result() never changes it.
                if (c && !c->locked) e.custom = c->id, e.base = pickedOfCustom(*c);
            } else {
                e.base = pickedOf(w.color);
            }
            // The entry's index is both the press handler's captured value and the number in the
            // well's id "Color<index>" that showColors looks up, so entries_ and the wells must
            // stay in the same order.
            const size_t index = entries_.size();
            entries_.push_back(e);
            tk::NodePtr row(new tk::UI_Container);
            row->setFlow(tk::Flow::Row);
            boost::intrusive_ptr<tk::UI_Swatch> well(new tk::UI_Swatch);
            well->UI_SetNodeID("Color" + std::to_string(index));
            well->setToolTip("Click to pick this color");
            well->setFixedSize(24, 24);
            if (e.base) well->onPress([this, index](tk::UI_Swatch&, int) { pick(index); });
            else well->disable();
            row->addChild(well);
            row->addChild(textNode("Name" + std::to_string(index), w.name));
            colors->addChild(row);
        }
    }
}

ColorShift ColorGroupEditor::shift() const
{
    const tk::Sheet& s = dialog_.sheet();
    // Hue is passed in degrees as typed; saturation and brightness are turned into fractions, for
    // example 25 percent becomes 0.25.
    return {tk::toNumber(s.get("hueShift")), tk::toNumber(s.get("saturation")) / 100,
            tk::toNumber(s.get("brightness")) / 100};
}

std::optional<PickedColor> ColorGroupEditor::result(const Entry& e) const
{
    // A closed document or an entry without a base gives no result, so nothing of the document is
    // read after it closes.
    if (!e.base || !documentOpen()) return std::nullopt;
    const doc::CustomColor* custom = e.custom ? document_->s.find<doc::CustomColor>(e.custom) : nullptr;
    // A global colour whose definition is gone gives no result.
    if (e.custom && !custom) return std::nullopt;
    const ColorShift by = shift();
    // With no shift the base is kept exactly; otherwise it goes through RGB and back into the
    // base's own model, so a CMYK swatch stays CMYK.
    PickedColor out = by.none() ? *e.base : PickedColor::fromRgb(shifted(e.base->rgb(), by)).in(e.base->model);
    // A global colour is compared with its definition as it is now, a process swatch with the
    // paint it had when the editor opened.
    const PickedColor before = custom ? pickedOfCustom(*custom) : *pickedOf(e.original);
    // A colour that ends as it was gives no result, so an untouched row adds nothing to the edit.
    if (same(out, before)) return std::nullopt;
    return out;
}

GroupEdit ColorGroupEditor::edit() const
{
    GroupEdit out;
    const bool recolor = tk::truthy(dialog_.sheet().get("recolorArt"));
    for (auto& e : entries_) {
        auto now = result(e);
        if (!now) continue;
        if (e.custom) {
            // When several swatches use one global colour, the first changed swatch decides its
            // new definition and the others are skipped.
            if (std::any_of(out.customs.begin(), out.customs.end(), [&](auto& c) { return c.id == e.custom; }))
                continue;
            // result() answered, so the definition is there.
            doc::CustomColor c = *document_->s.find<doc::CustomColor>(e.custom);
            // All four values are cleared before the copy, so a three-component model leaves the
            // fourth value at 0.
            std::fill(c.values, c.values + 4, 0.0);
            std::copy(now->c.begin(), now->c.end(), c.values);
            // A definition that checkCustomDefinition refuses (non-zero answer) is left out of the
            // edit.
            if (doc::checkCustomDefinition(c.model, c.flags, c.values)) continue;
            out.customs.push_back(c);
            continue;  // art painted with a global colour follows its definition
        }
        doc::Paint paint = paintOf(*now, kindOf(now->model));
        out.swatches.emplace_back(e.swatch, paint);
        // Art pairs are made only for process swatches: the swatch's original paint is what the
        // art is matched on.
        if (recolor) out.art.emplace_back(e.original, paint);
    }
    return out;
}

void ColorGroupEditor::pick(size_t index)
{
    Entry& e = entries_[index];
    ColorPicker picker(*e.base);
    std::optional<PickedColor> chosen;
    // A picker that cannot open leaves the colour as it was; the editor stays usable.
    if (picker.run(windows_, &chosen) != kLMNoErr || !chosen) return;
    // A global colour keeps its definition's model; a process swatch takes the picker's model as
    // processModel maps it.
    e.base = e.custom ? chosen->in(e.base->model) : chosen->in(processModel(chosen->model));
    showColors();
}

void ColorGroupEditor::showColors()
{
    for (size_t i = 0; i < entries_.size(); ++i) {
        auto* well = dialog_.find<tk::UI_Swatch>(("Color" + std::to_string(i)).c_str());
        if (!well) continue;
        const Entry& e = entries_[i];
        std::optional<PickedColor> shown = result(e);
        // When an entry has no result, a global colour shows its base and a process swatch its
        // original paint; a well without a base keeps the colour it had.
        if (!shown && e.base) shown = e.custom ? e.base : pickedOf(e.original);
        if (shown) {
            Rgb rgb = shown->rgb();
            well->color = tk::Color{rgb[0], rgb[1], rgb[2], 1};
        }
        well->invalidate();
    }
}

bool ColorGroupEditor::documentOpen() const
{
    const auto& docs = doc::workspace().model.docs();
    // The document is found by pointer among the workspace's open documents.
    return std::any_of(docs.begin(), docs.end(), [this](auto& d) { return d.get() == document_; });
}

LMErr ColorGroupEditor::run(std::optional<GroupEdit>* edit)
{
    bool ok = false;
    LMErr err = dialog_.run(windows_, &ok);
    *edit = ok ? std::optional<GroupEdit>(this->edit()) : std::nullopt;
    return err;
}

}  // namespace lumarch::colors
