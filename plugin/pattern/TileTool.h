// The Pattern Tile tool and the "Pattern Editor Bounds Annotator": the tile drawn
// over the artwork in pattern editing mode, and resizing, moving and re-offsetting
// it by dragging its parts.
#pragma once

#include "editor/pattern/PatternEditSettings.h"
#include "editor/pattern/TileGeometry.h"
#include "lmsdk/LMMessage.h"
#include "lmsdk/LMPluginSuites.h"

namespace lm {

inline constexpr char kTileToolName[] = "Corvane Pattern Tile Tool";
inline constexpr char kBoundsAnnotatorName[] = "Pattern Editor Bounds Annotator";

class TileTool {
public:
    // Adds the tool and the annotator to the host.
    LMErr Register(LMPluginRef plugin);
    LMToolHandle Handle() const { return tool_; }

    // The annotator draws only while pattern editing mode is on; leaving resets the tool.
    void Activate(bool active);
    bool Selected() const;
    // Chooses the tool in the host's toolbox, or gives it up.
    void Select(bool selected);

    // "LM Track Cursor", "LM Mouse Down", "LM Mouse Drag", "LM Mouse Up", "LM Select", "LM Deselect".
    LMErr ToolMessage(const char* selector, const LMMessage* message);
    // "LM Draw" and "LM Invalidate".
    LMErr AnnotationMessage(const char* selector, const LMMessage* message);
    // Marks what the annotation covers for redrawing.
    void Invalidate();

    // The tile edge colour changed: the annotation shows the new one.
    void SetTileColor(const uint16_t color[3]);

    // What the tool last saw, for tests.
    int HoverPart() const { return hover_; }
    double Tolerance() const { return tolerance_; }

private:
    // Reads the edit group's settings; false outside pattern editing mode.
    bool ReadState();
    void TrackCursor(TilePoint p);
    void MouseDown(TilePoint p);
    void MouseDrag(TilePoint p, int32_t modifiers);
    LMErr MouseUp();
    LMErr Draw(LMDrawbotRef drawer);
    LMRect ShownTile() const;
    TilePoint ToView(TilePoint p) const;
    LMRect ViewRect(const LMRect& artwork) const;

    LMPluginRef plugin_ = nullptr;
    LMToolHandle tool_ = nullptr;
    LMAnnotatorHandle annotator_ = nullptr;
    bool active_ = false;
    LMArtHandle group_ = nullptr;
    PatternEditSettings settings_;
    LMRect tile_{0, 1, 1, 0};
    LMRect dragTile_{0, 1, 1, 0};
    LMRect swatchBounds_{0, 0, 0, 0};
    int hover_ = 0;
    int dragged_ = -1;  // -1: no press
    bool dragging_ = false;
    TilePoint down_;
    double tolerance_ = 7;
    double brickDrag_ = 0.5;
    uint16_t color_[3] = {0, 0, 65535};
};

// Hit radius in view pixels from the preference: at least 7.
int HitTolerancePixels(int32_t selectionTolerance);

}  // namespace lm
