/*
 * Runs the Pattern Options panel. Wire connects each control to Changed, which does one of two
 * things. For a control that only sets a panel preference, it stores that preference. Otherwise it
 * applies tile type, tiling or preview options to the target: the group being edited in pattern
 * editing mode, or the art of the selected pattern. Refresh reads everything back into the sheet,
 * and the flag refreshing_ keeps its own cell writes from re-entering Changed. ReadThumbnail
 * collects the filled rectangles and ellipses of the target, and DrawThumbnail tiles them into the
 * preview. The flyout menu enables its items by edit mode and runs them through the services.
 */
#include "pattern/PatternOptionsDlg.h"

#include "editor/pattern/EditGroup.h"
#include "editor/pattern/PatternCommands.h"
#include "editor/pattern/PatternEditorSuite.h"
#include "editor/pattern/PatternEdits.h"
#include "editor/pattern/PatternKeys.h"
#include "editor/pattern/TileGeometry.h"
#include "lmsdk/LMArtSelectionSuite.h"
#include "lmsdk/LMErrors.h"
#include "panel/SwatchList.h"
#include "swatches/suites/PatternCalls.h"
#include "swatches/suites/StyleCalls.h"
#include "swatches/suites/UserCalls.h"
#include "toolkit/Controls.h"
#include "toolkit/Drawbot.h"
#include "toolkit/Events.h"
#include "toolkit/Menu.h"
#include "ui/LMUICreationOptions.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace lm {

namespace patternpref {

// Returns the fallback when there is no preferences suite or when the read reports an error.
bool Get(const char* key, bool fallback)
{
    const auto* prefs = PatternEditorState().preferences;
    // The host answers a missing preference with the value passed in.
    LMBool value = fallback;
    if (!prefs || prefs->GetBoolean("", key, &value) != kLMNoErr) return fallback;
    return value != 0;
}

void Put(const char* key, bool value)
{
    // Without a preferences suite the value is not stored.
    if (const auto* prefs = PatternEditorState().preferences) prefs->PutBoolean("", key, value);
}

}  // namespace patternpref

namespace {

// Flyout item ids, matched by both UpdateFlyoutMenu and HandleFlyoutItem.
constexpr int kMakePatternItem = 1;
constexpr int kEditPatternItem = 2;
constexpr int kSaveACopyItem = 3;
constexpr int kTileEdgeColorItem = 4;
constexpr int kAutoCloseItem = 5;
constexpr int kExitItem = 6;

constexpr char kFeature[] = "Pattern Editing Mode";
// The label under which every flyout action is logged.
constexpr char kFlyout[] = "Pattern Options Flyout Menu";
// Shown in the name field while there is no readable target.
constexpr char kPatternNameDefault[] = "Pattern Name";

const char* OnOff(bool on) { return on ? "On" : "Off"; }

std::string Percent(double value)
{
    char text[32];
    // Rounds to a whole percent: 49.6 gives "50%".
    std::snprintf(text, sizeof text, "%d%%", int(std::lround(value)));
    return text;
}

PanelCreationOptions Options()
{
    auto o = lmui::PatternOptionsPanelOptions();
    o.darkIconName = "SP_PL_Pattern_N_D";
    return o;
}

// The other dimension of a linked pair follows the edited one in proportion.
double Linked(double edited, double before, double other, double lo, double hi)
{
    // Zero checks avoid a division by zero and leave the other value unchanged. Example: edited
    // 40, before 20 and other 30 give 60, which is then clamped to lo..hi.
    if (edited == 0 || before == 0) return other;
    return std::clamp(edited / before * other, lo, hi);
}

}  // namespace

PatternOptionsDlg::PatternOptionsDlg(LMPluginRef plugin, PatternOptionsServices services)
    : LMUIBasePanel(plugin, lmui::kPatternOptionsResource, Options()), services_(std::move(services))
{
    Wire();
    // Fills the sheet from the current target; the cell writes it makes do not reach Changed
    // because refreshing_ is set during them.
    Refresh();
}

