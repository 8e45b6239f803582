// The host services plug-ins register with, each in a header of its own: notifiers, menus,
// timers, preferences, recordable actions, file formats, data filters, file dialogs,
// folders, plug-in services, features, the optional suites and tools. `Services` holds the
// state of them all, so the host, its scripts and tests can look at it.
#pragma once

#include "kernel/Host.h"
#include "lmsdk/LMActionManagerSuite.h"
#include "lmsdk/LMAppearanceSuite.h"
#include "lmsdk/LMDataFilterSuite.h"
#include "lmsdk/LMMessage.h"
#include "services/Actions.h"
#include "services/DataFilter.h"
#include "services/Features.h"
#include "services/FileDialogs.h"
#include "services/FileFormats.h"
#include "services/Folders.h"
#include "services/Menus.h"
#include "services/Notifiers.h"
#include "services/OptionalServices.h"
#include "services/PluginServices.h"
#include "services/Preferences.h"
#include "services/Timers.h"
#include "services/ToolServices.h"

#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace lumarch::host {

// The host's paint-style plug-in, which the host provides itself.
inline constexpr char kPaintStylePluginName[] = "CorvanePaintStyle";

struct ServiceOptions {
    // False keeps preferences in memory only (nothing read or written).
    bool persistPreferences = true;
};

// Registers every service suite with `host` and gives it a fresh Services (an
// earlier one of the same host is flushed and dropped first); the host destroys it.
void registerHostServices(Host& host);
void registerHostServices(Host& host, const ServiceOptions& options);
// Flushes preferences and drops the running host's Services before the host goes.
void shutDownHostServices();

// The name a plug-in is known by: the one it set for itself, else its module's.
std::string pluginName(LMPluginRef plugin);

class Services : public HostPart {
public:
    Services(Host& host, const ServiceOptions& options);
    ~Services();
    Services(const Services&) = delete;
    Services& operator=(const Services&) = delete;

    // The services of the current host; throws std::logic_error when none are registered.
    static Services& instance();
    static bool exists();

    // The host's own model notifications (document, selection, swatch list).
    int broadcast(const std::string& type, void* data = nullptr) { return notifiers.broadcast(type, data); }

    Host& host;
    Notifiers notifiers;
    Menus menus;
    Timers timers;
    Preferences preferences;
    ActionManager actions;
    FileFormats formats;
    DataFilters dataFilters;
    FileDialogs fileDialogs;
    Folders folders;
    PluginServices plugins;
    Features features;
    OptionalServices optional;
    Tools tools;
    Annotators annotators;
};

// Registration of each service's suites; each lives in its own file.
void registerNotifierService(Host& host);
void registerMenuService(Host& host);
void registerTimerService(Host& host);
void registerPreferenceService(Host& host);
void registerActionService(Host& host);
void registerFileFormatService(Host& host);
void registerFolderService(Host& host);
void registerDataFilterService(Host& host);
void registerFileDialogService(Host& host);
void registerLibraryDocumentService(Host& host);
void registerPluginServices(Host& host);
void registerOptionalServices(Host& host);

}  // namespace lumarch::host
