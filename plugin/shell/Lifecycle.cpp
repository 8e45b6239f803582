// Start-up, the application-started and application-shut-down phases, and shut-down.
#include "base/HostSuites.h"
#include "base/Localize.h"
#include "dialogs/DialogPrompts.h"
#include "editor/Prompts.h"
#include "editor/SwatchActions.h"
#include "libraries/SaveLibrary.h"
#include "libraries/panels/SwatchesLibraryDialog.h"
#include "lmsdk/LMErrors.h"
#include "lmsdk/LMFoldersSuite.h"
#include "lmsdk/LMNotifierTypes.h"
#include "panel/PanelServices.h"
#include "panel/SwatchDragDrop.h"
#include "panel/SwatchesDialog.h"
#include "pattern/PatternOptionsDlg.h"
#include "shell/ColorThemesExtension.h"
#include "shell/MenuOptions.h"
#include "shell/PalettorPlugin.h"
#include "shell/SuiteSets.h"
#include "themes/panel/TintaraColorThemePanel.h"
#include "ui/LMUIContext.h"
#include "ui/LMUIResources.h"
#include "ui/LMUISkins.h"
#include "ui/LMUITheme.h"

#include <array>

using namespace lm;

namespace {

// Given to the host by SetPluginName during start-up.
constexpr char kPluginName[] = "CorvaneSwatch_";
constexpr char kUtilsSuiteName[] = "LM PalettorUtils Suite";
// Set on the catalogue before Initialise, which loads the persistent data under it.
constexpr char kPersistentPrefix[] = "LMPalettorPersistentPrefix";
// Name of the action event that RegisterAction registers.
constexpr char kActionEvent[] = "lm_plugin_swatches";
// Added once at application start and left inactive; its handle goes to the color-themes panel.
constexpr char kProgressTimer[] = "Circular Progress Animation Timer";
constexpr int32_t kProgressTimerPeriod = 5;

// One notifier row: the subscriber name given to the host and the notification type.
struct Subscription {
    const char* name;
    const char* type;
};

// Subscribed without keeping their handles, in this order.
constexpr std::array<Subscription, 32> kSubscriptions = {{
    {"Swatch Palette", notifier::kColorPaletteAvailable},
    {"Touch Swatch Palette", notifier::kTouchColorPanelAvailable},
    {"Swatch Art Selection", notifier::kArtSelectionChanged},
    {"Swatch Art Properties", notifier::kArtPropertiesChanged},
    {"Swatch Doc Changed", notifier::kDocumentChanged},
    {"Swatch Doc Closed", notifier::kDocumentClosed},
    {"Swatch Doc New", notifier::kDocumentNew},
    {"Swatch Doc Opened", notifier::kDocumentOpened},
    {"Swatch PaintStyle", notifier::kPaintStyleChanged},
    {"Swatch Gradient Stop", notifier::kGradientStopChanged},
    {"Swatch Color Calib", notifier::kColorCalibrationChanged},
    {"Swatch Spot Mode", notifier::kSpotColorModeChanged},
    {"Swatch List", notifier::kSwatchListChanged},
    {"Swatch List Internal", notifier::kSwatchListChangedInternally},
    {"Swatch App Started", notifier::kApplicationStarted},
    {"Swatch App Shutdown", notifier::kApplicationShutdown},
    {"Swatch Plugin Stopping", notifier::kAllPluginsStopping},
    {"Swatch Custom Color", notifier::kCustomColorChanged},
    {"Swatch Gradient", notifier::kGradientChanged},
    {"Swatch Pattern", notifier::kPatternChanged},
    {"Swatch Replace Color", notifier::kReplaceColor},
    {"Swatch Begin Imports", notifier::kBeginImportStyles},
    {"Swatch End Imports", notifier::kEndImportStyles},
    {"Swatch Create New Swatch", notifier::kCreateNewSwatch},
    {"Swatch Create New Swatch With Default Param", notifier::kCreateNewSwatchDefault},
    {"Swatch Prefs Changed", notifier::kPreferenceChanged},
    {"Swatch Doc Selection Changed", notifier::kDocSwatchesSelectionChanged},
    {"Swatch Appearance Panel Before Update", notifier::kAppearanceBeforeUpdate},
    {"Swatch Library Cloud Refresh", notifier::kCloudLibraryRefresh},
    {"IMS Connection Established Notifier for Tintara", notifier::kIMSConnectionEstablished},
    {"All Plugins Loaded Notifier for Tintara", notifier::kAllPluginsStarted},
    {"NB Libraries Updated Notifier", notifier::kDesignLibraryListUpdated},
}};

// Runs the steps of a chain while none has failed; remembers the first failure.
class Chain {
public:
    // Once a step fails, later steps are never called, so a step may rely on every earlier one
    // having succeeded. For example, steps returning 0, 7 and 3 leave failure at 7, and the third
    // step does not run.
    template <typename Step>
    void run(Step&& step)
    {
        if (failure_ == kLMNoErr) failure_ = step();
    }
    bool ok() const { return failure_ == kLMNoErr; }
    LMErr failure() const { return failure_; }

private:
    LMErr failure_ = kLMNoErr;
};

}  // namespace

