// The host's colour-group editor ("ColorGroupEditor"): the colours of one or more colour
// groups, each of which the user may pick anew, and a shift of all of them together (hue
// turned in degrees, saturation and brightness moved in percent), with "Recolor Art" to
// carry the change to the selected art that uses the colours. The shift applies on top of
// each colour, picked or not.
#pragma once

#include "colors/HostDialog.h"
#include "colors/PickedColor.h"
#include "doc/Model.h"

#include <optional>
#include <vector>

namespace lumarch::colors {

// What the editor asks of the document: new colours for swatches, new definitions for the
// global colours its swatches use, and, with Recolor Art, the paints of the selected art
// that are to follow.
struct GroupEdit {
    std::vector<std::pair<doc::Id, doc::Paint>> swatches;
    std::vector<doc::CustomColor> customs;
    std::vector<std::pair<doc::Paint, doc::Paint>> art;
    bool empty() const { return swatches.empty() && customs.empty() && art.empty(); }
};

// Through the document's own operations, inside the running message: one undo step.
void applyGroupEdit(doc::DocState& state, const GroupEdit& edit);

class ColorGroupEditor {
public:
    static constexpr const char* kIdentifier = "ColorGroupEditor";
    static constexpr const char* kTitle = "Edit Colors";

    // `groups` are colour groups of `document`; Recolor Art is offered when `artSelected`.
    ColorGroupEditor(const doc::Document& document, const std::vector<doc::Id>& groups, bool artSelected,
                     ui::WindowService& windows);

    HostDialog& dialog() { return dialog_; }
    // Runs the editor; on OK, what it changes.
    LMErr run(std::optional<GroupEdit>* edit);
    // The change the controls show now.
    GroupEdit edit() const;

private:
    struct Entry {
        doc::Id swatch = 0;
        doc::Paint original;
        doc::Id custom = 0;  // a global colour: its definition is what changes
        std::optional<PickedColor> base;  // none: not a colour the editor changes
    };
    ColorShift shift() const;
    // The colour an entry ends with, none when it stays as it was.
    std::optional<PickedColor> result(const Entry& entry) const;
    void addRows(const doc::Document& document, const std::vector<doc::Id>& groups);
    void pick(size_t entry);
    void showColors();
    // The document can be closed while the dialog runs; nothing of it is read after that.
    bool documentOpen() const;

    HostDialog dialog_;
    ui::WindowService& windows_;
    const doc::Document* document_;
    std::vector<Entry> entries_;
};

}  // namespace lumarch::colors
