// The root object of the plug-in: exactly one exists from start-up to shut-down.
// It owns every panel, library list and published suite and performs the
// registrations with the host.
#pragma once

#include "libraries/LibrariesSuite.h"
#include "libraries/LibraryFormats.h"
#include "lmsdk/LMMessage.h"
#include "lmsdk/LMPluginSuites.h"
#include "shell/LibraryCatalogue.h"
#include "shell/PatternEditor.h"
#include "shell/RunningParts.h"

#include <cstdint>
#include <memory>
#include <string>

class PalettorPlugin {
public:
    // The kind the touch colour panel knows the plug-in's swatch panels by.
    static constexpr int32_t kTouchPanelKind = lm::RunningParts::kTouchPanelKind;

    explicit PalettorPlugin(LMPluginRef plugin);
    ~PalettorPlugin();
    PalettorPlugin(const PalettorPlugin&) = delete;
    PalettorPlugin& operator=(const PalettorPlugin&) = delete;

    // Slots of the utils suite and the control-panel group.
    LMErr AllocateUtilsSuite();
    LMErr FillUtilsSuite();
    void ClearUtilsSuite();
    LMErr CreateControlGroup(LMMessage* message);

    // Lifecycle.
    LMErr Startup(LMMessage* message);
    LMErr Shutdown(LMMessage* message);
    LMErr Unload(LMMessage* message);
    LMErr Reload(LMMessage* message);
    // The application phase: a repeated start while running changes nothing, and shutting
    // down what is not running does nothing.
    LMErr OnApplicationStarted(LMMessage* message);
    void OnApplicationShutdown();
    void SetUpLibraryMenus();

    // Handlers the entry point routes to.
    LMErr DoAction(LMMessage* message);
    bool HasFileFormatHandler() const { return fFormats != nullptr; }
    LMErr FileFormatMessage(const char* selector, LMMessage* message);
    // Opens the library file at `path` (or takes the one already open) and shows its panel.
    LMErr OpenLibraryAtPath(const std::string& path);
    bool PatternEditorPublished() const { return fPatternEditor.Published(); }
    LMErr PluginGroupMessage(const char* selector, LMMessage* message);
    LMErr AnnotationMessage(const char* selector, LMMessage* message);
    LMErr ToolMessage(const char* selector, LMMessage* message);
    LMErr TimerGo(LMMessage* message);
    LMErr ScriptMessage(const char* name, LMMessage* message);
    LMErr Notify(LMMessage* message);
    LMErr MenuUpdate(LMMenuItemHandle item);
    LMErr MenuCommand(LMMenuItemHandle item);

    // Questions to the document; answered by the host's document services.
    bool CurrentStrokeWeight(double* weight);
    bool InPatternEditingMode() const { return fPatternEditor.EditedPattern() != nullptr; }
    // The one pattern swatch selected in the Swatches panel, or null.
    LMPatternHandle SelectedPatternSwatch() const;
    // Selects the pattern's swatch in the Swatches panel; false when it shows none.
    bool SelectPatternSwatch(LMPatternHandle pattern);
    // Gives the Pattern Options panel what it needs of the rest of the plug-in.
    void ConnectPatternOptions();

    LMPluginRef pluginRef() const { return fPluginRef; }

private:
    // Parts of the notification handling, one per reaction.
    void DocumentReaction(const char* type);
    void SelectionReaction(const char* type, void* data);
    void DefinitionReaction();
    void RepaintAll(bool redraw);
    void UpdateStrokeWeight();
    void RefreshControlGroups();
    bool IsFrontDocumentCurrent();
    void LogUsage(const char* context, const char* action);
    // The docked Swatches panel, when the application runs and it could be made.
    panel::SwatchesDockedPanel* SwatchesPanel() const { return fRunning ? fRunning->swatches.get() : nullptr; }
    // Gives the panel base layer the window suite, the plug-in and its resources, or takes them away.
    void SetToolkitContext(bool on);
    // The plug-in's UI skins, registered once per load.
    void RegisterSkins();
    // Under a changed interface theme: the skins' tones, the panels' images and rows.
    void FollowTheme();
    void UnregisterSkins();
    // What the Swatches panel asks of the plug-in object, or nothing.
    void SetPanelServices(bool on);
    void AddControlGroups();
    // Builds the controls of the groups the host has asked for: the one `target` names, or
    // all of them (null), as a new application phase needs them again.
    LMErr BuildControlGroups(LMControlGroupHandle target);
    void OpenOtherLibrary();
    bool NativeColorThemesEnabled();
    LMErr AddMenus();
    LMErr AddPatternMenus();
    void RegisterAction();
    LMErr SubscribeNotifiers();

    LMPluginRef fPluginRef = nullptr;
    uint32_t fSuiteUseCount = 0;
    LMAccessRef fSelfAccess = nullptr;
    LMUIRegistration fUIRegistration = nullptr;
    // The catalogue outlives the suite and the panels that list it.
    lm::LibraryCatalogue fCatalogue;
    std::unique_ptr<lm::LibrariesSuite> fLibrariesSuite;
    lm::PatternEditor fPatternEditor;
    void* fUtilsSuite = nullptr;
    bool fUtilsSuiteAdded = false;
    std::unique_ptr<lm::LibraryFormats> fFormats;

    LMMenuItemHandle fSwatchesItem = nullptr;
    LMMenuItemHandle fNewSwatchShortcut = nullptr;
    LMMenuItemHandle fSwatchLibrariesItem = nullptr;
    LMMenuGroupHandle fLibrariesMenuGroup = nullptr;
    LMMenuItemHandle fColorThemesItem = nullptr;
    LMMenuItemHandle fPatternOptionsItem = nullptr;
    LMMenuItemHandle fMakePatternItem = nullptr;
    LMMenuItemHandle fEditPatternItem = nullptr;
    LMMenuItemHandle fTileColorItem = nullptr;
    bool fLibraryMenusReady = false;
    // The UI skins are registered, once per load.
    bool fSkinsRegistered = false;
    bool fDarkTheme = false;  // the theme the skins and panels were last drawn for
    int32_t fLibraryCountAtRebuild = 0;

    // Host registrations that last as long as the plug-in: the host has no way to take
    // them back, so a later application phase uses them again.
    LMControlGroupHandle fFillStrokeGroupHandle = nullptr;
    LMControlGroupHandle fTouchFillGroupHandle = nullptr;
    // The host asks each group for its controls once.
    bool fFillStrokeGroupAsked = false;
    bool fTouchFillGroupAsked = false;
    LMTimerHandle fProgressTimer = nullptr;

    // What exists while the application runs; null before it starts and after it shuts down.
    std::unique_ptr<lm::RunningParts> fRunning;

    LMDocumentHandle fCurrentDocument = nullptr;
    void* fLastSelectionDatum = nullptr;
    // A pattern swatch just made: it stays selected through the selection change its command
    // announces afterwards.
    LMPatternHandle fNewPatternSwatch = nullptr;
    bool fStrokeWeightCleared = false;
    bool fImporting = false;
    bool fChangedDuringImport = false;
};

// The one plug-in object, refreshed by the entry point from every message.
extern PalettorPlugin* gPlugin;
