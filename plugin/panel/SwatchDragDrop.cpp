/*
 * Lets a swatch view act as a drag source and a drop target, and lets the New and Delete buttons
 * take drops. StartDrag takes a snapshot of the selected entries, the source document and the drag
 * records into members. While that drag is live, InternalDrag uses them to decide whether a list
 * drop moves, replaces or copies, and whether the buttons accept it at all. DragEnded clears the
 * internal flag and the source document. Automation runs the same path through the clipboard:
 * StartAutomationDrag fills it at once, and AutomationButtonDrop reads it back and ends the drag.
 */
#include "panel/SwatchDragDrop.h"

#include "base/Error.h"
#include "base/HostSuites.h"
#include "base/Localize.h"
#include "editor/DropChanges.h"
#include "editor/Frame.h"
#include "editor/SwatchQueries.h"
#include "panel/SwatchesDialog.h"
#include "swatches/SwatchNames.h"
#include "swatches/suites/CustomColorCalls.h"
#include "swatches/suites/DocumentCalls.h"
#include "swatches/suites/SwatchGroupCalls.h"
#include "swatches/suites/SwatchListCalls.h"
#include "swatches/suites/UserCalls.h"
#include "toolkit/Node.h"
#include "toolkit/SelectionView.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace panel {

namespace {

// What a swatch view takes, in the order a drop reads it.
constexpr std::array kTakenTypes = {kLMPatternDragType,   kLMGradientDragType,   kLMSwatchDragType,
                                    kLMColorDragType,     kLMColorGroupDragType, kLMColorGroupSetDragType,
                                    kLMSwatchSetDragType, kLMNoneSwatchDragType};

uint32_t KindType(swatches::SwatchKind kind)
{
    // Gradients, patterns, None and groups have their own type; every other kind, colours
    // included, offers the colour type.
    switch (kind) {
    case swatches::SwatchKind::Gradient: return kLMGradientDragType;
    case swatches::SwatchKind::Pattern: return kLMPatternDragType;
    case swatches::SwatchKind::None: return kLMNoneSwatchDragType;
    case swatches::SwatchKind::Group: return kLMColorGroupDragType;
    default: return kLMColorDragType;
    }
}

// The word a replace question names a kind with.
const char* KindWord(swatches::SwatchKind kind)
{
    // Replace compares these pointers, not the text, so each kind word must come from these
    // literals. All kinds other than pattern and gradient share the colour pointer.
    if (kind == swatches::SwatchKind::Pattern) return "$$$/Palettor/Str/16830=pattern";
    if (kind == swatches::SwatchKind::Gradient) return "$$$/Palettor/Str/16831=gradient";
    return "$$$/Palettor/Str/16829=color";
}

// Null without the document suite; InternalDrag compares the drag's source document with this.
LMDocumentHandle FrontDocument() { return lm::Document.Available() ? lm::Document.FindDocument() : nullptr; }

std::vector<LMDragSwatchRecord> ReadRecords(LMReceivedDataRef data, uint32_t type)
{
    size_t length = 0;
    // The first call, with no buffer, only asks the length. A length that is not a whole number of
    // records, or a failed call, yields no records. For example, three records need exactly 3 ×
    // sizeof(LMDragSwatchRecord) bytes.
    if (lm::sDragDrop->GetData(data, type, nullptr, 0, &length) || length % sizeof(LMDragSwatchRecord)) return {};
    std::vector<LMDragSwatchRecord> records(length / sizeof(LMDragSwatchRecord));
    // The second call fills the buffer; zero records or a failure also gives an empty result.
    if (records.empty() || lm::sDragDrop->GetData(data, type, records.data(), length, &length)) return {};
    return records;
}

}  // namespace

void RegisterDragTypes()
{
    // Registers every known flavour with the toolkit, not only those the views take.
    for (auto& t : kLMDragTypeNames) tk::RegisterDragType(t.flavour);
}

