// The root object of the plug-in: exactly one exists from start-up to shut-down.
// It owns every panel, library list and published suite and performs the
// registrations with the host.
#pragma once

#include "lmsdk/LMMessage.h"
#include "lmsdk/LMPluginSuites.h"
#include "shell/PluginParts.h"

#include <cstdint>
#include <memory>
#include <string>

class TintaraColorThemePanel;
namespace swatches {
class ActionTarget;
}

class PalettorPlugin {
public:
    // The kind the touch colour panel knows the plug-in's swatch panels by.
    static constexpr int32_t kTouchPanelKind = 1;

    explicit PalettorPlugin(LMPluginRef plugin);
    virtual ~PalettorPlugin();
    PalettorPlugin(const PalettorPlugin&) = delete;
    PalettorPlugin& operator=(const PalettorPlugin&) = delete;

    // Slots of the utils suite and the control-panel group.
    virtual LMErr AllocateUtilsSuite();
    virtual LMErr FillUtilsSuite();
    virtual void ClearUtilsSuite();
    virtual LMErr CreateControlGroup(LMMessage* message);

    // Lifecycle.
    virtual LMErr Startup(LMMessage* message);
    virtual LMErr Shutdown(LMMessage* message);
    virtual LMErr Unload(LMMessage* message);
    virtual LMErr Reload(LMMessage* message);
    LMErr OnApplicationStarted(LMMessage* message);
    void OnApplicationShutdown();
    void SetUpLibraryMenus();

    // Handlers the entry point routes to.
    virtual LMErr DoAction(LMMessage* message);
    virtual bool HasFileFormatHandler() const;
    virtual LMErr FileFormatMessage(const char* selector, LMMessage* message);
    // Opens the library file at `path` (or takes the one already open) and shows its panel.
    virtual LMErr OpenLibraryAtPath(const std::string& path);
    virtual bool PatternEditorPublished() const;
    virtual LMErr PluginGroupMessage(const char* selector, LMMessage* message);
    virtual LMErr AnnotationMessage(const char* selector, LMMessage* message);
    virtual LMErr ToolMessage(const char* selector, LMMessage* message);
    virtual LMErr TimerGo(LMMessage* message);
    virtual LMErr ScriptMessage(const char* name, LMMessage* message);
    virtual LMErr Notify(LMMessage* message);
    virtual LMErr MenuUpdate(LMMenuItemHandle item);
    virtual LMErr MenuCommand(LMMenuItemHandle item);

    // Script-message work.
    // The hooks and services the Swatches panel reaches through; cleared when it goes.
    void SetPanelServices(bool on);
    virtual void ShowSwatchesPanel();
    struct DragDropAutomation {
        int64_t group = 0;
        int64_t index = 0;
        int64_t documentDropX = 0;
        int64_t documentDropY = 0;
        std::string operation;
        std::string viewType;
        std::string documentDropType;
    };
    virtual void RunDragDropAutomation(const DragDropAutomation& params);

    // Questions to the document; answered by the host's document services.
    virtual LMErr GetFrontDocument(LMDocumentHandle* document);
    virtual bool CurrentStrokeWeight(double* weight);
    virtual bool InPatternEditingMode() const { return fEditedPattern != nullptr; }
    // The one pattern swatch selected in the Swatches panel, or null.
    LMPatternHandle SelectedPatternSwatch() const;
    // Gives the Pattern Options panel what it needs of the rest of the plug-in.
    void ConnectPatternOptions();

    LMPluginRef pluginRef() const { return fPluginRef; }
    uint32_t& suiteUseCount() { return fSuiteUseCount; }
    int32_t automationFlag() const { return fAutomation; }
    void setAutomationFlag(int32_t on) { fAutomation = on; }
    LMDocumentHandle currentDocument() const { return fCurrentDocument; }
    void setCurrentDocument(LMDocumentHandle d) { fCurrentDocument = d; }
    bool importing() const { return fImporting != 0; }
    lm::SwatchPanelHolder* swatchesPanel() const { return fSwatchesPanel.get(); }
    lm::SwatchPanelHolder* fillPopup() const { return fFillPopup.get(); }
    lm::SwatchPanelHolder* strokePopup() const { return fStrokePopup.get(); }
    lm::DragDropPart* dragDrop() const { return fDragDrop.get(); }
    lm::ControlGroupPart* fillStrokeGroup() const { return fFillStrokeGroup.get(); }
    lm::ControlGroupPart* touchFillGroup() const { return fTouchFillGroup.get(); }
    lm::AppearanceLink* appearanceLink() const { return fAppearanceLink.get(); }
    lm::TouchPanelPart* touchPanel() const { return fTouchPanel.get(); }
    lm::TouchPanelPart* minimisedTouchPanel() const { return fMinimisedTouchPanel.get(); }
    TintaraColorThemePanel* colorThemesPanel() const { return fColorThemes.get(); }
    lm::LibraryCatalogue* catalogue() const { return fCatalogue.get(); }
    bool libraryMenusReady() const { return fLibraryMenusReady; }
    // Marks a change made while importing so that the end of the import reloads.
    void MarkChangedDuringImport() { fChangedDuringImport = 1; }

protected:
    // Parts of the notification handling, one per reaction.
    void DocumentReaction(const char* type);
    void SelectionReaction(const char* type, void* data);
    void DefinitionReaction();
    void RepaintAll(bool redraw);
    void UpdateStrokeWeight();
    void RefreshControlGroups();
    bool IsFrontDocumentCurrent();
    void LogUsage(const char* context, const char* action);
    // Gives the panel base layer the window suite, the plug-in and its resources, or takes them away.
    void SetToolkitContext(bool on);
    bool NativeColorThemesEnabled();
    LMErr AddMenus();
    LMErr AddPatternMenus();
    void RegisterAction();
    LMErr SubscribeNotifiers();