// Adds the Window items and the Swatch Libraries submenu. The submenu step needs
// fSwatchLibrariesItem from the step before it, and the chain ensures that item was created.
// Returns the first failing host code, or success.
LMErr PalettorPlugin::AddMenus()
{
    Chain chain;
    chain.run([&] {
        return sMenu->AddMenuItem(fPluginRef, "Corvane Swatches Menu Item", "Tool Palettes",
                                  "$$$/Palettor/Str/16508=Swatc&hes", menuoptions::kSwatchesItem, &fSwatchesItem);
    });
    chain.run([&] {
        return sMenu->AddMenuItem(fPluginRef, "Corvane New Swatch Shortcut Menu", "Hidden Other Palette",
                                  "$$$/Palettor/ShortcutString/NewSwatch=New Swatch", menuoptions::kNewSwatchShortcut,
                                  &fNewSwatchShortcut);
    });
    chain.run([&] {
        return sMenu->AddMenuItem(fPluginRef, "Corvane Swatch Libraries Submenu", "Window Libraries",
                                  "$$$/Palettor/Str/16504=Swatch Libraries", menuoptions::kSwatchLibrariesItem,
                                  &fSwatchLibrariesItem);
    });
    chain.run([&] {
        return sMenu->AddGroupAsSubmenu("Window/Swatch Libraries", menuoptions::kSwatchLibrariesSubmenu,
                                        fSwatchLibrariesItem, &fLibrariesMenuGroup);
    });
    chain.run([&] {
        return sMenu->AddMenuItem(fPluginRef, "Corvane Lumarch Tintara Panel", "Tool Palettes",
                                  "$$$/Palettor/TintaraPanel/TintaraWindowsMenuEntry/Str=Color Themes",
                                  menuoptions::kColorThemesItem, &fColorThemesItem);
    });
    return chain.failure();
}

