#include "controlpanel/FillStrokeGroup.h"

#include "controlpanel/StrokeUnits.h"
#include "lmsdk/LMColorPaletteSuite.h"
#include "lmsdk/LMPaintStyleSuite.h"
#include "shell/HostSuites.h"
#include "swatches/DocumentSuites.h"
#include "toolkit/Controls.h"

#include <cmath>

namespace lm::controlpanel {

namespace {

constexpr char kFillButton[] = "FillSwatch";
constexpr char kStrokeButton[] = "StrokeSwatch";
constexpr char kStrokeLink[] = "StrokePanel";
constexpr char kWeightField[] = "StrokeWidth";
constexpr char kUndoStroke[] = "$$$/Palettor/Str/UndoStroke=Undo Stroke";
constexpr char kRedoStroke[] = "$$$/Palettor/Str/RedoStroke=Redo Stroke";

BasePanelCreationOptions Options(std::string identifier)
{
    BasePanelCreationOptions o;
    o.wantsWindowMenuItem = false;
    o.title = kFillStrokeGroupTitle;
    o.identifier = std::move(identifier);
    o.width = 0;  // the row's own size
    o.height = 0;
    return o;
}

double Rounded(double value, int decimals)
{
    double scale = std::pow(10.0, decimals);
    return std::round(value * scale) / scale;
}

}  // namespace

FillStrokeGroup::FillStrokeGroup(LMPluginRef plugin, int resourceId, std::string identifier, SwatchPopupOpener& popups,
                                 FillStrokeController& controller)
    : LMUIBaseControlPanelGroup(plugin, resourceId, Options(std::move(identifier))),
      popups_(popups),
      controller_(controller)
{
    auto wire = [this](const char* id, int32_t side, const SwatchLook& look) {
        auto* button = GetRoot()->findAs<tk::UI_Button>(id);
        if (!button) return;
        button->setDrawer([&look](tk::Drawbot& d, const tk::Rect& r) { DrawSwatch(d, r, look); });
        button->onPress([this, side](tk::UI_Button& b, int modifiers) { SwatchClicked(side, b, modifiers); });
    };
    wire(kFillButton, kLMFillSide, fill_);
    wire(kStrokeButton, kLMStrokeSide, stroke_);
    if (auto* link = GetRoot()->findAs<tk::UI_Button>(kStrokeLink))
        link->onPress([](tk::UI_Button&, int) {
            if (sColorPalette) sColorPalette->OpenStrokePanel();
        });
    if (auto* field = Field()) field->NotifyWhenChanged([this](tk::UI_ControlView&) { WeightEntered(); });
    ReadStrokeUnits();
    Refresh();
}

tk::UI_NumberEdit* FillStrokeGroup::Field() const { return GetRoot()->findAs<tk::UI_NumberEdit>(kWeightField); }

void FillStrokeGroup::SwatchClicked(int32_t side, tk::UI_Node& button, int modifiers)
{
    if (modifiers & tk::kModShift) {
        // The host's colour panel, as a popup at the button, in place of the swatches.
        if (sColorPalette)
            sColorPalette->OpenColorPanel(side == kLMFillSide ? kLMColorPanelFill : kLMColorPanelStroke, true);
        return;
    }
    if (side == kLMFillSide) popups_.OpenFillPopup(&button);
    else popups_.OpenStrokePopup(&button);
}

void FillStrokeGroup::WeightEntered()
{
    auto* field = Field();
    if (!field || field->isMixed()) return;
    double points = Rounded(UnitsToPoints(tk::toNumber(field->value()), units_), field->decimals);
    if (shown_ && *shown_ == points) return;
    if (sUndo) sUndo->SetUndoRedoText(kUndoStroke, kRedoStroke);
    ShowStrokeWeight(points);
    controller_.SendStrokeWeight(points);
}

void FillStrokeGroup::Refresh()
{
    auto paint = controller_.ReadPaint();
    if (!paint) return;
    fill_.color = paint->fill;
    fill_.mixed = paint->fillMixed;
    stroke_.color = paint->stroke;
    stroke_.mixed = paint->strokeMixed;
    for (auto [id, look] : {std::pair{kFillButton, &fill_}, std::pair{kStrokeButton, &stroke_}})
        if (auto* b = GetRoot()->find(id)) {
            b->setText(SwatchLabel(*look));
            b->invalidate();
        }
    ReadStrokeUnits();
    if (paint->strokeWeight) ShowStrokeWeight(*paint->strokeWeight);
    else ClearStrokeWeight();
}

void FillStrokeGroup::ShowStrokeWeight(double points)
{
    shown_ = points;
    Display();
}

void FillStrokeGroup::ClearStrokeWeight()
{
    shown_.reset();
    Display();
}

void FillStrokeGroup::ReadStrokeUnits()
{
    int32_t units = lm::controlpanel::ReadStrokeUnits();
    if (units == units_) return;
    units_ = units;
    if (auto* field = Field()) field->units = StrokeUnitName(units);
    Display();
}

void FillStrokeGroup::Display()
{
    auto* field = Field();
    if (!field) return;
    if (!shown_) {
        field->setMixed(true);
    } else {
        field->setValue(Rounded(PointsToUnits(*shown_, units_), field->decimals));
        field->setMixed(false);
    }
    field->invalidate();
}

}  // namespace lm::controlpanel
