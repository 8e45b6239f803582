#include "toolkit/Controls.h"
#include "toolkit/Units.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "toolkit/Dialog.h"

namespace tk {

namespace {
double textWidth(const std::string& text) { return 6.5 * static_cast<double>(displayText(text).size()); }
}  // namespace

Point UI_StaticText::naturalSize() const { return {textWidth(text()) + 4, 16}; }

void UI_Swatch::onClick(Point, int modifiers)
{
    // A handler may close the window that holds the well.
    boost::intrusive_ptr<UI_Swatch> keep(this);
    auto handlers = pressHandlers_;
    for (auto& fn : handlers) fn(*this, modifiers);
}

void UI_Button::onClick(Point, int modifiers)
{
    auto handlers = pressHandlers_;
    for (auto& fn : handlers) fn(*this, modifiers);
    if (menu_) menu_->open();
    if (action_.empty()) return;
    for (auto n = parent(); n; n = n->parent()) {
        if (auto dialog = dynamic_cast<UI_Dialog*>(n)) {
            if (action_ == "ok") dialog->pressOK();
            else if (action_ == "cancel") dialog->pressCancel();
            return;
        }
    }
}

Point UI_Button::naturalSize() const { return {std::max(60.0, textWidth(text()) + 20), 22}; }

Point UI_CheckBox::naturalSize() const { return {textWidth(text()) + 22, 18}; }
Point UI_RadioButton::naturalSize() const { return {textWidth(text()) + 22, 18}; }

int UI_Popup::currentIndex() const
{
    if (isMixed()) return -1;
    for (size_t i = 0; i < items_.size(); ++i)
        if (sameValue(items_[i].value, value()) ||
            (std::holds_alternative<double>(value()) && std::holds_alternative<double>(items_[i].value) &&
             toNumber(value()) == toNumber(items_[i].value)))
            return static_cast<int>(i);
    return -1;
}

void UI_Popup::chooseIndex(int index)
{
    if (index < 0 || static_cast<size_t>(index) >= items_.size())
        throw EventError("popup '" + nodeId() + "' has no item " + std::to_string(index));
    if (items_[index].separator)
        throw EventError("item " + std::to_string(index) + " of '" + nodeId() + "' is a separator");
    if (!items_[index].visible)
        throw EventError("item " + std::to_string(index) + " of '" + nodeId() + "' is not shown");
    if (!items_[index].enabled)
        throw EventError("item " + std::to_string(index) + " of '" + nodeId() + "' is disabled");
    userSetValue(items_[index].value);
}

Value UI_Popup::acceptUserValue(Value v)
{
    for (auto& item : items_)
        if (!item.separator && item.visible && (sameValue(item.value, v) || toText(item.value) == toText(v)))
            return item.value;
    throw EventError("popup '" + nodeId() + "' has no item with value " + toText(v));
}

Point UI_Popup::naturalSize() const
{
    double w = 60;
    for (auto& item : items_) w = std::max(w, textWidth(item.text) + 30);
    return {w, 20};
}

void UI_ButtonBar::onClick(Point local, int)
{
    if (items().empty()) return;
    double w = rect().w > 0 ? rect().w : naturalSize().x;
    auto index = static_cast<int>(local.x / (w / static_cast<double>(items().size())));
    chooseIndex(std::clamp(index, 0, static_cast<int>(items().size()) - 1));
}

Point UI_ButtonBar::naturalSize() const
{
    return {22.0 * static_cast<double>(std::max<size_t>(1, items().size())), 20};
}

void UI_FindEditField::onType(std::string_view text)
{
    UI_TextEdit::onType(text);
    timer_.start(delay_, [this] { runSearch(); });
}

void UI_FindEditField::onKey(std::string_view key)
{
    if (key == "Return") runSearch();
    else UI_TextEdit::onKey(key);
}

void UI_FindEditField::runSearch()
{
    timer_.stop();
    if (search_) search_(toText(value()));
}

void UI_InlineTextEdit::beginEdit(std::string text, Rect where, CommitFn done)
{
    if (editing_) finish(false);
    setValue(std::move(text));
    setRect(where);
    done_ = std::move(done);
    editing_ = true;
    show();
}

void UI_InlineTextEdit::onType(std::string_view text)
{
    if (!editing_) throw EventError("inline editor '" + nodeId() + "' is not editing");
    userSetValue(std::string(text));
    edited();
}

void UI_InlineTextEdit::onKey(std::string_view key)
{
    if (!editing_) return;
    if (key == "Return") finish(true);
    else if (key == "Escape") finish(false);
}

void UI_InlineTextEdit::finish(bool committed)
{
    editing_ = false;
    hide();
    if (committed) commit();
    auto done = std::move(done_);
    done_ = nullptr;
    if (done) done(toText(value()), committed);
}

void UI_NumberEdit::onType(std::string_view text)
{
    std::string s(text);
    // Units may follow the number ("12 pt"); another length unit is converted to the field's.
    char* end = nullptr;
    double d = std::strtod(s.c_str(), &end);
    if (end == s.c_str()) throw EventError("'" + s + "' is not a number");
    while (*end == ' ') ++end;
    std::string_view typed(end);
    while (!typed.empty() && typed.back() == ' ') typed.remove_suffix(1);
    if (!typed.empty() && typed != units) {
        auto converted = convertLength(d, typed, units);
        if (!converted) throw EventError("'" + s + "' is not a number in " + (units.empty() ? "plain numbers" : units));
        d = *converted;
    }
    userSetValue(d);
}

void UI_NumberEdit::onKey(std::string_view key)
{
    if (key == "Up") userSetValue(toNumber(value()) + increment);
    else if (key == "Down") userSetValue(toNumber(value()) - increment);
    else UI_ControlView::onKey(key);
}

Value UI_NumberEdit::acceptUserValue(Value v)
{
    if (std::holds_alternative<std::string>(v)) {
        char* end = nullptr;
        auto& s = std::get<std::string>(v);
        double d = std::strtod(s.c_str(), &end);
        if (end == s.c_str()) throw EventError("'" + s + "' is not a number");
        v = d;
    }
    double d = toNumber(v);
    if (!std::isfinite(d)) throw EventError("number edit '" + nodeId() + "' takes finite numbers only");
    d = std::clamp(d, minimum, maximum);
    double scale = std::pow(10.0, decimals);
    return std::round(d * scale) / scale;
}

std::string UI_NumberEdit::formatted() const
{
    if (isMixed()) return "";
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, toNumber(value()));
    return units.empty() ? std::string(buf) : std::string(buf) + " " + units;
}