void PatternOptionsDlg::Wire()
{
    for (const char* id :
         {"PatternNameTextEdit", "TileType", "BrickOffset", "TileWidth", "TileHeight", "SizeConstrainOff",
          "AutoGrowCheckbox", "AutoMoveCheckbox", "HSpacing", "VSpacing", "HVConstrainOff", "H_Overlap_BBar",
          "V_Overlap_BBar", "Repeat", "DimCheckbox", "Intensity", "ShowTileBounds", "ShowSwatchBounds"}) {
        // Controls the sheet lacks are skipped; each control found reports changes under its own
        // id.
        if (auto* control = GetRoot()->findAs<tk::UI_ControlView>(id)) {
            std::string name = id;
            control->NotifyWhenChanged([this, name](tk::UI_ControlView&) {
                // Ignored while Refresh is writing cells, so reading values back never applies
                // them again.
                if (!refreshing_) Changed(name);
            });
        }
    }
    if (auto* thumb = GetRoot()->find("SwatchThumbnail")) {
        thumb->setDrawer([this](tk::Drawbot& d, const tk::Rect& r) { DrawThumbnail(d, r); });
        // The swatch shown outside the mode is edited from its preview.
        thumb->setUserData(tk::events::DoubleClickAction{[this] {
            const Target t = CurrentTarget();
            // Only a pattern target outside edit mode opens for editing.
            if (t.pattern && !t.editing && services_.editPattern) services_.editPattern(t.pattern);
        }});
    }
    if (auto* tool = GetRoot()->findAs<tk::UI_Button>("PatternTool"))
        tool->onPress([this](tk::UI_Button&, int) {
            // Toggles the tool. It counts as unselected when no toolSelected service exists.
            const bool selected = services_.toolSelected && services_.toolSelected();
            if (services_.selectTool) services_.selectTool(!selected);
            // Updates the toolSelected cell to match the new tool state.
            Refresh();
        });
}

PatternOptionsDlg::Target PatternOptionsDlg::CurrentTarget() const
{
    Target t;
    // An active edit mode with a group wins, and the target is then the edit group.
    if (const auto mode = Pattern.TryGetEditMode(); mode && mode->active && mode->group) {
        t.art = mode->group;
        t.pattern = mode->pattern;
        t.editing = true;
        return t;
    }
    // Otherwise the target is the selected pattern's art. The pattern is dropped when no art is
    // found, so callers can test t.art alone.
    t.pattern = services_.selectedPattern ? services_.selectedPattern() : nullptr;
    if (t.pattern) t.art = Pattern.FindArt(t.pattern);
    if (!t.art) t.pattern = nullptr;
    return t;
}

