// The records a document is made of. Plain values: the document state owns
// them and keeps the rules between them.
#pragma once

#include "lmsdk/LMColor.h"

#include <cstdint>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace lumarch::doc {

// Objects are numbered per document; a handle carries the document's serial
// in its upper half so that it stays meaningful across undo and reopening.
using Id = uint32_t;

struct Paint {
    int32_t kind = kLMNoneColor;
    double v[4] = {0, 0, 0, 0};
    Id ref = 0;  // custom colour, gradient or pattern
    double tint = 0;
    bool operator==(const Paint&) const = default;
};

// Entries naming an art object or a pattern of the same document.
struct ArtRef {
    Id art = 0;
    bool operator==(const ArtRef&) const = default;
};
struct PatternRef {
    Id pattern = 0;
    bool operator==(const PatternRef&) const = default;
};
// An entry that holds nothing but its presence.
struct Marker {
    bool operator==(const Marker&) const = default;
};

using DictValue = std::variant<bool, int32_t, double, std::string, ArtRef, PatternRef, Marker>;
using Dictionary = std::map<std::string, DictValue>;

struct Swatch {
    Id id = 0;
    std::string name;
    Paint color;
    bool operator==(const Swatch&) const = default;
};

struct SwatchGroup {
    Id id = 0;
    std::string name;
    std::vector<Id> swatches;  // in list order
    bool operator==(const SwatchGroup&) const = default;
};

struct CustomColor {
    Id id = 0;
    std::string name;
    int32_t model = kLMCustomFourColor;
    int32_t flags = 0;
    double values[4] = {0, 0, 0, 0};
    bool locked = false;
    bool operator==(const CustomColor&) const = default;
};

struct GradientStop {
    double ramp = 0, mid = 50, opacity = 1;
    Paint color;
    bool operator==(const GradientStop&) const = default;
};

struct Gradient {
    Id id = 0;
    std::string name;
    int32_t type = 0;
    std::vector<GradientStop> stops;  // by ramp point
    bool operator==(const Gradient&) const = default;
};

struct Pattern {
    Id id = 0;
    std::string name;
    Id art = 0;  // a group of its own, outside every layer
    bool operator==(const Pattern&) const = default;
};

// Plug-in groups and charts are what the perspective and charts services judge. A repeat
// draws what its source holds again, through its matrix: a plug-in group's result art
// repeats the group's edit art without copying it.
enum ArtType : int32_t { kGroupArt = 1, kPathArt = 2, kPluginGroupArt = 10, kChartArt = 16, kRepeatArt = 17 };
enum Shape : int32_t { kNoShape = 0, kRectShape = 1, kEllipseShape = 2 };

struct PathStyle {
    bool fillPaint = false, strokePaint = false;
    Paint fill, stroke;
    double strokeWeight = 1;
    bool operator==(const PathStyle&) const = default;
};

struct Art {
    Id id = 0;
    int32_t type = kPathArt;
    int32_t shape = kNoShape;
    double bounds[4] = {0, 0, 0, 0};  // left, top, right, bottom
    PathStyle style;
    int32_t attrs = 0;
    Id parent = 0;  // 0: a layer's group or a pattern's art
    std::vector<Id> children;  // of a group, in paint order, bottom first
    // A plug-in group drawn in perspective, and whether its paint may be edited.
    bool perspective = false, paintEditable = true;
    // A chart that takes paint.
    bool acceptsPaint = false;
    // A plug-in group of a registered class: its children are its edit art and
    // its result art, two groups, in that order.
    std::string pluginClass;
    // A repeat's source and where it draws it: an axis-aligned [a b c d tx ty], b and c 0.
    Id source = 0;
    double matrix[6] = {1, 0, 0, 1, 0, 0};
    double opacity = 1;
    Dictionary dict;
    bool operator==(const Art&) const = default;
};

inline bool hasParts(const Art& a) { return a.type == kPluginGroupArt && !a.pluginClass.empty(); }
// Art that may hold other art.
inline bool isContainer(const Art& a) { return a.type == kGroupArt || hasParts(a); }

struct Layer {
    Id id = 0;
    std::string name;
    Id group = 0;
    bool operator==(const Layer&) const = default;
};

struct GraphicStyle {
    std::string name;
    Paint fill, stroke;
    bool operator==(const GraphicStyle&) const = default;
};

struct PatternBrush {
    std::string name;
    Id pattern = 0;
    bool operator==(const PatternBrush&) const = default;
};

}  // namespace lumarch::doc
