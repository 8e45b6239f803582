/*
 * Defines the storage for every suite pointer declared in HostSuites.h. Each pointer starts null,
 * so code can test a suite for presence before using it. sBasic is written from every message, and
 * the rest are filled as their sets are acquired.
 */
#include "base/HostSuites.h"

namespace lm {

// Rewritten from each message, so a value is good only for the message being handled.
const LMBasicSuite* sBasic = nullptr;
const LMActionManagerSuite* sActionManager = nullptr;
const LMNotifierSuite* sNotifier = nullptr;
const LMArtSelectionSuite* sArtSelection = nullptr;
const LMDragDropSuite* sDragDrop = nullptr;
const LMBlockSuite* sBlock = nullptr;
// SendStrokeWeight tests this and sInterface for null and sends nothing when either is missing.
const LMSuitesSuite* sSuites = nullptr;
const LMAppContextSuite* sAppContext = nullptr;
const LMUnicodeStringSuite* sUnicodeString = nullptr;
const LMControlPanelSuite* sControlPanel = nullptr;
const LMPerspectiveTransformSuite* sPerspective = nullptr;
const LMChartSuite* sChart = nullptr;
const LMAccessSuite* sAccess = nullptr;
const LMPluginsSuite* sPlugins = nullptr;
const LMInterfaceSuite* sInterface = nullptr;
const LMMenuSuite* sMenu = nullptr;
const LMTimerSuite* sTimer = nullptr;
// ReadStrokeUnits answers points when this is null.
const LMPreferenceSuite* sPreference = nullptr;
const LMFileFormatSuite* sFileFormat = nullptr;
const LMFoldersSuite* sFolders = nullptr;
const LMUIUtilitySuite* sUIUtility = nullptr;
const LMFeatureManagerSuite* sFeatureManager = nullptr;
// Held untyped, so every use needs a cast to the suite's table type first.
const void* sAppearance = nullptr;
const LMTouchColorPanelSuite* sTouchColorPanel = nullptr;
const LMSwatchListLogSuite* sSwatchListLog = nullptr;
const LMPanelWindowSuite* sWindows = nullptr;
const LMUsageLogSuite* sUsageLog = nullptr;
// Used null-checked by the Stroke: link and the shift-click on the swatch buttons; the click does
// nothing without it.
const LMColorPaletteSuite* sColorPalette = nullptr;
const LMDesignLibrarySuite* sDesignLibrary = nullptr;
const LMColorPickerSuite* sColorPicker = nullptr;
const LMColorHarmonySuite* sColorHarmony = nullptr;
const LMUserInterfaceThemeSuite* sUserInterfaceTheme = nullptr;

}  // namespace lm