LMErr PalettorPlugin::AddPatternMenus()
{
    // Row 5's result is ignored; each later row needs the one before it.
    sMenu->AddMenuItem(fPluginRef, "Corvane Pattern Panel Toggle", "Tool Palettes",
                       "$$$/Palettor/Str/PatternPanel=Pattern Options", menuoptions::kPatternOptionsItem,
                       &fPatternOptionsItem);
    Chain rows;
    LMMenuItemHandle patternMenu = nullptr;
    LMMenuGroupHandle patternGroup = nullptr;
    LMMenuItemHandle separator = nullptr;
    rows.run([&] {
        return sMenu->AddMenuItem(fPluginRef, "Pattern Menu Group", "Objects Paths",
                                  "$$$/Palettor/Str/PatternMenu=Patt&ern", menuoptions::kPatternMenuItem, &patternMenu);
    });
    // Turns the Pattern item into a submenu. Later rows name this group as their parent, so it
    // must come before them.
    rows.run([&] {
        return sMenu->AddGroupAsSubmenu("Pattern Menu Group", menuoptions::kPatternSubmenu, patternMenu, &patternGroup);
    });
    rows.run([&] {
        return sMenu->AddMenuItem(fPluginRef, "Corvane Make Pattern", "Pattern Menu Group",
                                  "$$$/Palettor/Str/Make=&Make", menuoptions::kMakePatternItem, &fMakePatternItem);
    });
    // A separator row has no name and no title.
    rows.run([&] {
        return sMenu->AddMenuItem(fPluginRef, nullptr, "Pattern Menu Group", nullptr, menuoptions::kSeparator,
                                  &separator);
    });
    rows.run([&] {
        return sMenu->AddMenuItem(fPluginRef, "Corvane Edit Pattern", "Pattern Menu Group",
                                  "$$$/Palettor/Str/EditPattern=Edit &Pattern", menuoptions::kEditPatternItem,
                                  &fEditPatternItem);
    });
    rows.run([&] {
        return sMenu->AddMenuItem(fPluginRef, "Corvane Pattern Tile Color", "Pattern Menu Group",
                                  "$$$/Palettor/Str/TileColorCmd=&Tile Edge Color...", menuoptions::kTileEdgeColorItem,
                                  &fTileColorItem);
    });
    // Automatic updating for Edit Pattern uses fEditPatternItem, which exists only if the row that
    // creates it succeeded.
    rows.run([&] {
        return sMenu->UpdateMenuItemAutomatically(fEditPatternItem, menuoptions::kEditPatternUpdateAction,
                                                  menuoptions::kEditPatternUpdateCriteria);
    });
    return rows.failure();
}

// Does nothing without the action manager or a parameter type. Builds a parameter type with one
// key per row and registers the Swatches action event only if every key was added. The type is
// disposed of afterwards in either case.
void PalettorPlugin::RegisterAction()
{
    if (!sActionManager) return;
    LMActionParamTypeRef type = nullptr;
    if (sActionManager->NewParamType(&type) || !type) return;
    struct Key {
        uint32_t code;
        int32_t valueType;
        const char* shownName;
        bool shown;
    };
    // Rows with an empty shown name carry no label; the all-used key is also hidden.
    const Key keys[] = {
        {swatches::kMenuKey, kLMActionTypeEnumerated, "", true},
        {swatches::kSwatchKey, kLMActionTypeString, "$$$/Palettor/Str/17021=Apply Swatch: ", true},
        {swatches::kGlobalKey, kLMActionTypeBoolean, "$$$/Palettor/Str/17023=Make Global: ", true},
        {swatches::kTintKey, kLMActionTypeBoolean, "$$$/Palettor/Str/17024=Include Tints: ", true},
        {swatches::kLabKey, kLMActionTypeBoolean, "$$$/Palettor/Str/17025=Use Lab Values: ", true},
        {swatches::kAllUsedKey, kLMActionTypeBoolean, "", false},
    };
    LMErr err = kLMNoErr;
    // Stops adding keys after the first failure and leaves err holding that failure.
    for (const auto& k : keys)
        if (!err) err = sActionManager->AddParamType(type, k.code, k.valueType, k.shownName, k.shown);
    if (!err)
        sActionManager->RegisterActionEvent(kActionEvent, Localize("$$$/Palettor/Str/17020=Swatches").c_str(), 1, 0,
                                            fPluginRef, type);
    sActionManager->DisposeParamType(type);
}

