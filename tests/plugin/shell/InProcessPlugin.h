// The swatches plug-in linked into the test, started by hand in a host with its services,
// windows and the document and panel verbs; what is left running is shut down after each test.
#pragma once

#include "app/DocumentVerbs.h"
#include "app/Script.h"
#include "app/UiVerbs.h"
#include "doc/DocumentServices.h"
#include "kernel/Host.h"
#include "kernel/OperationFaults.h"
#include "lmsdk/LMErrors.h"
#include "lmsdk/LMNotifierTypes.h"
#include "services/HostServices.h"
#include "shell/Dispatch.h"
#include "ui/WindowService.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

class InProcessPlugin : public ::testing::Test {
protected:
    static LMErr entry(const char* caller, const char* selector, LMMessage* message)
    {
        return Dispatch(caller, selector, message);
    }

    void SetUp() override
    {
        using namespace lumarch::host;
        registerHostServices(host, ServiceOptions{false});
        host.suites().add(lumarch::ui::WindowService::kSuiteName, lumarch::ui::WindowService::kSuiteVersion,
                          windows.suiteTable());
        registerDocumentServices(host);
        PluginProperties p;
        p.entryPoint = "main";
        p.name = "CorvaneSwatch_";
        module = &host.addPlugin(PluginModule::inProcess(p, entry));
        lumarch::app::addDocumentVerbs(engine);
        lumarch::app::addUiVerbs(engine, windows);
        ctx.plugin = module;
    }
    void TearDown() override
    {
        stop();
        afterStop();
        lumarch::host::Host::instance().faults().clear();
        lumarch::host::shutDownHostServices();
    }
    // What a test checks once the plug-in has gone.
    virtual void afterStop() {}

    void stop()
    {
        if (module->globals) {
            host.sendNotification(*module, lm::notifier::kApplicationShutdown);
            host.shutdownPlugin(*module);
        }
    }
    std::string run(const std::string& line)
    {
        std::ostringstream out;
        engine.runLine(line, ctx, out);
        return out.str();
    }

    lumarch::host::Host host;
    lumarch::ui::WindowService windows;
    lumarch::host::PluginModule* module = nullptr;
    lumarch::app::ScriptEngine engine;
    lumarch::app::ScriptContext ctx{host, nullptr};
};
