/*
 * Registers the Pattern Tile tool and the annotator that draws the edited pattern's tile, and
 * turns tool events into edit-setting changes. ToolMessage routes cursor, press, drag and release
 * to TrackCursor, MouseDown, MouseDrag and MouseUp; most of these re-read the edit group through
 * ReadState, while drags reuse what MouseDown read. Between press and release, dragged_ holds the
 * hit part (-1 with no live press, kNone for a new tile), dragTile_ or brickDrag_ the dragged
 * value, and dragging_ whether the pointer moved; MouseUp commits and resets them.
 */
#include "pattern/TileTool.h"

#include "editor/pattern/EditGroup.h"
#include "editor/pattern/PatternEditorSuite.h"
#include "editor/pattern/PatternEdits.h"
#include "editor/pattern/PatternSuites.h"
#include "lmsdk/LMCallers.h"
#include "lmsdk/LMErrors.h"
#include "pattern/PatternOptionsDlg.h"
#include "pattern/TileHandles.h"
#include "swatches/suites/PatternCalls.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace lm {

namespace {

constexpr char kTitle[] = "$$$/Palettor/Str/PDMToolName=Pattern Tile";
constexpr char kTooltip[] = "$$$/Palettor/Str/PDMToolTip=Pattern Tile Tool";
constexpr int32_t kToolOptions = 129;
constexpr double kHandleSize = 5;  // pixels

// A null selector matches nothing.
bool Is(const char* a, const char* b) { return a && std::strcmp(a, b) == 0; }

// Four decimals: 12.345678 becomes 12.3457.
double Round4(double v) { return std::round(v * 10000) / 10000; }

PatternDefaults Defaults() { return ReadPatternDefaults(PatternEditorState().preferences); }

}  // namespace

// A preference of 3 gives 7 pixels, 10 gives 10.
int HitTolerancePixels(int32_t selectionTolerance) { return std::max(7, int(selectionTolerance)); }

LMErr TileTool::Register(LMPluginRef plugin)
{
    plugin_ = plugin;
    const LMToolData data{kTitle, kTooltip, kToolOptions, "SP_TileBoundsTool_Lg_N", "SP_TileBoundsTool_Lg_N_D"};
    // If the tool cannot be added, no annotator is added.
    if (LMErr e = sTool->AddTool(plugin, kTileToolName, &data, &tool_)) return e;
    return sAnnotator->AddAnnotator(plugin, kBoundsAnnotatorName, &annotator_);
}

void TileTool::Activate(bool active)
{
    if (!annotator_) return;
    if (active) {
        // Set before Invalidate, which does nothing while inactive.
        active_ = true;
        sAnnotator->SetAnnotatorActive(annotator_, true);
        ReadState();
        Invalidate();
        return;
    }
    // Invalidated while still active so the last drawn bounds and handles are erased before the
    // state is cleared.
    Invalidate();
    sAnnotator->SetAnnotatorActive(annotator_, false);
    active_ = false;
    group_ = nullptr;
    hover_ = 0;
    dragged_ = -1;
    dragging_ = false;
}

bool TileTool::Selected() const
{
    LMToolHandle selected = nullptr;
    // A failing query counts as not selected.
    return tool_ && sTool && sTool->GetSelectedTool(&selected) == kLMNoErr && selected == tool_;
}

void TileTool::Select(bool selected)
{
    if (!tool_ || selected == Selected()) return;
    sTool->SetSelectedTool(selected ? tool_ : nullptr);
}

void TileTool::SetTileColor(const uint16_t color[3])
{
    // An unchanged colour causes no redraw.
    if (std::equal(color, color + 3, color_)) return;
    std::copy(color, color + 3, color_);
    if (active_) Invalidate();
}

