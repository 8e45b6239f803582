// The widget tree: reference-counted nodes with identifiers, state and geometry.
#pragma once

#include "toolkit/Export.h"
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <boost/intrusive_ptr.hpp>
#include <boost/smart_ptr/intrusive_ref_counter.hpp>

#include "toolkit/DragDrop.h"
#include "toolkit/Value.h"

namespace tk {

class Drawbot;
class UI_Node;
using NodePtr = boost::intrusive_ptr<UI_Node>;

// Modifier flags carried by clicks and drags.
inline constexpr int kModCommand = 0x01;
inline constexpr int kModShift = 0x02;
inline constexpr int kModOption = 0x04;
inline constexpr int kModControl = 0x10;

enum class NodeKind {
    Container,
    SubView,
    Panel,
    Dialog,
    StaticText,
    Image,
    Button,
    PictureButton,
    CheckBox,
    Radio,
    Popup,
    TextEdit,
    FindField,
    InlineEdit,
    NumberEdit,
    Swatch,
    ButtonBar,
    ProgressBar,
    Grid,
    Tree,
    TileList,
    ScrollView,
    StrokeFill,
    ColorEditor,
};
const char* kindName(NodeKind kind);

// How a container places its children.
enum class Flow { Column, Row, Overlay };

// Names of sheet cells a node follows (empty: none).
struct NodeBindings {
    std::string value;
    std::string visible;
    std::string enabled;
    std::string text;  // a label that shows a cell
};

// Thrown for user actions a node cannot take (hidden, disabled, wrong kind, bad argument).
struct TK_API EventError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class TK_API UI_Node : public boost::intrusive_ref_counter<UI_Node, boost::thread_unsafe_counter> {
public:
    explicit UI_Node(NodeKind kind);
    virtual ~UI_Node();
    UI_Node(const UI_Node&) = delete;
    UI_Node& operator=(const UI_Node&) = delete;

    NodeKind kind() const { return kind_; }

    void UI_SetNodeID(std::string id) { id_ = std::move(id); }
    const std::string& nodeId() const { return id_; }
    void setUserData(std::any data) { userData_ = std::move(data); }
    const std::any& userData() const { return userData_; }
    void setToolTip(std::string tip) { toolTip_ = std::move(tip); }
    const std::string& toolTip() const { return toolTip_; }
    // Label or title as stored (localisable keys stay keys; renderers show displayText).
    void setText(std::string text) { text_ = std::move(text); }
    const std::string& text() const { return text_; }
    void setImage(std::string name) { image_ = std::move(name); }
    const std::string& image() const { return image_; }
    void setSkin(std::string name) { skin_ = std::move(name); }
    const std::string& skin() const { return skin_; }

    // Geometry: the rectangle is in the parent's coordinates, set by relayout or by hand.
    void setRect(Rect r) { rect_ = r; }
    const Rect& rect() const { return rect_; }
    Rect globalRect() const;
    void setFixedSize(double w, double h) { fixedW_ = w, fixedH_ = h; }
    double fixedWidth() const { return fixedW_; }
    double fixedHeight() const { return fixedH_; }
    void setFlow(Flow f) { flow_ = f; }
    Flow flow() const { return flow_; }
    // Where a node narrower (in a column) or lower (in a row) than its place sits in it.
    enum class Align { Start, Center, End };
    void setAlign(Align a) { align_ = a; }
    Align align() const { return align_; }

    // Tree.
    void addChild(NodePtr child);
    void removeChild(UI_Node* child);
    void removeAllChildren();
    const std::vector<NodePtr>& children() const { return children_; }
    UI_Node* parent() const { return parent_; }
    UI_Node* root();
    // Depth-first, this node included; null when absent.
    UI_Node* find(std::string_view id);
    template <class T>
    T* findAs(std::string_view id)
    {
        return dynamic_cast<T*>(find(id));
    }

    // State: own flags, and the effective ones that follow the ancestors.
    void show() { setVisible(true); }
    void hide() { setVisible(false); }
    void setVisible(bool v);
    bool isVisible() const { return visible_; }
    bool isShown() const;
    void enable() { setEnabled(true); }
    void disable() { setEnabled(false); }
    void setEnabled(bool e);
    bool isEnabled() const { return enabled_; }
    bool isEffectivelyEnabled() const;