void PatternOptionsDlg::Refresh()
{
    // There is nothing to fill before the sheet exists.
    if (!HasSheet()) return;
    refreshing_ = true;
    const Target t = CurrentTarget();
    const auto& suite = PatternEditorTable();
    LMPatternTilingOptions tiling{};
    LMPatternPreviewOptions preview{};
    int32_t type = 0;
    // All three reads must return no error. A failure stops the later reads, and a target without
    // art reads nothing.
    const bool read = t.art && !suite.GetTilingOptions(t.art, &tiling) && !suite.GetPreviewOptions(t.art, &preview) &&
                      !suite.GetTileType(t.art, &type);
    {
        LMUIAdamSheetBatch batch(*this);
        batch.SetCellBool("hasTarget", read);
        batch.SetCellBool("editing", t.editing);
        batch.SetCellBool("toolSelected", services_.toolSelected && services_.toolSelected());
        // The preference cells are written with or without a target, each with its own default.
        batch.SetCellBool("autoMove", patternpref::Get(patternpref::kMoveTileWithArt, true));
        batch.SetCellBool("showTileBounds", patternpref::Get(patternpref::kShowTileBounds, true));
        batch.SetCellBool("showSwatchBounds", patternpref::Get(patternpref::kShowSwatchBounds, false));
        batch.SetCellBool("constrainSize", patternpref::Get(patternpref::kLinkSize, false));
        batch.SetCellBool("constrainSpacing", patternpref::Get(patternpref::kLinkSpacing, false));
        if (read) {
            // In edit mode, a name typed in but not yet committed is shown instead of the stored
            // one.
            name_ = t.editing && !editName_.empty() ? editName_ : Pattern.TryGetName(t.pattern).value_or("");
            width_ = ClampTileSize(tiling.tileWidth);
            height_ = ClampTileSize(tiling.tileHeight);
            // Spacing is shown as 0 unless sizeTileToArt is set.
            spacingH_ = tiling.sizeTileToArt ? tiling.spacingH : 0;
            spacingV_ = tiling.sizeTileToArt ? tiling.spacingV : 0;
            batch.SetCellString("patternNameString", name_);
            batch.SetCellNumber("tileType", type);
            // The sign of the offset is ignored. A fraction with no matching index shows index 0.
            batch.SetCellNumber("brickOffset", BrickIndexOfFraction(std::fabs(tiling.brickOffset)).value_or(0));
            batch.SetCellNumber("tileWidth", width_);
            batch.SetCellNumber("tileHeight", height_);
            batch.SetCellBool("autoGrow", tiling.sizeTileToArt != 0);
            batch.SetCellNumber("xSpacing", spacingH_);
            batch.SetCellNumber("ySpacing", spacingV_);
            batch.SetCellBool("leftInFront", tiling.leftInFront != 0);
            batch.SetCellBool("topInFront", tiling.topInFront != 0);
            // Rows and columns are packed as 10 × rows + columns, so 3 rows and 5 columns give 35.
            // ApplyPreview unpacks them with DecodeCopies.
            batch.SetCellNumber("numRepeats", 10 * preview.rows + preview.cols);
            batch.SetCellBool("dimCopies", preview.dimCopies != 0);
            // The sheet holds 100 minus dimPercent: a dimPercent of 25 shows 75. ApplyPreview and
            // the log reverse this.
            batch.SetCellNumber("dimTo", 100 - preview.dimPercent);
        } else {
            // Only the name is reset; the numeric cells keep their last values while hasTarget is
            // false.
            batch.SetCellString("patternNameString", kPatternNameDefault);
        }
    }
    // Without a readable target the thumbnail is cleared.
    ReadThumbnail(read ? t : Target{});
    GetRoot()->relayout();
    // Reset only after relayout, so that every notification raised by this pass is ignored.
    refreshing_ = false;
}

namespace {

// Painted rectangles and ellipses inside `art`, looking into groups.
template <class Add>
void CollectShapes(LMArtHandle art, LMArtHandle skip, Add add, int depth = 0)
{
    // Stops after 32 nested groups.
    if (depth > 32) return;
    for (LMArtHandle child : Art.Children(art)) {
        // In edit mode this is the backing tile rectangle, which must not show as a coloured
        // shape.
        if (child == skip) continue;
        const auto type = Art.TryGetArtType(child);
        if (type == kLMGroupArt) {
            CollectShapes(child, skip, add, depth + 1);
            continue;
        }
        if (type != kLMPathArt) continue;
        const auto shape = Art.TryGetPathShape(child);
        const auto bounds = Art.TryGetArtBounds(child);
        const auto style = PathStyle.TryGetPathStyle(child);
        // Only filled paths with a known shape and bounds are drawn; unfilled paths are skipped.
        if (!shape || !bounds || !style || !style->fillPaint) continue;
        add(*bounds, *shape == kLMEllipseShape, panel::ScreenColor(style->fill));
    }
}

}  // namespace

void PatternOptionsDlg::ReadThumbnail(const Target& t)
{
    // Cleared first, so every early return below leaves an empty thumbnail, which DrawThumbnail
    // draws as a blank box.
    shapes_.clear();
    thumbTile_ = LMRect{0, 0, 0, 0};
    if (!t.art) return;
    LMArtHandle root = t.art, skip = nullptr;
    if (t.editing) {
        PatternEditSettings s;
        // If the edit settings cannot be read or the group has no edit art, the thumbnail stays
        // empty.
        if (ReadEditSettings(t.art, ReadPatternDefaults(PatternEditorState().preferences), &s) ||
            !(root = swatches::EditArtOf(t.art)))
            return;
        thumbTile_ = s.fTileRect;
        if (LMDictionaryRef dict = Art.FindDictionary(t.art))
            skip = Dictionary.FindArtEntry(dict, patternkey::kBackingTileRect);
    } else if (auto bounds = Art.TryGetArtBounds(t.art)) {
        // Outside edit mode, the bounds of the whole art serve as the tile.
        thumbTile_ = *bounds;
    } else {
        return;
    }
    CollectShapes(root, skip, [this](const LMRect& b, bool ellipse, tk::Color c) {
        shapes_.push_back(Shape{b, ellipse, c});
    });
}

