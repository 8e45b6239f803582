// The reaction to host notifications: which parts are told, in which order.
#include "lmsdk/LMErrors.h"
#include "lmsdk/LMNotifierTypes.h"
#include "shell/DialogMessages.h"
#include "shell/HostSuites.h"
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
    if (fFillStrokeGroup) fFillStrokeGroup->Tell("Refresh");
    if (fTouchFillGroup) fTouchFillGroup->Tell("Refresh");
    if (fAppearanceLink) fAppearanceLink->Tell("Refresh");
}

void PalettorPlugin::UpdateStrokeWeight()
{
    double weight = 0;
    if (CurrentStrokeWeight(&weight)) {
        if (fFillStrokeGroup) fFillStrokeGroup->Tell("ShowStrokeWeight");
        if (fAppearanceLink) fAppearanceLink->Tell("ShowStrokeWeight");
        fStrokeWeightCleared = 0;
    } else if (!fStrokeWeightCleared) {
        if (fFillStrokeGroup) fFillStrokeGroup->Tell("ClearStrokeWeight");
        if (fAppearanceLink) fAppearanceLink->Tell("ClearStrokeWeight");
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
    if (fTouchPanel) fTouchPanel->Tell("ReloadList");
    if (fMinimisedTouchPanel) fMinimisedTouchPanel->Tell("ReloadList");
}

void PalettorPlugin::SelectionReaction(const char* type, void* data)
{
    if (!IsFrontDocumentCurrent()) return;
    if (fSwatchesPanel && (!data || data != fLastSelectionDatum)) {
        fSwatchesPanel->SelectFromCurrentPaint();
        if (fFillPopup && fFillPopup->HasPanel()) fFillPopup->HighlightFill();
        if (fStrokePopup && fStrokePopup->HasPanel()) fStrokePopup->HighlightStroke();
        if (fTouchPanel) fTouchPanel->Tell("HighlightActivePaint");
        if (fMinimisedTouchPanel) fMinimisedTouchPanel->Tell("HighlightActivePaint");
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
        fTouchPanel = std::make_shared<SimplePart>("TouchPanel");
        fMinimisedTouchPanel = std::make_shared<SimplePart>("MinimisedTouchPanel");
        if (sTouchColorPanel) {
            sTouchColorPanel->SetSwatchPanel(fTouchPanel.get(), kTouchPanelKind);
            sTouchColorPanel->SetSwatchPanel(fMinimisedTouchPanel.get(), kTouchPanelKind);
        }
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
        // Stand-in until the swatch commands apply each colour pair to the swatches.
        Trace::add("ReplaceColors");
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
            // New Swatch without its dialog is a stand-in until the swatch commands exist.
            if (Is(type, kCreateNewSwatch)) {
                std::string result;
                RunSwatchDialogMessage(R"({"dialog": "NewSwatch"})", result);
            } else {
                Trace::add("NewSwatch default");
            }
            fSwatchesPanel->Reload();
        }
    } else if (Is(type, kPreferenceChanged)) {
        if (fFillStrokeGroup) fFillStrokeGroup->Tell("ReadStrokeUnits");
        if (fAppearanceLink) fAppearanceLink->Tell("ReadStrokeUnits");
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