    void invalidate() { ++invalidations_; }
    int invalidations() const { return invalidations_; }
    // Computes the rectangles of this subtree from natural and fixed sizes.
    void relayout();

    NodeBindings& bindings() { return bindings_; }
    const NodeBindings& bindings() const { return bindings_; }

    // Drag and drop.
    void setDragSource(DragSourceFn fn) { dragSource_ = std::move(fn); }
    const DragSourceFn& dragSource() const { return dragSource_; }
    void setDropTarget(DropTarget target) { dropTarget_ = std::make_shared<DropTarget>(std::move(target)); }
    const DropTarget* dropTarget() const { return dropTarget_.get(); }

    // Custom drawing replaces the kind's own picture inside the node's rectangle.
    using DrawFn = std::function<void(Drawbot&, const Rect&)>;
    void setDrawer(DrawFn fn) { drawer_ = std::move(fn); }
    const DrawFn& drawer() const { return drawer_; }

    // Hover and focus, which every node reports: a node is hovered or focused alone in its
    // window, so the one before it hears that it lost it.
    using StateFn = std::function<void(UI_Node&, bool on)>;
    void onHover(StateFn fn) { hoverListeners_.push_back(std::move(fn)); }
    void onFocus(StateFn fn) { focusListeners_.push_back(std::move(fn)); }
    bool isHovered() const { return hovered_; }
    bool hasFocus() const { return focused_; }
    void userHover(bool inside);
    void userFocus(bool focused);

    // User actions; the event functions check shown and enabled before calling them.
    virtual void onClick(Point local, int modifiers);
    virtual void onType(std::string_view text);
    virtual void onKey(std::string_view key);

    // Natural size when no fixed size is given.
    virtual Point naturalSize() const;

protected:
    // Focus leaving an edit commits it; other nodes only tell their listeners.
    virtual void focusChanged(bool focused);

private:
    NodeKind kind_;
    std::string id_, toolTip_, text_, image_, skin_;
    std::any userData_;
    Rect rect_;
    double fixedW_ = 0, fixedH_ = 0;
    Flow flow_ = Flow::Column;
    Align align_ = Align::Start;
    std::vector<NodePtr> children_;
    UI_Node* parent_ = nullptr;
    bool visible_ = true, enabled_ = true;
    int invalidations_ = 0;
    NodeBindings bindings_;
    DragSourceFn dragSource_;
    std::shared_ptr<DropTarget> dropTarget_;
    DrawFn drawer_;
    bool hovered_ = false, focused_ = false;
    std::vector<StateFn> hoverListeners_, focusListeners_;
};

class TK_API UI_Container : public UI_Node {
public:
    UI_Container() : UI_Node(NodeKind::Container) {}

protected:
    explicit UI_Container(NodeKind kind) : UI_Node(kind) {}
};

// Empty space that takes what its row or column has left over, shared with other spacers.
class TK_API UI_Spacer : public UI_Container {};

// A framed part of a view that is shown or hidden as a whole.
class TK_API UI_SubView : public UI_Container {
public:
    UI_SubView() : UI_Container(NodeKind::SubView) {}
};

// A node with a value. Programmatic writes are silent; user edits notify.
class TK_API UI_ControlView : public UI_Node {
public:
    using ChangeFn = std::function<void(UI_ControlView&)>;

    const Value& value() const { return value_; }
    void setValue(Value v);
    void setMixed(bool mixed);
    bool isMixed() const { return mixed_; }
    // Called after every user edit, in registration order.
    void NotifyWhenChanged(ChangeFn fn) { listeners_.push_back(std::move(fn)); }
    // A user edit: checks and normalises the value, clears the mixed state and notifies.
    void userSetValue(Value v);

protected:
    explicit UI_ControlView(NodeKind kind) : UI_Node(kind) {}
    // Throws EventError for a value the control cannot take.
    virtual Value acceptUserValue(Value v) { return v; }

private:
    Value value_;
    bool mixed_ = false;
    std::vector<ChangeFn> listeners_;
};

}  // namespace tk
