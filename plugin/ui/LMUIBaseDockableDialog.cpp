/*
 * Creates a host window from a layout resource, from its sheet when the resource has one, and from
 * the options; registers it with the window suite and routes the host's window events back to the
 * object. The constructor loads and checks the layout, sizes the root, and only then registers.
 * The destructor detaches the event handler and unregisters through the suite it registered with.
 * Suite calls go through check, which turns a non-zero error into lmui::Error; LMUIFlyoutWindow
 * adds a flyout menu from the same resource and clears its callbacks on destruction.
 */
#include "ui/LMUIBaseDockableDialog.h"

#include "toolkit/resources/ResourceError.h"
#include "ui/LMUIContext.h"
#include "ui/LMUITheme.h"

namespace {

// Shows the error as its four bytes, most significant first, when all are printable ASCII, and as
// a decimal number otherwise.
std::string codeText(LMErr err)
{
    char c[4] = {char((err >> 24) & 0xff), char((err >> 16) & 0xff), char((err >> 8) & 0xff), char(err & 0xff)};
    for (char ch : c)
        if (ch < 0x20 || ch > 0x7e) return std::to_string(err);
    return std::string(c, 4);
}

void check(LMErr err, const char* what)
{
    if (err != kLMNoErr) throw lmui::Error(err, std::string(what) + " failed with " + codeText(err));
}

}  // namespace

LMUIBaseDockableDialog::LMUIBaseDockableDialog(LMPluginRef plugin, int resourceId, int32_t windowKind,
                                               const BasePanelCreationOptions& options)
    : resourceId_(resourceId), options_(options)
{
    auto& ctx = lmui::GetContext();
    if (!ctx.windows || !ctx.resources)
        throw lmui::Error(kLMCantHappenErr, "the window suite or the resources are not set up");
    if (options_.identifier.empty()) throw lmui::Error(kLMBadParameterErr, "a window needs an identifier");
    try {
        tk::Layout layout = ctx.resources->loadLayout(resourceId);
        tk::SheetPtr sheet;
        // The sheet is loaded only when the resource has one, and the layout's cells are then
        // checked against it; a layout that binds cells without a sheet is a resource error naming
        // the first binding.
        if (ctx.resources->has(resourceId, "zod")) {
            sheet = ctx.resources->loadSheet(resourceId);
            layout.checkCells(*sheet);
        } else if (!layout.cellRefs.empty()) {
            throw tk::ResourceError(layout.file, layout.cellRefs.front().line,
                                    "layout binds cell '" + layout.cellRefs.front().cell + "' but resource " +
                                        std::to_string(resourceId) + " has no sheet");
        }
        root_ = layout.root;
        SetSheet(sheet);
        root_->attachSheet(sheet);
    } catch (const tk::ResourceError& e) {
        // Resource errors become lmui::Error with code 0 and keep their message.
        throw lmui::Error(0, e.what());
    }
    root_->UI_SetNodeID(options_.identifier);
    // Pictures of the window find the plug-in's images where its layout came from.
    root_->setUserData(ctx.resources);
    root_->setText(options_.title);
    root_->setImage(options_.iconName);
    lmui::ApplyThemeImages(*root_, lmui::DarkTheme());
    // A dialog's options give 0 by 0 here, so after relayout the root's rect holds the size the
    // layout needs.
    root_->setRect({0, 0, options_.width, options_.height});
    root_->relayout();
    // Dialogs take the size their layout needs.
    if (options_.width <= 0 || options_.height <= 0) {
        options_.width = static_cast<float>(root_->rect().w);
        options_.height = static_cast<float>(root_->rect().h);
    }

    LMWindowInfo info{};
    info.kind = windowKind;
    // The info points into options_, which this object owns, so these strings stay valid while
    // options_ is unchanged.
    info.identifier = options_.identifier.c_str();
    info.title = options_.title.c_str();
    // Empty icon names are passed as null rather than as empty strings.
    info.iconName = options_.iconName.empty() ? nullptr : options_.iconName.c_str();
    info.darkIconName = options_.darkIconName.empty() ? nullptr : options_.darkIconName.c_str();
    info.width = options_.width;
    info.height = options_.height;
    info.windowMenuItem = options_.wantsWindowMenuItem;
    info.rootNode = static_cast<tk::UI_Node*>(root_.get());
    check(ctx.windows->Register(plugin, &info, &window_), "registering the window");
    registeredWith_ = ctx.windows;
    ctx.windows->SetEventHandler(window_, &HandleEvent, this);
    // Showing comes last, after the event handler is set, so the first shown event reaches OnShow.
    if (options_.startsShown) Show();
}

