// Delivery of notifications, menu commands and timers to the plug-ins that asked for them.
#include "RecordingPlugin.h"

#include "lmsdk/LMCallers.h"
#include "lmsdk/LMErrors.h"
#include "lmsdk/LMMenuSuite.h"
#include "lmsdk/LMNotifierSuite.h"
#include "lmsdk/LMTimerSuite.h"
#include "toolkit/Timer.h"

namespace lumarch::test {
namespace {

using Notifiers = ServicesTest;

// Lists each recorded call from the given caller as plugin:type, in the order delivered.
std::vector<std::string> told(const std::string& caller)
{
    std::vector<std::string> out;
    for (auto& c : gCalls)
        if (c.caller == caller) out.push_back(c.plugin + ":" + c.notifierType);
    return out;
}

TEST_F(Notifiers, ReachActiveSubscribersInSubscriptionOrderWithHandleTypeAndData)
{
    auto& a = addPlugin("A");
    auto& b = addPlugin("B");
    auto& stopped = addPlugin("Stopped");
    // With null globals the plug-in counts as not running, so its subscription is skipped.
    stopped.globals = nullptr;
    auto* n = suite<LMNotifierSuite>(kLMNotifierSuite, kLMNotifierSuiteVersion);
    LMNotifierHandle hb = nullptr, ha = nullptr, hs = nullptr, other = nullptr;
    // B subscribes before A, so B is told first: order follows subscription, not the order
    // plug-ins were added.
    ASSERT_EQ(n->AddNotifier(b.ref(), "b", "Doc", &hb), kLMNoErr);
    ASSERT_EQ(n->AddNotifier(a.ref(), "a", "Doc", &ha), kLMNoErr);
    ASSERT_EQ(n->AddNotifier(stopped.ref(), "s", "Doc", &hs), kLMNoErr);
    ASSERT_EQ(n->AddNotifier(a.ref(), "other", "Other", &other), kLMNoErr);

    int datum = 7;
    EXPECT_EQ(n->Notify("Doc", &datum), kLMNoErr);
    // The "Other" subscription is not told when "Doc" is sent.
    ASSERT_EQ(told(kLMNotifierCaller), (std::vector<std::string>{"B:Doc", "A:Doc"})) << "not running: not told";
    EXPECT_EQ(gCalls[0].selector, kLMNotifySelector);
    EXPECT_EQ(gCalls[0].target, reinterpret_cast<uint64_t>(hb));
    EXPECT_EQ(gCalls[1].target, reinterpret_cast<uint64_t>(ha));
    // The data pointer reaches the subscriber unchanged.
    EXPECT_EQ(gCalls[1].notifyData, &datum);

    gCalls.clear();
    ASSERT_EQ(n->SetActive(hb, 0), kLMNoErr);
    LMBool active = 1;
    EXPECT_EQ(n->IsActive(hb, &active), kLMNoErr);
    EXPECT_EQ(active, 0);
    // Only A is reached: B is switched off and Stopped is not running, so broadcast returns 1.
    EXPECT_EQ(services().broadcast("Doc"), 1);
    EXPECT_EQ(told(kLMNotifierCaller), (std::vector<std::string>{"A:Doc"}));

    // A null type is refused.
    EXPECT_EQ(n->AddNotifier(a.ref(), "x", nullptr, &other), kLMBadParameterErr);
    EXPECT_EQ(n->AddNotifier(nullptr, "x", "Doc", &other), kLMBadParameterErr) << "unknown plug-in";
    // A pointer that was never returned as a notifier handle is refused.
    EXPECT_EQ(n->SetActive(reinterpret_cast<LMNotifierHandle>(&datum), 1), kLMBadParameterErr);
}

TEST_F(Notifiers, NestAndStopARunawayLoop)
{
    auto& a = addPlugin("A");
    auto& b = addPlugin("B");
    auto* n = suite<LMNotifierSuite>(kLMNotifierSuite, kLMNotifierSuiteVersion);
    LMNotifierHandle h;
    n->AddNotifier(a.ref(), "a", "Outer", &h);
    n->AddNotifier(a.ref(), "inner", "Inner", &h);
    n->AddNotifier(b.ref(), "b", "Outer", &h);
    // A, on receiving Outer, sends Inner, which is delivered at once. A:Inner therefore comes
    // before B is told Outer.
    gReaction = [&](const Call& c, LMMessage*) {
        if (c.plugin == "A" && c.notifierType == "Outer") n->Notify("Inner", nullptr);
        return kLMNoErr;
    };
    services().broadcast("Outer");
    EXPECT_EQ(told(kLMNotifierCaller), (std::vector<std::string>{"A:Outer", "A:Inner", "B:Outer"}));

    // A handler that answers every notification with the same one ends, not overflows.
    LMErr nested = kLMNoErr;
    // Every Inner answers with another Inner. The nesting is cut off with kLMCantHappenErr, which
    // the deepest handler records.
    gReaction = [&](const Call& c, LMMessage*) {
        if (c.notifierType == "Inner") {
            LMErr e = n->Notify("Inner", nullptr);
            if (e) nested = e;
        }
        return kLMNoErr;
    };
    services().broadcast("Inner");
    EXPECT_EQ(nested, kLMCantHappenErr);
}

using Menus = ServicesTest;

TEST_F(Menus, KeepItemsGroupsAndSubmenusAndReachTheOwner)
{
    auto& a = addPlugin("A");
    auto& b = addPlugin("B");
    auto* m = suite<LMMenuSuite>(kLMMenuSuite, kLMMenuSuiteVersion);
    LMMenuItemHandle parent, item, separator, other;
    LMMenuGroupHandle group = nullptr;
    ASSERT_EQ(m->AddMenuItem(a.ref(), "Parent", "Objects", "$$$/P/Parent=Pa&rent=x", 0x7B000002u, &parent), kLMNoErr);
    // Option 1 is kept on the group, and the group becomes the submenu of Parent.
    ASSERT_EQ(m->AddGroupAsSubmenu("Sub Group", 1, parent, &group), kLMNoErr);
    EXPECT_NE(group, nullptr);
    ASSERT_EQ(m->AddMenuItem(a.ref(), "Child", "Sub Group", "Plain", 1, &item), kLMNoErr);
    // An item with no name and no text; its name reads back as null.
    ASSERT_EQ(m->AddMenuItem(a.ref(), nullptr, "Sub Group", nullptr, 4, &separator), kLMNoErr);
    ASSERT_EQ(m->AddMenuItem(b.ref(), "Other", "Objects", "Other", 0, &other), kLMNoErr);
    // A handle that is not a menu item is refused as a submenu parent.
    EXPECT_EQ(m->AddGroupAsSubmenu("Sub Group", 0, reinterpret_cast<LMMenuItemHandle>(&a), &group), kLMBadParameterErr);

    EXPECT_EQ(m->Disable(item), kLMNoErr);
    EXPECT_EQ(m->Check(item, 1), kLMNoErr);
    EXPECT_EQ(m->UpdateMenuItemAutomatically(item, 8, 0x300), kLMNoErr);
    EXPECT_EQ(m->SetItemText(other, "$$$/New=Renamed"), kLMNoErr);
    // Starts non-null, so the null read back proves GetItemName wrote it.
    const char* name = "unset";
    EXPECT_EQ(m->GetItemName(separator, &name), kLMNoErr);
    EXPECT_EQ(name, nullptr);
    LMPluginRef owner = nullptr;
    EXPECT_EQ(m->GetItemPlugin(other, &owner), kLMNoErr);
    EXPECT_EQ(owner, b.ref());

    auto& menus = services().menus;
    auto* child = menus.byName("Child");
    ASSERT_NE(child, nullptr);
    EXPECT_FALSE(child->enabled);
    EXPECT_TRUE(child->checked);
    EXPECT_EQ(child->autoAction, 8);
    EXPECT_EQ(child->autoCriteria, 0x300);
    ASSERT_NE(menus.submenuOf(*menus.byName("Parent")), nullptr);
    EXPECT_EQ(menus.submenuOf(*menus.byName("Parent"))->name, "Sub Group");
    EXPECT_EQ(menus.group("Sub Group")->options, 1u);
    // The key before the first '=' is dropped and the rest is kept as written.
    // "$$$/P/Parent=Pa&rent=x" shows as "Pa&rent=x".
    EXPECT_EQ(host::shownText(*menus.byName("Parent")->text), "Pa&rent=x");
    EXPECT_EQ(host::shownText(*menus.byName("Other")->text), "Renamed");

    // invoke reaches the owner with the go selector and update with the update selector, each
    // targeting the item's handle.
    EXPECT_EQ(menus.invoke(*menus.byName("Other")), kLMNoErr);
    EXPECT_EQ(menus.update(*child), kLMNoErr);
    ASSERT_EQ(gCalls.size(), 2u);
    EXPECT_EQ(gCalls[0].plugin, "B");
    EXPECT_EQ(gCalls[0].caller, kLMMenuCaller);
    EXPECT_EQ(gCalls[0].selector, kLMGoSelector);
    EXPECT_EQ(gCalls[0].target, reinterpret_cast<uint64_t>(other));
    EXPECT_EQ(gCalls[1].plugin, "A");
    EXPECT_EQ(gCalls[1].selector, kLMUpdateSelector);
    EXPECT_EQ(gCalls[1].target, reinterpret_cast<uint64_t>(item));

    EXPECT_EQ(m->RemoveMenuItem(other), kLMNoErr);
    EXPECT_EQ(menus.byName("Other"), nullptr);
    // After removal the item's handle is refused.
    EXPECT_EQ(m->Enable(other), kLMBadParameterErr) << "a removed item's handle is stale";
}

using Timers = ServicesTest;

TEST_F(Timers, FireOnTheVirtualClockInOrderOfDueTime)
{
    auto& a = addPlugin("A");
    auto& b = addPlugin("B");
    auto* t = suite<LMTimerSuite>(kLMTimerSuite, kLMTimerSuiteVersion);
    LMTimerHandle five, three, off;
    ASSERT_EQ(t->AddTimer(a.ref(), "five", 5, &five), kLMNoErr);
    ASSERT_EQ(t->AddTimer(b.ref(), "three", 3, &three), kLMNoErr);
    ASSERT_EQ(t->AddTimer(a.ref(), "off", 1, &off), kLMNoErr);
    ASSERT_EQ(t->SetActive(off, 0), kLMNoErr);
    // A period of 0 is refused.
    EXPECT_EQ(t->AddTimer(a.ref(), "bad", 0, &off), kLMBadParameterErr);

    std::vector<std::pair<int64_t, std::string>> fired;
    gReaction = [&](const Call& c, LMMessage*) {
        fired.emplace_back(services().timers.clock(), c.plugin);
        EXPECT_EQ(c.caller, kLMTimerCaller);
        EXPECT_EQ(c.selector, kLMGoSelector);
        return kLMNoErr;
    };
    EXPECT_EQ(services().timers.advance(2), 0);
    // Up to tick 10: B fires at 3, 6 and 9 and A at 5 and 10, in order of due time, for five
    // firings. The switched-off timer never fires.
    EXPECT_EQ(services().timers.advance(8), 5);
    using F = std::vector<std::pair<int64_t, std::string>>;
    EXPECT_EQ(fired, (F{{3, "B"}, {5, "A"}, {6, "B"}, {9, "B"}, {10, "A"}}));
    // The second firing is A's five timer, at tick 5.
    EXPECT_EQ(gCalls[1].target, reinterpret_cast<uint64_t>(five));
    EXPECT_EQ(services().timers.clock(), 10);

    // Switched on again or given a new period, a timer counts from now.
    fired.clear();
    t->SetActive(five, 0);
    t->SetPeriod(three, 4);
    // At clock 10, three is now due at 14 and off at 11, while five is stopped.
    t->SetActive(off, 1);
    LMBool active = 0;
    t->IsActive(off, &active);
    EXPECT_EQ(active, 1);
    gReaction = [&](const Call& c, LMMessage*) {
        fired.emplace_back(services().timers.clock(), c.plugin);
        // off stops itself on its first firing at 11, so only {11, A} and {14, B} occur by tick
        // 14.
        t->SetActive(off, 0);  // a handler may stop itself
        return kLMNoErr;
    };
    services().timers.advance(4);
    EXPECT_EQ(fired, (F{{11, "A"}, {14, "B"}}));
}

TEST_F(Timers, ToolkitTimersRunOnTheSameClock)
{
    auto& a = addPlugin("A");
    auto* t = suite<LMTimerSuite>(kLMTimerSuite, kLMTimerSuiteVersion);
    LMTimerHandle every50;
    ASSERT_EQ(t->AddTimer(a.ref(), "every50", 50, &every50), kLMNoErr);
    std::vector<std::pair<int64_t, std::string>> fired;
    gReaction = [&](const Call&, LMMessage*) {
        fired.emplace_back(services().timers.clock(), "host");
        return kLMNoErr;
    };
    // A find field's two-second timer, started now on the host's clock.
    tk::Timer find;
    // Two seconds on the host clock comes due 120 ticks after start, so 60 ticks make a second
    // here.
    find.start(2, [&] { fired.emplace_back(services().timers.clock(), "find"); });
    const int64_t start = services().timers.clock();
    // Ticks 50 and 100 fire the host timer, and the find timer at 120 is not reached yet.
    EXPECT_EQ(services().timers.advance(119), 2);
    EXPECT_TRUE(find.isRunning()) << "due at tick 120, not before";
    // Up to tick 150, find fires at 120 and the host timer at 150.
    EXPECT_EQ(services().timers.advance(31), 2);
    EXPECT_FALSE(find.isRunning());
    using F = std::vector<std::pair<int64_t, std::string>>;
    EXPECT_EQ(fired, (F{{start + 50, "host"}, {start + 100, "host"}, {start + 120, "find"}, {start + 150, "host"}}));
    // The toolkit clock, converted to ticks, equals the host's timer clock.
    EXPECT_DOUBLE_EQ(tk::ClockNow() * host::Timers::kTicksPerSecond - double(services().timers.clock()), 0);
}

}  // namespace
}  // namespace lumarch::test
