/*
 * Brings colours of another document into the front document. Bring dispatches by kind to
 * BringCustomColor, BringGradient and BringPattern. Each reuses the front document's definition
 * under the chosen name when it is alike, and otherwise creates a copy. Likeness is structural:
 * custom colours by model, flags and values; gradients by type and stops; patterns by their art
 * trees, recursing through paints up to a nesting limit. fBrought maps each source handle to its
 * handle here, so a definition met again (in gradient stops or pattern art) is brought once.
 * fRenamed records sources that came in under another name, for NewNameOf.
 */
#include "editor/ForeignColors.h"

#include "base/Error.h"
#include "editor/host/CustomColorChanges.h"
#include "editor/host/GradientChanges.h"
#include "editor/host/PatternChanges.h"
#include "editor/pattern/PatternOptions.h"
#include "swatches/DocumentSuites.h"
#include "swatches/SwatchNames.h"
#include "swatches/UniqueNames.h"
#include "swatches/suites/CustomColorCalls.h"
#include "swatches/suites/GradientCalls.h"
#include "swatches/suites/PatternCalls.h"

#include <functional>
#include <vector>

namespace swatches {
namespace {

// Patterns hold art that may be painted with patterns; nested deeper than this, two are
// taken as different.
constexpr int kMaxNesting = 8;

// Only the hidden and locked attributes are read, compared and copied.
constexpr int32_t kCopiedAttributes = kLMArtIsHidden | kLMArtIsLocked;

// Walks the first child, then its siblings, until the sibling is null. A failed call throws.
std::vector<LMArtHandle> ChildrenOf(LMArtHandle art)
{
    std::vector<LMArtHandle> out;
    LMArtHandle child = nullptr;
    lm::Check(lm::sArt->GetArtFirstChild(art, &child));
    while (child) {
        out.push_back(child);
        lm::Check(lm::sArt->GetArtSibling(child, &child));
    }
    return out;
}

// What a piece of art is and how it paints, read through the art suites.
struct ArtFacts {
    int32_t type = 0, shape = 0, attributes = 0;
    LMRect bounds{};
    double opacity = 1;
    LMPathStyle style{};
};

ArtFacts FactsOf(LMArtHandle art)
{
    ArtFacts f;
    lm::Check(lm::sArt->GetArtType(art, &f.type));
    lm::Check(lm::sArt->GetArtUserAttr(art, kCopiedAttributes, &f.attributes));
    lm::Check(lm::sArt->GetArtOpacity(art, &f.opacity));
    if (f.type == kLMArtPathType) {
        lm::Check(lm::sArt->GetPathShape(art, &f.shape));
        lm::Check(lm::sArt->GetArtBounds(art, &f.bounds));
        lm::Check(lm::sPathStyle->GetPathStyle(art, &f.style));
    }
    return f;
}

// All four values are compared whatever the model, along with model and flags.
bool SameDefinition(const LMCustomColorDefinition& a, const LMCustomColorDefinition& b)
{
    if (a.model != b.model || a.flags != b.flags) return false;
    for (int i = 0; i < 4; ++i)
        if (a.values[i] != b.values[i]) return false;
    return true;
}

bool SamePaint(const LMColor& a, const LMColor& b, int depth);
bool SamePattern(LMPatternHandle a, LMPatternHandle b, int depth);

// Compares type, hidden and locked attributes and opacity. Paths are also compared by shape kind,
// bounds and paints, not by their points. Children are then compared pairwise in order, so equal
// children in another order differ.
bool SameArt(LMArtHandle a, LMArtHandle b, int depth)
{
    const ArtFacts x = FactsOf(a), y = FactsOf(b);
    if (x.type != y.type || x.attributes != y.attributes || x.opacity != y.opacity) return false;
    if (x.type == kLMArtPathType) {
        if (x.shape != y.shape || x.bounds.left != y.bounds.left || x.bounds.top != y.bounds.top ||
            x.bounds.right != y.bounds.right || x.bounds.bottom != y.bounds.bottom)
            return false;
        const LMPathStyle &s = x.style, &t = y.style;
        // A side painted on one path and unpainted on the other makes them differ. The colours are
        // compared only when painted.
        if (bool(s.fillPaint) != bool(t.fillPaint) || bool(s.strokePaint) != bool(t.strokePaint)) return false;
        if (s.fillPaint && !SamePaint(s.fill, t.fill, depth)) return false;
        // Stroke width matters only when both paths are stroked.
        if (s.strokePaint && (s.strokeWidth != t.strokeWidth || !SamePaint(s.stroke, t.stroke, depth))) return false;
    }
    const auto inA = ChildrenOf(a), inB = ChildrenOf(b);
    if (inA.size() != inB.size()) return false;
    for (size_t i = 0; i < inA.size(); ++i)
        if (!SameArt(inA[i], inB[i], depth)) return false;
    return true;
}

// Identical handles are equal at once. Each pattern level adds one to depth, and past kMaxNesting
// levels two patterns count as different rather than being read further.
bool SamePattern(LMPatternHandle a, LMPatternHandle b, int depth)
{
    if (a == b) return true;
    if (depth > kMaxNesting) return false;
    return SameArt(lm::Pattern.GetArt(a), lm::Pattern.GetArt(b), depth + 1);
}

// Process components must match exactly. Custom colours need the same tint and alike definitions.
// Gradients go to SameGradient, whose stop colours are compared starting from depth 0.
bool SamePaint(const LMColor& a, const LMColor& b, int depth)
{
    if (a.kind != b.kind) return false;
    switch (a.kind) {
    case kLMGrayColor: return a.c.g.gray == b.c.g.gray;
    case kLMFourColor:
        return a.c.f.cyan == b.c.f.cyan && a.c.f.magenta == b.c.f.magenta && a.c.f.yellow == b.c.f.yellow &&
               a.c.f.black == b.c.f.black;
    case kLMThreeColor:
        return a.c.rgb.red == b.c.rgb.red && a.c.rgb.green == b.c.rgb.green && a.c.rgb.blue == b.c.rgb.blue;
    case kLMCustomColor: return a.c.c.tint == b.c.c.tint && SameCustomColor(a.c.c.color, b.c.c.color);
    case kLMGradientColor: return SameGradient(a.c.b.gradient, b.c.b.gradient);
    case kLMPatternColor: return SamePattern(a.c.p.pattern, b.c.p.pattern, depth);
    // Two None paints are alike.
    case kLMNoneColor: return true;
    default: return false;
    }
}

// The name a definition of another document takes here: its own, else the first of its
// numbered names ("Gold 2", ...) that is free or names a definition alike to it, so that
// bringing the same definition again finds the copy made before. `existing` answers the
// front document's definition of a name (null: none).
template <class Handle>
std::string NameHere(const std::string& name, const std::function<Handle(const std::string&)>& existing,
                     const std::function<bool(Handle)>& alike)
{
    // A candidate counts as taken only when the front document has a definition of that name that
    // is not alike. Source "Gold", with a different "Gold" and an alike "Gold 2" here, resolves to
    // "Gold 2", which is then reused.
    return FreeName(name, kMaxSwatchNameLength, [&](const std::string& candidate) {
        const Handle own = existing(candidate);
        return own != nullptr && !alike(own);
    });
}

LMCustomColorHandle CustomColorNamed(const std::string& name) { return lm::CustomColor.GetCustomColorByName(name); }
LMGradientHandle GradientNamed(const std::string& name) { return lm::Gradient.GetGradientByName(name); }
LMPatternHandle PatternNamed(const std::string& name) { return lm::Pattern.GetPatternByName(name); }

}  // namespace

// Different handles are alike when their model, flags and all four values match.
bool SameCustomColor(LMCustomColorHandle a, LMCustomColorHandle b)
{
    return a == b || SameDefinition(lm::CustomColor.GetCustomColor(a), lm::CustomColor.GetCustomColor(b));
}

// Stops are compared in order by ramp point, midpoint, opacity and colour; a different stop count
// differs at once.
bool SameGradient(LMGradientHandle a, LMGradientHandle b)
{
    if (a == b) return true;
    if (lm::Gradient.GetGradientType(a) != lm::Gradient.GetGradientType(b)) return false;
    const int32_t stops = lm::Gradient.CountGradientStops(a);
    if (stops != lm::Gradient.CountGradientStops(b)) return false;
    for (int32_t i = 0; i < stops; ++i) {
        const LMGradientStop s = lm::Gradient.GetNthGradientStop(a, i), t = lm::Gradient.GetNthGradientStop(b, i);
        if (s.rampPoint != t.rampPoint || s.midPoint != t.midPoint || s.opacity != t.opacity ||
            !SamePaint(s.color, t.color, 0))
            return false;
    }
    return true;
}

// Entry point for callers elsewhere; comparison starts at depth 0.
bool SamePattern(LMPatternHandle a, LMPatternHandle b) { return SamePattern(a, b, 0); }

// Only the definition handle is swapped. Tint and other fields are kept, and non-definition kinds
// pass through unchanged.
LMColor ForeignColors::Bring(const LMColor& color)
{
    LMColor out = color;
    switch (color.kind) {
    case kLMCustomColor: out.c.c.color = BringCustomColor(color.c.c.color); break;
    case kLMGradientColor: out.c.b.gradient = BringGradient(color.c.b.gradient); break;
    case kLMPatternColor: out.c.p.pattern = BringPattern(color.c.p.pattern); break;
    default: break;
    }
    return out;
}

// Looks up by the foreign handle, so it must be given the colour as it was in the other document.
// It returns an empty string for kinds without a definition or for definitions that kept their
// name.
std::string ForeignColors::NewNameOf(const LMColor& color) const
{
    const void* source = color.kind == kLMCustomColor     ? static_cast<const void*>(color.c.c.color)
                         : color.kind == kLMGradientColor ? static_cast<const void*>(color.c.b.gradient)
                         : color.kind == kLMPatternColor  ? static_cast<const void*>(color.c.p.pattern)
                                                          : nullptr;
    auto it = fRenamed.find(source);
    return it == fRenamed.end() ? std::string() : it->second;
}

// fRenamed is written only when the name here differs from the source's.
void ForeignColors::Remember(const void* from, void* own, const std::string& name, const std::string& here)
{
    fBrought[from] = own;
    if (here != name) fRenamed[from] = here;
}

LMCustomColorHandle ForeignColors::BringCustomColor(LMCustomColorHandle from)
{
    // A source already brought returns its earlier handle without any host call.
    if (auto it = fBrought.find(from); it != fBrought.end()) return static_cast<LMCustomColorHandle>(it->second);
    const std::string name = lm::CustomColor.GetCustomColorName(from);
    const std::string here = NameHere<LMCustomColorHandle>(
        name, CustomColorNamed, [&](LMCustomColorHandle own) { return SameCustomColor(from, own); });
    // A name that resolves to an alike colour is reused. Otherwise no colour has it, and a copy of
    // the definition is made under it.
    LMCustomColorHandle own = CustomColorNamed(here);
    if (!own) own = lm::CustomColorChanges.NewCustomColor(here, lm::CustomColor.GetCustomColor(from));
    Remember(from, own, name, here);
    return own;
}

LMGradientHandle ForeignColors::BringGradient(LMGradientHandle from)
{
    if (auto it = fBrought.find(from); it != fBrought.end()) return static_cast<LMGradientHandle>(it->second);
    const std::string name = lm::Gradient.GetGradientName(from);
    const std::string here =
        NameHere<LMGradientHandle>(name, GradientNamed, [&](LMGradientHandle own) { return SameGradient(from, own); });
    LMGradientHandle own = GradientNamed(here);
    if (!own) {
        own = lm::GradientChanges.NewGradient();
        lm::GradientChanges.SetGradientName(own, here);
        lm::GradientChanges.SetGradientType(own, lm::Gradient.GetGradientType(from));
        // The new gradient's two stops take the first two; the rest are inserted in order.
        const int32_t stops = lm::Gradient.CountGradientStops(from);
        for (int32_t i = 0; i < stops; ++i) {
            LMGradientStop stop = lm::Gradient.GetNthGradientStop(from, i);
            // Stop colours are brought too, so a stop using the other document's custom colour or
            // pattern points at one here.
            stop.color = Bring(stop.color);
            if (i < 2) lm::GradientChanges.SetNthGradientStop(own, i, stop);
            else lm::GradientChanges.InsertGradientStop(own, stop);
        }
    }
    Remember(from, own, name, here);
    return own;
}

LMPatternHandle ForeignColors::BringPattern(LMPatternHandle from)
{
    if (auto it = fBrought.find(from); it != fBrought.end()) return static_cast<LMPatternHandle>(it->second);
    const std::string name = lm::Pattern.GetName(from);
    const std::string here =
        NameHere<LMPatternHandle>(name, PatternNamed, [&](LMPatternHandle own) { return SamePattern(from, own); });
    LMPatternHandle own = PatternNamed(here);
    // An alike pattern under the chosen name is reused without copying any art.
    if (own) {
        Remember(from, own, name, here);
        return own;
    }
    own = lm::PatternChanges.NewPattern();
    lm::PatternChanges.SetName(own, here);
    // Known before its tile is made, so that art painted with the pattern itself ends.
    Remember(from, own, name, here);
    // The tile's art is made anew in this document, its paint brought along, and its
    // tiling options follow.
    const LMArtHandle source = lm::Pattern.GetArt(from), tile = lm::Pattern.GetArt(own);
    // Each child of the source tile is rebuilt inside the new pattern's own tile art.
    for (LMArtHandle child : ChildrenOf(source)) CopyArt(child, tile);
    LMDictionaryRef fromDict = nullptr, toDict = nullptr;
    lm::Check(lm::sArt->GetDictionary(source, &fromDict));
    lm::Check(lm::sArt->GetDictionary(tile, &toDict));
    // The tile's dictionary settings are copied after its art. A failure throws.
    lm::Check(lm::CopySettings(fromDict, toDict));
    return own;
}

void ForeignColors::CopyArt(LMArtHandle from, LMArtHandle parent)
{
    ArtFacts facts = FactsOf(from);
    LMArtHandle copy = nullptr;
    if (facts.type == kLMArtPathType) {
        lm::Check(lm::sArt->NewArt(kLMArtPathType, parent, &copy));
        // Only rectangles and ellipses are rebuilt from their bounds; other paths get just their
        // style.
        if (facts.shape == kLMRectangleShape || facts.shape == kLMEllipseShape)
            lm::Check(lm::sArt->SetPathShape(copy, facts.shape, &facts.bounds));
        LMPathStyle& style = facts.style;
        // Painted sides are brought into this document. An unpainted side is set to a None colour,
        // so no handle of the other document reaches SetPathStyle.
        style.fill = style.fillPaint ? Bring(style.fill) : LMColor{};
        style.stroke = style.strokePaint ? Bring(style.stroke) : LMColor{};
        if (!style.fillPaint) style.fill.kind = kLMNoneColor;
        if (!style.strokePaint) style.stroke.kind = kLMNoneColor;
        lm::Check(lm::sPathStyle->SetPathStyle(copy, &style));
    } else {
        // Groups, and art the art suite cannot make, come as a group of what they hold.
        lm::Check(lm::sArt->NewArt(kLMArtGroupType, parent, &copy));
        for (LMArtHandle child : ChildrenOf(from)) CopyArt(child, copy);
    }
    // Opacity is set on every copy. The hidden and locked attributes are set only when either is
    // on.
    lm::Check(lm::sArt->SetArtOpacity(copy, facts.opacity));
    if (facts.attributes) lm::Check(lm::sArt->SetArtUserAttr(copy, kCopiedAttributes, facts.attributes));
}

}  // namespace swatches
