// A small plug-in for end-to-end scripts: one panel whose flyout items and button add a
// pair of swatches to the current document. "Add Pair" keeps the command convention
// (undo texts, the error alert and a roll-back when a step fails); "Add Pair Without
// Care" lets a failure escape so that the host's boundary must catch it.
#include <memory>
#include <stdexcept>
#include <string>

#include "lmsdk/LMBasicSuite.h"
#include "lmsdk/LMCallers.h"
#include "lmsdk/LMErrors.h"
#include "lmsdk/LMMessage.h"
#include "lmsdk/LMSwatchListSuite.h"
#include "lmsdk/LMUndoSuite.h"
#include "lmsdk/LMUserSuite.h"
#include "lmsdk/LMWindowSuite.h"
#include "toolkit/Controls.h"
#include "ui/LMUIBaseDockableDialog.h"
#include "ui/LMUIContext.h"

namespace {

// Passed to the LMUIBasePanel constructor together with the plug-in and the creation options.
constexpr int kCommandPanel = 950;

// Suite tables for the life of the plug-in: each stays null until startup acquires it, and
// release() uses a non-null pointer to decide which suites to hand back.
struct Suites {
    const LMBasicSuite* basic = nullptr;
    const LMPanelWindowSuite* windows = nullptr;
    const LMSwatchListSuite* swatches = nullptr;
    const LMUndoSuite* undo = nullptr;
    const LMUserSuite* user = nullptr;
};
// The one global instance, read by the free helpers and by the panel's static command, which has
// no panel object to hold it.
Suites g;

// Its message reads "<what> failed with <code>": check(7, "naming a swatch") gives "naming a
// swatch failed with 7". AddPairCommand catches only this type.
struct Failed : std::runtime_error {
    Failed(const char* what, LMErr code)
        : std::runtime_error(std::string(what) + " failed with " + std::to_string(code))
    {}
};

// Any nonzero LMErr becomes a Failed exception; zero passes through. The host's call results are
// never silently dropped.
void check(LMErr err, const char* what)
{
    if (err) throw Failed(what, err);
}

// Three suite calls in a row. A failure after the insert throws and leaves the steps already done
// in place, so undoing them is the caller's job.
void addSwatch(const char* name, double gray)
{
    LMSwatchHandle swatch = nullptr;
    check(g.swatches->InsertNthSwatch(nullptr, -1, &swatch), "adding a swatch");
    check(g.swatches->SetSwatchName(swatch, name), "naming a swatch");
    // Value-initialised, so every field except the gray component written below is zero.
    LMColor color{};
    color.kind = kLMGrayColor;
    color.c.g.gray = gray;
    check(g.swatches->SetSwatchColor(swatch, &color), "colouring a swatch");
}

// If "Dark" fails, "Light" has already been added. This is the half-finished state that
// AddPairCommand rolls back.
void addPair()
{
    addSwatch("Light", 0.25);
    addSwatch("Dark", 0.75);
}

class CommandPanel : public LMUIBasePanel {
public:
    explicit CommandPanel(LMPluginRef plugin) : LMUIBasePanel(plugin, kCommandPanel, Options())
    {
        // The button runs the same guarded command as flyout item 1. The lambda captures nothing
        // because AddPairCommand is static.
        GetRoot()->findAs<tk::UI_Button>("addPair")->onPress([](tk::UI_Button&, int) { AddPairCommand(); });
        // The find field searches two seconds after the last keystroke.
        GetRoot()->findAs<tk::UI_FindEditField>("find")->onSearch(
            [this](const std::string& text) { GetRoot()->find("found")->setText("Searched for " + text); });
    }

    // "startsShown" makes the panel visible as soon as it is created.
    static PanelCreationOptions Options()
    {
        PanelCreationOptions o;
        o.identifier = "TestCommands";
        o.title = "$$$/TestPanel/Title=Commands";
        o.startsShown = true;
        return o;
    }

