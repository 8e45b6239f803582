// The plug-in's document and pattern suite pointers filled from a reference host,
// with a plug-in group class for edit groups.
#pragma once

#include "../swatches/SwatchFixture.h"

#include "editor/pattern/PatternSuites.h"
#include "lmsdk/LMArtSelectionSuite.h"
#include "services/ToolServices.h"

namespace lumarch::testing {

class PatternTest : public SwatchTest {
protected:
    // Tool services are registered and every pattern suite table is acquired before the document
    // is made, so the plug-in group class "Test Tiles" is added through a live suite; its handle
    // is left in `cls` for every edit group the tests build.
    PatternTest()
    {
        host::registerToolServices(host);
        for (auto& slot : lm::PatternSuites())
            EXPECT_EQ(host.suites().acquire(slot.name, slot.version, slot.table), 0) << slot.name;
        m.newDocument("D", 1);
        EXPECT_EQ(lm::sPluginGroup->AddPluginGroup(nullptr, "Test Tiles", "", 0, &cls), 0);
    }
    // Each suite table pointer is set back to null, so the plug-in's pointers no longer refer to
    // this fixture's host once the test ends.
    ~PatternTest() override
    {
        for (auto& slot : lm::PatternSuites()) *slot.table = nullptr;
    }

    LMArtHandle NewGroup()
    {
        LMArtHandle g = nullptr;
        EXPECT_EQ(lm::sPluginGroup->NewPluginArt(cls, nullptr, &g), 0);
        return g;
    }
    LMArtHandle EditArt(LMArtHandle group)
    {
        LMArtHandle a = nullptr;
        EXPECT_EQ(lm::sPluginGroup->GetPluginArtEditArt(group, &a), 0);
        return a;
    }
    LMArtHandle ResultArt(LMArtHandle group)
    {
        LMArtHandle a = nullptr;
        EXPECT_EQ(lm::sPluginGroup->GetPluginArtResultArt(group, &a), 0);
        return a;
    }
    LMArtHandle Rect(LMArtHandle parent, LMRect r)
    {
        LMArtHandle a = nullptr;
        EXPECT_EQ(lm::sArt->NewArt(kLMArtPathType, parent, &a), 0);
        EXPECT_EQ(lm::sArt->SetPathShape(a, kLMRectangleShape, &r), 0);
        return a;
    }
    // Walks the first child and then each sibling until the host returns null, so an empty group
    // gives an empty vector.
    std::vector<LMArtHandle> Children(LMArtHandle group)
    {
        std::vector<LMArtHandle> out;
        LMArtHandle c = nullptr;
        EXPECT_EQ(lm::sArt->GetArtFirstChild(group, &c), 0);
        while (c) {
            out.push_back(c);
            EXPECT_EQ(lm::sArt->GetArtSibling(c, &c), 0);
        }
        return out;
    }
    LMDictionaryRef Dict(LMArtHandle art)
    {
        LMDictionaryRef d = nullptr;
        EXPECT_EQ(lm::sArt->GetDictionary(art, &d), 0);
        return d;
    }
    // Only whether the key is present is reported, whatever type its entry has.
    bool Known(LMArtHandle art, const char* key)
    {
        LMBool known = 0;
        EXPECT_EQ(lm::sDictionary->IsKnown(Dict(art), key, &known), 0);
        return known != 0;
    }
    LMRect Bounds(LMArtHandle art)
    {
        LMRect b{};
        EXPECT_EQ(lm::sArt->GetArtBounds(art, &b), 0);
        return b;
    }

    // Filled by the constructor; tests pass it to every edit-group call.
    LMPluginGroupHandle cls = nullptr;
};

}  // namespace lumarch::testing
