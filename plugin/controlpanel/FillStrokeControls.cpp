/*
 * Builds the fill/stroke row in code and wires any tree that holds those ids to the popups, the
 * host's colour and Stroke panels, and the controller. Refresh copies the controller's paint into
 * fill_ and stroke_, which the button drawers read, and then shows the weight. shown_ keeps the
 * weight in points and units_ the preference unit; only Display converts between them for the
 * field. An entered weight is converted back to points and skipped when unchanged. Otherwise it is
 * shown and sent through the controller inside swatches::ChangeStrokeWeight.
 */
#include "controlpanel/FillStrokeControls.h"

#include "base/HostSuites.h"
#include "controlpanel/StrokeUnits.h"
#include "editor/Paint.h"
#include "lmsdk/LMColorPaletteSuite.h"
#include "lmsdk/LMErrors.h"
#include "lmsdk/LMPaintStyleSuite.h"
#include "toolkit/Controls.h"
#include "toolkit/HostControls.h"

#include <cmath>

namespace lm::controlpanel {

namespace {

constexpr char kSwatchTip[] = "$$$/Palettor/Str/FillStrokeItemTip=Hold shift key to bring up alternate color UI";

// Example: Rounded(0.35278, 3) scales by 1000, rounds 352.78 to 353 and gives 0.353.
double Rounded(double value, int decimals)
{
    double scale = std::pow(10.0, decimals);
    return std::round(value * scale) / scale;
}

}  // namespace

tk::NodePtr BuildFillStrokeControls()
{
    tk::NodePtr row = new tk::UI_Node(tk::NodeKind::Container);
    row->setFlow(tk::Flow::Row);
    // These ids are the ones the FillStrokeControls constructor looks up, so code-built and layout
    // trees wire the same way.
    for (const char* id : {kFillButton, kStrokeButton}) {
        auto* button = new tk::UI_PopupPanelButton;
        button->UI_SetNodeID(id);
        button->setFixedSize(36, 27);
        button->setToolTip(kSwatchTip);
        row->addChild(button);
    }
    auto* link = new tk::UI_Button;
    link->UI_SetNodeID(kStrokeLink);
    link->setText("$$$/Palettor/Appearancegroup/Str/StrokeLabel=Stroke:");
    link->setToolTip("$$$/Palettor/Str/StrokePaletteItemTip=Stroke Panel");
    row->addChild(link);
    auto* field = new tk::UI_NumberEdit;
    field->UI_SetNodeID(kWeightField);
    field->minimum = 0;
    field->maximum = 1000;
    field->decimals = 3;
    row->addChild(field);
    return row;
}

FillStrokeControls::FillStrokeControls(tk::UI_Node& root, SwatchPopupOpener& popups, FillStrokeController& controller)
    : fillButton_(root.findAs<tk::UI_Button>(kFillButton)),
      strokeButton_(root.findAs<tk::UI_Button>(kStrokeButton)),
      link_(root.findAs<tk::UI_Button>(kStrokeLink)),
      field_(root.findAs<tk::UI_NumberEdit>(kWeightField)),
      popups_(popups),
      controller_(controller)
{
    // A missing button is skipped; the drawer holds a reference to the member look, so each
    // repaint shows the latest colour.
    auto wire = [this](tk::UI_Button* button, int32_t side, const SwatchLook& look) {
        if (!button) return;
        button->setDrawer([&look](tk::Drawbot& d, const tk::Rect& r) { DrawSwatch(d, r, look); });
        button->onPress([this, side](tk::UI_Button& b, int modifiers) { SwatchClicked(side, b, modifiers); });
    };
    wire(fillButton_.get(), kLMFillSide, fill_);
    wire(strokeButton_.get(), kLMStrokeSide, stroke_);
    if (link_)
        link_->onPress([](tk::UI_Button&, int) {
            if (sColorPalette) sColorPalette->OpenStrokePanel();
        });
    if (auto* field = field_.get()) field->NotifyWhenChanged([this](tk::UI_ControlView&) { WeightEntered(); });
    // The first call moves units_ off -1 and names the field's unit before Refresh shows a weight.
    ReadStrokeUnits();
    Refresh();
}

void FillStrokeControls::SwatchClicked(int32_t side, tk::UI_Node& button, int modifiers)
{
    // Shift opens the host's colour panel instead of the swatch popup; without sColorPalette the
    // click does nothing.
    if (modifiers & tk::kModShift) {
        // The host's colour panel, as a popup at the button, in place of the swatches.
        if (sColorPalette)
            sColorPalette->OpenColorPanel(side == kLMFillSide ? kLMColorPanelFill : kLMColorPanelStroke, true);
        return;
    }
    if (side == kLMFillSide) popups_.OpenFillPopup(&button);
    else popups_.OpenStrokePopup(&button);
}

void FillStrokeControls::WeightEntered()
{
    auto* field = field_.get();
    // A mixed field holds no single number to apply.
    if (!field || field->isMixed()) return;
    // Example: 1 entered in mm gives 72/25.4 ≈ 2.83465 pt, rounded to 2.835 with 3 decimals.
    double points = Rounded(UnitsToPoints(tk::toNumber(field->value()), units_), field->decimals);
    // An unchanged weight sends nothing to the host.
    if (shown_ && *shown_ == points) return;
    // The field shows the rounded value at once, before the host answers.
    ShowStrokeWeight(points);
    swatches::ChangeStrokeWeight([&] {
        LMErr e = kLMNoErr;
        // When no provider is found the send is skipped and e stays kLMNoErr.
        controller_.SendStrokeWeight(points, &e);
        return e;
    });
}

void FillStrokeControls::Refresh()
{
    auto paint = controller_.ReadPaint();
    // A failed read leaves the buttons and the field as they are.
    if (!paint) return;
    fill_.color = paint->fill;
    fill_.mixed = paint->fillMixed;
    stroke_.color = paint->stroke;
    stroke_.mixed = paint->strokeMixed;
    // The pairs point at the members just updated, so labels and repaints use the new looks.
    for (auto [b, look] : {std::pair{fillButton_.get(), &fill_}, std::pair{strokeButton_.get(), &stroke_}})
        if (b) {
            b->setText(SwatchLabel(*look));
            b->invalidate();
        }
    // The unit is reread on each refresh, so a preference change shows at the next notification.
    ReadStrokeUnits();
    if (paint->strokeWeight) ShowStrokeWeight(*paint->strokeWeight);
    else ClearStrokeWeight();
}

void FillStrokeControls::ShowStrokeWeight(double points)
{
    shown_ = points;
    Display();
}

void FillStrokeControls::ClearStrokeWeight()
{
    shown_.reset();
    Display();
}

void FillStrokeControls::ReadStrokeUnits()
{
    int32_t units = lm::controlpanel::ReadStrokeUnits();
    if (units == units_) return;
    units_ = units;
    if (auto* field = field_.get()) field->units = StrokeUnitName(units);
    Display();
}

void FillStrokeControls::Display()
{
    auto* field = field_.get();
    if (!field) return;
    // No single weight, for example selected paths with differing weights, shows the field as
    // mixed.
    if (!shown_) {
        field->setMixed(true);
    } else {
        // Converting only here lets a unit change redisplay the same points value in the new unit.
        field->setValue(Rounded(PointsToUnits(*shown_, units_), field->decimals));
        field->setMixed(false);
    }
    field->invalidate();
}

}  // namespace lm::controlpanel