// The fixed table is subscribed first, in order. The first failure returns at once, so later rows
// and the stored notifiers below are never added.
LMErr PalettorPlugin::SubscribeNotifiers()
{
    for (const auto& s : kSubscriptions) {
        LMNotifierHandle ignored = nullptr;
        if (LMErr e = sNotifier->AddNotifier(fPluginRef, s.name, s.type, &ignored)) return e;
    }
    // These subscriptions keep their handles. A failed step leaves its own handle and every later
    // one null.
    Chain stored;
    LMNotifierHandle isolationChanged = nullptr, beforeIsolationChanged = nullptr, themesChanged = nullptr;
    stored.run([&] {
        return sNotifier->AddNotifier(fPluginRef, "Isolation Mode Changed", notifier::kIsolationModeChanged,
                                      &isolationChanged);
    });
    stored.run([&] {
        return sNotifier->AddNotifier(fPluginRef, "Before Isolation Mode Changed",
                                      notifier::kBeforeIsolationModeChanged, &beforeIsolationChanged);
    });
    stored.run([&] {
        return sNotifier->AddNotifier(fPluginRef, "Tintara Color Themes Changed", notifier::kColorThemesChanged,
                                      &themesChanged);
    });
    // Runs even after a failure, so the pattern editor may receive null handles.
    fPatternEditor.SetIsolationNotifiers(beforeIsolationChanged, isolationChanged);
    // Our own broadcast (the Swatch Options dialog's): without a subscription its repaint never runs.
    stored.run([&] {
        LMNotifierHandle ignored = nullptr;
        return sNotifier->AddNotifier(fPluginRef, "Swatch Redraw Palette", notifier::kRedrawPalette, &ignored);
    });
    return stored.failure();
}

// Without the required suites nothing else runs. After that, host registration, suite publishing,
// formats, menus and catalogue set-up are chained, so the first failure stops the chained steps.
// The unchained steps (prefix, library folders, drag types) still run.
LMErr PalettorPlugin::Startup(LMMessage*)
{
    if (LMErr e = AcquireSuiteSet(sBasic, RequiredSuites(), fSuiteUseCount)) return e;
    // Changes that must ask the user ask through the dialogs.
    swatches::SetPrompts(&dialogs::ThePrompts());

    Chain chain;
    chain.run([&] { return sAccess->AcquirePlugin(fPluginRef, &fSelfAccess); });
    chain.run([&] { return sPlugins->SetPluginName(fPluginRef, kPluginName); });
    // The UI utility suite is optional: when it cannot be acquired, the chain still goes on.
    chain.run([&] {
        const void* table = nullptr;
        if (sBasic->AcquireSuite(kLMUIUtilitySuite, kLMUIUtilitySuiteVersion, &table) == kLMNoErr) {
            sUIUtility = static_cast<const LMUIUtilitySuite*>(table);
            sUIUtility->Register(fPluginRef, &fUIRegistration);
        }
        return kLMNoErr;
    });
    // The utilities suite block is allocated and filled before AddSuite. fUtilsSuiteAdded records
    // whether the suite was added, so Shutdown removes it only in that case.
    chain.run([&] {
        fLibrariesSuite = std::make_unique<LibrariesSuite>(fCatalogue.libraries(), fPluginRef);
        if (LMErr e = fLibrariesSuite->Publish()) return e;
        if (LMErr e = fPatternEditor.Publish(fPluginRef)) return e;
        if (LMErr e = AllocateUtilsSuite()) return e;
        if (LMErr e = FillUtilsSuite()) return e;
        LMErr added = sSuites->AddSuite(fPluginRef, kUtilsSuiteName, 1, 1, fUtilsSuite);
        fUtilsSuiteAdded = added == kLMNoErr;
        return added;
    });
    chain.run([&] {
        fFormats = std::make_unique<LibraryFormats>();
        return fFormats->Register(fPluginRef);
    });
    chain.run([&] { return AddMenus(); });
    // Pattern menus are added only after the main menus succeed. Their result does not enter the
    // chain, so start-up continues if they fail.
    if (chain.ok()) AddPatternMenus();
    // Must be set before Initialise, which loads the persistent preferences under this prefix.
    fCatalogue.SetPersistentPrefix(kPersistentPrefix);
    chain.run([&] { return fCatalogue.Initialise(fPluginRef); });
    // Runs even when the chain has failed; the library menus are built only if both the submenu
    // group and its item exist.
    SetUpLibraryMenus();
    // Records the catalogue version the menus were built from, for comparison with changeCount
    // later.
    if (chain.ok()) fLibraryCountAtRebuild = fCatalogue.changeCount();
    // Releases any action manager still held, so start-up holds at most one use of it afterwards.
    if (sActionManager) {
        sBasic->ReleaseSuite(kLMActionManagerSuite, kLMActionManagerSuiteVersion);
        sActionManager = nullptr;
    }
    if (chain.ok()) {
        const void* table = nullptr;
        if (sBasic->AcquireSuite(kLMActionManagerSuite, kLMActionManagerSuiteVersion, &table) == kLMNoErr) {
            sActionManager = static_cast<const LMActionManagerSuite*>(table);
            RegisterAction();
        }
    }
    chain.run([&] { return SubscribeNotifiers(); });

    // Drag types are registered whether or not the chain succeeded.
    panel::RegisterDragTypes();
    // A failed step of the chain is the host's to know: it is the result.
    return chain.ok() ? kLMNoErr : chain.failure();
}

