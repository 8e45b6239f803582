// Where art lands on the artboard: axis-aligned matrices, bounds through them, and
// every path as it is drawn, repeats followed to what they show.
#pragma once

#include "doc/DocState.h"

#include <functional>

namespace lumarch::doc {

inline constexpr double kIdentityMatrix[6] = {1, 0, 0, 1, 0, 0};

// Left, top, right, bottom through the matrix; the top stays the larger.
void mapBounds(const double m[6], const double in[4], double out[4]);
// `inner`, then `outer`.
void composeMatrix(const double outer[6], const double inner[6], double out[6]);
// A repeat whose source moved by `m` along with it keeps showing the same picture
// moved by `m`: m, after r, after m undone; defined even when m flattens an axis.
void conjugateMatrix(const double m[6], const double r[6], double out[6]);
bool isTranslation(const double m[6]);

// The bounds the host answers for art: a path's own, the union of what a group holds
// (0 for an empty one), what a repeat's source holds through its matrix. False when
// there is no such art.
bool artBounds(const DocState& s, Id id, double out[4]);

// Every path under `root` in paint order, bottom first, with the bounds it is drawn
// at: a repeat visits the paths of its source through its matrix.
void forEachPlacedPath(const DocState& s, Id root, const std::function<void(const Art&, const double[4])>& visit);

}  // namespace lumarch::doc
