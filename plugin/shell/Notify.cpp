// The reaction to host notifications: which parts hear of what, in which order.
#include "base/Error.h"
#include "base/HostSuites.h"
#include "controlpanel/FillStrokeController.h"
#include "editor/Commands.h"
#include "lmsdk/LMErrors.h"
#include "lmsdk/LMNotifierTypes.h"
#include "lmsdk/LMPaintStyleSuite.h"
#include "panel/SwatchesDialog.h"
#include "shell/DialogMessages.h"
#include "shell/PalettorPlugin.h"
#include "shell/SuiteSets.h"
#include "swatches/suites/DocumentCalls.h"
#include "themes/panel/TintaraColorThemePanel.h"

#include <cstring>
#include <optional>
#include <utility>

using namespace lm;

namespace {
// type is never null here, because Notify substitutes an empty string for a missing notifier type.
bool Is(const char* a, const char* b) { return std::strcmp(a, b) == 0; }

// The front document, or nothing when it cannot be asked for.
std::optional<LMDocumentHandle> FrontDocument()
{
    // nullopt covers two cases: the document suite is unavailable, or GetDocument throws Error.
    // Callers treat both the same way.
    if (!Document.Available()) return std::nullopt;
    try {
        return Document.GetDocument();
    } catch (const Error&) {
        return std::nullopt;
    }
}
}  // namespace

// This is false when the front document cannot be read. Otherwise it is true only if the front
// document equals fCurrentDocument, which DocumentReaction keeps up to date.
bool PalettorPlugin::IsFrontDocumentCurrent()
{
    auto front = FrontDocument();
    return front && *front == fCurrentDocument;
}

// A readable weight is shown in every fill/stroke control and re-arms clearing. An unreadable one
// clears the controls only once per run, because fStrokeWeightCleared skips repeated clears until
// a weight is shown again.
void PalettorPlugin::UpdateStrokeWeight()
{
    if (!fRunning) return;
    double weight = 0;
    if (CurrentStrokeWeight(&weight)) {
        fRunning->ForEachFillStroke([&](controlpanel::FillStrokeControls& c) { c.ShowStrokeWeight(weight); });
        fStrokeWeightCleared = false;
    } else if (!fStrokeWeightCleared) {
        fRunning->ForEachFillStroke([](controlpanel::FillStrokeControls& c) { c.ClearStrokeWeight(); });
        fStrokeWeightCleared = true;
    }
}

void PalettorPlugin::DocumentReaction(const char* type)
{
    // During a style import, changes are only recorded; the end-of-import notification reloads the
    // views once.
    if (fImporting) {
        fChangedDuringImport = true;
        return;
    }
    bool skipPanels = false;
    // Swatch-list changes leave fCurrentDocument alone. For other types, a different front
    // document is adopted. If the front document is unchanged and the type is kDocumentClosed, the
    // panel updates are skipped, but the library work below still runs.
    if (!Is(type, notifier::kSwatchListChanged)) {
        if (auto front = FrontDocument()) {
            if (*front == fCurrentDocument) skipPanels = Is(type, notifier::kDocumentClosed);
            else fCurrentDocument = *front;
        }
    }
    // The library cache and library panels are updated before the skip check, so they follow
    // changes even when panels are skipped or the application is not running.
    if (fLibrariesSuite) fLibrariesSuite->DropCache();
    // Each view applies what changed in its own list; one whose list did not change does nothing.
    if (auto* libraries = fCatalogue.panels()) libraries->FollowAll();
    if (skipPanels || !fRunning) return;
    // This lives until the function returns, spanning every refresh below.
    lm::controlpanel::OnePaintRead paint;
    fRunning->ForEachView([](auto& view) { view.FollowChanges(); });
    RefreshControlGroups();
    UpdateStrokeWeight();
    fPatternEditor.Refresh();
    // Either touch panel may be absent; null entries are skipped.
    for (auto* touch : {fRunning->touchPanel.get(), fRunning->minimisedTouchPanel.get()})
        if (touch) touch->FollowList();
}

void PalettorPlugin::SelectionReaction(const char* type, void* data)
{
    // Nothing happens unless the front document is the current one and the application is running.
    if (!IsFrontDocumentCurrent() || !fRunning) return;
    lm::controlpanel::OnePaintRead paint;
    // Views resync when data is null or differs from the last datum seen. A repeated non-null
    // datum skips this block.
    if (fRunning->swatches && (!data || data != fLastSelectionDatum)) {
        // A popup's side decides which paint it follows.
        fRunning->ForEachView([](auto& view) { view.SelectFromCurrentPaint(); });
        // Make Pattern's changes to the art are announced after it ends; its swatch stays selected.
        if (fNewPatternSwatch) SelectPatternSwatch(std::exchange(fNewPatternSwatch, nullptr));
        for (auto* touch : {fRunning->touchPanel.get(), fRunning->minimisedTouchPanel.get()})
            if (touch) touch->HighlightActivePaint();
        RefreshControlGroups();
        fPatternEditor.Refresh();
        fLastSelectionDatum = data;
    }
    // For kPaintStyleChanged, control groups refresh only inside the block above. For other types
    // they refresh here even when the block was skipped.
    if (!Is(type, notifier::kPaintStyleChanged)) RefreshControlGroups();
    UpdateStrokeWeight();
}

// Rows carry their definitions' names and colours, so a changed definition reloads them.
void PalettorPlugin::DefinitionReaction()
{
    // Definition changes in a document that is not current are ignored.
    if (!IsFrontDocumentCurrent()) return;
    if (fRunning) fRunning->ForEachView([](auto& view) { view.Reload(); });
    fPatternEditor.Refresh();
}