    // The undo texts are set before any change, so they name the step that UndoChanges reverses.
    // Only Failed is caught: the alert is shown and any swatch already added is undone. Any other
    // exception still leaves the function.
    static void AddPairCommand()
    {
        g.undo->SetUndoRedoText("$$$/TestPanel/UndoAddPair=Undo Add Pair", "$$$/TestPanel/RedoAddPair=Redo Add Pair");
        try {
            addPair();
        } catch (const Failed&) {
            g.user->ErrorAlert("$$$/TestPanel/Err=The pair could not be added.");
            g.undo->UndoChanges();
        }
    }

protected:
    // Item 1 takes the guarded path. Item 2 sets the same undo texts but calls addPair unguarded,
    // so a Failed leaves this handler. Any other id is ignored.
    void HandleFlyoutItem(int id) override
    {
        if (id == 1) AddPairCommand();
        if (id == 2) {
            g.undo->SetUndoRedoText("$$$/TestPanel/UndoAddPair=Undo Add Pair",
                                    "$$$/TestPanel/RedoAddPair=Redo Add Pair");
            addPair();
        }
    }
};

// The context set in startup points into this library, so shutdown clears the context before
// resetting it.
std::unique_ptr<tk::ResourceLibrary> gResources;
std::unique_ptr<CommandPanel> gPanel;
// Only its address matters: it is handed to the host as message->globals after a full start-up.
int gGlobals = 0;

// out is assigned from table whether or not AcquireSuite succeeded, and the error code is passed
// back unchanged.
template <class T>
LMErr acquire(const char* name, int32_t version, const T*& out)
{
    const void* table = nullptr;
    LMErr err = g.basic->AcquireSuite(name, version, &table);
    out = static_cast<const T*>(table);
    return err;
}

void release()
{
    if (g.windows) g.basic->ReleaseSuite(kLMPanelWindowSuite, kLMPanelWindowSuiteVersion);
    if (g.swatches) g.basic->ReleaseSuite(kLMSwatchListSuite, kLMSwatchListSuiteVersion);
    if (g.undo) g.basic->ReleaseSuite(kLMUndoSuite, kLMUndoSuiteVersion);
    if (g.user) g.basic->ReleaseSuite(kLMUserSuite, kLMUserSuiteVersion);
    // Aggregate initialisation keeps basic and nulls the other four pointers, so a second
    // release() releases nothing.
    g = Suites{g.basic};
}

// Suites are acquired in order and stop at the first error. Resources, context and panel follow.
// Any std::exception from those steps is undone in reverse order and reported as kLMCantHappenErr,
// with globals left unset.
LMErr startup(LMMessage* message)
{
    g.basic = message->basic;
    LMErr err = acquire(kLMPanelWindowSuite, kLMPanelWindowSuiteVersion, g.windows);
    if (!err) err = acquire(kLMSwatchListSuite, kLMSwatchListSuiteVersion, g.swatches);
    if (!err) err = acquire(kLMUndoSuite, kLMUndoSuiteVersion, g.undo);
    if (!err) err = acquire(kLMUserSuite, kLMUserSuiteVersion, g.user);
    if (err) {
        release();
        return err;
    }
    try {
        gResources = std::make_unique<tk::ResourceLibrary>();
        gResources->addFolder(TEST_PANEL_RESOURCES);
        // The context is set before the panel is constructed, and the catch below clears it again
        // if construction throws.
        lmui::SetContext({g.windows, message->plugin, gResources.get()});
        gPanel = std::make_unique<CommandPanel>(message->plugin);
    } catch (const std::exception&) {
        gPanel.reset();
        lmui::SetContext({});
        release();
        return kLMCantHappenErr;
    }
    message->globals = &gGlobals;
    return kLMNoErr;
}

// Undoes startup in reverse order: the panel, then the context, then the library the context
// pointed into, then the suites.
LMErr shutdown(LMMessage* message)
{
    gPanel.reset();
    lmui::SetContext({});
    gResources.reset();
    release();
    message->globals = nullptr;
    return kLMNoErr;
}

}  // namespace

// The asm label gives the exported symbol the name "main", and default visibility exports it from
// the shared object.
extern "C" __attribute__((visibility("default"))) LMErr TestPanelEntry(const char* caller, const char* selector,
                                                                       LMMessage* message) __asm__("main");

extern "C" LMErr TestPanelEntry(const char* caller, const char* selector, LMMessage* message)
{
    // Calls from any other caller, and any other selector, are accepted as no-ops returning
    // kLMNoErr.
    if (std::string_view(caller) != kLMInterfaceCaller) return kLMNoErr;
    if (std::string_view(selector) == kLMStartupSelector) return startup(message);
    if (std::string_view(selector) == kLMShutdownSelector) return shutdown(message);
    return kLMNoErr;
}