void PalettorPlugin::SetUpLibraryMenus()
{
    // The guard means the folders are added and the menus built only once, however often this is
    // called.
    if (fLibraryMenusReady) return;
    fLibraryMenusReady = true;
    fCatalogue.AddFolder(kLMFolderApplicationSwatches, false);
    fCatalogue.AddFolder(kLMFolderApplicationColorBooks, false);
    fCatalogue.AddFolder(kLMFolderUserSwatches, true);
    fCatalogue.AddFolder(kLMFolderUserSwatchGroups, true);
    // Each folder's entries are put in order as it is scanned, so the lists are complete here.
    if (fLibrariesMenuGroup && fSwatchLibrariesItem) fCatalogue.BuildMenus(fLibrariesMenuGroup, fSwatchLibrariesItem);
}

bool PalettorPlugin::NativeColorThemesEnabled()
{
    // Asked once per process.
    static int cached = -1;
    // Without the feature manager the feature counts as off, and that answer is cached for the
    // process.
    if (cached < 0) {
        LMBool on = false;
        if (sFeatureManager) sFeatureManager->IsFeatureEnabled("NativeTintaraPanel", &on);
        cached = on ? 1 : 0;
    }
    return cached == 1;
}

namespace {
// A theme that cannot be asked for is light.
bool AskDarkTheme()
{
    LMBool dark = 0;
    // The suite pointer and its IsDarkTheme entry are both tested before the call; a failing call
    // also yields light.
    return sUserInterfaceTheme && sUserInterfaceTheme->IsDarkTheme &&
           sUserInterfaceTheme->IsDarkTheme(&dark) == kLMNoErr && dark;
}
}  // namespace

void PalettorPlugin::SetToolkitContext(bool on)
{
    // Turning off, or lacking the window service, installs a default context, so both cases look
    // the same to the toolkit.
    lmui::Context context;
    if (on && sWindows) {
        try {
            context = {sWindows, fPluginRef, &lmui::PluginResources(), AskDarkTheme};
        } catch (const std::exception&) {
            // A broken resource table leaves the panels uncreatable; each owner reports that.
            context = {};
        }
    }
    lmui::SetContext(context);
}

void PalettorPlugin::OpenOtherLibrary()
{
    // Whatever the chooser picks opens through the catalogue, which shows it in a panel once
    // panels exist.
    lm::OpenOtherLibrary(fCatalogue.libraries(), true, nullptr,
                         [this](CLMLibrary& e) { return fCatalogue.OpenLibrary(e); });
}

