// The swatch commands over a reference host: its document services (with the colour
// collection and progress services), its window service answering the dialogs, a counting
// notifier, and helpers that build art and read the list back.
#pragma once

#include "DialogFixture.h"
#include "base/HostSuites.h"
#include "dialogs/DialogPrompts.h"
#include "doc/Journal.h"
#include "editor/Commands.h"
#include "editor/Prompts.h"
#include "lmsdk/LMNotifierTypes.h"
#include "swatches/SwatchNames.h"

#include <cstring>

namespace lumarch::testing {

// Counts swatch-list-changed notifications. The counter is a function-local static that outlives
// each test, so CommandTest resets it on construction.
struct CountingNotifier {
    static int& listChanges()
    {
        static int n = 0;
        return n;
    }
    static LMErr notify(const char* type, void*)
    {
        if (std::strcmp(type, lm::notifier::kSwatchListChanged) == 0) ++listChanges();
        return kLMNoErr;
    }
};

// A notifier table with only Notify set. Every other entry stays null.
inline const LMNotifierSuite kCountingNotifier = [] {
    LMNotifierSuite s{};
    s.Notify = CountingNotifier::notify;
    return s;
}();

class CommandTest : public DialogTest {
protected:
    // Acquires the basic suite from the reference host, installs it and the counting notifier as
    // globals, and opens a transaction so that commands run inside a message.
    CommandTest()
    {
        const void* basic = nullptr;
        EXPECT_EQ(host.suites().acquire(kLMBasicSuite, kLMBasicSuiteVersion, &basic), 0);
        lm::sBasic = static_cast<const LMBasicSuite*>(basic);
        lm::sNotifier = &kCountingNotifier;
        CountingNotifier::listChanges() = 0;
        swatches::SetPrompts(&dialogs::ThePrompts());
        m.beginTransaction();
    }
    ~CommandTest() override
    {
        // Guarded because a test may have ended the transaction itself. The globals are cleared so
        // that no later test sees this fixture's suites.
        if (m.inTransaction()) m.endTransaction();
        lm::sBasic = nullptr;
        lm::sNotifier = nullptr;
        swatches::SetPrompts(nullptr);
    }

    doc::DocState& S() { return m.front()->s; }

    // Ends the message the command ran in and starts the next one.
    void NextMessage()
    {
        m.endTransaction();
        m.beginTransaction();
    }
    // Ends the current message first, so the command's step has reached the journal's past.
    // Returns an empty string when there is no step.
    std::string UndoText()
    {
        NextMessage();
        auto& past = S().journal().past();
        return past.empty() ? "" : doc::localize(past.back().undoText);
    }
    size_t UndoSteps()
    {
        NextMessage();
        return S().journal().past().size();
    }

    // A rectangle on the first layer painted with these colours (a none colour leaves the side unpainted).
    doc::Id AddArt(const LMColor& fill, const LMColor& stroke, bool selected = false)
    {
        doc::Art a;
        a.type = doc::kPathArt;
        a.shape = doc::kRectShape;
        a.bounds[2] = a.bounds[3] = 10;
        // Both colours are converted against the front document. A none colour is still converted,
        // but the paint flags below keep that side unpainted.
        EXPECT_EQ(doc::fromColor(*m.front(), fill, a.style.fill), 0);
        EXPECT_EQ(doc::fromColor(*m.front(), stroke, a.style.stroke), 0);
        a.style.fillPaint = fill.kind != kLMNoneColor;
        a.style.strokePaint = stroke.kind != kLMNoneColor;
        a.parent = S().layers().front().group;
        doc::Id id = S().addArt(a);
        // The new art is added to the current selection rather than replacing it.
        if (selected) {
            auto sel = S().selectedArt();
            sel.push_back(id);
            S().selectOnly(sel);
        }
        return id;
    }

    void AddTo(const char* group, const char* name, const LMColor& color)
    {
        LMSwatchHandle w = nullptr;
        // The swatch is made in the named group first, then named and coloured.
        ASSERT_EQ(lm::sSwatchGroup->InsertNthSwatchInGroup(G(group).group, -1, &w), 0);
        lm::sSwatchList->SetSwatchName(w, name);
        lm::sSwatchList->SetSwatchColor(w, &color);
    }

    static LMColor None()
    {
        LMColor c{};
        c.kind = kLMNoneColor;
        return c;
    }

    // The main list and groups as "name" (main) or "group/name", in list order.
    std::vector<std::string> Names()
    {
        std::vector<std::string> out;
        for (size_t gi = 0; gi < S().groups().size(); ++gi) {
            auto& g = S().groups()[gi];
            for (doc::Id id : g.swatches)
                out.push_back((gi ? g.name + "/" : std::string()) + S().find<doc::Swatch>(id)->name);
        }
        return out;
    }

    // The view entry of the swatch called `name`.
    swatches::Entry E(const char* name)
    {
        LMSwatchHandle w = Swatch(name);
        EXPECT_NE(w, nullptr) << name;
        LMSwatchGroupHandle g = nullptr, main = nullptr;
        lm::sSwatchGroup->GetGroupOfSwatch(w, &g);
        lm::sSwatchGroup->GetNthGroup(nullptr, 0, &main);
        // The group is compared with group 0, and swatches in the main list get a null group in
        // their entry.
        return swatches::Entry{w, g == main ? nullptr : g};
    }
    swatches::Entry G(const char* group)
    {
        int32_t n = 0;
        lm::sSwatchGroup->CountGroups(nullptr, &n);
        // Starts at 1 to skip the main list. When no group matches, the test fails and an empty
        // entry is returned.
        for (int32_t i = 1; i < n; ++i) {
            LMSwatchGroupHandle g = nullptr;
            lm::sSwatchGroup->GetNthGroup(nullptr, i, &g);
            char name[256];
            lm::sSwatchGroup->GetGroupName(g, name, sizeof name);
            if (std::string(name) == group) return swatches::Entry{nullptr, g};
        }
        ADD_FAILURE() << "no group " << group;
        return {};
    }
    swatches::ViewState View(std::vector<swatches::Entry> selection)
    {
        swatches::ViewState v;
        v.selection = std::move(selection);
        return v;
    }
    LMColor ColorOf(const char* name)
    {
        LMColor c{};
        lm::sSwatchList->GetSwatchColor(Swatch(name), &c);
        return c;
    }
    std::vector<std::string> AlertKinds()
    {
        std::vector<std::string> out;
        // Formats each alert as "kind: text", matching the expected strings in the tests.
        for (auto& a : m.alerts.log()) out.push_back(a.kind + ": " + doc::localize(a.text));
        return out;
    }
};

}  // namespace lumarch::testing
