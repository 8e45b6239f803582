// What the Swatches panel needs of the plug-in object; the shell fills it when the application
// starts. Any member may be empty. The host services it uses are the suites the plug-in
// holds (base/HostSuites.h).
#pragma once

#include "lmsdk/LMTypes.h"
#include "toolkit/Menu.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace panel {

// A handled command, as the action recorder wants it.
struct RecordedCommand {
    int32_t code = 0;  // the 'menu' parameter
    int32_t dialogState = 0;
    std::optional<bool> allUsed;  // 'allu'
    std::optional<bool> lab;  // 'labs'
    std::optional<std::string> swatchName;  // 'swch' (an applied swatch; no 'menu')
    std::string title;
};

struct Services {
    // Records a handled command while the host records actions.
    std::function<void(const RecordedCommand&)> record;
    // The plug-in object's parts the panel opens.
    std::function<void()> openColorThemes;
    std::function<void(bool exchange)> saveLibrary;
    std::function<void()> openOtherLibrary;
    std::function<void(int id)> openLibrary;
    // The catalogue's libraries as menu items (ids from 30000), in catalogue order.
    std::function<std::vector<tk::MenuItem>()> libraryMenuItems;
    // The other popup's list is refreshed after a popup's command.
    std::function<void()> refreshPopups;
    // Pattern editing mode on a pattern swatch.
    std::function<void(LMPatternHandle)> editPattern;
    // A pattern swatch was renamed in place; an edit of that pattern takes the name.
    std::function<void(LMPatternHandle, const std::string&)> patternRenamed;
    // The Swatches panel's selection may have changed: the Pattern Options panel shows the
    // pattern selected there.
    std::function<void()> swatchSelectionChanged;
};

void SetServices(Services services);
const Services& GetServices();

bool ArtSelected();
bool FeatureEnabled(const char* feature);
void LogUsage(const char* feature, const char* context, const char* action);

}  // namespace panel