// The window goes through the service it was registered with, whether or not the context
// still holds it: the host must never call back a window that no longer exists.
LMUIBaseDockableDialog::~LMUIBaseDockableDialog()
{
    if (window_ && registeredWith_) {
        // The handler is removed before unregistering, so no event arrives for an object being
        // destroyed.
        registeredWith_->SetEventHandler(window_, nullptr, nullptr);
        registeredWith_->Unregister(window_);
    }
    // Detaching leaves the root no longer referring to the sheet.
    root_->attachSheet(nullptr);
}

const LMPanelWindowSuite& LMUIBaseDockableDialog::Windows() const
{
    auto w = lmui::GetContext().windows;
    if (!w) throw lmui::Error(kLMCantHappenErr, "the window suite is gone");
    return *w;
}

void LMUIBaseDockableDialog::Show() { check(Windows().Show(window_, 1), "showing the window"); }
void LMUIBaseDockableDialog::Hide() { check(Windows().Show(window_, 0), "hiding the window"); }

bool LMUIBaseDockableDialog::IsShown() const
{
    LMBool shown = 0;
    check(Windows().IsShown(window_, &shown), "asking whether the window is shown");
    return shown != 0;
}

void LMUIBaseDockableDialog::GetSize(float& width, float& height) const
{
    check(Windows().GetSize(window_, &width, &height), "getting the window size");
}

// The host calls this with the object as refcon. Unknown events are refused; after a handled event
// the root is resized to the window and relaid out, and the panel cells record it as shown unless
// the event was a hide or a close. Exceptions never cross into the host: an lmui::Error with a
// code returns that code, and anything else returns kLMCantHappenErr.
LMErr LMUIBaseDockableDialog::HandleEvent(void* refcon, LMWindowRef, int32_t event)
{
    auto self = static_cast<LMUIBaseDockableDialog*>(refcon);
    try {
        switch (event) {
        case kLMWindowEventShown: self->OnShow(); break;
        case kLMWindowEventHidden: self->OnHide(); break;
        case kLMWindowEventResized: self->OnResize(); break;
        case kLMWindowEventClosed: self->OnClose(); break;
        default: return kLMBadParameterErr;
        }
        float w = 0, h = 0;
        // A failing size query quietly skips the resize; the event itself has still been handled.
        if (self->Windows().GetSize(self->window_, &w, &h) == kLMNoErr) {
            self->root_->setRect({0, 0, w, h});
            self->root_->relayout();
            self->SyncPanelCells(event != kLMWindowEventHidden && event != kLMWindowEventClosed, w, h);
        }
    } catch (const lmui::Error& e) {
        return e.code() ? e.code() : kLMCantHappenErr;
    } catch (...) {
        return kLMCantHappenErr;
    }
    return kLMNoErr;
}

LMUIFlyoutWindow::LMUIFlyoutWindow(LMPluginRef plugin, int resourceId, int32_t windowKind,
                                   const PanelCreationOptions& options)
    : LMUIBaseDockableDialog(plugin, resourceId, windowKind, options), flags_(options.creationFlags)
{
    // Both menu callbacks capture this; the destructor clears them.
    InstallFlyoutMenu([this](tk::Menu& m) { UpdateFlyoutMenu(m); }, [this](int id) { HandleFlyoutItem(id); });
}

void LMUIBaseDockableDialog::InstallFlyoutMenu(std::function<void(tk::Menu&)> aboutToOpen,
                                               std::function<void(int)> chosen)
{
    auto& res = *lmui::GetContext().resources;
    // A resource without a menu leaves the window without a flyout.
    if (!res.has(resourceId_, "mnu")) return;
    tk::MenuPtr menu;
    try {
        menu = res.loadMenu(resourceId_);
    } catch (const tk::ResourceError& e) {
        throw lmui::Error(0, e.what());
    }
    menu->aboutToOpen = std::move(aboutToOpen);
    menu->chosen = std::move(chosen);
    GetRoot()->setFlyoutMenu(menu);
}

LMUIFlyoutWindow::~LMUIFlyoutWindow()
{
    // The host may hold the tree a little longer; the menu must not call back into a dead panel.
    if (auto menu = GetFlyoutMenu()) menu->aboutToOpen = nullptr, menu->chosen = nullptr;
}
