// The value controls and simple widgets panels are made of.
#pragma once

#include "toolkit/Export.h"
#include <optional>

#include "toolkit/Menu.h"
#include "toolkit/Node.h"
#include "toolkit/Timer.h"

namespace tk {

class TK_API UI_StaticText : public UI_Node {
public:
    UI_StaticText() : UI_Node(NodeKind::StaticText) {}
    Point naturalSize() const override;
};

class TK_API UI_Image : public UI_Node {
public:
    UI_Image() : UI_Node(NodeKind::Image) {}
    Point naturalSize() const override { return {16, 16}; }
};

class TK_API UI_ProgressBar : public UI_ControlView {
public:
    UI_ProgressBar() : UI_ControlView(NodeKind::ProgressBar) {}
    Point naturalSize() const override { return {100, 6}; }
};

// Hot text button. A button may carry a dialog action ("ok", "cancel") and a native
// popup menu that opens on press.
class TK_API UI_Button : public UI_Node {
public:
    UI_Button() : UI_Node(NodeKind::Button) {}
    using PressFn = std::function<void(UI_Button&, int modifiers)>;
    void onPress(PressFn fn) { pressHandlers_.push_back(std::move(fn)); }
    void setAction(std::string action) { action_ = std::move(action); }
    const std::string& action() const { return action_; }
    void setPopupMenu(MenuPtr menu) { menu_ = std::move(menu); }
    Menu* popupMenu() const { return menu_.get(); }
    void onClick(Point local, int modifiers) override;
    Point naturalSize() const override;

protected:
    explicit UI_Button(NodeKind kind) : UI_Node(kind) {}

private:
    std::vector<PressFn> pressHandlers_;
    std::string action_;
    MenuPtr menu_;
};

// Image button; drag support comes from the node's drag source.
class TK_API UI_PictureButton : public UI_Button {
public:
    UI_PictureButton() : UI_Button(NodeKind::PictureButton) {}
    Point naturalSize() const override { return {22, 20}; }
};

class TK_API UI_CheckBox : public UI_ControlView {
public:
    UI_CheckBox() : UI_ControlView(NodeKind::CheckBox) { setValue(false); }
    void onClick(Point, int) override { userSetValue(!(truthy(value()) && !isMixed())); }
    Point naturalSize() const override;

protected:
    Value acceptUserValue(Value v) override { return truthy(v); }
};

// A radio button bound to a shared cell: clicking writes its own choice.
class TK_API UI_RadioButton : public UI_ControlView {
public:
    UI_RadioButton() : UI_ControlView(NodeKind::Radio) {}
    void setChoice(Value v) { choice_ = std::move(v); }
    const Value& choice() const { return choice_; }
    bool isOn() const { return sameValue(value(), choice_); }
    void onClick(Point, int) override { userSetValue(choice_); }
    Point naturalSize() const override;

private:
    Value choice_ = 1.0;
};

struct PopupItem {
    std::string text;
    Value value;
    bool enabled = true;
    std::string image;
    std::string toolTip;
    bool separator = false;  // a line between items; never chosen
    std::string visibleCell{};  // shown only while this sheet cell holds (empty: always)
    bool visible = true;
};

// Popup menu control and two-or-more item button bar: the value is the chosen item's value.
class TK_API UI_Popup : public UI_ControlView {
public:
    UI_Popup() : UI_ControlView(NodeKind::Popup) {}
    std::vector<PopupItem>& items() { return items_; }
    const std::vector<PopupItem>& items() const { return items_; }
    void addItem(std::string text, Value value) { items_.push_back({std::move(text), std::move(value), true, {}, {}}); }
    // Index of the item showing the current value, or -1 (also when mixed).
    int currentIndex() const;
    void chooseIndex(int index);
    Point naturalSize() const override;

protected:
    explicit UI_Popup(NodeKind kind) : UI_ControlView(kind) {}
    Value acceptUserValue(Value v) override;

private:
    std::vector<PopupItem> items_;
};

class TK_API UI_ButtonBar : public UI_Popup {
public:
    UI_ButtonBar() : UI_Popup(NodeKind::ButtonBar) {}
    void onClick(Point local, int modifiers) override;
    Point naturalSize() const override;
};

// Text edits: plain, with a clear button, find field, inline editor.
class TK_API UI_TextEdit : public UI_ControlView {
public:
    UI_TextEdit() : UI_ControlView(NodeKind::TextEdit) { setValue(std::string()); }
    void setClearButton(bool on) { clearButton_ = on; }
    bool hasClearButton() const { return clearButton_; }
    // At most this many characters (0: no limit); keystrokes past the limit are refused.
    void setMaxLength(int characters) { maxLength_ = characters < 0 ? 0 : characters; }
    int maxLength() const { return maxLength_; }