std::string DragFlavour(uint32_t type)
{
    // Linear lookup; an unknown type gives an empty flavour.
    for (auto& t : kLMDragTypeNames)
        if (t.type == type) return t.flavour;
    return {};
}

std::optional<uint32_t> DragTypeOf(const std::string& flavour)
{
    // The reverse lookup; an unknown flavour gives no type.
    for (auto& t : kLMDragTypeNames)
        if (flavour == t.flavour) return t.type;
    return std::nullopt;
}

// Lists the drag types a selection offers; an empty selection offers none, and so StartDrag
// refuses to start.
std::vector<uint32_t> OfferedTypes(const SwatchList& list)
{
    std::vector<const Row*> selected;
    for (auto& row : list.Rows())
        if (row.selected) selected.push_back(&row);
    if (selected.empty()) return {};
    size_t headers = 0, swatchRows = 0;
    for (auto* r : selected) r->isHeader() ? ++headers : ++swatchRows;
    // One swatch on its own; a group header stands for its whole group, so it is several.
    if (selected.size() == 1 && !headers) {
        const Row& row = *selected.front();
        std::vector<uint32_t> types{kLMSwatchDragType, KindType(row.kind)};
        // A None swatch also offers the colour type.
        if (row.kind == swatches::SwatchKind::None) types.push_back(kLMColorDragType);
        return types;
    }
    std::vector<uint32_t> types{kLMSwatchSetDragType};
    if (swatchRows == 1 && !headers) types.push_back(kLMSwatchDragType);
    // Whole groups means every selected row is a header or a member of a selected header. For
    // example, header A with two of its members gives the group type, while two headers give the
    // group-set type. A loose swatch from an unselected group cancels both.
    bool wholeGroups = headers > 0 && std::all_of(selected.begin(), selected.end(), [&](const Row* r) {
                           return r->isHeader() || (r->header >= 0 && list.Rows()[size_t(r->header)].selected);
                       });
    if (wholeGroups) types.push_back(headers == 1 ? kLMColorGroupDragType : kLMColorGroupSetDragType);
    return types;
}

InsertionPoint InsertionAt(const SwatchList& list, const tk::UI_SelectionView& view, tk::Point point, bool grid)
{
    InsertionPoint at;
    const auto& rows = list.Rows();
    int item = view.hitTest(point);
    // A miss, or an item outside the rows, returns the default insertion point unchanged.
    if (item < 0 || size_t(item) >= rows.size()) return at;
    const Row& row = rows[size_t(item)];
    at.row = item;
    at.group = row.group;
    if (row.isHeader()) return at;  // on a header: the end of its group
    tk::Rect r = view.rowRect(view.rowOfItem(item));
    double offset = view.scrollOffset();
    // The grid splits each cell at its horizontal middle. The list compares the point's y, shifted
    // by the scroll offset, with the row's vertical middle. For example, a point past the middle
    // of swatch 4 gives index 5.
    bool after = grid ? point.x > r.x + r.w / 2 : point.y + offset > r.y + r.h / 2;
    at.index = row.swatch + (after ? 1 : 0);
    return at;
}

namespace {

// The dragged data as the host hands it over. A drag the host cannot describe is refused
// while it passes over (the cursor says so); a drop it cannot hand over is a failure the
// user is told of.
bool ReceivedData(const tk::DropEvent& e, LMReceivedDataRef* data)
{
    // Without the drag suite every drag is refused.
    if (!lm::sDragDrop) return false;
    LMErr code = lm::sDragDrop->GetReceivedData(e.data, data);
    // Only the drop phase reports a failure; enter and over just refuse.
    if (code && e.phase == tk::DropPhase::Drop) swatches::ReportFailure(code);
    return code == kLMNoErr;
}

}  // namespace

SwatchDragDrop::SwatchDragDrop(SwatchesDialog& view, Hooks hooks) : fView(view), fHooks(std::move(hooks)) {}

