/*
 * Entry point for every host message. Dispatch checks its arguments and turns exceptions into
 * error codes, while Route sends each caller and selector to the plug-in object. Route first takes
 * the object and the basic suite from the message, handles start-up and shut-down, and drops
 * everything else when no object exists. gRunning holds the object from start-up to shut-down. The
 * object lives in a basic-suite block, built with placement new and destroyed by an explicit
 * destructor call before the block is freed.
 */
#include "shell/Dispatch.h"

#include "base/Error.h"
#include "base/HostSuites.h"
#include "lmsdk/LMCallers.h"
#include "lmsdk/LMErrors.h"
#include "shell/ControlPanelVisibility.h"
#include "shell/PalettorPlugin.h"

#include <cstring>
#include <filesystem>
#include <new>
#include <system_error>

namespace {

bool Is(const char* a, const char* b) { return std::strcmp(a, b) == 0; }

// The plug-in object from start-up to shut-down, whatever globals a message carries.
PalettorPlugin* gRunning = nullptr;

LMErr StartPlugin(LMMessage* message)
{
    // A repeated start-up gets the running object back: another one made over it would leave
    // the first one's registrations pointing at an object nobody frees.
    if (gRunning) {
        message->globals = gPlugin = gRunning;
        return kLMNoErr;
    }
    void* block = nullptr;
    // Fails as out of memory when the basic suite is absent, allocation fails, or allocation
    // yields a null block.
    if (!lm::sBasic || lm::sBasic->AllocateBlock(sizeof(PalettorPlugin), &block) || !block) return kLMOutOfMemoryErr;
    PalettorPlugin* plugin = nullptr;
    try {
        // Built in place in the host's block; if the constructor throws, the block is given back.
        plugin = new (block) PalettorPlugin(message->plugin);
    } catch (...) {
        lm::sBasic->FreeBlock(block);
        return kLMOutOfMemoryErr;
    }
    gPlugin = gRunning = plugin;
    message->globals = plugin;
    // Globals are set before Startup, so later messages find the object even if Startup reports an
    // error.
    return plugin->Startup(message);
}

LMErr ShutDownPlugin(LMMessage* message)
{
    // When the message carries no object, there is nothing to shut down.
    if (!message->globals) return kLMNoErr;
    LMErr result = gPlugin->Shutdown(message);
    // The explicit destructor call matches the placement new in StartPlugin; the block is freed
    // separately afterwards.
    gPlugin->~PalettorPlugin();
    lm::sBasic->FreeBlock(gPlugin);
    gPlugin = gRunning = nullptr;
    message->globals = nullptr;
    return result;
}

LMErr FileFormatGo(LMMessage* message)
{
    // Opening as a library with no file format target goes straight to the library path; the path
    // must exist and not be a directory, and filesystem errors land in ec instead of throwing.
    if (!message->target.fileFormat && (message->detail.fileFormatOptions & kLMFileFormatOpenAsLibrary)) {
        std::error_code ec;
        const char* path = message->filePath;
        if (!path || !std::filesystem::exists(path, ec) || std::filesystem::is_directory(path, ec))
            return kLMBadParameterErr;
        return gPlugin->OpenLibraryAtPath(path);
    }
    // Other file format go messages reach the handler only when one exists.
    return gPlugin->HasFileFormatHandler() ? gPlugin->FileFormatMessage(kLMGoSelector, message) : kLMNoErr;
}

bool IsToolSelector(const char* s)
{
    for (const char* t : {kLMTrackCursorSelector, kLMMouseDownSelector, kLMMouseDragSelector, kLMMouseUpSelector,
                          kLMSelectSelector, kLMDeselectSelector})
        if (Is(s, t)) return true;
    return false;
}

LMErr ControlPanelMessage(const char* selector, LMMessage* message)
{
    if (Is(selector, kLMCreateControlGroupSelector)) return gPlugin->CreateControlGroup(message);
    if (Is(selector, kLMGroupVisibilitySelector)) {
        void* data = nullptr;
        if (lm::sControlPanel) lm::sControlPanel->GetGroupData(message->target.controlGroup, &data);
        // visibilityAnswer is filled for every visibility request, from the current selection.
        message->visibilityAnswer = ComputeControlPanelVisibility(gPlugin->pluginRef());
    }
    return kLMNoErr;
}

// Notifier and menu callers: run inside the plug-in's application context.
LMErr ContextMessage(const char* selector, LMMessage* message)
{
    // Popped through the suite it was pushed with: the handler may take or give back the
    // required suites, the context suite among them.
    const LMAppContextSuite* suite = lm::sAppContext;
    LMAppContext context = nullptr;
    // When the push fails, pushed is false and the handler still runs, outside the plug-in's
    // context.
    bool pushed = suite && suite->PushAppContext(gPlugin->pluginRef(), &context) == 0;
    LMErr result = kLMNoErr;
    try {
        if (Is(selector, kLMNotifySelector)) result = gPlugin->Notify(message);
        else if (Is(selector, kLMUpdateSelector)) result = gPlugin->MenuUpdate(message->target.menuItem);
        else if (Is(selector, kLMGoSelector)) result = gPlugin->MenuCommand(message->target.menuItem);
    } catch (...) {
        // Popped before rethrowing, so an exception does not leave the context pushed; Dispatch
        // then turns it into a code.
        if (pushed) suite->PopAppContext(context);
        throw;
    }
    if (pushed) suite->PopAppContext(context);
    return result;
}

LMErr Route(const char* caller, const char* selector, LMMessage* message)
{
    // The globals and the basic suite are refreshed from every message before anything else uses
    // them.
    gPlugin = static_cast<PalettorPlugin*>(message->globals);
    lm::sBasic = message->basic;
    LMErr result = kLMNoErr;

    if (Is(caller, kLMInterfaceCaller)) {
        if (Is(selector, kLMStartupSelector)) return StartPlugin(message);
        // Shut-down falls through with its result; gPlugin is null afterwards, so the next check
        // returns that result.
        if (Is(selector, kLMShutdownSelector)) result = ShutDownPlugin(message);
    }
    if (!gPlugin) return result;

    if (Is(caller, kLMAccessCaller)) {
        if (Is(selector, kLMUnloadSelector)) return gPlugin->Unload(message);
        if (Is(selector, kLMReloadSelector)) return gPlugin->Reload(message);
        return kLMNoErr;
    }
    // Purge requests always get kLMPurgeFalse.
    if (Is(caller, kLMCacheCaller)) return Is(selector, kLMPurgeSelector) ? kLMPurgeFalse : kLMNoErr;
    if (Is(caller, kLMActionCaller)) return Is(selector, kLMDoActionSelector) ? gPlugin->DoAction(message) : kLMNoErr;
    if (Is(caller, kLMFileFormatCaller)) {
        if (Is(selector, kLMGetParametersSelector) || Is(selector, kLMCheckSelector))
            return gPlugin->HasFileFormatHandler() ? gPlugin->FileFormatMessage(selector, message) : kLMNoErr;
        if (Is(selector, kLMGoSelector)) return FileFormatGo(message);
        return kLMNoErr;
    }
    if (Is(caller, kLMPluginGroupCaller)) {
        // Plug-in group messages are ignored until the pattern editor is published.
        if (!gPlugin->PatternEditorPublished()) return kLMNoErr;
        if (Is(selector, kLMNotifyEditsSelector) || Is(selector, kLMUpdateSelector))
            return gPlugin->PluginGroupMessage(selector, message);
        return kLMNoErr;
    }
    if (Is(caller, kLMAnnotationCaller)) {
        if (!gPlugin->PatternEditorPublished()) return kLMNoErr;
        if (Is(selector, kLMDrawSelector) || Is(selector, kLMInvalidateSelector))
            return gPlugin->AnnotationMessage(selector, message);
        return kLMNoErr;
    }
    if (Is(caller, kLMToolCaller)) {
        // The tool's own result is not the host's concern.
        if (gPlugin->PatternEditorPublished() && IsToolSelector(selector)) gPlugin->ToolMessage(selector, message);
        return kLMNoErr;
    }
    if (Is(caller, kLMTimerCaller)) {
        if (Is(selector, kLMGoSelector)) gPlugin->TimerGo(message);
        return kLMNoErr;
    }
    if (Is(caller, kLMControlPanelCaller)) return ControlPanelMessage(selector, message);
    if (Is(caller, kLMScriptMessageCaller)) return gPlugin->ScriptMessage(selector, message);
    // Other interface selectors end here with the default result instead of reaching the context
    // handlers.
    if (Is(caller, kLMInterfaceCaller)) return result;
    // Every remaining caller runs inside the plug-in's application context; selectors
    // ContextMessage does not handle return no error.
    return ContextMessage(selector, message);
}

}  // namespace

LMErr Dispatch(const char* caller, const char* selector, LMMessage* message)
{
    // Null arguments are refused before any globals are read.
    if (!caller || !selector || !message) return kLMBadParameterErr;
    try {
        return Route(caller, selector, message);
    } catch (const lm::Error& e) {
        return e.code();
    } catch (const std::bad_alloc&) {
        return kLMOutOfMemoryErr;
    } catch (...) {
        // Any other exception becomes can't-happen, so no exception reaches the host.
        return kLMCantHappenErr;
    }
}
