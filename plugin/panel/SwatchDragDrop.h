// A swatch view as drag source and drop target: the types a selection offers, the drag
// state, the insertion point under the pointer, and what a drop on the view, on its New
// and Delete buttons or on the document does.
#pragma once

#include "lmsdk/LMDragDropSuite.h"
#include "panel/SwatchList.h"
#include "toolkit/DragDrop.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tk {
class UI_Node;
class UI_SelectionView;
}  // namespace tk

namespace panel {

class SwatchesDialog;

// Registers the flavours of the swatch types with the toolkit.
void RegisterDragTypes();
// The flavour of a type code ("" for none), and the code of a flavour (none when unknown).
std::string DragFlavour(uint32_t type);
std::optional<uint32_t> DragTypeOf(const std::string& flavour);

// The types offered for the list's selection, in the order they are offered.
std::vector<uint32_t> OfferedTypes(const SwatchList& list);

// The drag records of the selected rows, as a drag carries them: a selected group brings its
// swatches, a swatch of a selected group comes once. Rows `carried` refuses are left out.
std::vector<LMDragSwatchRecord> SelectedRecords(const SwatchList::RowRange& rows, LMDocumentHandle document,
                                                const std::function<bool(const Row&)>& carried = {});

// Where a drop puts swatches: a group of the list (0 the main group) and the index in it
// (-1 the end); `row` is the row under the pointer, or -1.
struct InsertionPoint {
    int32_t group = 0;
    int32_t index = -1;
    int row = -1;
};
// The row under the pointer, and before or after it by the row's midpoint (across the
// line in the grid, down the list in the tree); inside a colour group's rows, that group.
InsertionPoint InsertionAt(const SwatchList& list, const tk::UI_SelectionView& view, tk::Point point, bool grid);

// Modifier that turns an internal drop on a swatch into a replace.
inline constexpr int kReplaceModifier = 0x10;

class SwatchDragDrop {
public:
    struct Hooks {
        // The view's list and rows must be read again (after a drop changed the document).
        std::function<void()> reload;
        // The view's Delete: ask, quiet; true when the entries were deleted.
        std::function<bool(bool, bool)> deleteSelection;
        // The view's Duplicate; the code of the change.
        std::function<LMErr()> duplicateSelection;
        // After a drop on the New or Delete button: the other popups follow.
        std::function<void()> afterButtonDrop;
        // The document the view shows, when it is not the front one (a library's).
        std::function<LMDocumentHandle()> sourceDocument;
    };
    SwatchDragDrop(SwatchesDialog& view, Hooks hooks);

    // Makes the grid and the tree drag sources, and drop targets unless the view is read-only.
    void Attach(tk::UI_SelectionView* grid, tk::UI_SelectionView* tree);
    void AttachButtons(tk::UI_Node* newButton, tk::UI_Node* deleteButton);

    // Starts a drag of the selection into the send data; false when nothing is selected.
    bool StartDrag(LMSendDataRef send, bool clipboard);
    void DragEnded();
    // A drag this view started over the document it still shows.
    bool InternalDrag() const;
    LMDocumentHandle SourceDocument() const { return fSourceDocument; }
    size_t DraggedCount() const { return fDragged.size(); }
    const std::string& DragImage() const { return fDragImage; }
    // The code of the last drop on the list ("STOP" when the user cancelled a replace).
    LMErr LastDropResult() const { return fLastResult; }

    // The drop target of the view's list.
    tk::DropAnswer ListEvent(const tk::DropEvent& event, const InsertionPoint& at, LMReceivedDataRef data);
    // The drop targets of the New and Delete buttons (automation: the clipboard's data).
    tk::DropAnswer NewButtonEvent(tk::DropPhase phase, LMReceivedDataRef data);
    tk::DropAnswer DeleteButtonEvent(tk::DropPhase phase, bool enabled);

    // Automation: starts a drag from the entry at (group, index) into the clipboard (index -1:
    // the group's header), and drops the clipboard's data on the New or Delete button.
    bool StartAutomationDrag(int32_t group, int32_t index);
    LMErr AutomationButtonDrop(bool newButton);

private:
    LMErr Drop(const tk::DropEvent& event, const InsertionPoint& at, LMReceivedDataRef data);
    LMErr Move(const InsertionPoint& at);
    LMErr Replace(const InsertionPoint& at, LMReceivedDataRef data);
    LMErr Copy(const InsertionPoint& at, LMReceivedDataRef data);
    std::string Produce(uint32_t type) const;
    static LMErr Producer(void* refcon, LMSendDataRef data, uint32_t type);

    SwatchesDialog& fView;
    Hooks fHooks;
    bool fInternal = false;
    LMDocumentHandle fSourceDocument = nullptr;
    std::vector<swatches::Entry> fDragged;
    std::vector<LMDragSwatchRecord> fRecords;
    std::string fDragImage;
    LMErr fLastResult = 0;
    tk::UI_Node* fNewButton = nullptr;
    tk::UI_Node* fDeleteButton = nullptr;
};

}  // namespace panel