// Both views become drag sources; only non-library views also take drops.
void SwatchDragDrop::Attach(tk::UI_SelectionView* grid, tk::UI_SelectionView* tree)
{
    std::vector<std::string> taken;
    for (uint32_t t : kTakenTypes) taken.push_back(DragFlavour(t));
    for (auto* view : {grid, tree}) {
        if (!view) continue;
        view->setDragSource([this, view](tk::Point p, int, tk::DragData& data) {
            SwatchList& list = *fView.GetList();
            // Pressing on a row that is not selected drags that row alone.
            int item = view->hitTest(p);
            // A press on a selected row keeps the whole selection for the drag.
            if (item >= 0 && size_t(item) < list.Count() && !list.Rows()[size_t(item)].selected) {
                list.Select(item);
                if (fHooks.reload) fHooks.reload();
            }
            LMSendDataRef send = nullptr;
            // The drag does not start when the suite is missing, send data cannot be made, or
            // StartDrag finds nothing to offer.
            if (!lm::sDragDrop || lm::sDragDrop->NewSendData(&data, &send) || !StartDrag(send, false)) return false;
            // The drag ends when it finishes, whatever its result, so InternalDrag stops answering
            // true.
            data.onFinished([this](bool, int) { DragEnded(); });
            return true;
        });
        if (fView.IsLibraryView()) continue;
        const bool isGrid = view == grid;
        view->setDropTarget({taken, [this, view, isGrid](const tk::DropEvent& e) {
                                 LMReceivedDataRef data = nullptr;
                                 if (!ReceivedData(e, &data)) return tk::DropAnswer{};
                                 return ListEvent(e, InsertionAt(*fView.GetList(), *view, e.point, isGrid), data);
                             }});
    }
}

void SwatchDragDrop::AttachButtons(tk::UI_Node* newButton, tk::UI_Node* deleteButton)
{
    // Kept for AutomationButtonDrop, which replays drops on these buttons.
    fNewButton = newButton;
    fDeleteButton = deleteButton;
    std::vector<std::string> taken;
    for (uint32_t t : kTakenTypes) taken.push_back(DragFlavour(t));
    if (newButton)
        newButton->setDropTarget({taken, [this](const tk::DropEvent& e) {
                                      LMReceivedDataRef data = nullptr;
                                      if (!ReceivedData(e, &data)) return tk::DropAnswer{};
                                      return NewButtonEvent(e.phase, data);
                                  }});
    if (deleteButton)
        deleteButton->setDropTarget({taken, [this, deleteButton](const tk::DropEvent& e) {
                                         // A delete drop never reads the data; the button's
                                         // enabled state is checked at each event.
                                         return DeleteButtonEvent(e.phase, deleteButton->isEffectivelyEnabled());
                                     }});
}

// Records each selected header followed by its members. A selected swatch is recorded on its own
// only when its header is not selected, so no row appears twice. A `carried` predicate, when
// given, drops rows it rejects.
std::vector<LMDragSwatchRecord> SelectedRecords(const SwatchList::RowRange& rows, LMDocumentHandle document,
                                                const std::function<bool(const Row&)>& carried)
{
    std::vector<LMDragSwatchRecord> records;
    auto record = [&](const Row& row) {
        if (carried && !carried(row)) return;
        LMDragSwatchRecord r{};
        r.document = document;
        r.swatch = row.entry.swatch;
        r.group = row.entry.group;
        r.color = row.color;
        // The record holds a name of at most 63 bytes: a longer one loses whole characters.
        const std::string name = swatches::FirstBytes(row.name, sizeof r.name - 1);
        // The record is zero-initialised and at most sizeof r.name - 1 bytes are copied, so the
        // name stays terminated.
        std::memcpy(r.name, name.c_str(), name.size());
        records.push_back(r);
    };
    for (size_t i = 0; i < rows.size(); ++i) {
        const Row& row = rows[i];
        if (!row.selected) continue;
        if (row.isHeader()) {
            record(row);
            for (const Row& member : rows)
                if (member.header == int(i)) record(member);
        } else if (row.header < 0 || !rows[size_t(row.header)].selected) {
            record(row);
        }
    }
    return records;
}