    LMPluginRef fPluginRef = nullptr;
    uint32_t fSuiteUseCount = 0;
    std::unique_ptr<lm::LibrariesSuiteProvider> fLibrariesSuite;
    void* fUtilsSuite = nullptr;
    bool fUtilsSuiteAdded = false;
    std::unique_ptr<lm::FileFormatHandler> fFileFormats;
    LMMenuGroupHandle fLibrariesMenuGroup = nullptr;
    LMMenuItemHandle fNewSwatchShortcut = nullptr;
    LMMenuItemHandle fPatternOptionsItem = nullptr;
    LMMenuItemHandle fMakePatternItem = nullptr;
    LMMenuItemHandle fEditPatternItem = nullptr;
    LMMenuItemHandle fTileColorItem = nullptr;
    LMUIRegistration fUIRegistration = nullptr;
    std::unique_ptr<lm::PatternEditor> fPatternEditor;
    std::unique_ptr<lm::SwatchPanelHolder> fFillPopup;
    std::unique_ptr<lm::SwatchPanelHolder> fStrokePopup;
    std::unique_ptr<lm::SwatchPanelHolder> fSwatchesPanel;
    // How the libraries suite reaches the Swatches panel.
    std::unique_ptr<lm::SwatchPanelPort> fSwatchesPort;
    std::unique_ptr<lm::ControlGroupPart> fFillStrokeGroup;
    std::unique_ptr<lm::ControlGroupPart> fTouchFillGroup;
    std::unique_ptr<lm::AppearanceLink> fAppearanceLink;
    LMControlGroupHandle fFillStrokeGroupHandle = nullptr;
    LMControlGroupHandle fTouchFillGroupHandle = nullptr;
    int32_t fStrokeWeightCleared = 0;
    LMPatternHandle fEditedPattern = nullptr;
    std::unique_ptr<lm::LibraryCatalogue> fCatalogue;
    int32_t fImporting = 0;
    int32_t fChangedDuringImport = 0;
    void* fLastSelectionDatum = nullptr;
    int32_t fNextLibraryCommand = 30000;
    int32_t fLibraryCountAtRebuild = 0;
    LMMenuItemHandle fSwatchLibrariesItem = nullptr;
    LMDocumentHandle fCurrentDocument = nullptr;
    std::unique_ptr<TintaraColorThemePanel> fColorThemes;
    bool fColorPalette = false;
    bool fLibraryMenusReady = false;
    std::unique_ptr<lm::DragDropPart> fDragDrop;
    LMNotifierHandle fIsolationChangedNotifier = nullptr;
    LMNotifierHandle fBeforeIsolationChangedNotifier = nullptr;
    LMNotifierHandle fThemesChangedNotifier = nullptr;
    LMTimerHandle fProgressTimer = nullptr;
    LMMenuItemHandle fColorThemesItem = nullptr;
    LMPluginRef fPaintStylePlugin = nullptr;
    std::shared_ptr<lm::TouchPanelPart> fTouchPanel;
    std::shared_ptr<lm::TouchPanelPart> fMinimisedTouchPanel;
    std::shared_ptr<lm::SimplePart> fDesignLibraryFollower;
    int32_t fAutomation = 0;
    LMAccessRef fSelfAccess = nullptr;
    bool fSkinsRegistered = false;
    std::unique_ptr<swatches::ActionTarget> fActionTarget;
};

// The one plug-in object, refreshed by the entry point from every message.
extern PalettorPlugin* gPlugin;
