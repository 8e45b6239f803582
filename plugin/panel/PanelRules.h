// What the Swatches panel shows for a given selection: the buttons' enabled states, tool
// tips and images, and the flyout's texts, enabled states and checks. Plain data in, plain
// data out, so the rules are tested without widgets.
#pragma once

#include "swatches/ActionCodes.h"
#include "toolkit/Menu.h"

#include <cstdint>
#include <map>
#include <string>

namespace panel {

struct SelectionFacts {
    bool documentOpen = true;
    size_t entries = 0;  // entries the view holds
    size_t selected = 0;  // selected entries, headers included
    size_t groups = 0;  // selected colour-group headers
    bool artSelected = false;
    size_t gradients = 0, patterns = 0;  // among the selected swatches
    bool noneOrRegistration = false;  // among the selected swatches
    bool mayDelete = false, mayDuplicate = false, mayMerge = false;
    bool newPaintDefined = false;  // New Swatch has a paint to capture
    bool patternEditing = false;  // pattern editing mode is on
    bool patternOptionsShown = false;
    bool selectedIsEditedPattern = false;  // the one selected pattern is the one being edited
    int32_t visibleKind = 0;
    int32_t viewStyle = 0;
    bool findShown = false;
    bool pushFeature = false;  // pushing to the cloud library is on
    bool darkTheme = false;
};

struct ButtonState {
    bool enabled = true;
    std::string tip;
    std::string image;
    friend bool operator==(const ButtonState&, const ButtonState&) = default;
};

// By control identifier: the eight buttons and the view switch ("DisplayViewSwitch").
std::map<std::string, ButtonState> ButtonStates(const SelectionFacts& facts);

// Sets the texts, enabled states and checks of the Swatches panel's flyout.
void UpdateFlyout(tk::Menu& menu, const SelectionFacts& facts);

// The flyout items of the swatch views, by their unqualified names.
using enum swatches::MenuItem;

}  // namespace panel