bool SwatchDragDrop::StartDrag(LMSendDataRef send, bool clipboard)
{
    const SwatchList& list = *fView.GetList();
    auto types = OfferedTypes(list);
    if (types.empty() || !send) return false;
    // Entries, source document and records are taken as a snapshot now; later drops and Produce
    // read them, not the live selection.
    fDragged = list.SelectedEntries();
    fSourceDocument = fHooks.sourceDocument ? fHooks.sourceDocument() : FrontDocument();
    fRecords = SelectedRecords(list.Rows(), fSourceDocument);
    if (clipboard) {
        // The clipboard outlives this drag: its data is made now.
        for (uint32_t t : types) {
            std::string bytes = Produce(t);
            lm::sDragDrop->SetData(send, t, bytes.data(), bytes.size());
        }
    } else {
        // Data is promised and made only when asked, through Producer with this object as its
        // refcon, so the object must outlive the drag.
        lm::sDragDrop->SetProducer(send, &SwatchDragDrop::Producer, this);
        for (uint32_t t : types) lm::sDragDrop->AddPromisedType(send, t);
    }
    fInternal = true;
    // A drop on art in the document is a paint-style change.
    swatches::NameStep(swatches::kPaintStyleTexts);
    // The feedback image tells one dragged entry from several.
    fDragImage = fDragged.size() == 1 ? "Drag_Feedback_Single_Row" : "Drag_Feedback_Multiple_Rows";
    return true;
}

void SwatchDragDrop::DragEnded()
{
    fInternal = false;
    fSourceDocument = nullptr;
}

// Single-swatch types carry only the first record that has a swatch; set and group types carry
// every record. For example, a header with two members dragged as the swatch type yields the first
// member alone. No records give an empty string.
std::string SwatchDragDrop::Produce(uint32_t type) const
{
    std::vector<LMDragSwatchRecord> out;
    const bool single = type == kLMSwatchDragType || type == kLMColorDragType || type == kLMGradientDragType ||
                        type == kLMPatternDragType || type == kLMNoneSwatchDragType;
    for (auto& r : fRecords) {
        if (single && !r.swatch) continue;
        out.push_back(r);
        if (single) break;
    }
    return {reinterpret_cast<const char*>(out.data()), out.size() * sizeof(LMDragSwatchRecord)};
}

LMErr SwatchDragDrop::Producer(void* refcon, LMSendDataRef data, uint32_t type)
{
    // A static callback: the refcon is the SwatchDragDrop that StartDrag registered.
    auto* self = static_cast<SwatchDragDrop*>(refcon);
    std::string bytes = self->Produce(type);
    return lm::sDragDrop->SetData(data, type, bytes.data(), bytes.size());
}

// A drag counts as internal only while it started here and the front document is still its source.
bool SwatchDragDrop::InternalDrag() const { return fInternal && fSourceDocument == FrontDocument(); }

tk::DropAnswer SwatchDragDrop::ListEvent(const tk::DropEvent& e, const InsertionPoint& at, LMReceivedDataRef data)
{
    const bool internal = InternalDrag();
    // The replace modifier turns an internal move into a replace or a copy, and the cursor shows a
    // plus.
    const bool moving = internal && !(e.modifiers & kReplaceModifier);
    const int effect = internal ? tk::kDropEffectMove : tk::kDropEffectCopy;
    switch (e.phase) {
    case tk::DropPhase::Leave: return {};
    case tk::DropPhase::Enter:
    case tk::DropPhase::Over: {
        std::string cursor = !moving                                ? "Cursor_FistPlus"
                             : fView.GetList()->SelectedCount() > 1 ? "Cursor_Fist_With_MultiSelect"
                                                                    : "Cursor_Fist_With_Select";
        return {true, cursor, effect};
    }
    case tk::DropPhase::Drop: break;
    }
    // The result is kept in fLastResult. The view is reloaded and the controls updated even when
    // the drop failed.
    LMErr err = fLastResult = Drop(e, at, data);
    if (fHooks.reload) fHooks.reload();
    fView.UpdateControls();
    return {err == 0, "", err == 0 ? effect : tk::kDropEffectNone};
}

