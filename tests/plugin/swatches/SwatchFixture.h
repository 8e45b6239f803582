// The plug-in's document suite pointers filled from a reference host.
#pragma once

#include "doc/DocumentServices.h"
#include "kernel/Host.h"
#include "lmsdk/LMErrors.h"
#include "swatches/DocumentSuites.h"

#include <gtest/gtest.h>

namespace lumarch::testing {

// Members are built in declaration order, so host exists first, then registration runs, then m is
// bound. All of that finishes before the constructor body acquires the suites. Reordering the
// three members would acquire from an unregistered or unbuilt host.
class SwatchTest : public ::testing::Test {
protected:
    SwatchTest()
    {
        // Each slot names a suite and its version; acquire writes the table pointer through
        // slot.table, and a non-zero result fails the test with the suite's name attached.
        for (auto& slot : lm::DocumentSuites())
            EXPECT_EQ(host.suites().acquire(slot.name, slot.version, slot.table), 0) << slot.name;
    }
    ~SwatchTest() override
    {
        // Every table pointer is cleared so no suite pointer is left aimed at this test's host
        // after it is destroyed.
        for (auto& slot : lm::DocumentSuites()) *slot.table = nullptr;
    }
    host::Host host;
    // The comma expression calls registerDocumentServices during member initialisation, between
    // building host and acquiring suites; the stored value is always true.
    bool registered = (host::registerDocumentServices(host), true);
    doc::Model& m = doc::workspace().model;
};

inline LMColor Rgb(double r, double g, double b)
{
    LMColor c{};
    c.kind = kLMThreeColor;
    c.c.rgb = {r, g, b};
    return c;
}

inline LMColor Gray(double g)
{
    LMColor c{};
    c.kind = kLMGrayColor;
    c.c.g.gray = g;
    return c;
}

inline LMColor Cmyk(double c_, double m, double y, double k)
{
    LMColor c{};
    c.kind = kLMFourColor;
    c.c.f = {c_, m, y, k};
    return c;
}

// The values are copied in order into def.values, and any slot left unfilled stays zero; for
// example, {1} gives {1, 0, 0, 0}. A failing NewCustomColor fails the test and leaves the handle
// null in the returned colour.
inline LMColor Custom(const char* name, int32_t model, int32_t flags, std::initializer_list<double> values,
                      double tint = 0)
{
    LMCustomColorDefinition def{model, flags, {0, 0, 0, 0}};
    int i = 0;
    for (double v : values) def.values[i++] = v;
    LMCustomColorHandle h = nullptr;
    EXPECT_EQ(lm::sCustomColor->NewCustomColor(name, &def, &h), 0);
    LMColor c{};
    c.kind = kLMCustomColor;
    c.c.c.color = h;
    c.c.c.tint = tint;
    return c;
}

inline LMColor NewPattern(const char* name)
{
    LMPatternHandle p = nullptr;
    EXPECT_EQ(lm::sPattern->NewPattern(&p), 0);
    if (name) {
        EXPECT_EQ(lm::sPattern->SetName(p, name), 0);
    }
    LMColor c{};
    c.kind = kLMPatternColor;
    c.c.p.pattern = p;
    return c;
}

inline LMColor NewGradient(const char* name)
{
    LMGradientHandle g = nullptr;
    EXPECT_EQ(lm::sGradient->NewGradient(&g), 0);
    if (name) {
        EXPECT_EQ(lm::sGradient->SetGradientName(g, name), 0);
    }
    LMColor c{};
    c.kind = kLMGradientColor;
    c.c.b.gradient = g;
    return c;
}

// Inserts through the list suite with a null list and index -1, then names the swatch and sets its
// colour. The EXPECT checks let a failed step continue to the next call.
inline void AddSwatch(const char* name, const LMColor& color)
{
    LMSwatchHandle w = nullptr;
    EXPECT_EQ(lm::sSwatchList->InsertNthSwatch(nullptr, -1, &w), 0);
    EXPECT_EQ(lm::sSwatchList->SetSwatchName(w, name), 0);
    EXPECT_EQ(lm::sSwatchList->SetSwatchColor(w, &color), 0);
}

}  // namespace lumarch::testing
