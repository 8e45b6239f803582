#include "UiTestHost.h"

namespace {

using WindowSuite = UiTestHost;

TEST_F(WindowSuite, RejectsBadCallsWithCodes)
{
    auto& suite = *static_cast<const LMPanelWindowSuite*>(service.suiteTable());
    tk::NodePtr root(new tk::UI_PanelRoot);
    LMWindowInfo info{kLMWindowPanel, "P", "Title", nullptr, nullptr, 100, 50, 1, root.get()};
    LMWindowRef w = nullptr;
    ASSERT_EQ(suite.Register(nullptr, &info, &w), kLMNoErr);
    EXPECT_EQ(root->use_count(), 2) << "the host holds the tree while registered";

    LMWindowRef other = nullptr;
    EXPECT_EQ(suite.Register(nullptr, &info, &other), kLMNameInUseErr);
    struct Case {
        LMWindowInfo info;
        const char* what;
    } bad[] = {
        {{kLMWindowPanel, nullptr, "T", nullptr, nullptr, 1, 1, 0, root.get()}, "no identifier"},
        {{kLMWindowPanel, "Q", "T", nullptr, nullptr, 1, 1, 0, nullptr}, "no root"},
        {{42, "Q", "T", nullptr, nullptr, 1, 1, 0, root.get()}, "unknown kind"},
        {{kLMWindowPanel, "Q", "T", nullptr, nullptr, -1, 1, 0, root.get()}, "negative size"},
    };
    for (auto& c : bad) EXPECT_EQ(suite.Register(nullptr, &c.info, &other), kLMBadParameterErr) << c.what;
    EXPECT_EQ(suite.Register(nullptr, nullptr, &other), kLMBadParameterErr);

    int32_t result = 0;
    EXPECT_EQ(suite.RunModal(w, &result), kLMBadParameterErr) << "a panel is not a dialog";
    auto stale = reinterpret_cast<LMWindowRef>(uintptr_t(999));
    LMBool shown = 0;
    EXPECT_EQ(suite.Show(stale, 1), kLMBadParameterErr);
    EXPECT_EQ(suite.IsShown(w, nullptr), kLMBadParameterErr);
    EXPECT_EQ(suite.SetTitle(w, nullptr), kLMBadParameterErr);
    EXPECT_EQ(suite.IsShown(w, &shown), kLMNoErr);
    EXPECT_EQ(suite.Unregister(w), kLMNoErr);
    EXPECT_EQ(suite.Unregister(w), kLMBadParameterErr);
    EXPECT_EQ(root->use_count(), 1);
}

// An OK handler that throws ends the run with an error and a closed dialog, never a crash.
class ThrowingDialog : public LMUIBaseDialog {
public:
    ThrowingDialog() : LMUIBaseDialog(nullptr, kTestDialogId, "Throwing", "Throwing") {}

protected:
    bool OnOK() override { throw std::runtime_error("broken handler"); }
};

TEST_F(WindowSuite, AThrowingOkHandlerEndsTheRunWithAnError)
{
    boost::intrusive_ptr<ThrowingDialog> d(new ThrowingDialog);
    verb("dialog.answer", R"({"cells": {"name": "Teal"}, "button": "ok"})");
    EXPECT_THROW(d->RunModal(), lmui::Error);
    EXPECT_FALSE(d->GetDialog()->isOpen());
    EXPECT_NE(service.modalLog().back().find("broken handler"), std::string::npos);
}

// With a wait installed, a dialog nobody answered waits for its user: their events act on
// its controls inside the run (not as messages of their own), a refused OK keeps it open,
// and the run is logged as a queued one is.
TEST_F(WindowSuite, ADialogWithNoAnswerWaitsForItsUser)
{
    boost::intrusive_ptr<TestDialog> d(new TestDialog);
    int messages = 0;
    service.setEventRunner([&](LMPluginRef, const std::function<void()>& event) {
        ++messages;
        event();
        return std::string();
    });
    std::vector<std::function<void()>> user = {
        [&] { verb("ui.type", R"({"panel": "TestNewSwatch", "id": "nameEdit", "text": "Red"})"); },
        [&] { verb("ui.click", R"({"panel": "TestNewSwatch", "id": "okButton"})"); },  // refused: in use
        [&] { verb("ui.type", R"({"panel": "TestNewSwatch", "id": "nameEdit", "text": "Teal"})"); },
        [&] { verb("ui.click", R"({"panel": "TestNewSwatch", "id": "okButton"})"); },
    };
    size_t step = 0;
    std::string waited;
    service.setModalWait([&](const lumarch::ui::WindowService::Window& dialog, const std::function<bool()>& settled) {
        waited = dialog.identifier;
        EXPECT_EQ(service.waitingDialog(), service.find("TestNewSwatch"));
        while (!settled() && step < user.size()) user[step++]();
    });
    EXPECT_EQ(d->RunModal(), LMUIBaseDialog::Result::OK);
    EXPECT_EQ(waited, "TestNewSwatch");
    EXPECT_EQ(step, user.size());
    EXPECT_EQ(d->okAttempts, (std::vector<std::string>{"Red", "Teal"}));
    EXPECT_EQ(messages, 0) << "the user's events run inside the dialog's own run";
    EXPECT_EQ(service.modalLog().back(), "TestNewSwatch: ok");
    EXPECT_EQ(service.waitingDialog(), nullptr);

    // An answer queued while the dialog waits is taken as a script's would be.
    service.setModalWait([&](const lumarch::ui::WindowService::Window&, const std::function<bool()>& settled) {
        verb("dialog.answer", R"({"button": "cancel"})");
        EXPECT_TRUE(settled());
    });
    EXPECT_EQ(d->RunModal(), LMUIBaseDialog::Result::Cancel);
    EXPECT_EQ(service.modalLog().back(), "TestNewSwatch: cancel");

    // A wait that gives up cancels the dialog.
    service.setModalWait([](const lumarch::ui::WindowService::Window&, const std::function<bool()>&) {});
    EXPECT_EQ(d->RunModal(), LMUIBaseDialog::Result::Cancel);
    EXPECT_EQ(service.modalLog().back(), "TestNewSwatch: unanswered");
}

}  // namespace

// A long session runs many dialogs: the log keeps the newest runs, not every one.
TEST_F(WindowSuite, TheModalLogKeepsOnlyTheNewestRuns)
{
    boost::intrusive_ptr<TestDialog> d(new TestDialog);
    const size_t kept = lumarch::ui::WindowService::kModalRunsKept;
    for (size_t i = 0; i < kept + 5; ++i) EXPECT_EQ(d->RunModal(), LMUIBaseDialog::Result::Cancel);
    verb("dialog.answer", R"({"cells": {"name": "Teal"}, "button": "ok"})");
    EXPECT_EQ(d->RunModal(), LMUIBaseDialog::Result::OK);
    ASSERT_EQ(service.modalLog().size(), kept);
    EXPECT_EQ(service.modalLog().front(), "TestNewSwatch: unanswered");
    EXPECT_EQ(service.modalLog().back(), "TestNewSwatch: ok");
}