    // The selected characters: start and length, counted in characters.
    struct Selection {
        int start = 0, length = 0;
    };
    Selection selectionRange() const { return selection_; }
    // Clamped to the text.
    void setSelectionRange(int start, int length);
    // Typing over the selection: the selection's characters give way to the text, as much
    // of it as the maximum length leaves room for; the caret ends after what went in.
    void typeOverSelection(std::string_view text);

    // Interactive changes: each edit while typing, then one commit (Return or focus leaving).
    enum class Change { Typing, Committed };
    using EditFn = std::function<void(UI_TextEdit&, Change)>;
    void onEdit(EditFn fn) { editListeners_.push_back(std::move(fn)); }
    void commit();

    // An error state the owner sets (a name in use, a number out of range), with its reason.
    void setError(std::string reason) { error_ = std::move(reason), invalidate(); }
    void clearError() { setError({}); }
    bool hasError() const { return !error_.empty(); }
    const std::string& error() const { return error_; }
    void onKey(std::string_view key) override;
    // Typing replaces the whole text, as a user who selects all and types.
    void onType(std::string_view text) override;
    Point naturalSize() const override { return {120, 20}; }

protected:
    explicit UI_TextEdit(NodeKind kind) : UI_ControlView(kind) { setValue(std::string()); }
    Value acceptUserValue(Value v) override;
    void focusChanged(bool focused) override;
    void edited();

private:
    bool clearButton_ = false;
    int maxLength_ = 0;
    bool uncommitted_ = false;
    Selection selection_;
    std::string error_;
    std::vector<EditFn> editListeners_;
};

// Searches a while after the last keystroke, or at once on Return.
class TK_API UI_FindEditField : public UI_TextEdit {
public:
    UI_FindEditField() : UI_TextEdit(NodeKind::FindField) { setClearButton(true); }
    using SearchFn = std::function<void(const std::string& text)>;
    void onSearch(SearchFn fn) { search_ = std::move(fn); }
    void setSearchDelay(double seconds) { delay_ = seconds; }
    void onType(std::string_view text) override;
    void onKey(std::string_view key) override;

private:
    void runSearch();
    SearchFn search_;
    double delay_ = 2;
    Timer timer_;
};

// In-place editor: edits begin over a row, commit with Return or on typing, cancel with Escape.
class TK_API UI_InlineTextEdit : public UI_TextEdit {
public:
    UI_InlineTextEdit() : UI_TextEdit(NodeKind::InlineEdit) { hide(); }
    using CommitFn = std::function<void(const std::string& text, bool committed)>;
    void beginEdit(std::string text, Rect where, CommitFn done);
    bool isEditing() const { return editing_; }
    void onType(std::string_view text) override;
    void onKey(std::string_view key) override;

private:
    void finish(bool committed);
    bool editing_ = false;
    CommitFn done_;
};

// Unit-number edit: the value is a number clamped to its range and rounded to its decimals.
class TK_API UI_NumberEdit : public UI_ControlView {
public:
    UI_NumberEdit() : UI_ControlView(NodeKind::NumberEdit) { setValue(0.0); }
    double minimum = -1e9, maximum = 1e9, increment = 1;
    int decimals = 0;
    std::string units;
    std::vector<double> presets;
    void onType(std::string_view text) override;
    void onKey(std::string_view key) override;  // "Up"/"Down" step by the increment
    std::string formatted() const;
    Point naturalSize() const override { return {60, 20}; }

protected:
    Value acceptUserValue(Value v) override;
};

// A colour tile.
class TK_API UI_Swatch : public UI_ControlView {
public:
    UI_Swatch() : UI_ControlView(NodeKind::Swatch) {}
    std::optional<Color> color;  // none: the None swatch (drawn crossed)
    Point naturalSize() const override { return {16, 16}; }
    // A colour well: a click tells the press handlers (a plain tile has none).
    using PressFn = std::function<void(UI_Swatch&, int modifiers)>;
    void onPress(PressFn fn) { pressHandlers_.push_back(std::move(fn)); }
    void onClick(Point local, int modifiers) override;

private:
    std::vector<PressFn> pressHandlers_;
};

}  // namespace tk
