// Each host owns its document side and its kernel state: a host made after another
// one ends starts from nothing the first left behind, and none of it outlives its host.
#include "doc/Workspace.h"
#include "doc/DocumentServices.h"
#include "kernel/Host.h"
#include "lmsdk/LMControlPanelSuite.h"
#include "lmsdk/LMDragDropSuite.h"
#include "lmsdk/LMErrors.h"
#include "lmsdk/LMPluginGroupSuite.h"
#include "lmsdk/LMSwatchListSuite.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace lumarch {
namespace {

// Acquires a suite by name and version. A failed acquire is recorded as a test failure, but the
// table is still returned cast to T, possibly null.
template <class T>
const T* suite(host::Host& host, const char* name, int32_t version)
{
    const void* table = nullptr;
    EXPECT_EQ(host.suites().acquire(name, version, &table), kLMNoErr) << name;
    return static_cast<const T*>(table);
}

const auto kPlugin = reinterpret_cast<LMPluginRef>(0x10);

// Leaves something in every part of the host's state that a plug-in or a script can fill.
void fillEveryPart(host::Host& host)
{
    auto& w = doc::workspace();
    // A new document with an isolation entered on a fresh group inside its first layer.
    auto& d = w.model.newDocument("Left behind", 1);
    doc::Art group;
    group.type = doc::kGroupArt;
    group.parent = d.s.layers().front().group;
    ASSERT_EQ(w.isolation.enter(d, d.s.addArt(group)), kLMNoErr);

    LMPluginGroupHandle blend = nullptr;
    auto* groups = suite<LMPluginGroupSuite>(host, kLMPluginGroupSuite, kLMPluginGroupSuiteVersion);
    ASSERT_EQ(groups->AddPluginGroup(kPlugin, "Blend", "", 0, &blend), kLMNoErr);

    LMControlGroupHandle fill = nullptr;
    auto* panel = suite<LMControlPanelSuite>(host, kLMControlPanelSuite, kLMControlPanelSuiteVersion);
    ASSERT_EQ(panel->AddControlGroup(kPlugin, "FillStroke", "", &fill), kLMNoErr);

    LMSendDataRef send = nullptr;
    auto* drag = suite<LMDragDropSuite>(host, kLMDragDropSuite, kLMDragDropSuiteVersion);
    ASSERT_EQ(drag->ClipboardSendData(&send), kLMNoErr);
    // Zeroed bytes the size of one swatch drag record, enough for SetData to fill the drag
    // clipboard.
    const std::string bytes(sizeof(LMDragSwatchRecord), '\0');
    ASSERT_EQ(drag->SetData(send, kLMSwatchDragType, bytes.data(), bytes.size()), kLMNoErr);
    ASSERT_FALSE(w.dragClipboard.data.empty());

    // Arms an out-of-memory fault on CountSwatches. The next run's CountSwatches expects no error,
    // so this fault must die with its host.
    host.faults().add("SwatchList.CountSwatches", 1, kLMOutOfMemoryErr);
}

TEST(Workspace, AHostMadeAfterAnotherKeepsNothingOfIt)
{
    // Each run first checks that its host starts empty and then leaves everything behind. The
    // second run therefore proves that nothing the first host filled survives it.
    for (int run = 0; run < 2; ++run) {
        host::Host host;
        host::registerDocumentServices(host);
        auto& w = doc::workspace();
        EXPECT_TRUE(w.model.docs().empty()) << "run " << run;
        EXPECT_FALSE(w.isolation.active());
        EXPECT_EQ(w.pluginGroups.byName("Blend"), nullptr);
        EXPECT_TRUE(host.controlGroups().empty());
        EXPECT_TRUE(w.dragClipboard.data.empty());
        w.model.newDocument("Fresh", 1);
        int32_t count = 0;
        auto* list = suite<LMSwatchListSuite>(host, kLMSwatchListSuite, kLMSwatchListSuiteVersion);
        EXPECT_EQ(list->CountSwatches(nullptr, &count), kLMNoErr) << "a fault armed on an earlier host fired";
        // The fresh document is closed, so fillEveryPart's document is the only one left behind.
        w.model.close(w.model.front());
        fillEveryPart(host);
    }
}

TEST(Workspace, NoneIsReachedWithoutAHostThatRegisteredTheDocumentServices)
{
    // Without a host, doc::workspace() throws, as it also does with a host that has not registered
    // the document services and after that host is gone.
    EXPECT_THROW(doc::workspace(), std::logic_error);
    {
        host::Host host;
        EXPECT_THROW(doc::workspace(), std::logic_error);
        host::registerDocumentServices(host);
        doc::workspace().model.newDocument("Gone with its host", 1);
    }
    EXPECT_THROW(doc::workspace(), std::logic_error);
    // With no host alive, the fault lookup reports no error.
    EXPECT_EQ(host::injectedFault("SwatchList.CountSwatches"), kLMNoErr) << "no host, no faults";
}

}  // namespace
}  // namespace lumarch
