/*
 * Gathers, from a swatches view, the facts that the panel rules decide on. It counts rows,
 * selection and selected groups, and the kinds among the selected swatches. It asks the document
 * what the selection allows, and adds view and theme settings.
 */
#include "panel/PanelFacts.h"

#include "editor/Commands.h"
#include "panel/PanelServices.h"
#include "swatches/suites/DocumentCalls.h"
#include "ui/LMUIContext.h"

namespace panel {

SelectionFacts FactsOf(const SwatchesDialog& view)
{
    SelectionFacts f;
    // Requires both the document suite and an open document.
    f.documentOpen = lm::Document.Available() && lm::Document.FindDocument();
    const SwatchList& list = *view.GetList();
    f.entries = list.Count();
    f.selected = list.SelectedCount();
    f.groups = list.SelectedGroupCount();
    // Group headers are skipped, so the gradient and pattern counts cover swatch rows only.
    for (int i : list.SelectedRows()) {
        const Row& r = list.Rows()[size_t(i)];
        if (r.isHeader()) continue;
        f.gradients += r.kind == swatches::SwatchKind::Gradient;
        f.patterns += r.kind == swatches::SwatchKind::Pattern;
        f.noneOrRegistration = f.noneOrRegistration || r.kind == swatches::SwatchKind::None ||
                               r.kind == swatches::SwatchKind::Registration;
    }
    // The document-dependent facts stay at their defaults without a document.
    if (f.documentOpen) {
        auto entries = list.SelectedEntries();
        f.artSelected = ArtSelected();
        f.mayDelete = swatches::MayDelete(entries);
        f.mayDuplicate = swatches::MayDuplicate(entries);
        f.mayMerge = swatches::MayMerge(entries);
        f.newPaintDefined = swatches::NewSwatchPaintDefined(view.Side());
    }
    f.visibleKind = view.GetVisibleKind();
    f.viewStyle = list.GetViewStyle();
    f.findShown = view.IsFindFieldShown();
    f.pushFeature = FeatureEnabled(kPushFeature);
    f.darkTheme = lmui::DarkTheme();
    return f;
}

}  // namespace panel
