// The view model of a swatch view: the entries of one swatch list in view order, with
// colour-group headers, the selection, the kind filter and the view style. No widgets:
// the view puts the rows into its grid, tree or tile list.
#pragma once

#include "editor/Commands.h"
#include "lmsdk/LMErrors.h"
#include "panel/ViewStyles.h"
#include "swatches/SwatchNames.h"
#include "toolkit/Value.h"

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

namespace panel {

// The swatch index of a colour-group header.
inline constexpr uint16_t kGroupHeaderIndex = 65535;

struct Row {
    swatches::Entry entry;
    uint16_t group = 0;  // 0 the main group, then the colour groups in order
    uint16_t swatch = kGroupHeaderIndex;
    swatches::SwatchKind kind = swatches::SwatchKind::Process;
    std::string name;  // swatch or group name
    std::string display;  // a tint shows its percentage
    LMColor color{};
    bool selected = false;
    int header = -1;  // the row of the group header above, or -1
    // What the tile shows: a flat colour (none: the None swatch), gradient stops, a picture.
    std::optional<tk::Color> tile;
    std::vector<std::pair<double, tk::Color>> gradient;
    std::string tileImage;
    // List rows: colour-type and colour-mode icons (light theme names; add "_D" for dark).
    std::string typeIcon, modeIcon;
    bool isHeader() const { return swatch == kGroupHeaderIndex; }
};

class SwatchList {
public:
    // A null list is the front document's.
    explicit SwatchList(LMSwatchListHandle list = nullptr) : fList(list) {}

    void SetFilter(const swatches::KindFilter& filter) { fFilter = filter; }
    const swatches::KindFilter& GetFilter() const { return fFilter; }
    // Returns whether the view must refill its control (a new style, or forced).
    bool SetViewStyle(int32_t style, bool force = false);
    int32_t GetViewStyle() const { return fStyle; }

    // Reads the list again, keeping the selection of entries still there. "DOC?" (and no
    // rows) without a document; a host failure leaves no rows and is returned.
    LMErr Refresh();
    // Changes whenever the rows or their selection change, so views refill only then.
    uint64_t Version() const { return fVersion; }

    const std::vector<Row>& Rows() const { return fRows; }
    size_t Count() const { return fRows.size(); }
    size_t SelectedCount() const { return fSelectedCount; }
    // Selected colour-group headers.
    size_t SelectedGroupCount() const;
    bool WholeGroupsSelected() const { return SelectedGroupCount() > 0; }

    void ClearSelection();
    void Select(int row, bool extend = false);
    void Deselect(int row);
    void SelectRows(const std::vector<int>& rows);
    // Rows whose display name is one of the names; returns the rows not found.
    std::vector<std::string> SelectByDisplayName(const std::vector<std::string>& names);
    std::vector<int> SelectedRows() const;
    std::vector<swatches::Entry> SelectedEntries() const;
    void SetSelectedEntries(const std::vector<swatches::Entry>& entries);
    // Selects the swatch of this colour (the first with an equal colour); false when none.
    bool SelectColor(const LMColor& color);

    // A click on a row with the toolkit's modifiers: Shift extends the selection to the row,
    // Command or Option toggle it, else the row alone is selected. Then, unless Shift or
    // Option is held, the swatch (a header: its group's first swatch) is applied to the art.
    struct ClickResult {
        bool applied = false;
        LMSwatchHandle swatch = nullptr;
        std::string swatchName;
        swatches::Outcome outcome;
    };
    ClickResult Click(int row, int modifiers, std::optional<int32_t> side);
    // The applying half of a click, for views whose control already changed the selection.
    ClickResult ApplyRow(int row, int modifiers, std::optional<int32_t> side);

    // Swatch names first (those beginning with the text, else containing it), then group names.
    // Selects the match; none when nothing matches.
    std::optional<std::string> FindByName(const std::string& text);

private:
    void Mark(int row, bool on);
    void Touch() { ++fVersion; }
    LMSwatchListHandle fList;
    swatches::KindFilter fFilter;
    int32_t fStyle = kSmallThumbnailView;
    std::vector<Row> fRows;
    std::unordered_set<LMSwatchHandle> fSelectedSwatches;
    std::unordered_set<LMSwatchGroupHandle> fSelectedGroups;  // headers
    size_t fSelectedCount = 0;
    int fAnchor = -1;
    uint64_t fVersion = 0;
};

// A colour as the screen shows it (tints, custom definitions and Lab approximated).
tk::Color ScreenColor(const LMColor& color);

}  // namespace panel