void PalettorPlugin::SetPanelServices(bool on)
{
    // When on is false, the default Services is installed, replacing every callback that captures
    // this.
    panel::Services s;
    if (on) {
        // Without a native themes panel this shows the extension. With one, it only ever shows the
        // panel and never hides it.
        s.openColorThemes = [this] {
            auto* themes = fRunning ? fRunning->colorThemes.get() : nullptr;
            if (!themes) colorthemes::ShowExtension();
            if (themes && !themes->IsShown()) themes->ToggleShown();
        };
        s.saveLibrary = [this](bool exchange) {
            if (exchange) SaveSwatchesAsExchange(fCatalogue.libraries(), true);
            else SaveSwatchesAsDocument(fCatalogue.libraries(), true);
        };
        s.openOtherLibrary = [this] { OpenOtherLibrary(); };
        s.libraryMenuItems = [this] { return CatalogueMenuItems(fCatalogue.libraries()); };
        // Menu ids that resolve to nothing, and folder entries, are ignored.
        s.openLibrary = [this](int id) {
            CLMLibrary* library = fCatalogue.libraries().ByMenuId(id);
            if (library && !library->isFolder()) fCatalogue.OpenLibrary(*library);
        };
        // A named swatch is recorded as applied; otherwise the command is recorded with its
        // options.
        s.record = [](const panel::RecordedCommand& c) {
            if (c.swatchName) swatches::RecordSwatchApplied(*c.swatchName);
            else swatches::RecordCommand(c.code, c.title.c_str(), c.dialogState, c.allUsed, c.lab);
        };
        // Ignored while a pattern is already being edited.
        s.editPattern = [this](LMPatternHandle pattern) {
            if (!InPatternEditingMode()) fPatternEditor.EditPattern(pattern);
        };
        s.patternRenamed = [this](LMPatternHandle pattern, const std::string& name) {
            // Only a rename of the pattern being edited reaches the options' name field.
            if (pattern && pattern == fPatternEditor.EditedPattern())
                if (auto* options = fPatternEditor.Options()) options->SetEditName(name);
        };
        s.swatchSelectionChanged = [this] { fPatternEditor.Refresh(); };
        s.refreshPopups = [this] {
            // Does nothing while fRunning is null, before application start or after shut-down.
            if (!fRunning) return;
            for (auto* popup : {fRunning->fillPopup.get(), fRunning->strokePopup.get()})
                if (popup) popup->Reload();
        };
    }
    panel::SetServices(std::move(s));
}

void PalettorPlugin::AddControlGroups()
{
    // The host cannot take a group back: one added by an earlier application phase stays.
    const std::string title = Localize("$$$/Palettor/Str/FillStrokeControlGroupName=Fill and Stroke");
    // Handles outlive the phases, so a second start adds neither group again.
    if (!fFillStrokeGroupHandle)
        sControlPanel->AddControlGroup(fPluginRef, controlpanel::FillStrokeControlGroup::kGroupName, title.c_str(),
                                       &fFillStrokeGroupHandle);
    if (!fTouchFillGroupHandle)
        sControlPanel->AddControlGroup(fPluginRef, controlpanel::TouchFillStrokeControlGroup::kGroupName, title.c_str(),
                                       &fTouchFillGroupHandle);
}

