// The reaction to host notifications: which parts are told, in which order.
#include "base/HostSuites.h"
#include "editor/Commands.h"
#include "lmsdk/LMErrors.h"
#include "lmsdk/LMNotifierTypes.h"
#include "lmsdk/LMPaintStyleSuite.h"
#include "panel/SwatchesDialog.h"
#include "shell/DialogMessages.h"
#include "shell/PalettorPlugin.h"
#include "shell/SuiteSets.h"
#include "shell/Trace.h"
#include "themes/panel/TintaraColorThemePanel.h"

#include <cstring>

using namespace lm;

namespace {
bool Is(const char* a, const char* b) { return std::strcmp(a, b) == 0; }
}  // namespace

bool PalettorPlugin::IsFrontDocumentCurrent()
{
    LMDocumentHandle front = nullptr;
    return GetFrontDocument(&front) == kLMNoErr && front == fCurrentDocument;
}

void PalettorPlugin::RefreshControlGroups()
{
    if (fFillStrokeGroup) fFillStrokeGroup->Refresh();
    if (fTouchFillGroup) fTouchFillGroup->Refresh();
    if (fAppearanceLink) fAppearanceLink->Refresh();
}

void PalettorPlugin::UpdateStrokeWeight()
{
    double weight = 0;
    if (CurrentStrokeWeight(&weight)) {
        if (fFillStrokeGroup) fFillStrokeGroup->ShowStrokeWeight(weight);
        if (fAppearanceLink) fAppearanceLink->ShowStrokeWeight(weight);
        fStrokeWeightCleared = 0;
    } else if (!fStrokeWeightCleared) {
        if (fFillStrokeGroup) fFillStrokeGroup->ClearStrokeWeight();
        if (fAppearanceLink) fAppearanceLink->ClearStrokeWeight();
        fStrokeWeightCleared = 1;
    }
}

void PalettorPlugin::DocumentReaction(const char* type)
{
    if (fImporting) {
        MarkChangedDuringImport();
        return;
    }
    bool skipPanels = false;
    if (!Is(type, notifier::kSwatchListChanged)) {
        LMDocumentHandle front = nullptr;
        if (GetFrontDocument(&front) == kLMNoErr) {
            if (front == fCurrentDocument) skipPanels = Is(type, notifier::kDocumentClosed);
            else fCurrentDocument = front;
        }
    }
    fLibrariesSuite->DropCachedLibraries();
    fCatalogue->ReloadLibraryPanels();
    if (skipPanels) return;
    if (fSwatchesPanel) fSwatchesPanel->Reload();
    if (fFillPopup && fFillPopup->HasPanel()) fFillPopup->Reload();
    if (fStrokePopup && fStrokePopup->HasPanel()) fStrokePopup->Reload();
    RefreshControlGroups();
    UpdateStrokeWeight();
    fPatternEditor->Refresh();
    if (fTouchPanel) fTouchPanel->ReloadList();
    if (fMinimisedTouchPanel) fMinimisedTouchPanel->ReloadList();
}

void PalettorPlugin::SelectionReaction(const char* type, void* data)
{
    if (!IsFrontDocumentCurrent()) return;
    if (fSwatchesPanel && (!data || data != fLastSelectionDatum)) {
        fSwatchesPanel->SelectFromCurrentPaint();
        if (fFillPopup && fFillPopup->HasPanel()) fFillPopup->HighlightFill();
        if (fStrokePopup && fStrokePopup->HasPanel()) fStrokePopup->HighlightStroke();
        if (fTouchPanel) fTouchPanel->HighlightActivePaint();
        if (fMinimisedTouchPanel) fMinimisedTouchPanel->HighlightActivePaint();
        RefreshControlGroups();
        fPatternEditor->Refresh();
        fLastSelectionDatum = data;
    }
    if (!Is(type, notifier::kPaintStyleChanged)) RefreshControlGroups();
    UpdateStrokeWeight();
}

void PalettorPlugin::DefinitionReaction()
{
    if (!IsFrontDocumentCurrent()) return;
    if (fSwatchesPanel) fSwatchesPanel->UpdateDefinitions();
    if (fFillPopup && fFillPopup->IsShown()) fFillPopup->UpdateDefinitions();
    if (fStrokePopup && fStrokePopup->IsShown()) fStrokePopup->UpdateDefinitions();
    fPatternEditor->Refresh();
}

void PalettorPlugin::RepaintAll(bool redraw)
{
    fCatalogue->RepaintLibraryPanels();
    if (fSwatchesPanel) fSwatchesPanel->Repaint();
    if (fFillPopup) fFillPopup->Repaint();
    if (fStrokePopup) fStrokePopup->Repaint();
    if (redraw) RefreshControlGroups();
}

