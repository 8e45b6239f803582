// What the Pattern Options panel asks of the plug-in object: the Swatches panel's
// selected pattern and the pattern commands.
#include "base/HostSuites.h"
#include "lmsdk/LMErrors.h"
#include "panel/SwatchList.h"
#include "panel/SwatchesMainPanel.h"
#include "pattern/PatternOptionsDlg.h"
#include "shell/PalettorPlugin.h"

using namespace lm;

// Returns null unless exactly one row is selected and it is a pattern row that is not a header;
// two selected pattern rows also give null.
LMPatternHandle PalettorPlugin::SelectedPatternSwatch() const
{
    const panel::SwatchesDialog* view = SwatchesPanel();
    const panel::SwatchList* list = view ? view->GetList() : nullptr;
    if (!list) return nullptr;
    const auto selected = list->SelectedRows();
    if (selected.size() != 1) return nullptr;
    const auto& row = list->Rows()[size_t(selected.front())];
    if (row.isHeader() || row.kind != swatches::SwatchKind::Pattern) return nullptr;
    return row.color.c.p.pattern;
}

bool PalettorPlugin::SelectPatternSwatch(LMPatternHandle pattern)
{
    panel::SwatchesDockedPanel* view = SwatchesPanel();
    panel::SwatchList* list = view ? view->GetList() : nullptr;
    if (!list || !pattern) return false;
    // The list is refreshed first so a pattern made just now has a row to select; the repaint and
    // control update happen even when nothing matched.
    list->Refresh();
    LMColor color{};
    color.kind = kLMPatternColor;
    color.c.p.pattern = pattern;
    const bool found = list->SelectColor(color);
    view->Repaint();
    view->UpdateControls();
    return found;
}

// The services have to be set before CreateOptions, which returns without them. An Edit request is
// ignored while pattern editing mode is already on, and fNewPatternSwatch is recorded only when
// the new pattern's row was found.
void PalettorPlugin::ConnectPatternOptions()
{
    PatternOptionsServices s;
    s.selectedPattern = [this] { return SelectedPatternSwatch(); };
    s.makePattern = [this] { fPatternEditor.MakePattern(); };
    s.editPattern = [this](LMPatternHandle pattern) {
        if (!InPatternEditingMode()) fPatternEditor.EditPattern(pattern);
    };
    s.tileEdgeColor = [this] { fPatternEditor.TileEdgeColor(SelectedPatternSwatch()); };
    s.selectTool = [this](bool selected) { fPatternEditor.Tile().Select(selected); };
    s.toolSelected = [this] { return fPatternEditor.Tile().Selected(); };
    s.invalidateAnnotation = [this] { fPatternEditor.Tile().Invalidate(); };
    s.logUsage = [this](const char* context, const char* action) { LogUsage(context, action); };
    fPatternEditor.SetOptionsServices(s);
    fPatternEditor.SetSwatchSelector([this](LMPatternHandle pattern) {
        if (SelectPatternSwatch(pattern)) fNewPatternSwatch = pattern;
    });
    fPatternEditor.CreateOptions();
}