LMErr PalettorPlugin::OnApplicationStarted(LMMessage*)
{
    // A repeated application-started message does nothing while the running parts exist. Optional
    // suites, the toolkit context and the panel services are set up before any panel is built.
    if (fRunning) return kLMNoErr;
    AcquireOptionalSet(sBasic, OptionalSuites());
    SetToolkitContext(true);
    SetPanelServices(true);
    LibraryPanels::Commands commands;
    commands.otherLibrary = [this] { OpenOtherLibrary(); };
    commands.saveAsDocument = [this] { SaveSwatchesAsDocument(fCatalogue.libraries(), true); };
    // The library panels are built before FinishStart, so persistent state is restored into the
    // panels and not only into the bare catalogue.
    fCatalogue.BuildLibraryPanels(std::move(commands));
    fRunning = std::make_unique<RunningParts>(fPluginRef);
    // Points the libraries suite at the panels and the swatches view; OnApplicationShutdown clears
    // both before those parts go.
    if (fLibrariesSuite) {
        fLibrariesSuite->SetLibraryPanels(fCatalogue.panels());
        fLibrariesSuite->SetPanel(fRunning->swatchesPort.get());
    }
    fCatalogue.FinishStart();

    LMErr result = kLMNoErr;
    // The timer is added only once across phases and starts inactive. A failure becomes the
    // result, but the rest of the start still runs.
    if (!fProgressTimer) {
        result = sTimer->AddTimer(fPluginRef, kProgressTimer, kProgressTimerPeriod, &fProgressTimer);
        if (!result) sTimer->SetActive(fProgressTimer, false);
    }

    ConnectPatternOptions();
    // The color-themes panel gets the timer handle, which stays null if AddTimer failed.
    if (NativeColorThemesEnabled())
        fRunning->colorThemes = std::make_unique<TintaraColorThemePanel>(fPluginRef, fProgressTimer);
    // Control groups need the optional control panel suite.
    if (sControlPanel) AddControlGroups();
    BuildControlGroups(nullptr);
    if (sAppearance)
        fRunning->appearance = std::make_unique<AppearanceLink>(
            fPluginRef, *static_cast<const LMAppearancePaletteSuite*>(sAppearance), *fRunning);
    // The skins were registered before the theme could be asked for.
    FollowTheme();
    return result;
}

void PalettorPlugin::OnApplicationShutdown()
{
    // Does nothing unless the application-started phase ran, so a repeated call does nothing.
    if (!fRunning) return;
    if (fUIRegistration && sUIUtility) sUIUtility->Unregister(fUIRegistration);
    fUIRegistration = nullptr;
    // The libraries suite lets go of the panels and the view before the resets below destroy them.
    if (fLibrariesSuite) {
        fLibrariesSuite->SetLibraryPanels(nullptr);
        fLibrariesSuite->SetPanel(nullptr);
    }
    fRunning.reset();
    fPatternEditor.ReleaseOptions();
    fCatalogue.CloseLibraries();
    // Panel services are cleared only after the running parts, the pattern options and the library
    // panels are gone.
    SetPanelServices(false);
    fFormats.reset();
}

LMErr PalettorPlugin::Shutdown(LMMessage*)
{
    // Shut-down may come without the application-shutdown notifier: what runs goes first,
    // while the window service and the toolkit context are still there.
    OnApplicationShutdown();
    // The prompts are withdrawn before the suites they rely on are released.
    swatches::SetPrompts(nullptr);
    ClearUtilsSuite();
    // Withdrawn before its table is freed, so the host never holds a dangling table.
    if (fUtilsSuiteAdded && sSuites) sSuites->RemoveSuite(kUtilsSuiteName, 1);
    fUtilsSuiteAdded = false;
    // The block is freed only while the block suite remains. Both pointers are then reset, so a
    // second Shutdown leaves them alone.
    if (fUtilsSuite && sBlock) sBlock->FreeBlock(fUtilsSuite);
    fUtilsSuite = nullptr;
    fLibrariesSuite.reset();
    fPatternEditor.Shutdown();
    fCatalogue.Shutdown();
    if (fSelfAccess && sAccess) sAccess->ReleasePlugin(fSelfAccess);
    fSelfAccess = nullptr;
    if (sActionManager) {
        sBasic->ReleaseSuite(kLMActionManagerSuite, kLMActionManagerSuiteVersion);
        sActionManager = nullptr;
    }
    if (sUIUtility) {
        sBasic->ReleaseSuite(kLMUIUtilitySuite, kLMUIUtilitySuiteVersion);
        sUIUtility = nullptr;
    }
    // Start-up's use is the last one: notifications and menu updates give theirs back as they end.
    ReleaseSuiteSet(sBasic, RequiredSuites(), fSuiteUseCount);
    // The toolkit context and the skins go after the required set, and the optional set goes last.
    SetToolkitContext(false);
    UnregisterSkins();
    ReleaseOptionalSet(sBasic, OptionalSuites());
    return kLMNoErr;
}