bool TileTool::ReadState()
{
    // Cleared first so any failure leaves group_ null, which stops MouseDrag and MouseUp.
    group_ = nullptr;
    const auto mode = Pattern.TryGetEditMode();
    if (!mode || !mode->active || !mode->group) return false;
    const LMArtHandle group = mode->group;
    PatternEditSettings s;
    if (ReadEditSettings(group, Defaults(), &s)) return false;
    group_ = group;
    settings_ = s;
    tile_ = NormalisedTile(s.fTileRect);
    std::copy(s.fTileColor, s.fTileColor + 3, color_);
    swatchBounds_ = LayOutSwatch(s).bounds;
    // The hit radius is a number of pixels whatever the zoom.
    int32_t pref = 3;
    // Stays 3 without preferences, which HitTolerancePixels raises to 7.
    if (const auto* prefs = PatternEditorState().preferences) prefs->GetInteger("", "selectionTolerance", &pref);
    const double px = HitTolerancePixels(pref);
    // Two view points px apart, mapped to artwork space, give the tolerance at the current zoom;
    // if either mapping fails tolerance_ keeps its old value.
    LMPoint a{0, 0}, b{px, 0}, aa{}, bb{};
    if (sAnnotator->ViewPointToArtworkPoint(&a, &aa) == kLMNoErr &&
        sAnnotator->ViewPointToArtworkPoint(&b, &bb) == kLMNoErr)
        tolerance_ = std::hypot(bb.x - aa.x, bb.y - aa.y);
    return true;
}

// A brick drag changes only the fraction, so the committed rectangle is shown.
LMRect TileTool::ShownTile() const { return dragging_ && !tilepart::IsBrick(dragged_) ? dragTile_ : tile_; }

TilePoint TileTool::ToView(TilePoint p) const
{
    LMPoint in{p.x, p.y}, out{p.x, p.y};
    sAnnotator->ArtworkPointToViewPoint(&in, &out);
    return {out.x, out.y};
}

