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

}  // namespace