void PalettorPlugin::RepaintAll(bool redraw)
{
    // Library panels repaint even when the application is not running. redraw is true for
    // kRedrawPalette and false for a calibration change, and only true also refreshes control
    // groups.
    if (auto* libraries = fCatalogue.panels()) libraries->RepaintAll();
    if (!fRunning) return;
    fRunning->ForEachView([](auto& view) { view.Repaint(); });
    if (redraw) RefreshControlGroups();
}

void PalettorPlugin::RefreshControlGroups()
{
    if (!fRunning) return;
    fRunning->ForEachFillStroke([](controlpanel::FillStrokeControls& c) { c.Refresh(); });
    if (fRunning->touchFillGroup) fRunning->touchFillGroup->Refresh();
}

// The notifier type is matched against each branch in order, only the first match runs, and
// unknown types do nothing. Required suites are held for the whole call.
LMErr PalettorPlugin::Notify(LMMessage* message)
{
    RequiredSuitesUse use(fSuiteUseCount);
    if (use.result()) return use.result();
    // A null notifier type becomes an empty string, which matches no branch.
    const char* type = message->detail.notifierType ? message->detail.notifierType : "";
    void* data = message->data.notifyData;
    auto isAny = [&](std::initializer_list<const char*> types) {
        for (const char* t : types)
            if (Is(type, t)) return true;
        return false;
    };
    using namespace notifier;
    // themes is null when the application is not running or no color themes panel exists. Every
    // themes branch checks for this.
    auto* themes = fRunning ? fRunning->colorThemes.get() : nullptr;

    if (Is(type, kTouchColorPanelAvailable)) {
        if (fRunning) fRunning->MakeTouchPanels();
    } else if (Is(type, kSwatchListChangedInternally)) {
        if (fRunning) fRunning->ForEachView([](auto& view) { view.Repaint(); });
    } else if (isAny({kDocumentOpened, kDocumentNew})) {
        if (InPatternEditingMode()) fPatternEditor.RefreshEditState();
    } else if (isAny({kDocumentChanged, kDocumentClosed, kSwatchListChanged})) {
        DocumentReaction(type);
    } else if (Is(type, kApplicationStarted)) {
        RegisterSkins();
        OnApplicationStarted(message);
    } else if (Is(type, kReplaceColor)) {
        // The payload is read as color pairs, and a null payload is skipped.
        if (auto* pairs = static_cast<const LMReplaceColorPairs*>(data))
            swatches::ReplaceColors(pairs->pairs, pairs->count);
    } else if (isAny({kArtSelectionChanged, kArtPropertiesChanged, kPaintStyleChanged})) {
        SelectionReaction(type, data);
    } else if (isAny({kCustomColorChanged, kGradientChanged, kPatternChanged})) {
        DefinitionReaction();
    } else if (Is(type, kColorCalibrationChanged)) {
        RepaintAll(false);
    } else if (Is(type, kSpotColorModeChanged)) {
        if (auto* libraries = fCatalogue.panels()) libraries->TakeOverSpotMode();
    } else if (Is(type, kRedrawPalette)) {
        RepaintAll(true);
    } else if (Is(type, kBeginImportStyles)) {
        // Begin and end bracket an import. Between them, DocumentReaction only sets
        // fChangedDuringImport.
        fImporting = true;
    } else if (Is(type, kEndImportStyles)) {
        fImporting = false;
        // Views reload once, only if something changed during the import. The flag is then reset
        // whatever the outcome.
        if (fChangedDuringImport && fRunning) fRunning->ForEachView([](auto& view) { view.Reload(); });
        fChangedDuringImport = false;
    } else if (isAny({kCreateNewSwatch, kCreateNewSwatchDefault})) {
        if (auto* panel = SwatchesPanel()) {
            // kCreateNewSwatch passes true as the first argument, and kCreateNewSwatchDefault
            // passes false.
            panel->NewSwatch(Is(type, kCreateNewSwatch), false, false);
            panel->Reload();
        }
    } else if (Is(type, kPreferenceChanged)) {
        if (fRunning) fRunning->ForEachFillStroke([](controlpanel::FillStrokeControls& c) { c.ReadStrokeUnits(); });
        // The interface theme is one of the application's preferences.
        FollowTheme();
    } else if (isAny({kIsolationModeChanged, kBeforeIsolationModeChanged})) {
        // before is true only for kBeforeIsolationModeChanged. data is passed through unchecked as
        // the change.
        fPatternEditor.IsolationChanged(Is(type, kBeforeIsolationModeChanged), data);
    } else if (Is(type, kApplicationShutdown)) {
        OnApplicationShutdown();
    } else if (Is(type, kAppearanceBeforeUpdate)) {
        UpdateStrokeWeight();
    } else if (Is(type, kCloudLibraryRefresh)) {
        fCatalogue.RefreshCloudAndUserLists();
    } else if (Is(type, kColorThemesChanged)) {
        // A null payload is ignored; otherwise it is read as a color themes download.
        if (themes && data) themes->ThemesChanged(*static_cast<const LMColorThemesDownload*>(data));
    } else if (Is(type, kAllPluginsStopping)) {
        if (themes) themes->AllPluginsStopping();
    } else if (Is(type, kIMSConnectionEstablished)) {
        // A null payload is ignored; otherwise it is read as an int32_t.
        if (themes && data) themes->ConnectionEstablished(*static_cast<int32_t*>(data));
    } else if (Is(type, kAllPluginsStarted)) {
        if (themes) themes->AllPluginsStarted();
    } else if (Is(type, kDesignLibraryListUpdated)) {
        // The push button and the library rows read the libraries when used; the panel
        // takes stock of its controls again.
        if (auto* panel = SwatchesPanel()) panel->UpdateControls();
    }
    return use.release();
}
