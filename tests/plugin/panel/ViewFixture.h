// A headless swatch view over the reference host's document, with preferences in memory.
#pragma once

#include "SwatchFixture.h"
#include "panel/SwatchesDialog.h"

#include <map>
#include <string>

namespace lumarch::testing {

// Preferences kept in a map, keyed "prefix/suffix".
struct MemoryPreferences {
    // A function-local static, so one map is shared by every view and test; tests clear it
    // themselves.
    static std::map<std::string, int32_t>& Values()
    {
        static std::map<std::string, int32_t> v;
        return v;
    }
    // Keys look like "View/CurrentListStyle".
    static std::string Key(const char* p, const char* s) { return std::string(p) + "/" + s; }
    // A missing key leaves *v untouched and still returns 0, so the caller's default stands.
    static LMErr GetInt(const char* p, const char* s, int32_t* v)
    {
        auto it = Values().find(Key(p, s));
        if (it != Values().end()) *v = it->second;
        return 0;
    }
    static LMErr PutInt(const char* p, const char* s, int32_t v)
    {
        Values()[Key(p, s)] = v;
        return 0;
    }
    static LMErr GetBool(const char* p, const char* s, LMBool* v)
    {
        auto it = Values().find(Key(p, s));
        // Any stored nonzero value reads back as true.
        if (it != Values().end()) *v = it->second != 0;
        return 0;
    }
    // Booleans are stored as 0 or 1 in the same integer map, as in "Pop/ShowFindField".
    static LMErr PutBool(const char* p, const char* s, LMBool v) { return PutInt(p, s, v ? 1 : 0); }
    // Built once; only the four preference entries are set, the rest stay zero from
    // value-initialisation.
    static const LMPreferenceSuite* Suite()
    {
        static LMPreferenceSuite table = [] {
            LMPreferenceSuite t{};
            t.GetBoolean = GetBool;
            t.PutBoolean = PutBool;
            t.GetInteger = GetInt;
            t.PutInteger = PutInt;
            return t;
        }();
        return &table;
    }
};

// What the panel's controls would show, kept in plain members.
class HeadlessView : public panel::SwatchesDialog {
public:
    // Uses the "View" prefix unless given another, and installs a fresh SwatchList, so each view
    // reads the document on its own.
    explicit HeadlessView(uint32_t flags = 0, std::string prefix = "View")
        : SwatchesDialog(flags, false), prefix(prefix)
    {
        SetList(std::make_unique<panel::SwatchList>());
    }
    std::string GetPreferencePrefix() const override { return prefix; }
    bool IsFindFieldShown() const override { return findShown; }
    void ShowFindField(bool show) override { findShown = show; }

    std::string prefix;
    bool findShown = false;
    bool listMode = false;
    std::optional<int> switchValue;
    int refills = 0;

protected:
    // Records list mode and switch value instead of drawing, so tests can read them.
    void ShowListMode(bool list, std::optional<int> value) override { listMode = list, switchValue = value; }
    // Counts each notice that the list changed.
    void ListChanged() override { ++refills; }
};

// Makes a named group and inserts each swatch at -1, then names and colours it; the view tests
// show Ink before Paper, so the given order is kept. Failures are only recorded, and the handle is
// returned either way.
inline LMSwatchGroupHandle AddGroup(const char* name, std::initializer_list<std::pair<const char*, LMColor>> swatches)
{
    LMSwatchGroupHandle g = nullptr;
    EXPECT_EQ(lm::sSwatchGroup->NewGroup(nullptr, &g), 0);
    EXPECT_EQ(lm::sSwatchGroup->SetGroupName(g, name), 0);
    for (auto& [n, c] : swatches) {
        LMSwatchHandle w = nullptr;
        EXPECT_EQ(lm::sSwatchGroup->InsertNthSwatchInGroup(g, -1, &w), 0);
        EXPECT_EQ(lm::sSwatchList->SetSwatchName(w, n), 0);
        EXPECT_EQ(lm::sSwatchList->SetSwatchColor(w, &c), 0);
    }
    return g;
}

}  // namespace lumarch::testing
