// The root object of the plug-in: exactly one exists from start-up to shut-down.
// It owns every panel, library list and published suite and performs the
// registrations with the host.
#pragma once

#include "lmsdk/LMMessage.h"

#include <cstdint>
#include <string>

class PalettorPlugin {
public:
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

    LMPluginRef pluginRef() const { return fPluginRef; }
    uint32_t& suiteUseCount() { return fSuiteUseCount; }
    int32_t automationFlag() const { return fAutomation; }
    void setAutomationFlag(int32_t on) { fAutomation = on; }

protected:
    LMPluginRef fPluginRef = nullptr;
    uint32_t fSuiteUseCount = 0;
    int32_t fNextLibraryCommand = 30000;
    int32_t fAutomation = 0;
};

// The one plug-in object, refreshed by the entry point from every message.
extern PalettorPlugin* gPlugin;