// The parts keep what they registered with the host and take it back through the same
// services, so the suites may go while unloaded.
LMErr PalettorPlugin::Unload(LMMessage*)
{
    UnregisterSkins();
    // Cleared while unloaded; Reload sets it back.
    gPlugin = nullptr;
    // The action manager is given back here and taken again in Reload, unlike the required set.
    if (sActionManager) {
        sBasic->ReleaseSuite(kLMActionManagerSuite, kLMActionManagerSuiteVersion);
        sActionManager = nullptr;
    }
    SetToolkitContext(false);
    ReleaseOptionalSet(sBasic, OptionalSuites());
    return kLMNoErr;
}

LMErr PalettorPlugin::Reload(LMMessage*)
{
    gPlugin = this;
    const void* table = nullptr;
    // Acquires only if none is held, so repeated Reloads hold a single use.
    if (!sActionManager && sBasic->AcquireSuite(kLMActionManagerSuite, kLMActionManagerSuiteVersion, &table) == 0)
        sActionManager = static_cast<const LMActionManagerSuite*>(table);
    AcquireOptionalSet(sBasic, OptionalSuites());
    SetToolkitContext(true);
    // Guarded: skins that are already registered are kept.
    RegisterSkins();
    return kLMNoErr;
}

void PalettorPlugin::RegisterSkins()
{
    if (fSkinsRegistered) return;
    // Records the theme the skins were made for; FollowTheme compares against it.
    fDarkTheme = lmui::DarkTheme();
    lmui::RegisterSkins(fDarkTheme);
    fSkinsRegistered = true;
}

void PalettorPlugin::FollowTheme()
{
    const bool dark = lmui::DarkTheme();
    // Nothing to do while the theme matches the skins. For example, if the skins were made light
    // and the host is now dark, the skins are registered again as dark and every open view gets
    // dark images.
    if (dark == fDarkTheme) return;
    fDarkTheme = dark;
    if (fSkinsRegistered) lmui::RegisterSkins(dark);
    // The library panels and pattern options exist outside the running parts, so they are updated
    // even before start or after shut-down.
    if (auto* libraries = fCatalogue.panels())
        for (auto* library : libraries->Panels()) {
            lmui::ApplyThemeImages(*library->GetRoot(), dark);
            library->Repaint();
        }
    if (auto* options = fPatternEditor.Options()) lmui::ApplyThemeImages(*options->GetRoot(), dark);
    // The views below exist only between application start and shut-down.
    if (!fRunning) return;
    fRunning->ForEachView([dark](auto& view) {
        lmui::ApplyThemeImages(*view.GetRoot(), dark);
        view.Repaint();
        view.UpdateControls();
    });
    for (auto* touch : {fRunning->touchPanel.get(), fRunning->minimisedTouchPanel.get()})
        if (touch) lmui::ApplyThemeImages(*touch->GetRoot(), dark);
    if (fRunning->fillStrokeGroup) lmui::ApplyThemeImages(*fRunning->fillStrokeGroup->GetRoot(), dark);
    if (fRunning->touchFillGroup) lmui::ApplyThemeImages(*fRunning->touchFillGroup->GetRoot(), dark);
    if (fRunning->colorThemes) fRunning->colorThemes->FollowTheme(dark);
    RefreshControlGroups();
}

// The toolkit outlives the module: nothing may draw with the plug-in's skins once it is gone.
void PalettorPlugin::UnregisterSkins()
{
    // The guard lets Shutdown and Unload both call this.
    if (!fSkinsRegistered) return;
    lmui::UnregisterSkins();
    fSkinsRegistered = false;
}