Value UI_TextEdit::acceptUserValue(Value v)
{
    std::string text = toText(v);
    if (maxLength_ <= 0) return text;
    // Count characters, not bytes: continuation bytes of UTF-8 belong to the character before.
    int characters = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;
        if (++characters > maxLength_) return text.substr(0, i);
    }
    return text;
}

namespace {
// Byte offset of a character index in UTF-8 text; the end when past it.
size_t byteOf(const std::string& text, int character)
{
    int seen = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;
        if (seen++ == character) return i;
    }
    return text.size();
}
int charactersIn(std::string_view text)
{
    int n = 0;
    for (char c : text) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return n;
}
}  // namespace

void UI_TextEdit::setSelectionRange(int start, int length)
{
    int size = charactersIn(toText(value()));
    start = std::clamp(start, 0, size);
    selection_ = {start, std::clamp(length, 0, size - start)};
}

void UI_TextEdit::onType(std::string_view text)
{
    userSetValue(std::string(text));
    selection_ = {charactersIn(toText(value())), 0};
    edited();
}

void UI_TextEdit::typeOverSelection(std::string_view typed)
{
    std::string text = toText(value());
    setSelectionRange(selection_.start, selection_.length);
    size_t from = byteOf(text, selection_.start), to = byteOf(text, selection_.start + selection_.length);
    std::string kept = text.substr(0, from) + text.substr(to);
    std::string room(typed);
    if (maxLength_ > 0) {
        int free = std::max(0, maxLength_ - charactersIn(kept));
        room = room.substr(0, byteOf(room, free));
    }
    userSetValue(kept.substr(0, from) + room + kept.substr(from));
    selection_ = {selection_.start + charactersIn(room), 0};
    edited();
}

void UI_TextEdit::edited()
{
    uncommitted_ = true;
    auto listeners = editListeners_;
    for (auto& fn : listeners) fn(*this, Change::Typing);
}

void UI_TextEdit::commit()
{
    if (!uncommitted_) return;
    uncommitted_ = false;
    auto listeners = editListeners_;
    for (auto& fn : listeners) fn(*this, Change::Committed);
}

void UI_TextEdit::onKey(std::string_view key)
{
    if (key == "Return") commit();
    UI_ControlView::onKey(key);
}

void UI_TextEdit::focusChanged(bool focused)
{
    if (!focused) commit();
}

}  // namespace tk