LMRect TileTool::ViewRect(const LMRect& r) const
{
    const TilePoint a = ToView({r.left, r.top}), b = ToView({r.right, r.bottom});
    // Ordered so right - left and bottom - top are never negative, as Draw's size test needs.
    return LMRect{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

void TileTool::TrackCursor(TilePoint p)
{
    if (!Selected() || !ReadState()) return;
    const int hover = HitTilePart(tile_, settings_.fTileType, settings_.fBrickOffset, p, tolerance_);
    // Redraws only when the hovered part changes.
    if (hover != hover_) {
        hover_ = hover;
        Invalidate();
    }
    if (hover_ == tilepart::kNone) sTool->SetCursor(plugin_, "Cur_CreateTileBound_9_9", 9, 9);
    else sTool->SetCursor(plugin_, "Cur_EditTileBound_1_1", 1, 1);
}

void TileTool::MouseDown(TilePoint p)
{
    // On failure dragged_ keeps what the last release or deselect left, -1, so later drags are
    // ignored.
    if (!ReadState()) return;
    down_ = p;
    // kNone means the press missed the tile; a drag then draws a new one.
    dragged_ = HitTilePart(tile_, settings_.fTileType, settings_.fBrickOffset, p, tolerance_);
    dragTile_ = tile_;
    dragging_ = false;
    brickDrag_ = settings_.fBrickOffset;
}

void TileTool::MouseDrag(TilePoint p, int32_t modifiers)
{
    if (dragged_ < 0 || !group_) return;
    LMPoint in{p.x, p.y}, snapped = in;
    if (sTool->SnapPoint(&in, &snapped) == kLMNoErr) p = {snapped.x, snapped.y};
    if (dragged_ == tilepart::kNone) {
        // A new tile only once the pointer has really moved.
        if (!dragging_ && std::fabs(p.x - down_.x) <= tolerance_ && std::fabs(p.y - down_.y) <= tolerance_) return;
        dragTile_ = NewTileRect(down_, p);
    } else if (tilepart::IsBrick(dragged_)) {
        brickDrag_ = DragBrickFraction(tile_, dragged_, p);
    } else {
        // Always from the press tile and press point, so each event recomputes the whole drag
        // rather than adding steps.
        dragTile_ = DragTileRect(tile_, dragged_, down_, p, settings_.fTileType, modifiers);
    }
    dragging_ = true;
    Invalidate();
}

LMErr TileTool::MouseUp()
{
    LMErr e = kLMNoErr;
    // A click without movement changes nothing.
    if (dragging_ && group_) {
        PatternEditSettings s = settings_;
        if (tilepart::IsBrick(dragged_)) {
            // Only the fractions the Brick Offset popup offers are taken.
            if (auto f = SnapBrickFraction(brickDrag_); f && *f != s.fBrickOffset) {
                s.fBrickOffset = *f;
                e = swatches::ChangeEditSettings(group_, s, swatches::kPatternOptionsTexts);
            }
        } else {
            const LMRect dragged = NormalisedTile(dragTile_);
            const double dw = dragged.right - dragged.left, dh = dragged.top - dragged.bottom;
            // A tile smaller than the panel accepts grows to that size.
            const LMRect r = LimitTileSize(dragged, tile_);
            const double w = r.right - r.left, h = r.top - r.bottom;
            // Tested on the size before limiting, so a drag of zero width or height, or with
            // non-finite coordinates, commits nothing.
            if (std::isfinite(dw) && std::isfinite(dh) && dw > 0 && dh > 0) {
                s.fTileRect = r;
                s.fTileWidth = w;
                s.fTileHeight = h;
                // Spacing is the tile's excess over the art: a 120-wide tile around 100-wide art
                // gives 20. Otherwise the spacing fields take the tile's width and height.
                if (s.SizeTileToArt()) {
                    s.fSpacingH = Round4(w - (s.fArtBounds.right - s.fArtBounds.left));
                    s.fSpacingV = Round4(h - (s.fArtBounds.top - s.fArtBounds.bottom));
                } else {
                    s.fSpacingH = w;
                    s.fSpacingV = h;
                }
                e = swatches::ChangeEditSettings(group_, s, swatches::kPatternTileTexts);
            }
        }
    }
    dragged_ = -1;
    dragging_ = false;
    // Hit-tests the press point against the re-read tile so the handles drawn after release match
    // the stored settings.
    if (ReadState()) hover_ = HitTilePart(tile_, settings_.fTileType, settings_.fBrickOffset, down_, tolerance_);
    Invalidate();
    return e;
}

LMErr TileTool::ToolMessage(const char* selector, const LMMessage* message)
{
    // Select and deselect may come without an event; every other selector needs one.
    const LMToolEvent* event = message ? message->data.toolEvent : nullptr;
    const TilePoint p = event ? TilePoint{event->cursor.x, event->cursor.y} : TilePoint{};
    if (Is(selector, kLMSelectSelector) || Is(selector, kLMDeselectSelector)) {
        if (Is(selector, kLMDeselectSelector)) hover_ = 0, dragged_ = -1, dragging_ = false;
        if (active_) Invalidate();
        return kLMNoErr;
    }
    if (!event) return kLMBadParameterErr;
    // Only MouseUp returns an error; unknown selectors succeed.
    if (Is(selector, kLMTrackCursorSelector)) TrackCursor(p);
    else if (Is(selector, kLMMouseDownSelector)) MouseDown(p);
    else if (Is(selector, kLMMouseDragSelector)) MouseDrag(p, event->modifiers);
    else if (Is(selector, kLMMouseUpSelector)) return MouseUp();
    return kLMNoErr;
}

LMErr TileTool::AnnotationMessage(const char* selector, const LMMessage* message)
{
    if (Is(selector, kLMInvalidateSelector)) {
        Invalidate();
        return kLMNoErr;
    }
    const LMAnnotationEvent* event = message ? message->data.annotation : nullptr;
    if (!event || !event->drawer) return kLMBadParameterErr;
    // During a drag the press-time state is drawn; otherwise no edit mode draws nothing, without
    // error.
    if (!dragging_ && !ReadState()) return kLMNoErr;
    return Draw(event->drawer);
}

LMErr TileTool::Draw(LMDrawbotRef d)
{
    const auto* db = sDrawbot;
    // Off by default; the dash is cleared afterwards so the tile outline stays solid.
    if (patternpref::Get(patternpref::kShowSwatchBounds, false)) {
        const double dash[] = {4, 2};
        db->SetColor(d, 0.4, 0.4, 0.4, 1);
        db->SetLineWidth(d, 1);
        db->SetDash(d, dash, 2);
        const LMRect v = ViewRect(swatchBounds_);
        db->StrokeRect(d, &v);
        db->SetDash(d, nullptr, 0);
    }
    const LMRect tile = NormalisedTile(ShownTile());
    const int32_t type = settings_.fTileType;
    if (patternpref::Get(patternpref::kShowTileBounds, true)) {
        // 16-bit components scaled to 0..1: 32768 gives about 0.5.
        db->SetColor(d, color_[0] / 65535.0, color_[1] / 65535.0, color_[2] / 65535.0, 1);
        db->SetLineWidth(d, 1);
        if (IsHexType(type)) {
            LMPoint points[6];
            const auto hex = TileHexagon(type, tile);
            for (size_t i = 0; i < hex.size(); ++i) {
                const TilePoint v = ToView(hex[i]);
                points[i] = LMPoint{v.x, v.y};
            }
            db->StrokePolygon(d, points, 6, true);
        } else {
            const LMRect v = ViewRect(tile);
            db->StrokeRect(d, &v);
        }
    }
    // Bounds draw whenever the annotator draws; handles only while this tool is selected.
    if (!Selected()) return kLMNoErr;
    const LMRect view = ViewRect(tile);
    // Corner and side handles hide when the tile is under 4 view pixels either way; brick handles
    // do not.
    const bool wide = view.right - view.left >= 4, high = view.bottom - view.top >= 4;
    // A dragged brick handle follows the unsnapped fraction.
    const double brick = tilepart::IsBrick(dragged_) && dragging_ ? brickDrag_ : settings_.fBrickOffset;
    db->SetColor(d, color_[0] / 65535.0, color_[1] / 65535.0, color_[2] / 65535.0, 1);
    for (const auto& h : TileHandlesOf(tile, type, brick)) {
        // Brick handles only on the edge under the pointer (or being dragged).
        if (tilepart::IsBrick(h.part) && h.part != hover_ && h.part != dragged_) continue;
        if (!tilepart::IsBrick(h.part) && (!wide || !high)) continue;
        const TilePoint c = ToView(h.at);
        const LMRect square{c.x - kHandleSize / 2, c.y - kHandleSize / 2, c.x + kHandleSize / 2, c.y + kHandleSize / 2};
        db->FillRect(d, &square);
    }
    // The centre has no handle; a 6-pixel dot marks it only while hovered.
    if (hover_ == tilepart::kCentre) {
        const TilePoint c = ToView({(tile.left + tile.right) / 2, (tile.top + tile.bottom) / 2});
        const LMRect dot{c.x - 3, c.y - 3, c.x + 3, c.y + 3};
        db->FillEllipse(d, &dot);
    }
    return kLMNoErr;
}

void TileTool::Invalidate()
{
    if (!annotator_ || !active_) return;
    // The shown tile, which during a drag is the dragged rectangle.
    LMRect area = ViewRect(NormalisedTile(ShownTile()));
    if (patternpref::Get(patternpref::kShowSwatchBounds, false)) {
        const LMRect s = ViewRect(swatchBounds_);
        area = LMRect{std::min(area.left, s.left), std::min(area.top, s.top), std::max(area.right, s.right),
                      std::max(area.bottom, s.bottom)};
    }
    // Handles stand out of the tile by half their size; one pixel more for the line.
    const double grow = kHandleSize / 2 + 1;
    area = LMRect{area.left - grow, area.top - grow, area.right + grow, area.bottom + grow};
    sAnnotator->InvalidateRect(annotator_, &area);
}

}  // namespace lm
