// The reference host's documents: swatch list, colour definitions, art and
// layers, each document's undo history, and the services around them that
// tests and scripts steer (alert answers, fault injection).
#pragma once

#include "kernel/OperationFaults.h"

#include "lmsdk/LMColor.h"
#include "lmsdk/LMTypes.h"

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <set>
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
    Id ref = 0; // custom colour, gradient or pattern
    double tint = 0;
    bool operator==(const Paint&) const = default;
};

using DictValue = std::variant<bool, int32_t, double, std::string>;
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
    std::vector<Swatch> swatches;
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
    std::vector<GradientStop> stops;
    bool operator==(const Gradient&) const = default;
};

struct Pattern {
    Id id = 0;
    std::string name;
    Id art = 0; // a group of its own, outside every layer
    bool operator==(const Pattern&) const = default;
};

enum ArtType : int32_t { kGroupArt = 1, kPathArt = 2 };
enum Shape : int32_t { kNoShape = 0, kRectShape = 1, kEllipseShape = 2 };

struct Art {
    Id id = 0;
    int32_t type = kPathArt;
    int32_t shape = kNoShape;
    double bounds[4] = {0, 0, 0, 0}; // left, top, right, bottom
    bool fillPaint = false, strokePaint = false;
    Paint fill, stroke;
    double strokeWeight = 1;
    int32_t attrs = 0;
    Id parent = 0; // 0: a layer's group or a pattern's art
    Dictionary dict;
    bool operator==(const Art&) const = default;
};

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

// Everything an undo step restores.
struct DocState {
    int32_t colorModel = 1; // 1 RGB, 2 CMYK
    int32_t spotMode = 0;
    Dictionary dict;
    std::vector<SwatchGroup> groups; // [0] the main group
    std::vector<CustomColor> customs;
    std::vector<Gradient> gradients;
    std::vector<Pattern> patterns;
    std::vector<Art> art; // siblings in paint order, bottom first
    std::vector<Layer> layers;
    std::vector<GraphicStyle> styles;
    std::vector<PatternBrush> brushes;
    bool newArtFillPaint = true, newArtStrokePaint = true;
    Paint newArtFill, newArtStroke;
    double newArtStrokeWeight = 1;
    int32_t activeSide = 0;
    Id nextId = 1;
    bool operator==(const DocState&) const = default;

    Id newId() { return nextId++; }
    SwatchGroup* group(Id id);
    Swatch* swatch(Id id, SwatchGroup** owner = nullptr);
    CustomColor* custom(Id id);
    CustomColor* customByName(const std::string& name);
    Gradient* gradient(Id id);
    Gradient* gradientByName(const std::string& name);
    Pattern* pattern(Id id);
    Pattern* patternByName(const std::string& name);
    Art* art_(Id id);
    Layer* layer(Id id);
    std::vector<Id> children(Id parent) const;
    // The art and everything inside it, parents first.
    std::vector<Id> subtree(Id root) const;
    void removeArt(Id root);
    Id copyArt(Id root, Id newParent);
    // The layer group (or pattern group) at the top of an art object's tree.
    Id rootOf(Id id) const;
    bool inLayer(Id id) const;
};

struct UndoStep {
    DocState before, after;
    std::string undoText, redoText;
};

struct Document {
    uint32_t serial = 0;
    std::string name;
    std::string file;
    DocState s;
    std::vector<UndoStep> past, future;
    // The document as each running message found it, outermost first.
    std::vector<DocState> transactionStarts;
};

struct AlertRecord {
    std::string kind;
    std::string text;
    int32_t answer = 0;
};

class Model {
public:
    // Documents: the last of the list is in front.
    std::vector<std::unique_ptr<Document>> docs;
    Document* front() { return docs.empty() ? nullptr : docs.back().get(); }
    Document& newDocument(const std::string& name, int32_t colorModel);
    // A document with the None and Registration swatches and one layer.
    static void seedDocument(DocState& s);
    void close(Document* doc);
    void bringToFront(Document* doc);
    Document* bySerial(uint32_t serial);
    uint32_t nextSerial = 1;

    // Transactions: one undo step per outermost plug-in message; a nested
    // message's changes join it. Rolling back restores the state the
    // innermost running message began with.
    void beginTransaction();
    void endTransaction();
    void rollback();
    bool inTransaction() const { return depth_ > 0; }
    void setUndoTexts(std::string undo, std::string redo);
    void setSilent(bool silent) { silent_ = silent; }
    bool undo(Document& doc);
    bool redo(Document& doc);

    // Fault injection: the nth call of an operation (counted from now) fails with code.
    void addFault(const std::string& op, int nth, LMErr code) { host::operationFaults().add(op, nth, code); }
    void clearFaults() { host::operationFaults().clear(); }

    // Alerts: answered from the queue, else with the default button; all logged.
    std::deque<int32_t> answers;
    std::vector<AlertRecord> alerts;
    std::set<std::string> suppressed;
    int32_t alert(const std::string& kind, const std::string& text, int32_t buttons, int32_t defaultButton,
                  const char* dontShowKey, bool* suppressNow);

    // Process-wide counter for names the host forms itself ("Unnamed Pattern N").
    void reset();

private:
    int depth_ = 0;
    std::string undoText_, redoText_;
    bool silent_ = false;
};

Model& model();

// Handles: the document's serial and the object's number.
template <class H> H handleOf(const Document& doc, Id id)
{
    if (id == 0) return nullptr;
    return reinterpret_cast<H>(static_cast<uintptr_t>((uint64_t(doc.serial) << 32) | id));
}
template <class H> uint64_t rawOf(H h) { return static_cast<uint64_t>(reinterpret_cast<uintptr_t>(h)); }
// The document a handle belongs to, and the object number; null when not open.
Document* docOf(uint64_t raw);
inline Id idOf(uint64_t raw) { return Id(raw & 0xffffffffu); }

LMColor toColor(const Document& doc, const Paint& p);
// "PARM" for kinds out of range or handles of another document.
LMErr fromColor(const Document& doc, const LMColor& c, Paint& p);

// Localisable text shows as everything after the first '='.
std::string localize(const std::string& key);

} // namespace lumarch::doc
