// The dialogs over a reference host: its document services, its window service answering
// modal runs, the plug-in's resources, and preferences, features and libraries kept here.
#pragma once

#include "SwatchFixture.h"
#include "base/HostSuites.h"
#include "toolkit/Events.h"
#include "toolkit/Render.h"
#include "ui/LMUIContext.h"
#include "ui/WindowService.h"

#include <fstream>
#include <map>

namespace lumarch::testing {

// Boolean preferences kept in a function-local static map, keyed by key alone; the first argument
// is ignored. get returns kLMNotFoundErr for a key never stored and leaves *value as the caller
// set it. put stores value != 0, so any non-zero LMBool reads back as true.
struct FakePreferences {
    static std::map<std::string, bool>& values()
    {
        // The map is static, so it outlives each test; the DialogTest constructor clears it.
        static std::map<std::string, bool> v;
        return v;
    }
    static LMErr get(const char*, const char* key, LMBool* value)
    {
        auto it = values().find(key);
        if (it == values().end()) return kLMNotFoundErr;
        *value = it->second;
        return kLMNoErr;
    }
    static LMErr put(const char*, const char* key, LMBool value)
    {
        values()[key] = value != 0;
        return kLMNoErr;
    }
};

// Libraries kept as a static list with a current index, where -1 means none is current. The add
// entry stores only a colour's name, which lets tests compare names directly.
struct FakeLibraries {
    struct Library {
        std::string name;
        bool readOnly;
        std::vector<std::string> colors;
    };
    static std::vector<Library>& all()
    {
        static std::vector<Library> v;
        return v;
    }
    static int32_t& current()
    {
        static int32_t c = -1;
        return c;
    }
    // The comma operator writes the count and then returns kLMNoErr.
    static LMErr count(int32_t* n) { return *n = int32_t(all().size()), kLMNoErr; }
    static LMErr get(int32_t n, char* name, size_t size, LMBool* readOnly)
    {
        // An index outside [0, size) is refused before any write to name or readOnly.
        if (n < 0 || size_t(n) >= all().size()) return kLMBadParameterErr;
        // snprintf cuts the name down to size - 1 characters and ends it with a terminator.
        std::snprintf(name, size, "%s", all()[size_t(n)].name.c_str());
        *readOnly = all()[size_t(n)].readOnly;
        return kLMNoErr;
    }
    static LMErr getCurrent(int32_t* n) { return *n = current(), kLMNoErr; }
    static LMErr setCurrent(int32_t n) { return current() = n, kLMNoErr; }
    // The requested name is ignored, and the new library is called after the list's new length;
    // with two libraries it appends "Library 3" at index 2, and current becomes 2.
    static LMErr create(const char*, int32_t* n)
    {
        all().push_back({"Library " + std::to_string(all().size() + 1), false, {}});
        return *n = current() = int32_t(all().size() - 1), kLMNoErr;
    }
    static LMErr add(const char* name, const LMColor*)
    {
        // Fails with kLMCantHappenErr when no library is current or the current one is read-only;
        // the colour value is not kept.
        if (current() < 0 || all()[size_t(current())].readOnly) return kLMCantHappenErr;
        all()[size_t(current())].colors.push_back(name);
        return kLMNoErr;
    }
};

// Only the boolean get/put pair is filled in; every other entry is null.
inline const LMPreferenceSuite kPrefs = {.GetBoolean = FakePreferences::get,
                                         .PutBoolean = FakePreferences::put,
                                         .GetInteger = nullptr,
                                         .PutInteger = nullptr,
                                         .GetReal = nullptr,
                                         .PutReal = nullptr,
                                         .GetString = nullptr,
                                         .PutString = nullptr,
                                         .RemovePreference = nullptr};
// Binds the design-library suite to the FakeLibraries functions above.
inline const LMDesignLibrarySuite kLibraries = {.GetLibraries = FakeLibraries::count,
                                                .GetLibrary = FakeLibraries::get,
                                                .GetCurrentLibrary = FakeLibraries::getCurrent,
                                                .SetCurrentLibrary = FakeLibraries::setCurrent,
                                                .CreateLibrary = FakeLibraries::create,
                                                .AddToCurrentLibrary = FakeLibraries::add};

// Each dialog test gets the plug-in's and the toolkit's resources, a window service that runs
// modal dialogs, fresh preferences and libraries, and a new document "D". The destructor ends any
// transaction Begin left open and unhooks the suites and the UI context, so the next test starts
// from the same state.
class DialogTest : public SwatchTest {
protected:
    DialogTest()
    {
        resources.addFolder(LUMARCH_PLUGIN_RESOURCES);
        resources.addFolder(tk::ResourceLibrary::toolkitFolder());
        windows.setResources(&resources);
        // Dialogs reach windows through this context, so their modal runs go to the window service
        // declared below.
        lmui::SetContext({static_cast<const LMPanelWindowSuite*>(windows.suiteTable()), nullptr, &resources});
        FakePreferences::values().clear();
        // Every test starts with a writable "Brand" at index 0 and a read-only "Shared Team" at
        // index 1, with Brand current.
        FakeLibraries::all() = {{"Brand", false, {}}, {"Shared Team", true, {}}};
        FakeLibraries::current() = 0;
        lm::sPreference = &kPrefs;
        lm::sDesignLibrary = &kLibraries;
        m.newDocument("D", 1);
    }
    ~DialogTest() override
    {
        // Ends a transaction the test opened and left open before the suites are unhooked.
        if (m.inTransaction()) m.endTransaction();
        lm::sPreference = nullptr;
        lm::sDesignLibrary = nullptr;
        lmui::SetContext({});
    }
    // The message a dialog runs in starts here: a roll-back returns to this point.
    void Begin() { m.beginTransaction(); }
    // Texts of the alerts logged so far, oldest first; tests read back() for the latest one.
    std::vector<std::string> Alerts()
    {
        std::vector<std::string> out;
        for (auto& a : m.alerts.log()) out.push_back(a.text);
        return out;
    }
    // Reads the name of the nth swatch in the document's list into a 256-byte buffer, which starts
    // zeroed, so a failed read gives "".
    std::string SwatchName(int n)
    {
        LMSwatchHandle w = nullptr;
        EXPECT_EQ(lm::sSwatchList->GetNthSwatch(nullptr, n, &w), 0);
        char name[256] = {};
        lm::sSwatchList->GetSwatchName(w, name, sizeof name);
        return name;
    }
    // The handle starts null, so it stays null unless the lookup fills it in.
    LMSwatchHandle Swatch(const char* name)
    {
        LMSwatchHandle w = nullptr;
        EXPECT_EQ(lm::sSwatchList->GetSwatchByName(nullptr, name, &w), 0);
        return w;
    }
    // The result of CountSwatches is not checked; n starts at 0.
    int32_t SwatchCount()
    {
        int32_t n = 0;
        lm::sSwatchList->CountSwatches(nullptr, &n);
        return n;
    }
    // A picture of the dialog beside the build, for a person to look at.
    void Picture(tk::UI_Node& root, const std::string& name)
    {
        // Writes <name>.svg into the build directory and replaces any earlier picture with that
        // name.
        std::ofstream(std::string(LUMARCH_BINARY_DIR) + "/" + name + ".svg") << tk::renderSvg(root, &resources);
    }

    tk::ResourceLibrary resources;
    ui::WindowService windows;
};

}  // namespace lumarch::testing
