// New Color Group and Color Group Options: the group's name and, for a new group made
// while art is selected, whether it comes from the selected swatches or the art.
#pragma once

#include "ui/LMUIBaseDialog.h"

#include <functional>
#include <string>

class ColorGroupOptionsDlg : public LMUIBaseDialog {
public:
    static constexpr int kResourceId = 16301;
    enum class Mode { NewGroup, ExistingGroup };
    enum class CreateFrom { SelectedSwatches, SelectedArtwork };
    static constexpr const char* kMakeGlobalKey = "Swatches/newGroupMakeGlobal";
    static constexpr const char* kIncludeTintsKey = "Swatches/newGroupIncludeTints";
    static constexpr const char* kTooLong =
        "$$$/CalligraphicBrush/CBDefDialog/NameTooLongErr=That name is too long. Please enter a shorter name.";

    ColorGroupOptionsDlg(Mode mode, const std::string& proposedName, CreateFrom createFrom, bool artSelected);

    std::string Name() const { return name_; }
    CreateFrom From() const;
    bool MakeGlobal() const { return GetCellBool("MakeGlobal"); }
    bool IncludeTints() const { return GetCellBool("IncludeTints"); }
    // For an existing group: gives the group the name on OK; false (the refusal already
    // shown) keeps the dialog open.
    void SetCommit(std::function<bool(const std::string&)> commit) { commit_ = std::move(commit); }

protected:
    bool OnOK() override;

private:
    std::string name_;
    std::function<bool(const std::string&)> commit_;
};