LMErr PalettorPlugin::Notify(LMMessage* message)
{
    RequiredSuitesUse use(fSuiteUseCount);
    if (use.result()) return use.result();
    const char* type = message->detail.notifierType ? message->detail.notifierType : "";
    void* data = message->data.notifyData;
    auto isAny = [&](std::initializer_list<const char*> types) {
        for (const char* t : types)
            if (Is(type, t)) return true;
        return false;
    };
    using namespace notifier;

    if (Is(type, kColorPaletteAvailable)) {
        fColorPalette = true;
    } else if (Is(type, kTouchColorPanelAvailable)) {
        // The old panels go first: the new ones take their window identifiers.
        fTouchPanel.reset();
        fMinimisedTouchPanel.reset();
        fTouchPanel = std::make_shared<TouchPanelPart>("TouchPanel", fPluginRef, false);
        fMinimisedTouchPanel = std::make_shared<TouchPanelPart>("MinimisedTouchPanel", fPluginRef, true);
        if (sTouchColorPanel)
            for (auto* part : {fTouchPanel.get(), fMinimisedTouchPanel.get()})
                if (void* panel = part->LentPanel()) sTouchColorPanel->SetSwatchPanel(panel, kTouchPanelKind);
    } else if (Is(type, kSwatchListChangedInternally)) {
        if (fSwatchesPanel) fSwatchesPanel->Repaint();
        if (fFillPopup) fFillPopup->Repaint();
        if (fStrokePopup && fStrokePopup->IsShown()) fStrokePopup->Repaint();
    } else if (isAny({kDocumentOpened, kDocumentNew})) {
        if (InPatternEditingMode()) fPatternEditor->RefreshEditState();
    } else if (isAny({kDocumentChanged, kDocumentClosed, kSwatchListChanged})) {
        DocumentReaction(type);
    } else if (Is(type, kApplicationStarted)) {
        fSkinsRegistered = true;
        OnApplicationStarted(message);
    } else if (Is(type, kReplaceColor)) {
        if (auto* pairs = static_cast<const LMReplaceColorPairs*>(data))
            swatches::ReplaceColors(pairs->pairs, pairs->count);
    } else if (isAny({kArtSelectionChanged, kArtPropertiesChanged, kPaintStyleChanged})) {
        SelectionReaction(type, data);
    } else if (isAny({kCustomColorChanged, kGradientChanged, kPatternChanged})) {
        DefinitionReaction();
    } else if (Is(type, kColorCalibrationChanged)) {
        RepaintAll(false);
    } else if (Is(type, kSpotColorModeChanged)) {
        fCatalogue->TakeOverSpotMode();
    } else if (Is(type, kRedrawPalette)) {
        RepaintAll(true);
    } else if (Is(type, kBeginImportStyles)) {
        fImporting = 1;
    } else if (Is(type, kEndImportStyles)) {
        fImporting = 0;
        if (fChangedDuringImport) {
            for (auto* holder : {fSwatchesPanel.get(), fFillPopup.get(), fStrokePopup.get()})
                if (holder) holder->Reload();
        }
        fChangedDuringImport = 0;
    } else if (isAny({kCreateNewSwatch, kCreateNewSwatchDefault})) {
        if (fSwatchesPanel && fSwatchesPanel->HasPanel()) {
            if (auto* view = fSwatchesPanel->View()) view->NewSwatch(Is(type, kCreateNewSwatch), false, false);
            fSwatchesPanel->Reload();
        }
    } else if (Is(type, kPreferenceChanged)) {
        if (fFillStrokeGroup) fFillStrokeGroup->ReadStrokeUnits();
        if (fAppearanceLink) fAppearanceLink->ReadStrokeUnits();
    } else if (isAny({kIsolationModeChanged, kBeforeIsolationModeChanged})) {
        fPatternEditor->IsolationChanged(Is(type, kBeforeIsolationModeChanged), data);
        fEditedPattern = fPatternEditor->EditedPattern();
    } else if (Is(type, kApplicationShutdown)) {
        OnApplicationShutdown();
    } else if (Is(type, kAppearanceBeforeUpdate)) {
        UpdateStrokeWeight();
    } else if (Is(type, kCloudLibraryRefresh)) {
        fCatalogue->RefreshCloudAndUserLists();
    } else if (Is(type, kColorThemesChanged)) {
        if (fColorThemes && data) fColorThemes->ThemesChanged(*static_cast<const LMColorThemesDownload*>(data));
    } else if (isAny({kAllPluginsStopping, kAllPluginsStarted})) {
        if (fColorThemes) Trace::add(std::string("ColorThemes.") + type);
    } else if (Is(type, kIMSConnectionEstablished)) {
        if (fColorThemes && data) fColorThemes->ConnectionEstablished(*static_cast<int32_t*>(data));
    } else if (Is(type, kDesignLibraryListUpdated)) {
        if (fDesignLibraryFollower) fDesignLibraryFollower->Tell("LibrariesChanged");
    }
    return use.release();
}
