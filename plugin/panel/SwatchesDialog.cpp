/*
 * Implements the shared behaviour of the swatch views. The visible kind selects the list's filter,
 * and fStyles keeps one view style per kind, so switching kinds restores that kind's style;
 * fCurrentStyle mirrors the last style applied. Commands come back as outcomes that set the kind
 * and the selection. Changes reach the derived control through the hooks ListChanged,
 * SelectionChanged, FollowList, ShowListMode and UpdateButtons. Preferences are read and written
 * under the same keys, below the derived view's prefix.
 */
#include "panel/SwatchesDialog.h"
#include "base/Error.h"
#include "base/HostSuites.h"
#include "base/Messages.h"
#include "editor/Commands.h"
#include "lmsdk/LMPaintStyleSuite.h"
#include "swatches/suites/StyleCalls.h"
#include "swatches/suites/SwatchGroupCalls.h"
#include "swatches/suites/UserCalls.h"

namespace panel {

namespace {
// Kinds are indices from 0 to kVisibleKindCount - 1.
bool ValidKind(int32_t kind) { return kind >= 0 && kind < swatches::kVisibleKindCount; }
}  // namespace

SwatchesDialog::SwatchesDialog(uint32_t creationFlags, bool libraryView)
    : fFlags(creationFlags), fLibraryView(libraryView), fFind([this](const std::string& t) { return FindByName(t); })
{
    // Gives each kind its default style before any preference is read.
    ResetViewStyles();
    fFind.onChange = [this] { FindFieldChanged(); };
}

SwatchesDialog::~SwatchesDialog() = default;

void SwatchesDialog::UpdateControls()
{
    if (fList) SetVisibleKind(KindOfFilter(fList->GetFilter()), true);
}

int32_t SwatchesDialog::RememberedStyle(int32_t kind) const { return ValidKind(kind) ? fStyles[size_t(kind)] : 0; }

void SwatchesDialog::ResetViewStyles()
{
    for (int32_t k = 0; k < swatches::kVisibleKindCount; ++k) fStyles[size_t(k)] = Kind(k).defaultStyle;
}

void SwatchesDialog::ShowKind(int32_t kind)
{
    if (!fList || !ValidKind(kind)) return;
    SetVisibleKind(kind, true);
    // The kind is recorded before this check, so the menus follow it even when the filter already
    // matches and nothing is refreshed.
    if (fList->GetFilter() == Kind(kind).filter) return;
    fList->SetFilter(Kind(kind).filter);
    // SetViewStyle stores the style under fVisibleKind, so the kind must be set first, as the call
    // above does.
    SetViewStyle(fStyles[size_t(kind)]);
    fList->Refresh();
    ListChanged();
}

bool SwatchesDialog::TakeOutcome(const swatches::Outcome& outcome)
{
    if (outcome.showKind) ShowKind(*outcome.showKind);
    if (outcome.select && fList) {
        // Rows catch up with the document first, so a swatch the command just made has a row to
        // select.
        FollowList();
        fList->SetSelectedEntries(*outcome.select);
        SelectionChanged();
        UpdateButtons();
    }
    // A command that was cancelled (done false) or that failed returns false.
    return outcome.error == 0 && outcome.done;
}

void SwatchesDialog::SetVisibleKind(int32_t kind, bool gradientsEnabled)
{
    if (!ValidKind(kind)) return;
    fVisibleKind = kind;
    fGradientsItemEnabled = gradientsEnabled;
}

void SwatchesDialog::SetViewStyle(int32_t style)
{
    if (!IsValidStyle(style)) return;
    std::optional<int> switchValue;
    // Only the two small styles move the list/thumbnail switch; other styles leave it as it
    // stands.
    if (style == kSmallThumbnailView) switchValue = 1;
    if (style == kSmallListView) switchValue = 0;
    ShowListMode(IsFlyoutListStyle(style), switchValue);
    fStyles[size_t(fVisibleKind)] = style;
    fCurrentStyle = style;
    // The list reports whether its style changed; only then is the control refilled.
    if (fList && fList->SetViewStyle(style)) ListChanged();
}

void SwatchesDialog::EditColorGroups()
{
    if (!fList) return;
    std::vector<LMSwatchGroupHandle> groups;
    for (int r : fList->SelectedRows())
        if (const Row& row = fList->Rows()[size_t(r)]; row.isHeader()) groups.push_back(row.entry.group);
    // With the colour-harmony suite present, the groups go to its editor, which is told whether
    // any art is selected.
    if (lm::sColorHarmony && !groups.empty()) {
        const auto art = lm::Art.TryGetSelectedArt();
        swatches::EditColorGroups(groups, art && !art->empty());
        return;
    }
    for (auto group : groups) {
        int32_t count = 0;
        try {
            count = lm::SwatchGroup.CountSwatchesInGroup(group);
        } catch (const lm::Error&) {}
        if (count == 0) {
            lm::User.ErrorAlert(lm::kEmptyColorGroup);
            return;
        }
    }
    // With no group selected, the loop is skipped and Swatch Options opens directly.
    SwatchOptions();
}

std::optional<std::string> SwatchesDialog::FindByName(const std::string& typed)
{
    if (!fList) return std::nullopt;
    auto found = fList->FindByName(typed);
    if (found) {
        SelectionChanged();
        // Only the buttons follow: the whole update would reapply the kind's view style.
        UpdateButtons();
    }
    return found;
}

std::optional<int32_t> SwatchesDialog::Side() const
{
    // The fill flag is checked first, so a view with both flags reports the fill side.
    if (fFlags & kFillPopup) return kLMFillSide;
    if (fFlags & kStrokePopup) return kLMStrokeSide;
    return std::nullopt;
}

swatches::ViewState SwatchesDialog::CurrentViewState() const
{
    swatches::ViewState state;
    if (fList) {
        state.selection = fList->SelectedEntries();
        state.filter = fList->GetFilter();
    }
    state.side = Side();
    return state;
}

bool SwatchesDialog::HandleSharedItem(int id)
{
    switch (id) {
    case kSelectAllUnusedItem: {
        if (!fList) return true;
        std::vector<swatches::Entry> entries;
        entries.reserve(fList->Count());
        for (auto& row : fList->Rows()) entries.push_back(row.entry);
        auto outcome = swatches::SelectAllUnused(entries);
        // The comma operator runs ListChanged only when the outcome carries a selection.
        if (outcome.select) fList->SetSelectedEntries(*outcome.select), ListChanged();
        UpdateControls();
        return true;
    }
    case kSortByNameItem:
    case kSortByKindItem: {
        auto order = id == kSortByNameItem ? swatches::SortOrder::ByName : swatches::SortOrder::ByKind;
        auto outcome = swatches::Sort(CurrentViewState(), order);
        if (outcome.select && fList) fList->SetSelectedEntries(*outcome.select), ListChanged();
        return true;
    }
    case kShowFindFieldItem: ShowFindField(!IsFindFieldShown()); return true;
    default:
        if (id >= kFirstViewStyleItem && id <= kLastViewStyleItem) {
            // The item's offset from the first style item is the style: kFirstViewStyleItem + 2
            // asks for style 2, which SetViewStyle still validates.
            SetViewStyle(id - kFirstViewStyleItem);
            return true;
        }
        return false;
    }
}

void SwatchesDialog::ReadPreferences(const LMPreferenceSuite* prefs)
{
    if (!prefs) return;
    const std::string prefix = GetPreferencePrefix();
    const char* p = prefix.c_str();
    LMBool find = IsFindFieldShown();
    prefs->GetBoolean(p, "ShowFindField", &find);
    ShowFindField(find != 0);
    // Without a preference the view keeps the style it was made with.
    int32_t current = fCurrentStyle;
    prefs->GetInteger(p, "CurrentListStyle", &current);
    // A stored style that is not valid falls back to the small thumbnail view.
    if (!IsValidStyle(current)) current = kSmallThumbnailView;
    if (!(fFlags & kNoKindPreferences)) {
        int32_t kind = swatches::kShowAll;
        prefs->GetInteger(p, "swatches::VisibleKind", &kind);
        if (!ValidKind(kind)) kind = swatches::kShowAll;
        for (int32_t k = 0; k < swatches::kVisibleKindCount; ++k) {
            // When its own key is absent, the saved visible kind takes CurrentListStyle; the other
            // kinds keep their remembered style.
            int32_t style = k == kind ? current : fStyles[size_t(k)];
            prefs->GetInteger(p, Kind(k).styleKey, &style);
            if (IsValidStyle(style)) fStyles[size_t(k)] = style;
        }
        current = fStyles[size_t(kind)];
        // ShowKind may return early when the filter already matches, so the style is applied again
        // below.
        ShowKind(kind);
    }
    SetViewStyle(current);
}

void SwatchesDialog::WritePreferences(const LMPreferenceSuite* prefs) const
{
    if (!prefs) return;
    const std::string prefix = GetPreferencePrefix();
    const char* p = prefix.c_str();
    if (!(fFlags & kNoKindPreferences)) {
        prefs->PutInteger(p, "swatches::VisibleKind", fVisibleKind);
        for (int32_t k = 0; k < swatches::kVisibleKindCount; ++k)
            prefs->PutInteger(p, Kind(k).styleKey, fStyles[size_t(k)]);
    }
    // The list's own style is preferred, since it is what the control shows.
    prefs->PutInteger(p, "CurrentListStyle", fList ? fList->GetViewStyle() : fCurrentStyle);
    prefs->PutBoolean(p, "ShowFindField", IsFindFieldShown());
}

}  // namespace panel
