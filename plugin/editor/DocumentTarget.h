// A replay target over the front document without a panel: it runs the commands directly,
// keeps the selection the commands leave behind, and knows no library panels. It stands in
// for the document's Swatches panel until that panel replays actions itself.
#pragma once

#include "editor/SwatchActions.h"

#include <vector>

namespace swatches {

// The entries of the document's list in view order: the main group's swatches, then each
// colour group followed by its swatches.
std::vector<Entry> DocumentEntries();

class DocumentTarget : public ActionTarget {
public:
    void RunMenuItem(int menuItem, bool showDialog, const AddUsedOptions& addUsed) override;
    LMSwatchHandle FindSwatch(const std::string& name) override;
    std::optional<int32_t> ApplySide() override { return std::nullopt; }
    bool ApplyFromLibraries(const std::string&) override { return false; }

    const ViewState& view() const { return view_; }
    // A document that went away takes its selection with it.
    void ClearSelection() { view_.selection.clear(); }

private:
    ViewState view_;
    LMDocumentHandle document_ = nullptr;  // the document the selection belongs to
};

}  // namespace swatches
