// The view model of a swatch view: the entries of one swatch list in view order, with
// colour-group headers, the selection, the kind filter and the view style. No widgets:
// the view puts the rows into its grid, tree or tile list.
#pragma once

#include "editor/Commands.h"
#include "lmsdk/LMErrors.h"
#include "lmsdk/LMSwatchListLogSuite.h"
#include "panel/ViewStyles.h"
#include "swatches/SwatchNames.h"
#include "toolkit/Value.h"

#include <boost/iterator/indirect_iterator.hpp>
#include <boost/range/iterator_range.hpp>

#include <cstdint>
#include <memory>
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

// A change a view makes to its control after the list followed the document: the row's
// index when the edit is made, and for an insertion or update the row as it was then.
struct RowEdit {
    enum Kind { Insert, Remove, Update } kind = Update;
    int row = 0;
    Row content;
};

class SwatchList {
    using RowStore = std::vector<std::unique_ptr<Row>>;

public:
    // Rows live apart from their order, so inserting one moves pointers, not rows.
    using RowRange = boost::iterator_range<boost::indirect_iterator<RowStore::const_iterator, const Row>>;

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
    // Brings the rows up to the document by applying the swatch list's changes since they
    // were read, when the host keeps a log of them and they are few; else reads the list
    // again. The edits a view makes to follow, or none with `refill` set when it must refill.
    struct FollowResult {
        bool refill = false;
        std::vector<RowEdit> edits;
        bool changed() const { return refill || !edits.empty(); }
    };
    FollowResult Follow();
    // Changes whenever the rows or their selection change, so views refill only then.
    uint64_t Version() const { return fVersion; }

    RowRange Rows() const { return {fRows.cbegin(), fRows.cend()}; }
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
    struct GroupMirror {
        LMSwatchGroupHandle group = nullptr;
        std::vector<LMSwatchHandle> swatches;  // every swatch of the group, shown or not
    };
    void Mark(int row, bool on);
    void Touch() { ++fVersion; }
    // The list a null handle stands for now.
    LMSwatchListHandle Resolve() const;
    // One change of the host's log; false when the rows cannot follow it.
    bool Apply(const LMSwatchListChange& change, std::vector<RowEdit>& edits);
    bool InsertSwatch(LMSwatchHandle swatch, size_t group, size_t index, bool selected, std::vector<RowEdit>& edits);
    bool RemoveSwatch(LMSwatchHandle swatch, size_t group, size_t index, bool& wasSelected,
                      std::vector<RowEdit>& edits);
    bool UpdateSwatch(LMSwatchHandle swatch, std::vector<RowEdit>& edits);
    // Reads a swatch row's content; throws lm::Error.
    Row ReadSwatch(LMSwatchHandle swatch, LMSwatchGroupHandle group, size_t groupIndex, size_t index) const;
    Row ReadHeader(LMSwatchGroupHandle group, size_t groupIndex) const;
    bool Shows(size_t group, swatches::SwatchKind kind) const;
    int RowOf(const void* key) const;
    int HeaderRowOf(size_t group) const;
    // Where a row for the swatch at `index` of `group` goes.
    int PlaceFor(size_t group, size_t index) const;
    // `shifts`: the swatch came into or left its group, so the later ones move one place.
    void InsertRow(int at, Row row, bool shifts, std::vector<RowEdit>& edits);
    void RemoveRow(int at, bool shifts, std::vector<RowEdit>& edits);
    std::optional<size_t> GroupIndex(LMSwatchGroupHandle group) const;

    LMSwatchListHandle fList;
    // What the rows were read from: the list, its revision, and every group's swatches.
    LMSwatchListHandle fReadList = nullptr;
    std::optional<uint64_t> fRevision;
    std::vector<GroupMirror> fGroups;
    std::vector<const void*> fKeys;  // per row: its swatch, or a header's group
    swatches::KindFilter fFilter;
    int32_t fStyle = kSmallThumbnailView;
    RowStore fRows;
    std::unordered_set<LMSwatchHandle> fSelectedSwatches;
    std::unordered_set<LMSwatchGroupHandle> fSelectedGroups;  // headers
    size_t fSelectedCount = 0;
    int fAnchor = -1;
    uint64_t fVersion = 0;
};

// A colour as the screen shows it (tints, custom definitions and Lab approximated).
tk::Color ScreenColor(const LMColor& color);

}  // namespace panel
