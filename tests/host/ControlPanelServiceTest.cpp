// The control-panel service keeps the groups plug-ins add and the data they give them.
#include "kernel/ControlGroups.h"
#include "kernel/Host.h"
#include "lmsdk/LMControlPanelSuite.h"
#include "lmsdk/LMErrors.h"

#include <gtest/gtest.h>

// On a fresh Host, acquires the control-panel suite and adds two groups for one plug-in. It checks
// the naming rules, data kept per group, and refusal of null and unknown handles, then that the
// host lists both groups in the order they were added.
TEST(ControlPanelService, GroupsKeepTheirDataAndRefuseUnknownHandles)
{
    lumarch::host::Host host;
    const void* table = nullptr;
    ASSERT_EQ(host.suites().acquire(kLMControlPanelSuite, kLMControlPanelSuiteVersion, &table), kLMNoErr);
    auto* panel = static_cast<const LMControlPanelSuite*>(table);
    // A made-up plug-in ref; no plug-in is loaded.
    auto plugin = reinterpret_cast<LMPluginRef>(0x10);

    LMControlGroupHandle fill = nullptr, touch = nullptr, again = nullptr;
    ASSERT_EQ(panel->AddControlGroup(plugin, "FillStroke", "Fill and Stroke", &fill), kLMNoErr);
    // Two groups may share a display name as long as their names differ.
    ASSERT_EQ(panel->AddControlGroup(plugin, "TouchFill", "Fill and Stroke", &touch), kLMNoErr);
    EXPECT_NE(fill, touch);
    // A repeated name is refused even with a different display name. An empty name is refused as a
    // bad parameter.
    EXPECT_EQ(panel->AddControlGroup(plugin, "FillStroke", "", &again), kLMNameInUseErr);
    EXPECT_EQ(panel->AddControlGroup(plugin, "", "", &again), kLMBadParameterErr);

    int data = 0;
    // got starts non-null, so the check sees it overwritten with nullptr.
    void* got = &data;
    EXPECT_EQ(panel->GetGroupData(fill, &got), kLMNoErr);
    EXPECT_EQ(got, nullptr) << "no data until the plug-in gives some";
    ASSERT_EQ(panel->SetGroupData(fill, &data), kLMNoErr);
    EXPECT_EQ(panel->GetGroupData(fill, &got), kLMNoErr);
    EXPECT_EQ(got, &data);
    EXPECT_EQ(panel->GetGroupData(touch, &got), kLMNoErr);
    EXPECT_EQ(got, nullptr) << "each group has its own";

    // A handle value that neither add returned.
    auto unknown = reinterpret_cast<LMControlGroupHandle>(uintptr_t(99));
    for (LMControlGroupHandle bad : {LMControlGroupHandle(nullptr), unknown}) {
        EXPECT_EQ(panel->GetGroupData(bad, &got), kLMBadParameterErr);
        // A refused lookup still leaves got null.
        EXPECT_EQ(got, nullptr);
        EXPECT_EQ(panel->SetGroupData(bad, &data), kLMBadParameterErr);
    }
    ASSERT_EQ(host.controlGroups().size(), 2u);
    EXPECT_EQ(host.controlGroups()[1].name, "TouchFill");
    // Releases the suite acquired at the start, with the same name and version.
    host.suites().release(kLMControlPanelSuite, kLMControlPanelSuiteVersion);
}
