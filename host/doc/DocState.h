// One document's content and the rules that hold it together. Everything
// that changes a document (suites, script verbs, the file reader) goes
// through the operations below; each keeps the invariants and records in the
// journal how to put the change back. They are written in DocState*.cpp by what
// they keep (swatches, definitions, art, invariants), all with the edits of DocStateEdits.h.
#pragma once

#include "doc/Journal.h"
#include "doc/SwatchListLog.h"
#include "doc/Types.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace lumarch::doc {

inline constexpr size_t kAtEnd = size_t(-1);

class DocState {
public:
    // Same content, whatever the history.
    bool operator==(const DocState& other) const;

    // ---- lookups ----
    // The object numbered `id` of kind T, or null.
    template <class T>
    const T* find(Id id) const
    {
        return findIn<T>(*this, id);
    }
    // The definition or colour group called `name`, or null.
    template <class T>
    const T* byName(std::string_view name) const;
    // Every definition of a kind (custom colours, gradients, patterns) or every colour group.
    template <class T>
    const std::vector<T>& all() const;

    int32_t colorModel() const { return colorModel_; }
    int32_t spotMode() const { return spotMode_; }
    int32_t activeSide() const { return activeSide_; }
    const Dictionary& dict() const { return dict_; }
    const PathStyle& newArtStyle() const { return newArt_; }
    Id nextId() const { return nextId_; }

    // Colour groups, the main group first.
    const std::vector<SwatchGroup>& groups() const { return groups_; }
    const SwatchGroup& mainGroup() const { return groups_.front(); }
    // The group a swatch is in (0 when there is no such swatch).
    Id groupOf(Id swatch) const;
    size_t swatchCount() const { return swatches_.size(); }
    // The nth swatch of the whole list, groups in order.
    Id nthSwatch(size_t n) const;
    // Every swatch in list order; stops early when `visit` returns true.
    template <class Visit>
    const Swatch* firstSwatch(Visit visit) const;

    const std::vector<CustomColor>& customs() const { return customs_; }
    const std::vector<Gradient>& gradients() const { return gradients_; }
    const std::vector<Pattern>& patterns() const { return patterns_; }
    const std::vector<Layer>& layers() const { return layers_; }
    const std::vector<GraphicStyle>& styles() const { return styles_; }
    const std::vector<PatternBrush>& brushes() const { return brushes_; }

    size_t artCount() const { return art_.size(); }
    const std::vector<Id>& children(Id group) const;
    // The art and everything inside it, parents first.
    std::vector<Id> subtree(Id root) const;
    // Every art object in paint order: each layer's tree, then each pattern's tile.
    std::vector<Id> allArt() const;
    // The layer group (or pattern group) at the top of an art object's tree.
    Id rootOf(Id id) const;
    bool inLayer(Id id) const;
    // A layer's group or a pattern's tile group.
    bool isRoot(Id id) const;
    // Selected art of the layers, outermost selected objects only.
    std::vector<Id> selectedArt() const;
    bool anySelected() const;
    // Paths of the selection, including those inside selected groups.
    const std::vector<Id>& selectedPaths() const;
    // The stroke weight of the paths that carry the selected flag themselves (those the
    // matching-art query finds): whether there is one, and the weight they share, if any.
    struct StrokeWeights {
        bool anyPath = false;
        std::optional<double> common;
    };
    StrokeWeights selectedStrokeWeights() const;
    // What one side (kLMFillSide, kLMStrokeSide) of the selected paths shows: the first
    // path's paint, and whether any path differs from it; the paint for new art when no
    // path is selected. An unpainted side shows the none paint.
    struct SidePaint {
        Paint paint;
        bool mixed = false;
        bool operator==(const SidePaint&) const = default;
    };
    SidePaint currentPaint(int32_t side) const;

    const Journal& journal() const { return journal_; }
    // What changed in the swatch list lately, for views that follow it.
    const SwatchListLog& listLog() const { return listLog_; }
    // Whether every rule between the parts holds; costs the whole document,
    // so debug builds check it where a message or an undo step ends.
    bool checkInvariants() const;

    // ---- history: the Model runs each message's transaction over every open document ----
    // `depth` counts the running messages, the outermost 1, once the message began or
    // ended; the journal keeps the rules of steps and roll-back.
    void beginMessage(size_t depth) { journal_.enter(depth); }
    void endMessage(size_t depth, const std::string& undoText, const std::string& redoText, bool silent);
    void rollBackMessage();
    bool undo();
    bool redo();

