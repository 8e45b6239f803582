/*
 * Computes where art lands, using matrices of six doubles (a, b, c, d, tx, ty) of which only the
 * scales at 0 and 3 and the offsets at 4 and 5 are read. placedBounds and visitPlaced walk the art
 * tree recursively, composing a repeat's matrix onto the current one before descending into its
 * source. artBounds and forEachPlacedPath start those walks at the identity.
 */
#include "doc/ArtGeometry.h"

#include <algorithm>

namespace lumarch::doc {

void mapBounds(const double m[6], const double in[4], double out[4])
{
    // The off-diagonal entries are ignored. A negative scale swaps the edges, which the min and
    // max below put right: m = (2, 0, 0, -1, 10, 0) on (0, 5, 4, 1) gives x values 10 and 18 and y
    // values -5 and -1, so the result is (10, -1, 18, -5).
    const double x0 = m[0] * in[0] + m[4], x1 = m[0] * in[2] + m[4];
    const double y0 = m[3] * in[1] + m[5], y1 = m[3] * in[3] + m[5];
    out[0] = std::min(x0, x1), out[1] = std::max(y0, y1), out[2] = std::max(x0, x1), out[3] = std::min(y0, y1);
}

void composeMatrix(const double outer[6], const double inner[6], double out[6])
{
    // Outer (2, 0, 0, 2, 5, 5) after inner (1, 0, 0, 1, 3, 0) gives (2, 0, 0, 2, 11, 5).
    const double r[6] = {outer[0] * inner[0],           0, 0, outer[3] * inner[3], outer[0] * inner[4] + outer[4],
                         outer[3] * inner[5] + outer[5]};
    std::copy(r, r + 6, out);
}

void conjugateMatrix(const double m[6], const double r[6], double out[6])
{
    // Scales commute, so only the offset changes: m(r(m⁻¹ p)) = r p + m.scale r.offset + (1 - r.scale) m.offset.
    const double c[6] = {r[0], 0, 0, r[3], m[0] * r[4] + (1 - r[0]) * m[4], m[3] * r[5] + (1 - r[3]) * m[5]};
    std::copy(c, c + 6, out);
}

bool isTranslation(const double m[6]) { return m[0] == 1 && m[1] == 0 && m[2] == 0 && m[3] == 1; }

namespace {

void unite(double out[4], const double b[4], bool& any)
{
    // The first box is copied as it is, so out needs no initial value.
    if (!any) {
        std::copy(b, b + 4, out);
    } else {
        // Artboard y grows upwards: the top is the larger.
        out[0] = std::min(out[0], b[0]), out[1] = std::max(out[1], b[1]);
        out[2] = std::max(out[2], b[2]), out[3] = std::min(out[3], b[3]);
    }
    any = true;
}

// As a copy of the art moved by `m` would answer: paths through it, empty groups 0.
void placedBounds(const DocState& s, const Art& a, const double m[6], double out[4])
{
    if (a.type == kRepeatArt) {
        double through[6];
        composeMatrix(m, a.matrix, through);
        bool any = false;
        for (Id c : s.children(a.source)) {
            double b[4];
            placedBounds(s, *s.find<Art>(c), through, b);
            unite(out, b, any);
        }
        if (!any) std::fill(out, out + 4, 0.0);
        return;
    }
    if (!isContainer(a)) {
        // Art in place answers its bounds as stored.
        if (isTranslation(m) && m[4] == 0 && m[5] == 0) std::copy(a.bounds, a.bounds + 4, out);
        else mapBounds(m, a.bounds, out);
        return;
    }
    bool any = false;
    for (Id c : a.children) {
        double b[4];
        placedBounds(s, *s.find<Art>(c), m, b);
        unite(out, b, any);
    }
    if (!any) std::fill(out, out + 4, 0.0);
}

void visitPlaced(const DocState& s, const Art& a, const double m[6],
                 const std::function<void(const Art&, const double[4])>& visit)
{
    if (a.type == kPathArt) {
        double b[4];
        mapBounds(m, a.bounds, b);
        visit(a, b);
        return;
    }
    const double* through = m;
    double composed[6];
    if (a.type == kRepeatArt) {
        composeMatrix(m, a.matrix, composed);
        through = composed;
    }
    // Repeats descend into their source's children and all other art into its own, each through
    // the current matrix.
    for (Id c : s.children(a.type == kRepeatArt ? a.source : a.id)) visitPlaced(s, *s.find<Art>(c), through, visit);
}

}  // namespace

bool artBounds(const DocState& s, Id id, double out[4])
{
    const Art* a = s.find<Art>(id);
    if (!a) return false;
    placedBounds(s, *a, kIdentityMatrix, out);
    return true;
}

void forEachPlacedPath(const DocState& s, Id root, const std::function<void(const Art&, const double[4])>& visit)
{
    if (const Art* a = s.find<Art>(root)) visitPlaced(s, *a, kIdentityMatrix, visit);
}

}  // namespace lumarch::doc
