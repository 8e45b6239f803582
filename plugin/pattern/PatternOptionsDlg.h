// The Pattern Options panel: the tiling and preview options of the pattern being
// edited, or of the pattern swatch selected in the Swatches panel, with the
// pattern commands in its flyout.
#pragma once

#include "lmsdk/LMArtSuite.h"
#include "toolkit/Value.h"
#include "ui/LMUIBaseDockableDialog.h"

#include <functional>
#include <string>
#include <vector>

namespace lm {

inline constexpr char kPatternOptionsPanelId[] = "PatternOptionsPanel";

// What the panel asks of the rest of the plug-in. Unset functions do nothing.
struct PatternOptionsServices {
    // The pattern swatch selected in the Swatches panel, or null.
    std::function<LMPatternHandle()> selectedPattern;
    std::function<void()> makePattern;  // Make Pattern, or Save a Copy while editing
    std::function<void(LMPatternHandle)> editPattern;
    std::function<void()> tileEdgeColor;
    std::function<void(bool selected)> selectTool;
    std::function<bool()> toolSelected;
    // The tile annotation must be drawn again (bounds shown, hidden or moved).
    std::function<void()> invalidateAnnotation;
    std::function<void(const char* context, const char* action)> logUsage;
};

// Application preferences the panel owns.
namespace patternpref {
inline constexpr char kAutoClose[] = "Swatches/autoCloseOptionsPanelOnExitingPDM";
inline constexpr char kShowTileBounds[] = "Swatches/showTileBoundsInPDM";
inline constexpr char kShowSwatchBounds[] = "Swatches/showSwatchBoundsInPDM";
inline constexpr char kMoveTileWithArt[] = "Swatches/moveTileBoundsWithArt";
inline constexpr char kLinkSize[] = "Swatches/linkHtWidthInDlg";
inline constexpr char kLinkSpacing[] = "Swatches/linkHVSpacingInDlg";
bool Get(const char* key, bool fallback);
void Put(const char* key, bool value);
}  // namespace patternpref

class PatternOptionsDlg : public LMUIBasePanel {
public:
    // Throws lmui::Error when the window cannot be made.
    PatternOptionsDlg(LMPluginRef plugin, PatternOptionsServices services);

    // Reads what the panel shows again: the edit group while editing, else the selected swatch.
    void Refresh();
    // The name typed while editing, for the commit to give to the pattern.
    const std::string& EditName() const { return editName_; }
    void ClearEditName() { editName_.clear(); }
    // The edited pattern's swatch was renamed elsewhere: the edit takes that name.
    void SetEditName(std::string name)
    {
        editName_ = std::move(name);
        Refresh();
    }

protected:
    void OnShow() override { Refresh(); }
    void UpdateFlyoutMenu(tk::Menu& menu) override;
    void HandleFlyoutItem(int id) override;

private:
    struct Target {
        LMArtHandle art = nullptr;  // the edit group, or the pattern's art
        LMPatternHandle pattern = nullptr;
        bool editing = false;
    };
    Target CurrentTarget() const;
    void Wire();
    void Changed(const std::string& id);
    LMErr ApplyTiling(const Target& t, const std::string& id);
    LMErr ApplyPreview(const Target& t);
    LMErr ApplyTileType(const Target& t);
    void Rename(const Target& t);
    void Log(const char* label, const std::string& value);
    // The swatch preview: the tile's shapes, repeated, in their fill colours.
    void ReadThumbnail(const Target& t);
    void DrawThumbnail(tk::Drawbot& d, const tk::Rect& r) const;

    PatternOptionsServices services_;
    bool refreshing_ = false;
    // The values shown before the user's edit, for the links.
    double width_ = 100, height_ = 100, spacingH_ = 0, spacingV_ = 0;
    std::string name_;
    std::string editName_;
    struct Shape {
        LMRect bounds;
        bool ellipse = false;
        tk::Color fill;
    };
    std::vector<Shape> shapes_;
    LMRect thumbTile_{0, 0, 0, 0};
};

}  // namespace lm
