// How the fill/stroke group opens the Swatches panel's fill and stroke popups. The popup
// highlights the swatch of the current fill or stroke; a swatch chosen there comes back
// through FillStrokeController::ApplySwatch for that side.
#pragma once

namespace tk {
class UI_Node;
}

namespace lm::controlpanel {

class SwatchPopupOpener {
public:
    virtual ~SwatchPopupOpener() = default;
    // `button` is where the popup opens (null: where the host likes).
    virtual void OpenFillPopup(tk::UI_Node* button) = 0;
    virtual void OpenStrokePopup(tk::UI_Node* button) = 0;
};

}  // namespace lm::controlpanel