LMErr SwatchDragDrop::Drop(const tk::DropEvent& e, const InsertionPoint& at, LMReceivedDataRef data)
{
    // The order matters. A plain internal drop moves. An internal drop with the modifier, of a
    // single entry onto a swatch row, replaces. Everything else copies, including external drags
    // and modified drops onto headers or empty space.
    if (InternalDrag() && !(e.modifiers & kReplaceModifier)) return Move(at);
    if (InternalDrag() && fDragged.size() == 1 && at.row >= 0 && !fView.GetList()->Rows()[size_t(at.row)].isHeader())
        return Replace(at, data);
    return Copy(at, data);
}

LMErr SwatchDragDrop::Move(const InsertionPoint& at) { return swatches::MoveEntries(fDragged, {at.group, at.index}); }

LMErr SwatchDragDrop::Replace(const InsertionPoint& at, LMReceivedDataRef)
{
    const Row& target = fView.GetList()->Rows()[size_t(at.row)];
    auto dragged = std::find_if(fRecords.begin(), fRecords.end(), [](auto& r) { return r.swatch != nullptr; });
    // A missing swatch record, a None or Registration target, or a drop onto the dragged swatch
    // itself changes nothing and is not an error.
    if (dragged == fRecords.end() || target.kind == swatches::SwatchKind::None ||
        target.kind == swatches::SwatchKind::Registration || dragged->swatch == target.entry.swatch)
        return kLMNoErr;
    const LMColor color = dragged->color;
    const swatches::SwatchKind from = swatches::KindOf(color);
    const char* targetWord = KindWord(target.kind);
    const char* draggedWord = KindWord(from);
    // A question is asked only when the kind words differ, for example a gradient onto a colour.
    // Cancelling returns kLMUserCanceledErr, and without the user suite the swatch is replaced
    // without asking.
    if (targetWord != draggedWord && lm::User.Available()) {
        std::string text = "$$$/Palettor/Str/16828=Replace the %s swatch with a %s?";
        // The first placeholder takes the target's word and the second the dragged one.
        text.replace(text.find("%s"), 2, lm::Localize(targetWord));
        text.replace(text.find("%s"), 2, lm::Localize(draggedWord));
        if (!lm::User.TryOKCancelAlert(text.c_str(), true).value_or(false)) return kLMUserCanceledErr;
    }
    LMSwatchHandle swatch = target.entry.swatch;
    return swatches::ReplaceSwatchColor(swatch, color);
}

LMErr SwatchDragDrop::Copy(const InsertionPoint& at, LMReceivedDataRef data)
{
    std::vector<LMDragSwatchRecord> records;
    // Reads only the first taken type the data holds, in kTakenTypes order, so pattern data wins
    // over gradient data, and so on.
    for (uint32_t t : kTakenTypes) {
        LMBool has = 0;
        if (lm::sDragDrop->HasType(data, t, &has) || !has) continue;
        records = ReadRecords(data, t);
        break;
    }
    // What no list takes is left out; when that is everything the user hears it.
    std::erase_if(records, [&](const LMDragSwatchRecord& r) {
        // Records without a swatch are kept.
        if (!r.swatch) return false;
        swatches::SwatchKind kind = swatches::KindOf(r.color);
        return kind == swatches::SwatchKind::None || kind == swatches::SwatchKind::Registration;
    });
    // When no swatch record is left, the user hears a beep and the drop still reports success.
    if (std::none_of(records.begin(), records.end(), [](auto& r) { return r.swatch != nullptr; })) {
        swatches::Beep();
        return kLMNoErr;
    }
    return swatches::CopyDropped(records, {at.group, at.index});
}

