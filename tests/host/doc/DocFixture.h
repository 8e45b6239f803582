// A host with the document services and the suite tables a plug-in would acquire.
#pragma once

#include "doc/DocumentServices.h"
#include "kernel/Host.h"
#include "lmsdk/LMArtSuite.h"
#include "lmsdk/LMColorConversionSuite.h"
#include "lmsdk/LMCustomColorSuite.h"
#include "lmsdk/LMDocumentSuite.h"
#include "lmsdk/LMGradientSuite.h"
#include "lmsdk/LMPaintStyleSuite.h"
#include "lmsdk/LMPathStyleSuite.h"
#include "lmsdk/LMPatternSuite.h"
#include "lmsdk/LMSwatchGroupSuite.h"
#include "lmsdk/LMSwatchListSuite.h"
#include "lmsdk/LMUndoSuite.h"
#include "lmsdk/LMUniqueNameSuite.h"
#include "lmsdk/LMUserSuite.h"

#include <gtest/gtest.h>

namespace lumarch::testing {

// Acquires a suite by name and version and casts the table to the suite type. EXPECT_EQ records a
// failure without stopping the test, so the returned pointer can be null after a failed
// acquisition.
template <class T>
const T* acquire(host::Host& host, const char* name, int32_t version)
{
    const void* table = nullptr;
    EXPECT_EQ(host.suites().acquire(name, version, &table), 0) << name;
    return static_cast<const T*>(table);
}

// One table for each suite the document tests call, acquired in member order at construction. The
// host must already have the document services registered, which the fixtures do through their
// registration member declared before this one.
struct Suites {
    explicit Suites(host::Host& h)
        : doc(acquire<LMDocumentSuite>(h, kLMDocumentSuite, kLMDocumentSuiteVersion)),
          list(acquire<LMSwatchListSuite>(h, kLMSwatchListSuite, kLMSwatchListSuiteVersion)),
          group(acquire<LMSwatchGroupSuite>(h, kLMSwatchGroupSuite, kLMSwatchGroupSuiteVersion)),
          custom(acquire<LMCustomColorSuite>(h, kLMCustomColorSuite, kLMCustomColorSuiteVersion)),
          gradient(acquire<LMGradientSuite>(h, kLMGradientSuite, kLMGradientSuiteVersion)),
          pattern(acquire<LMPatternSuite>(h, kLMPatternSuite, kLMPatternSuiteVersion)),
          art(acquire<LMArtSuite>(h, kLMArtSuite, kLMArtSuiteVersion)),
          dict(acquire<LMDictionarySuite>(h, kLMDictionarySuite, kLMDictionarySuiteVersion)),
          undo(acquire<LMUndoSuite>(h, kLMUndoSuite, kLMUndoSuiteVersion)),
          user(acquire<LMUserSuite>(h, kLMUserSuite, kLMUserSuiteVersion)),
          paint(acquire<LMPaintStyleSuite>(h, kLMPaintStyleSuite, kLMPaintStyleSuiteVersion)),
          path(acquire<LMPathStyleSuite>(h, kLMPathStyleSuite, kLMPathStyleSuiteVersion)),
          unique(acquire<LMUniqueNameSuite>(h, kLMUniqueNameSuite, kLMUniqueNameSuiteVersion)),
          convert(acquire<LMColorConversionSuite>(h, kLMColorConversionSuite, kLMColorConversionSuiteVersion))
    {}
    const LMDocumentSuite* doc;
    const LMSwatchListSuite* list;
    const LMSwatchGroupSuite* group;
    const LMCustomColorSuite* custom;
    const LMGradientSuite* gradient;
    const LMPatternSuite* pattern;
    const LMArtSuite* art;
    const LMDictionarySuite* dict;
    const LMUndoSuite* undo;
    const LMUserSuite* user;
    const LMPaintStyleSuite* paint;
    const LMPathStyleSuite* path;
    const LMUniqueNameSuite* unique;
    const LMColorConversionSuite* convert;
};

// c{} zeroes every field before the kind and the three components are set.
inline LMColor rgb(double r, double g, double b)
{
    LMColor c{};
    c.kind = kLMThreeColor;
    c.c.rgb = {r, g, b};
    return c;
}

// A reference to a custom colour at the given tint, 0 unless stated.
inline LMColor customOf(LMCustomColorHandle h, double tint = 0)
{
    LMColor c{};
    c.kind = kLMCustomColor;
    c.c.c.color = h;
    c.c.c.tint = tint;
    return c;
}

// A swatch with a name and colour appended to a group (the main group when null).
inline LMSwatchHandle addSwatch(const Suites& s, const char* name, const LMColor& color,
                                LMSwatchGroupHandle group = nullptr)
{
    LMSwatchHandle w = nullptr;
    if (group) EXPECT_EQ(s.group->InsertNthSwatchInGroup(group, -1, &w), 0);
    else EXPECT_EQ(s.list->InsertNthSwatch(nullptr, -1, &w), 0);
    EXPECT_EQ(s.list->SetSwatchName(w, name), 0);
    EXPECT_EQ(s.list->SetSwatchColor(w, &color), 0);
    return w;
}

// A document with swatches of every kind, a colour group, custom colours
// (spot, global, registration), a gradient, a pattern with art, and art.
inline void buildRichDocument(const Suites& s)
{
    // Only created for its effect; the suite calls below never receive this reference.
    auto& doc = doc::workspace().model.newDocument("Rich", 2);
    (void)doc;
    LMColor gray{};
    gray.kind = kLMGrayColor;
    gray.c.g.gray = 0.25;
    LMColor cmyk{};
    cmyk.kind = kLMFourColor;
    cmyk.c.f = {0.1, 0.2, 0.3, 0.4};
    addSwatch(s, "Gray", gray);
    addSwatch(s, "Four", cmyk);

    // A spot colour defined in Lab and a non-spot global colour defined in RGB; only the first
    // three values of each definition are set.
    LMCustomColorDefinition spotDef{kLMCustomLabColor, kLMCustomSpotColor, {50, 20, -30, 0}};
    LMCustomColorDefinition globalDef{kLMCustomThreeColor, 0, {0.2, 0.4, 0.6, 0}};
    LMCustomColorHandle spot = nullptr, global = nullptr;
    EXPECT_EQ(s.custom->NewCustomColor("Ink", &spotDef, &spot), 0);
    EXPECT_EQ(s.custom->NewCustomColor("Sea", &globalDef, &global), 0);
    addSwatch(s, "Ink", customOf(spot));
    // The main list holds the spot colour at tint 0 and the global colour at tint 0.25.
    addSwatch(s, "Sea", customOf(global, 0.25));

    LMSwatchGroupHandle group = nullptr;
    EXPECT_EQ(s.group->NewGroup(nullptr, &group), 0);
    EXPECT_EQ(s.group->SetGroupName(group, "Warm"), 0);
    addSwatch(s, "Red", rgb(1, 0, 0), group);
    // The group refers to the global colour as well, so two swatches use one custom colour.
    addSwatch(s, "Sea copy", customOf(global), group);

    LMGradientHandle gradient = nullptr;
    EXPECT_EQ(s.gradient->NewGradient(&gradient), 0);
    EXPECT_EQ(s.gradient->SetGradientName(gradient, "Dusk"), 0);
    // The stop is painted with the spot colour at half tint, so the gradient also depends on the
    // custom colour.
    LMGradientStop mid{40, 50, 0.5, customOf(spot, 0.5)};
    int32_t at = 0;
    EXPECT_EQ(s.gradient->InsertGradientStop(gradient, &mid, &at), 0);
    LMColor g{};
    g.kind = kLMGradientColor;
    g.c.b.gradient = gradient;
    addSwatch(s, "Dusk", g);

    // The tile ellipse is made without a parent and then handed to the pattern; GetArt returns the
    // pattern's art under a separate handle.
    LMArtHandle tile = nullptr, tileGroup = nullptr;
    EXPECT_EQ(s.art->NewArt(kLMArtPathType, nullptr, &tile), 0);
    LMRect r{0, 0, 10, 10};
    EXPECT_EQ(s.art->SetPathShape(tile, kLMEllipseShape, &r), 0);
    LMPatternHandle pattern = nullptr;
    EXPECT_EQ(s.pattern->NewPattern(&pattern), 0);
    EXPECT_EQ(s.pattern->SetName(pattern, "Dots"), 0);
    EXPECT_EQ(s.pattern->SetArt(pattern, tile), 0);
    EXPECT_EQ(s.pattern->GetArt(pattern, &tileGroup), 0);
    LMColor p{};
    p.kind = kLMPatternColor;
    p.c.p.pattern = pattern;
    addSwatch(s, "Dots", p);

    LMArtHandle rect = nullptr, group2 = nullptr, inner = nullptr;
    // A group holding one ellipse, plus a rectangle outside it; both shapes take the bounds b.
    EXPECT_EQ(s.art->NewArt(kLMArtGroupType, nullptr, &group2), 0);
    EXPECT_EQ(s.art->NewArt(kLMArtPathType, group2, &inner), 0);
    EXPECT_EQ(s.art->NewArt(kLMArtPathType, nullptr, &rect), 0);
    LMRect b{5, 5, 50, 40};
    EXPECT_EQ(s.art->SetPathShape(rect, kLMRectangleShape, &b), 0);
    EXPECT_EQ(s.art->SetPathShape(inner, kLMEllipseShape, &b), 0);
    // The rectangle's style uses the spot colour at tint 0.3 and the gradient, so both resources
    // are referenced from art.
    LMPathStyle style{true, true, customOf(spot, 0.3), g, 2.5};
    EXPECT_EQ(s.path->SetPathStyle(rect, &style), 0);
    LMDictionaryRef d = nullptr;
    // d is reused: first for the rectangle's dictionary, then for the document's.
    EXPECT_EQ(s.art->GetDictionary(rect, &d), 0);
    EXPECT_EQ(s.dict->SetStringEntry(d, "note", "tile"), 0);
    LMDocumentHandle h = nullptr;
    EXPECT_EQ(s.doc->GetDocument(&h), 0);
    EXPECT_EQ(s.doc->GetDictionary(h, &d), 0);
    EXPECT_EQ(s.dict->SetRealEntry(d, "scale", 1.5), 0);
    EXPECT_EQ(s.dict->SetBooleanEntry(d, "lab", true), 0);
    // The rectangle is selected last, after all the other changes.
    EXPECT_EQ(s.art->SetArtUserAttr(rect, kLMArtIsSelected, kLMArtIsSelected), 0);
}

}  // namespace lumarch::testing