void PatternOptionsDlg::DrawThumbnail(tk::Drawbot& d, const tk::Rect& r) const
{
    d.setPen(tk::Pen{tk::Color{0.6, 0.6, 0.6, 1}, 1});
    d.setBrush(tk::Brush{tk::Color{1, 1, 1, 1}});
    d.drawRect(r);
    // Absolute values, because the edges may come in either order.
    const double tw = std::fabs(thumbTile_.right - thumbTile_.left), th = std::fabs(thumbTile_.top - thumbTile_.bottom);
    // The negated comparisons also reject NaN sizes.
    if (shapes_.empty() || !(tw > 0) || !(th > 0)) return;
    // Two tiles across the longer side, repeated as a plain grid; y grows downwards on screen.
    const double scale = std::min(r.w, r.h) / (2 * std::max(tw, th));
    const double left = std::min(thumbTile_.left, thumbTile_.right), top = std::max(thumbTile_.top, thumbTile_.bottom);
    d.beginClip(r);
    d.setPen(std::nullopt);
    // The loops run one extra tile on each side of the counts, so that partly visible tiles at the
    // edges are drawn; the clip trims them.
    const int rows = int(std::ceil(r.h / (th * scale))), cols = int(std::ceil(r.w / (tw * scale)));
    for (int row = -1; row <= rows; ++row)
        for (int col = -1; col <= cols; ++col)
            for (const Shape& s : shapes_) {
                const double x = r.x + (s.bounds.left - left + col * tw) * scale;
                // Measured down from the tile's top edge, which turns the art's upward y into
                // screen y.
                const double y = r.y + (top - s.bounds.top + row * th) * scale;
                const tk::Rect box{x, y, (s.bounds.right - s.bounds.left) * scale,
                                   (s.bounds.top - s.bounds.bottom) * scale};
                d.setBrush(tk::Brush{s.fill});
                if (s.ellipse) d.drawEllipse(box);
                else d.drawRect(box);
            }
    d.endClip();
}

void PatternOptionsDlg::Log(const char* label, const std::string& value)
{
    // Without a logUsage service nothing is logged.
    if (!services_.logUsage) return;
    services_.logUsage(label, value.c_str());
}

LMErr PatternOptionsDlg::ApplyTileType(const Target& t)
{
    const int32_t type = int32_t(GetCellNumber("tileType"));
    // The sheet holds a brick index, and the suite takes the fraction for it.
    const double brick = BrickFractionOfIndex(int(GetCellNumber("brickOffset")));
    const auto& suite = PatternEditorTable();
    // In edit mode the group's art changes; otherwise the stored pattern changes directly.
    return t.editing ? suite.SetTileType(t.art, type, brick) : suite.SetPatternTileType(t.pattern, type, brick);
}

LMErr PatternOptionsDlg::ApplyTiling(const Target& t, const std::string& id)
{
    // Values are clamped before they are linked or applied.
    double w = ClampTileSize(GetCellNumber("tileWidth")), h = ClampTileSize(GetCellNumber("tileHeight"));
    double sh = ClampSpacing(GetCellNumber("xSpacing")), sv = ClampSpacing(GetCellNumber("ySpacing"));
    if (GetCellBool("constrainSize")) {
        // width_ and height_ from the last Refresh serve as the values before the edit. With
        // 20×30, typing a width of 40 gives a height of 60.
        if (id == "TileWidth") h = Linked(w, width_, height_, kMinTileSize, kMaxTileSize);
        if (id == "TileHeight") w = Linked(h, height_, width_, kMinTileSize, kMaxTileSize);
    }
    if (GetCellBool("constrainSpacing")) {
        if (id == "HSpacing") sv = Linked(sh, spacingH_, spacingV_, kMinSpacing, kMaxSpacing);
        if (id == "VSpacing") sh = Linked(sv, spacingV_, spacingH_, kMinSpacing, kMaxSpacing);
    }
    // Every field is filled from the sheet, because each change writes the whole tiling options.
    LMPatternTilingOptions o{};
    o.tileWidth = w;
    o.tileHeight = h;
    o.spacingH = sh;
    o.spacingV = sv;
    o.sizeTileToArt = GetCellBool("autoGrow");
    o.leftInFront = GetCellBool("leftInFront");
    o.topInFront = GetCellBool("topInFront");
    o.brickOffset = BrickFractionOfIndex(int(GetCellNumber("brickOffset")));
    const auto& suite = PatternEditorTable();
    return t.editing ? suite.SetTilingOptions(t.art, &o) : suite.SetPatternTilingOptions(t.pattern, &o);
}