    // ---- document ----
    void setColorModel(int32_t model);
    void setSpotMode(int32_t mode);
    void setActiveSide(int32_t side);
    void setNewArtStyle(const PathStyle& style);
    // Entries of the document's dictionary (art 0) or of an art object's.
    void setDictEntry(Id art, const std::string& key, DictValue value);
    bool eraseDictEntry(Id art, const std::string& key);
    // Keeps object numbers given by a file from being handed out again.
    void reserveIds(Id next);

    // ---- swatches and colour groups ----
    // A swatch at `at` in `group` (kAtEnd: last); `id` 0 takes a new number.
    Id insertSwatch(Id group, size_t at, std::string name, const Paint& color, Id id = 0);
    void removeSwatch(Id swatch);
    void setSwatchName(Id swatch, std::string name);
    void setSwatchColor(Id swatch, const Paint& color);
    void moveSwatch(Id swatch, Id group, size_t at);
    Id addGroup(std::string name, Id id = 0);
    // Removing a group moves its swatches to the end of the main group or drops them.
    void removeGroup(Id group, bool keepSwatches);
    void setGroupName(Id group, std::string name);
    // `order` holds each swatch of the group exactly once.
    void reorderSwatches(Id group, const std::vector<Id>& order);
    // `order` holds each colour group (not the main group) exactly once.
    void reorderGroups(const std::vector<Id>& order);

    // ---- custom colours, gradients, patterns ----
    Id addCustom(CustomColor color);
    void setCustomDefinition(Id color, int32_t model, int32_t flags, const double values[4]);
    // A locked colour is one used where it cannot be changed (placed files, legacy text).
    void setCustomLocked(Id color, bool locked);
    // Art, stops and styles painted with it take its process equivalent; its swatches go.
    void removeCustom(Id color);
    // Stops are sorted by ramp point on the way in.
    Id addGradient(Gradient gradient);
    void setGradientType(Id gradient, int32_t type);
    // Each returns where the stop is now that the stops are in ramp order again.
    size_t setStop(Id gradient, size_t n, const GradientStop& stop);
    size_t insertStop(Id gradient, const GradientStop& stop);
    void deleteStop(Id gradient, size_t n);
    void removeGradient(Id gradient);
    // A pattern with an empty tile group; an empty name gets "Unnamed Pattern N".
    Id addPattern(const std::string& name);
    // A pattern over an existing root group (documents read from files).
    Id addPattern(const Pattern& pattern);
    // The tile takes copies of `source` (the contents of a root group, else the object).
    void setPatternTile(Id pattern, Id source);
    void removePattern(Id pattern);
    // Custom colours, gradients and patterns keep names unique within their kind.
    template <class T>
    void rename(Id id, std::string name);

    // ---- art, layers, styles ----
    // Put on top of its parent's children (a group), or a root when parent is 0.
    Id addArt(Art art);
    void removeArt(Id root);
    // A plug-in group of the class with its empty edit and result groups, on top of `parent`.
    Id addPluginGroup(Id parent, const std::string& pluginClass);
    // A repeat of a plug-in group's edit art on top of its result art, drawn through
    // `matrix`; its own record (opacity, dictionary) starts as a copy of the edit art's would.
    Id addRepeat(Id pluginGroup, const double matrix[6]);
    void setOpacity(Id art, double opacity);
    // An axis-aligned matrix [a b c d tx ty] (b and c 0) applied to every path inside root.
    void transformArt(Id root, const double matrix[6]);
    // Copies start unselected; returns the copy of root. A repeat stays one when its
    // source is copied too; else its copy is a group holding copies of what it shows.
    Id copyArt(Id root, Id newParent);
    void setShape(Id art, int32_t shape, const double bounds[4]);
    void setAttrs(Id art, int32_t mask, int32_t attrs);
    void setPathStyle(Id art, const PathStyle& style);
    // Selects exactly these objects of the layers.
    void selectOnly(const std::vector<Id>& ids);
    void selectAll(bool select);
    Id addLayer(Layer layer);
    void addStyle(GraphicStyle style);
    void addBrush(PatternBrush brush);
    // One side of the selected paths and of the style for new art.
    void applyPaint(int32_t side, const Paint& paint);
    // The stroke weight of the selected paths and of the style for new art.
    void applyStrokeWeight(double weight);
    // Painted sides equal to `from` take `to`.
    void replacePaint(const Paint& from, const Paint& to);
    // Painted sides of the selected paths that show one of the `from` paints take its `to`,
    // all in one pass, so a colour that takes the place of another is not changed again.
    void recolorSelection(const std::vector<std::pair<Paint, Paint>>& map);
    // State the host keeps beside the document (the mode it edits in) that undoing
    // the change around it must put back, and redoing it must end again; nothing happens now.
    void noteUndoAction(std::function<void()> onUndo, std::function<void()> onRedo = {});

private:
    struct Placed {
        Swatch swatch;
        Id group = 0;
        bool operator==(const Placed&) const = default;
    };

