// Host notifier types: what the host broadcasts and what plug-ins subscribe to or broadcast.
#pragma once

namespace lm::notifier {

// Being `inline constexpr`, each array has one definition shared by every translation unit that
// includes this header. Pass it as the `type` argument of AddNotifier or Notify; its size counts
// the terminating NUL.
inline constexpr char kColorPaletteAvailable[] = "ColorPaletteSuiteAvailable";
inline constexpr char kTouchColorPanelAvailable[] = "LMTouchColorPanelSuiteAvailable";
// When a subscriber's entry point is called for a notifier, the message's `detail.notifierType`
// holds the type and `data.notifyData` holds whatever pointer was given to Notify. A plug-in
// subscribed to several types tells them apart by the type field.
inline constexpr char kArtSelectionChanged[] = "LM Art Selection Changed Notifier";
inline constexpr char kArtPropertiesChanged[] = "LM Art Properties Changed Notifier";
inline constexpr char kDocumentChanged[] = "LM Document Changed Notifier";
inline constexpr char kDocumentClosed[] = "LM Document Closed Notifier";
inline constexpr char kDocumentNew[] = "LM Document New Notifier";
inline constexpr char kDocumentOpened[] = "LM Document Opened Notifier";
inline constexpr char kPaintStyleChanged[] = "LM Paint Style Fill Stroke Changed Notifier";
inline constexpr char kGradientStopChanged[] = "LM Paint Style Gradient Stop Changed Notifier";
inline constexpr char kColorCalibrationChanged[] = "LM Color Calibration Changed Notifier";
inline constexpr char kSpotColorModeChanged[] = "LM Document Spot Color Mode Changed Notifier";
inline constexpr char kSwatchListChanged[] = "LM Swatch List Changed Notifier";
inline constexpr char kSwatchListChangedInternally[] = "LM Swatch List Changed Internally Notifier";
inline constexpr char kApplicationStarted[] = "LM Application Started Notifier";
inline constexpr char kApplicationShutdown[] = "LM Application Shutdown Notifier";
inline constexpr char kAllPluginsStopping[] = "LM All Plug-ins Stopping Notifier";
inline constexpr char kCustomColorChanged[] = "LM Art Custom Color Changed Notifier";
inline constexpr char kGradientChanged[] = "LM Art Gradient Changed Notifier";
inline constexpr char kPatternChanged[] = "LM Art Pattern Changed Notifier";
// Subscribers read `data.notifyData` as an LMReplaceColorPairs. For example, a count of 2 means
// pairs[0] becomes pairs[1] and pairs[2] becomes pairs[3], so the array holds four colours.
inline constexpr char kReplaceColor[] = "LM Swatch Replace Color Notifier";
inline constexpr char kBeginImportStyles[] = "LM Begin Import Styles Notifier";
inline constexpr char kEndImportStyles[] = "LM End Import Styles Notifier";
inline constexpr char kCreateNewSwatch[] = "LM Create New Swatch Notifier";
inline constexpr char kCreateNewSwatchDefault[] = "LM Create New Swatch With Default Param Notifier";
inline constexpr char kPreferenceChanged[] = "LM Preference Changed Notifier";
inline constexpr char kDocSwatchesSelectionChanged[] = "LM Doc Swatches Selection Changed Notifier";
inline constexpr char kAppearanceBeforeUpdate[] = "LM Appearance Panel Before Update Notifier";
inline constexpr char kCloudLibraryRefresh[] = "LM Cloud Settings Library Refresh Notifier";
inline constexpr char kIMSConnectionEstablished[] = "LM IMS Connection Established";
inline constexpr char kAllPluginsStarted[] = "LM All Plug-ins Started Notifier";
inline constexpr char kDesignLibraryListUpdated[] = "LM Design Library - Library List Updated Notifier";
// Cast `data.notifyData` to LMIsolationChange. When `entering` is 0, `cancelled` tells whether the
// isolated art's edit was dropped.
inline constexpr char kIsolationModeChanged[] = "LM Isolation Mode Changed Notifier";
// This type and the one above share the same notify data, so a single handler can serve both once
// it checks `notifierType`.
inline constexpr char kBeforeIsolationModeChanged[] = "LM Before Isolation Mode Changed Notifier";
inline constexpr char kColorThemesChanged[] = "LM Tintara Color Themes Changed";
inline constexpr char kRedrawPalette[] = "Palettor Redraw Palette Notifier";

}  // namespace lm::notifier