tk::DropAnswer SwatchDragDrop::NewButtonEvent(tk::DropPhase phase, LMReceivedDataRef data)
{
    // The New button takes only drags that started in this view.
    if (!InternalDrag()) return {};
    switch (phase) {
    case tk::DropPhase::Leave: return {};
    case tk::DropPhase::Enter:
    case tk::DropPhase::Over:
        return {true, fDragged.size() > 1 ? "Cursor_FistPlus_With_MultiSelect" : "Cursor_FistPlus_With_Select",
                tk::kDropEffectCopy};
    case tk::DropPhase::Drop: break;
    }
    // The dragged swatches are the selection: New duplicates them.
    LMErr err = fHooks.duplicateSelection ? fHooks.duplicateSelection() : Copy(InsertionPoint{}, data);
    if (fHooks.reload) fHooks.reload();
    fView.UpdateControls();
    if (fHooks.afterButtonDrop) fHooks.afterButtonDrop();
    return {err == 0, "", err == 0 ? tk::kDropEffectCopy : tk::kDropEffectNone};
}

tk::DropAnswer SwatchDragDrop::DeleteButtonEvent(tk::DropPhase phase, bool enabled)
{
    // Refused unless the drag is internal and the button is enabled.
    if (!InternalDrag() || !enabled) return {};
    switch (phase) {
    case tk::DropPhase::Leave: return {};
    case tk::DropPhase::Enter:
    case tk::DropPhase::Over:
        return {true, fView.GetList()->SelectedCount() > 1 ? "Cursor_Fist_With_MultiSelect" : "Cursor_Fist_With_Select",
                tk::kDropEffectMove};
    case tk::DropPhase::Drop: break;
    }
    // A refused delete (a locked colour) takes nothing: the drag source must not take the
    // entries for gone.
    const bool deleted = fHooks.deleteSelection && fHooks.deleteSelection(false, true);
    fView.UpdateControls();
    if (fHooks.afterButtonDrop) fHooks.afterButtonDrop();
    return {deleted, "", deleted ? tk::kDropEffectMove : tk::kDropEffectNone};
}

bool SwatchDragDrop::StartAutomationDrag(int32_t group, int32_t index)
{
    SwatchList& list = *fView.GetList();
    const auto& rows = list.Rows();
    auto it = std::find_if(rows.begin(), rows.end(), [&](const Row& r) {
        // A negative index picks the group's header; otherwise the swatch row with that index in
        // the group.
        return r.group == group && (index < 0 ? r.isHeader() : !r.isHeader() && r.swatch == index);
    });
    if (it == rows.end() || !lm::sDragDrop) return false;
    list.Select(int(it - rows.begin()));
    if (fHooks.reload) fHooks.reload();
    fView.UpdateControls();
    LMSendDataRef send = nullptr;
    // The clipboard path makes the data at once, because no drag session asks for it later.
    return lm::sDragDrop->ClipboardSendData(&send) == 0 && StartDrag(send, true);
}

LMErr SwatchDragDrop::AutomationButtonDrop(bool newButton)
{
    LMReceivedDataRef data = nullptr;
    // A failed clipboard read reports no error and leaves the drag running.
    if (!lm::sDragDrop || lm::sDragDrop->ClipboardReceivedData(&data)) return kLMNoErr;
    tk::UI_Node* button = newButton ? fNewButton : fDeleteButton;
    if (button) {
        // Button results are discarded, and a missing button skips the drop; either way the drag
        // is ended next.
        if (newButton) NewButtonEvent(tk::DropPhase::Drop, data);
        else DeleteButtonEvent(tk::DropPhase::Drop, button->isEffectivelyEnabled());
    }
    DragEnded();
    return kLMNoErr;
}

}  // namespace panel