    template <class T, class Self>
    static auto findIn(Self& self, Id id)
    {
        using Out = std::conditional_t<std::is_const_v<Self>, const T*, T*>;
        auto byId = [id](auto& list) -> Out {
            for (auto& x : list)
                if (x.id == id) return &x;
            return nullptr;
        };
        if constexpr (std::is_same_v<T, Swatch>) {
            auto it = self.swatches_.find(id);
            return it == self.swatches_.end() ? Out{} : &it->second.swatch;
        } else if constexpr (std::is_same_v<T, Art>) {
            auto it = self.art_.find(id);
            return it == self.art_.end() ? Out{} : &it->second;
        } else if constexpr (std::is_same_v<T, SwatchGroup>) {
            return byId(self.groups_);
        } else if constexpr (std::is_same_v<T, CustomColor>) {
            return byId(self.customs_);
        } else if constexpr (std::is_same_v<T, Gradient>) {
            return byId(self.gradients_);
        } else if constexpr (std::is_same_v<T, Pattern>) {
            return byId(self.patterns_);
        } else {
            static_assert(std::is_same_v<T, Layer>);
            return byId(self.layers_);
        }
    }
    template <class T>
    T* edit(Id id)
    {
        return findIn<T>(*this, id);
    }
    template <class T>
    std::vector<T>& listOf()
    {
        return const_cast<std::vector<T>&>(all<T>());
    }

    Id take(Id wanted);
    // Applies a change and journals it when a message is running; `held` is memory the
    // two halves share beyond themselves.
    template <class Redo, class Undo>
    void change(uint8_t changes, Redo redo, Undo undo, size_t held = 0);
    // Journals a change already made, as change() does once it made it.
    template <class Redo, class Undo>
    void record(uint8_t changes, Redo redo, Undo undo, size_t held = 0);
    template <class T>
    void setField(uint8_t changes, T DocState::*field, T value);
    template <class T>
    void append(uint8_t changes, std::vector<T> DocState::*list, T value);
    template <class T>
    void eraseEntry(uint8_t changes, std::vector<T> DocState::*list, size_t at, T restored);
    void replaceUses(int32_t kind, Id id, const Paint& with);
    // copyArt with every path of the copy moved by `m` (null: where it is).
    Id copyMapped(Id root, Id newParent, const double* m);
    void setRepeatMatrix(Id repeat, const double matrix[6]);
    void removeUsingSwatches(int32_t kind, Id id);

    // The selection's paths and paint, worked out once per change: every view asks for
    // them after every change, and each answer would otherwise walk all the art. Valid
    // while the journal's change counters are those it was worked out at; a rollback
    // puts back counters and content together, so it stays right across one.
    struct SelectionSummary {
        bool valid = false;
        uint64_t at[kChangeKinds] = {0, 0, 0, 0};
        bool anySelected = false;
        std::vector<Id> paths;
        SidePaint sides[2];
        StrokeWeights weights;
    };
    const SelectionSummary& selection() const;
    bool summaryCurrent() const;
    void stampSummary() const;

    int32_t colorModel_ = 1;  // 1 RGB, 2 CMYK
    int32_t spotMode_ = 0;
    int32_t activeSide_ = 0;
    Dictionary dict_;
    std::vector<SwatchGroup> groups_;  // [0] the main group
    std::unordered_map<Id, Placed> swatches_;
    std::vector<CustomColor> customs_;
    std::vector<Gradient> gradients_;
    std::vector<Pattern> patterns_;
    std::unordered_map<Id, Art> art_;
    std::vector<Id> roots_;  // layer groups and pattern tiles, in the order they were made
    std::vector<Layer> layers_;
    std::vector<GraphicStyle> styles_;
    std::vector<PatternBrush> brushes_;
    PathStyle newArt_;
    Id nextId_ = 1;
    Journal journal_;
    mutable SelectionSummary selection_;
    SwatchListLog listLog_;
};

template <class T>
const std::vector<T>& DocState::all() const
{
    if constexpr (std::is_same_v<T, SwatchGroup>) return groups_;
    else if constexpr (std::is_same_v<T, CustomColor>) return customs_;
    else if constexpr (std::is_same_v<T, Gradient>) return gradients_;
    else return patterns_;
}

template <class T>
const T* DocState::byName(std::string_view name) const
{
    for (auto& x : all<T>())
        if (x.name == name) return &x;
    return nullptr;
}

template <class Visit>
const Swatch* DocState::firstSwatch(Visit visit) const
{
    for (auto& g : groups_)
        for (Id id : g.swatches) {
            const Swatch& w = swatches_.at(id).swatch;
            if (visit(w)) return &w;
        }
    return nullptr;
}

}  // namespace lumarch::doc
