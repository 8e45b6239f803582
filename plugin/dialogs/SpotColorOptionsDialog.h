// Spot Color Options: whether book spot colours use the books' Lab values or the makers'
// CMYK values, an application-wide setting of the host. A description follows the pointer.
#pragma once

#include "ui/LMUIBaseDialog.h"

class SpotColorOptionsDialog : public LMUIBaseDialog {
public:
    static constexpr int kResourceId = 17000;
    static constexpr const char* kTitle = "$$$/Palettor/Dialog/SpotColorOptions/Name=Spot Color Options";

    SpotColorOptionsDialog();
    // 1 Lab (Standard), 0 CMYK (Legacy).
    int InitialChoice() const { return initial_; }
    int Choice() const { return choice_; }
    // What the caller records: confirmed and Lab.
    bool Run();
    // Whether the user confirmed a choice other than the setting the dialog found.
    bool Changed() const { return confirmed_ && choice_ != initial_; }

private:
    void ShowDescription(const char* id);
    void Hovered();
    int initial_ = 1, choice_ = 1;
    bool confirmed_ = false;
};