LMErr PatternOptionsDlg::ApplyPreview(const Target& t)
{
    const auto& suite = PatternEditorTable();
    LMPatternPreviewOptions o{};
    // Read first, so that fields not set here keep their current values; a failed read returns its
    // error.
    if (LMErr e = suite.GetPreviewOptions(t.art, &o)) return e;
    // A value that cannot be decoded falls back to a default PreviewCopies.
    const auto copies = DecodeCopies(int(GetCellNumber("numRepeats"))).value_or(PreviewCopies{});
    o.rows = copies.rows;
    o.cols = copies.cols;
    o.dimCopies = GetCellBool("dimCopies");
    o.dimPercent = std::clamp(100 - GetCellNumber("dimTo"), 0.0, 100.0);
    return t.editing ? suite.SetPreviewOptions(t.art, &o) : suite.SetPatternPreviewOptions(t.pattern, &o);
}

void PatternOptionsDlg::Rename(const Target& t)
{
    const std::string name = GetCellString("patternNameString");
    // An unchanged name does nothing.
    if (name == name_) return;
    if (t.editing) {
        // The pattern takes the name when the edit is committed.
        editName_ = name;
        // Kept in step with editName_, so the next comparison is against the pending name.
        name_ = name;
        return;
    }
    // name_ follows only on success; the Refresh after a failure shows the stored name again.
    if (swatches::RenamePattern(t.pattern, name) == kLMNoErr) name_ = name;
}

void PatternOptionsDlg::Changed(const std::string& id)
{
    using namespace patternpref;
    // Preferences of the panel itself, with or without a pattern.
    if (id == "ShowTileBounds" || id == "ShowSwatchBounds" || id == "AutoMoveCheckbox" || id == "SizeConstrainOff" ||
        id == "HVConstrainOff") {
        // Each row gives the control id, its sheet cell, its preference key and its usage label; a
        // null label is not logged.
        static const struct {
            const char* id;
            const char* cell;
            const char* key;
            const char* label;
        } kPrefs[] = {{"ShowTileBounds", "showTileBounds", kShowTileBounds, "Show Tile Edge"},
                      {"ShowSwatchBounds", "showSwatchBounds", kShowSwatchBounds, "Show Swatch Bounds"},
                      {"AutoMoveCheckbox", "autoMove", kMoveTileWithArt, "Move Tile with Art"},
                      {"SizeConstrainOff", "constrainSize", kLinkSize, nullptr},
                      {"HVConstrainOff", "constrainSpacing", kLinkSpacing, nullptr}};
        for (const auto& p : kPrefs) {
            if (id != p.id) continue;
            const bool on = GetCellBool(p.cell);
            Put(p.key, on);
            if (p.label) Log(p.label, OnOff(on));
        }
        // Lets the annotation on the canvas follow the changed display preferences.
        if (services_.invalidateAnnotation) services_.invalidateAnnotation();
        return;
    }

    const Target t = CurrentTarget();
    // Without a target no option is applied; the sheet is only refreshed.
    if (!t.art) return Refresh();
    if (id == "PatternNameTextEdit") {
        Rename(t);
        return Refresh();
    }
    // Every option write runs inside ChangePatternOptions, and the callback returns the error from
    // the apply step.
    swatches::ChangePatternOptions([&] {
        LMErr e = kLMNoErr;
        if (id == "TileType" || id == "BrickOffset") {
            e = ApplyTileType(t);
            if (id == "TileType") Log("Tile Type", TileTypeName(int32_t(GetCellNumber("tileType"))));
            else Log("Brick Offset", std::to_string(BrickFractionOfIndex(int(GetCellNumber("brickOffset")))));
        } else if (id == "Repeat" || id == "DimCheckbox" || id == "Intensity") {
            e = ApplyPreview(t);
            if (id == "Repeat") {
                const auto c = DecodeCopies(int(GetCellNumber("numRepeats"))).value_or(PreviewCopies{});
                Log("Copies", CopiesLabel(c.rows, c.cols));
            } else if (id == "DimCheckbox") {
                Log("Dim Copies", OnOff(GetCellBool("dimCopies")));
            } else {
                Log("Dim Percent", Percent(100 - GetCellNumber("dimTo")));
            }
        } else {
            // Size, spacing, auto-grow and overlap all go through ApplyTiling, which uses the id
            // to link the dimensions.
            e = ApplyTiling(t, id);
            if (id == "AutoGrowCheckbox") Log("Size Tile to Art", OnOff(GetCellBool("autoGrow")));
            if (id == "H_Overlap_BBar")
                Log("Overlap (Horizontal)", GetCellBool("leftInFront") ? "Left in Front" : "Right in Front");
            if (id == "V_Overlap_BBar")
                Log("Overlap (Vertical)", GetCellBool("topInFront") ? "Top in Front" : "Bottom in Front");
        }
        return e;
    });
    if (services_.invalidateAnnotation) services_.invalidateAnnotation();
    // Reads the clamped and linked values back, so the fields show what was applied.
    Refresh();
}

