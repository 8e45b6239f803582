#include "shell/PalettorPlugin.h"

#include "lmsdk/LMErrors.h"
#include "shell/HostSuites.h"
#include "shell/SuiteSets.h"

PalettorPlugin* gPlugin = nullptr;

PalettorPlugin::PalettorPlugin(LMPluginRef plugin) : fPluginRef(plugin) {}

PalettorPlugin::~PalettorPlugin() = default;

LMErr PalettorPlugin::AllocateUtilsSuite() { return kLMNoErr; }
LMErr PalettorPlugin::FillUtilsSuite() { return kLMNoErr; }
void PalettorPlugin::ClearUtilsSuite() {}
LMErr PalettorPlugin::CreateControlGroup(LMMessage*) { return kLMNoErr; }

LMErr PalettorPlugin::Startup(LMMessage*)
{
    LMErr err = lm::AcquireSuiteSet(lm::sBasic, lm::RequiredSuites(), fSuiteUseCount);
    if (err) return err;
    return kLMNoErr;
}

LMErr PalettorPlugin::Shutdown(LMMessage*)
{
    ClearUtilsSuite();
    // The last use of the required suites; any further uses were notifications
    // that gave theirs back already.
    while (fSuiteUseCount > 1) --fSuiteUseCount;
    lm::ReleaseSuiteSet(lm::sBasic, lm::RequiredSuites(), fSuiteUseCount);
    lm::ReleaseOptionalSet(lm::sBasic, lm::OptionalSuites());
    return kLMNoErr;
}

LMErr PalettorPlugin::Unload(LMMessage*)
{
    gPlugin = nullptr;
    lm::ReleaseOptionalSet(lm::sBasic, lm::OptionalSuites());
    return kLMNoErr;
}

LMErr PalettorPlugin::Reload(LMMessage*)
{
    gPlugin = this;
    lm::AcquireOptionalSet(lm::sBasic, lm::OptionalSuites());
    return kLMNoErr;
}

LMErr PalettorPlugin::DoAction(LMMessage*) { return kLMNoErr; }
bool PalettorPlugin::HasFileFormatHandler() const { return false; }
LMErr PalettorPlugin::FileFormatMessage(const char*, LMMessage*) { return kLMNoErr; }
LMErr PalettorPlugin::OpenLibraryAtPath(const std::string&) { return kLMNoErr; }
bool PalettorPlugin::PatternEditorPublished() const { return false; }
LMErr PalettorPlugin::PluginGroupMessage(const char*, LMMessage*) { return kLMNoErr; }
LMErr PalettorPlugin::AnnotationMessage(const char*, LMMessage*) { return kLMNoErr; }
LMErr PalettorPlugin::ToolMessage(const char*, LMMessage*) { return kLMNoErr; }
LMErr PalettorPlugin::TimerGo(LMMessage*) { return kLMNoErr; }

LMErr PalettorPlugin::Notify(LMMessage*)
{
    lm::RequiredSuitesUse use(fSuiteUseCount);
    if (use.result()) return use.result();
    return use.release();
}

LMErr PalettorPlugin::MenuUpdate(LMMenuItemHandle)
{
    lm::RequiredSuitesUse use(fSuiteUseCount);
    if (use.result()) return use.result();
    return use.release();
}

LMErr PalettorPlugin::MenuCommand(LMMenuItemHandle) { return kLMNoErr; }
void PalettorPlugin::ShowSwatchesPanel() {}
void PalettorPlugin::RunDragDropAutomation(const DragDropAutomation&) {}
