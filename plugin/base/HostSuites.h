// Process-wide pointers to the host suites the plug-in uses. The required
// ones are valid while the required set is in use; optional ones may be null.
#pragma once

#include "lmsdk/LMActionManagerSuite.h"
#include "lmsdk/LMArtSelectionSuite.h"
#include "lmsdk/LMArtServicesOptional.h"
#include "lmsdk/LMBasicSuite.h"
#include "lmsdk/LMColorHarmonySuite.h"
#include "lmsdk/LMColorPaletteSuite.h"
#include "lmsdk/LMColorPickerSuite.h"
#include "lmsdk/LMContextSuite.h"
#include "lmsdk/LMControlPanelSuite.h"
#include "lmsdk/LMDesignLibrarySuite.h"
#include "lmsdk/LMDragDropSuite.h"
#include "lmsdk/LMFileFormatSuite.h"
#include "lmsdk/LMFoldersSuite.h"
#include "lmsdk/LMMenuSuite.h"
#include "lmsdk/LMNotifierSuite.h"
#include "lmsdk/LMPluginSuites.h"
#include "lmsdk/LMPreferenceSuite.h"
#include "lmsdk/LMStringSuite.h"
#include "lmsdk/LMSwatchListLogSuite.h"
#include "lmsdk/LMTimerSuite.h"
#include "lmsdk/LMTouchColorPanelSuite.h"
#include "lmsdk/LMUsageLogSuite.h"
#include "lmsdk/LMUserInterfaceThemeSuite.h"
#include "lmsdk/LMWindowSuite.h"

namespace lm {

// The basic suite, written by the entry point from every message.
extern const LMBasicSuite* sBasic;
// Held on its own, outside the sets.
extern const LMActionManagerSuite* sActionManager;

// Required set.
extern const LMNotifierSuite* sNotifier;
extern const LMArtSelectionSuite* sArtSelection;
extern const LMBlockSuite* sBlock;
extern const LMSuitesSuite* sSuites;
extern const LMAppContextSuite* sAppContext;
extern const LMUnicodeStringSuite* sUnicodeString;
extern const LMAccessSuite* sAccess;
extern const LMPluginsSuite* sPlugins;
extern const LMInterfaceSuite* sInterface;
extern const LMMenuSuite* sMenu;
extern const LMTimerSuite* sTimer;
extern const LMPreferenceSuite* sPreference;
extern const LMFileFormatSuite* sFileFormat;
extern const LMFoldersSuite* sFolders;

// Optional set, acquired when the application has started.
extern const LMDragDropSuite* sDragDrop;
extern const LMControlPanelSuite* sControlPanel;
extern const LMPerspectiveTransformSuite* sPerspective;
extern const LMChartSuite* sChart;
extern const LMUIUtilitySuite* sUIUtility;
extern const LMFeatureManagerSuite* sFeatureManager;
extern const void* sAppearance;  // "LM Appearance Palette Suite"
extern const LMTouchColorPanelSuite* sTouchColorPanel;
// Optional: without it swatch views read the whole list after every change.
extern const LMSwatchListLogSuite* sSwatchListLog;
extern const LMPanelWindowSuite* sWindows;
extern const LMUsageLogSuite* sUsageLog;
extern const LMColorPaletteSuite* sColorPalette;
extern const LMDesignLibrarySuite* sDesignLibrary;
extern const LMColorPickerSuite* sColorPicker;
extern const LMColorHarmonySuite* sColorHarmony;
// Optional: without it the interface is light.
extern const LMUserInterfaceThemeSuite* sUserInterfaceTheme;

}  // namespace lm