void PatternOptionsDlg::UpdateFlyoutMenu(tk::Menu& menu)
{
    const Target t = CurrentTarget();
    // Counts any selected pattern, even one without art, unlike CurrentTarget.
    const bool pattern = services_.selectedPattern && services_.selectedPattern();
    if (auto* item = menu.findItem(kMakePatternItem)) item->enabled = !t.editing;
    if (auto* item = menu.findItem(kEditPatternItem)) item->enabled = !t.editing && pattern;
    if (auto* item = menu.findItem(kSaveACopyItem)) item->enabled = t.editing;
    if (auto* item = menu.findItem(kTileEdgeColorItem)) item->enabled = t.art != nullptr;
    // The auto-close preference defaults to on.
    if (auto* item = menu.findItem(kAutoCloseItem)) item->checked = patternpref::Get(patternpref::kAutoClose, true);
    if (auto* item = menu.findItem(kExitItem)) item->enabled = t.editing;
}

void PatternOptionsDlg::HandleFlyoutItem(int id)
{
    auto log = [this](const char* action) {
        if (services_.logUsage) services_.logUsage(kFlyout, action);
    };
    const Target t = CurrentTarget();
    switch (id) {
    case kMakePatternItem:
        log("Make Pattern Selected");
        if (!t.editing && services_.makePattern) services_.makePattern();
        break;
    case kEditPatternItem:
        log("Edit Pattern Selected");
        if (!t.editing && services_.editPattern && services_.selectedPattern)
            if (LMPatternHandle p = services_.selectedPattern()) services_.editPattern(p);
        break;
    case kSaveACopyItem:
        log("Save a Copy Selected");
        if (t.editing && services_.makePattern) services_.makePattern();
        break;
    case kTileEdgeColorItem:
        log("Tile Edge Color Selected");
        if (services_.tileEdgeColor) services_.tileEdgeColor();
        break;
    case kAutoCloseItem: {
        // Toggles the stored value, taking on as the default.
        const bool on = !patternpref::Get(patternpref::kAutoClose, true);
        patternpref::Put(patternpref::kAutoClose, on);
        log(on ? "Auto-Close Selected" : "Auto-Close Deselected");
        break;
    }
    case kExitItem:
        log("Exit Pattern Editing Mode Selected");
        // Exit only acts while editing.
        if (t.editing) swatches::LeavePatternEdit();
        break;
    default: break;
    }
    // A handled item may change the mode or the target, so the sheet is read again.
    if (HasSheet()) Refresh();
}

}  // namespace lm
