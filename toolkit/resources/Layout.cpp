/*
 * Reads a layout resource text into a tree of UI nodes rooted at a panel or a dialog. A Lexer
 * splits the text into words, quoted texts, numbers, punctuation and line ends, skipping '#'
 * comments. A recursive Parser handles one control per line: a kind word, attributes given as bare
 * text or name = value pairs, and an optional '{' block of children; 'item' and 'separator' lines
 * fill a popup's item list instead of adding nodes. Cell names used as bindings are recorded with
 * their lines so checkCells can verify them against a sheet later, and every error throws
 * ResourceError with the file name and line.
 */
#include "toolkit/resources/Layout.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <map>

#include "toolkit/HostControls.h"
#include "toolkit/SelectionView.h"
#include "toolkit/resources/ResourceError.h"

namespace tk {

namespace {

// line is where the token starts; a Newline token carries the number of the line it ends.
struct Token {
    enum Kind { End, Newline, Word, String, Number, Punct } kind = End;
    std::string text;
    int line = 1;
};

class Lexer {
public:
    Lexer(std::string_view s, const std::string& file) : s_(s), file_(file) {}

    Token next()
    {
        // Blanks and '#' comments are skipped up to the end of the line, leaving the '\n' itself
        // to become a Newline token.
        while (pos_ < s_.size()) {
            char c = s_[pos_];
            if (c == '#') {
                while (pos_ < s_.size() && s_[pos_] != '\n') ++pos_;
            } else if (c == ' ' || c == '\t' || c == '\r') {
                ++pos_;
            } else {
                break;
            }
        }
        Token t;
        t.line = line_;
        if (pos_ >= s_.size()) return t;
        char c = s_[pos_];
        // ';' counts as a line end, so several controls can share a line, but only '\n' advances
        // the line count.
        if (c == '\n' || c == ';') {
            if (c == '\n') ++line_;
            ++pos_;
            t.kind = Token::Newline;
        } else if (c == '"') {
            ++pos_;
            while (true) {
                // Quoted text must close on its own line; a backslash makes the next character
                // literal.
                if (pos_ >= s_.size() || s_[pos_] == '\n')
                    throw ResourceError(file_, t.line, "text without closing quote");
                char ch = s_[pos_++];
                if (ch == '"') break;
                if (ch == '\\' && pos_ < s_.size()) ch = s_[pos_++];
                t.text += ch;
            }
            t.kind = Token::String;
        } else if (std::string_view("{}=[],").find(c) != std::string_view::npos) {
            t.kind = Token::Punct, t.text = std::string(1, c), ++pos_;
        } else if (std::isdigit(static_cast<unsigned char>(c)) || c == '-' || c == '.') {
            while (pos_ < s_.size() &&
                   (std::isdigit(static_cast<unsigned char>(s_[pos_])) || s_[pos_] == '-' || s_[pos_] == '.'))
                t.text += s_[pos_++];
            char* end = nullptr;
            std::strtod(t.text.c_str(), &end);
            if (*end) throw ResourceError(file_, t.line, "bad number '" + t.text + "'");
            t.kind = Token::Number;
        } else if (std::isalpha(static_cast<unsigned char>(c)) || c == '_' || c == '#') {
            while (pos_ < s_.size() &&
                   (std::isalnum(static_cast<unsigned char>(s_[pos_])) || s_[pos_] == '_' || s_[pos_] == '.'))
                t.text += s_[pos_++];
            t.kind = Token::Word;
        } else {
            throw ResourceError(file_, t.line, std::string("unexpected character '") + c + "'");
        }
        return t;
    }

private:
    std::string_view s_;
    const std::string& file_;
    size_t pos_ = 0;
    int line_ = 1;
};

// Either kind and text come from a single token, or isList is set and list holds the numbers of a
// bracketed list; a list keeps the default kind Word and empty text, which is why several checks
// test isList as well.
struct AttrValue {
    Token::Kind kind = Token::Word;
    std::string text;
    std::vector<double> list;
    bool isList = false;
};

class Parser {
public:
    // The first token is read at once; the lexer refers to out.file for its error messages.
    Parser(std::string_view text, Layout& out) : lex_(text, out.file), out_(out) { advance(); }

    // The header "panel NAME" or "dialog NAME", its attributes and the opening '{' must share one
    // line, since a line end stops the attribute list; a dialog root is parsed with the attribute
    // and container rules of 'panel'.
    void parseFile()
    {
        skipNewlines();
        if (tok_.kind != Token::Word || (tok_.text != "panel" && tok_.text != "dialog"))
            fail("a layout starts with 'panel NAME {' or 'dialog NAME {'");
        bool dialog = tok_.text == "dialog";
        advance();
        if (tok_.kind != Token::Word) fail("the layout needs a name");
        out_.name = tok_.text;
        advance();
        if (dialog) out_.root = new UI_Dialog;
        else out_.root = new UI_PanelRoot;
        // The root's node ID starts as the layout name, and an id attribute after it replaces it.
        out_.root->UI_SetNodeID(out_.name);
        parseAttributes(*out_.root, "panel");
        if (!isPunct("{")) fail("expected '{' after the layout's attributes");
        advance();
        parseChildren(*out_.root, "panel");
        skipNewlines();
        // After the root's closing '}' only blank lines and comments may follow.
        if (tok_.kind != Token::End) fail("only one layout per file");
    }

private:
    // Reports the line of the current token, which may lie past the construct at fault.
    [[noreturn]] void fail(const std::string& why) { throw ResourceError(out_.file, tok_.line, why); }
    void advance() { tok_ = lex_.next(); }
    bool isPunct(std::string_view p) const { return tok_.kind == Token::Punct && tok_.text == p; }
    void skipNewlines()
    {
        while (tok_.kind == Token::Newline) advance();
    }

    void parseChildren(UI_Node& parent, const std::string& parentKind)
    {
        // depth_ counts open blocks, the root's included, so the 65th nested block throws.
        if (++depth_ > 64) fail("layout nested too deeply");
        while (true) {
            skipNewlines();
            if (tok_.kind == Token::End) fail("missing '}' at the end of the file");
            if (isPunct("}")) {
                advance();
                --depth_;
                return;
            }
            if (tok_.kind != Token::Word) fail("expected a control kind, found '" + tok_.text + "'");
            std::string kind = tok_.text;
            int line = tok_.line;
            advance();
            // item lines are accepted under any parent and checked in parseItem, but separator is
            // special only inside a UI_Popup; elsewhere it reaches makeNode and is an unknown
            // control kind.
            if (kind == "item" || (kind == "separator" && dynamic_cast<UI_Popup*>(&parent))) {
                parseItem(parent, parentKind, line, kind == "separator");
                continue;
            }
            NodePtr node = makeNode(kind, line);
            parseAttributes(*node, kind);
            if (isPunct("{")) {
                // Only container kinds, popup and buttonbar may open a block; a popup's block
                // still holds only items, because 'popup' fails the container check below for any
                // other child.
                if (!isContainer(kind) && kind != "popup" && kind != "buttonbar")
                    fail("'" + kind + "' cannot hold children");
                advance();
                parseChildren(*node, kind);
            }
            // A control ends at a line end, at the '}' closing its parent, or at the end of the
            // file; anything else left on the line is an error.
            if (tok_.kind != Token::Newline && !isPunct("}") && tok_.kind != Token::End)
                fail("unexpected '" + tok_.text + "' after '" + kind + "'");
            // The parent's kind is checked only after the child and its block are parsed, so
            // errors inside the child are reported first.
            if (!isContainer(parentKind)) fail("'" + parentKind + "' cannot hold '" + kind + "'");
            parent.addChild(node);
        }
    }

    static bool isContainer(const std::string& k)
    {
        // "panel" stands for both root kinds, since parseFile passes it for a dialog too.
        return k == "panel" || k == "view" || k == "column" || k == "row" || k == "overlay" || k == "subview" ||
               k == "scrollview" || k == "gridrow";
    }

    NodePtr makeNode(const std::string& kind, int line)
    {
        // view and column both give a plain UI_Container, while row and overlay give one with that
        // flow set. line is passed so an unknown kind is reported at its own line rather than at
        // the current token's.
        if (kind == "view" || kind == "column") return new UI_Container;
        if (kind == "spacer") return new UI_Spacer;
        if (kind == "row") {
            auto n = new UI_Container;
            n->setFlow(Flow::Row);
            return n;
        }
        if (kind == "overlay") {
            auto n = new UI_Container;
            n->setFlow(Flow::Overlay);
            return n;
        }
        if (kind == "subview") return new UI_SubView;
        if (kind == "scrollview") return new UI_ScrollView;
        if (kind == "gridrow") return new UI_GridViewRow;
        if (kind == "strokefill") return new UI_StrokeFillSelector;
        if (kind == "coloreditor") return new UI_ColorEditor;
        if (kind == "patternswatch") return new UI_PatternSwatch;
        if (kind == "popuppanelbutton") return new UI_PopupPanelButton;
        if (kind == "text") return new UI_StaticText;
        if (kind == "image") return new UI_Image;
        if (kind == "button") return new UI_Button;
        if (kind == "picturebutton") return new UI_PictureButton;
        if (kind == "checkbox") return new UI_CheckBox;
        if (kind == "radio") return new UI_RadioButton;
        if (kind == "popup") return new UI_Popup;
        if (kind == "buttonbar") return new UI_ButtonBar;
        if (kind == "edit") return new UI_TextEdit;
        if (kind == "findfield") return new UI_FindEditField;
        if (kind == "inlineedit") return new UI_InlineTextEdit;
        if (kind == "number") return new UI_NumberEdit;
        if (kind == "swatch") return new UI_Swatch;
        if (kind == "progress") return new UI_ProgressBar;
        if (kind == "grid") return new UI_GridView;
        if (kind == "tree") return new UI_MultiColumnTree;
        if (kind == "tilelist") return new UI_SwatchTileList;
        throw ResourceError(out_.file, line, "unknown control kind '" + kind + "'");
    }

    AttrValue parseValue()
    {
        // Reads a single word, quoted text or number, or a bracketed list of numbers. An empty
        // list and a trailing comma, as in [1, 2,], are accepted; a line end or the end of the
        // file inside a list throws because it is not a number.
        AttrValue v;
        if (isPunct("[")) {
            v.isList = true;
            advance();
            while (!isPunct("]")) {
                if (tok_.kind != Token::Number) fail("a list holds numbers");
                v.list.push_back(std::strtod(tok_.text.c_str(), nullptr));
                advance();
                if (isPunct(",")) advance();
                else if (!isPunct("]")) fail("expected ',' or ']' in a list");
            }
            advance();
            return v;
        }
        if (tok_.kind != Token::Word && tok_.kind != Token::String && tok_.kind != Token::Number)
            fail("expected a value");
        v.kind = tok_.kind;
        v.text = tok_.text;
        advance();
        return v;
    }

    double number(const AttrValue& v, const std::string& attr)
    {
        // A quoted "12" is text, not a number, and is refused.
        if (v.kind != Token::Number || v.isList) fail("'" + attr + "' takes a number");
        return std::strtod(v.text.c_str(), nullptr);
    }

    bool boolean(const AttrValue& v, const std::string& attr)
    {
        if (v.kind != Token::Word || (v.text != "true" && v.text != "false"))
            fail("'" + attr + "' takes true or false");
        return v.text == "true";
    }

    // Only a bare word is a cell name; quoted text is refused. Each use is recorded with the
    // attribute's line for checkCells, duplicates included.
    std::string cellName(const AttrValue& v, const std::string& attr, int line)
    {
        if (v.kind != Token::Word || v.isList) fail("'" + attr + "' takes a cell name");
        out_.cellRefs.push_back({v.text, line});
        return v.text;
    }

    // The token kind decides the type: 3 gives the number 3, "3" gives the text 3, true and false
    // give booleans, and any other word gives its text.
    static Value literal(const AttrValue& v)
    {
        if (v.kind == Token::Number) return std::strtod(v.text.c_str(), nullptr);
        if (v.kind == Token::Word && (v.text == "true" || v.text == "false")) return v.text == "true";
        return v.text;
    }

    void parseAttributes(UI_Node& node, const std::string& kind)
    {
        // Consumes attributes until a token that is neither a word nor quoted text, usually '{' or
        // the line end.
        while (tok_.kind == Token::Word || tok_.kind == Token::String) {
            // A bare quoted text is the node's text.
            if (tok_.kind == Token::String) {
                node.setText(tok_.text);
                advance();
                continue;
            }
            std::string attr = tok_.text;
            int line = tok_.line;
            advance();
            if (!isPunct("=")) fail("expected '=' after '" + attr + "'");
            advance();
            AttrValue v = parseValue();
            applyAttribute(node, kind, attr, v, line);
        }
    }

    void applyAttribute(UI_Node& node, const std::string& kind, const std::string& attr, const AttrValue& v, int line)
    {
        // Refuses a list but accepts a word, a number or quoted text as text.
        auto text = [&] {
            if (v.isList) fail("'" + attr + "' takes text");
            return v.text;
        };
        // Attributes common to every node are matched first; the rest apply only when dynamic_cast
        // finds the right node type, and anything unmatched is reported with the kind word. width
        // and height each keep the other fixed dimension, so setting width keeps an earlier
        // height.
        if (attr == "id") node.UI_SetNodeID(text());
        else if (attr == "text" || attr == "title") node.setText(text());
        else if (attr == "tooltip") node.setToolTip(text());
        else if (attr == "image") node.setImage(text());
        else if (attr == "skin") node.setSkin(text());
        else if (attr == "width") node.setFixedSize(number(v, attr), node.fixedHeight());
        else if (attr == "height") node.setFixedSize(node.fixedWidth(), number(v, attr));
        else if (attr == "align") {
            auto t = text();
            if (t == "start" || t == "left" || t == "top") node.setAlign(UI_Node::Align::Start);
            else if (t == "center") node.setAlign(UI_Node::Align::Center);
            else if (t == "end" || t == "right" || t == "bottom") node.setAlign(UI_Node::Align::End);
            else fail("align is start, center or end (left, right, top, bottom)");
        } else if (attr == "flow") {
            auto t = text();
            if (t == "row") node.setFlow(Flow::Row);
            else if (t == "overlay") node.setFlow(Flow::Overlay);
            else if (t == "column") node.setFlow(Flow::Column);
            else fail("flow is row, column or overlay");
        } else if (attr == "visible" || attr == "enabled") {
            bool isVisible = attr == "visible";
            // A literal true or false sets the state once; any other word binds the state to that
            // cell.
            if (v.kind == Token::Word && (v.text == "true" || v.text == "false")) {
                if (isVisible) node.setVisible(v.text == "true");
                else node.setEnabled(v.text == "true");
            } else {
                (isVisible ? node.bindings().visible : node.bindings().enabled) = cellName(v, attr, line);
            }
        } else if (attr == "bind") {
            // For a text control bind feeds its displayed text; for any UI_ControlView it binds
            // the value.
            if (kind == "text") node.bindings().text = cellName(v, attr, line);
            else if (!dynamic_cast<UI_ControlView*>(&node)) fail("'" + kind + "' has no value to bind");
            else node.bindings().value = cellName(v, attr, line);
        } else if (attr == "value") {
            auto c = dynamic_cast<UI_ControlView*>(&node);
            if (!c) fail("'" + kind + "' has no value");
            // value sets a starting literal, typed by its token as in literal().
            c->setValue(literal(v));
        } else if (auto b = dynamic_cast<UI_Button*>(&node); b && attr == "action") {
            // Only v.text is checked, so action = ok and action = "ok" both pass.
            if (v.text != "ok" && v.text != "cancel") fail("action is ok or cancel");
            b->setAction(v.text);
        } else if (auto r = dynamic_cast<UI_RadioButton*>(&node); r && attr == "choice") {
            r->setChoice(literal(v));
        } else if (auto e = dynamic_cast<UI_TextEdit*>(&node); e && (attr == "clear" || attr == "maxlength")) {
            if (attr == "clear") e->setClearButton(boolean(v, attr));
            else {
                double d = number(v, attr);
                // maxlength must be a whole number of at least 1, so 0 and 2.5 both throw.
                if (d < 1 || d != std::floor(d)) fail("maxlength is a whole number of characters, 1 or more");
                e->setMaxLength(static_cast<int>(d));
            }
        } else if (auto n = dynamic_cast<UI_NumberEdit*>(&node);
                   n && (attr == "min" || attr == "max" || attr == "decimals" || attr == "increment" ||
                         attr == "units" || attr == "presets")) {
            if (attr == "presets") {
                // Even a single preset needs brackets, as in [12].
                if (!v.isList) fail("presets takes a list of numbers");
                n->presets = v.list;
            } else if (attr == "min") n->minimum = number(v, attr);
            else if (attr == "max") n->maximum = number(v, attr);
            else if (attr == "increment") n->increment = number(v, attr);
            else if (attr == "units") n->units = text();
            else {
                double d = number(v, attr);
                // decimals must lie from 0 to 10.
                if (d < 0 || d > 10) fail("decimals are 0 to 10");
                n->decimals = static_cast<int>(d);
            }
        } else if (auto s = dynamic_cast<UI_Swatch*>(&node); s && attr == "color") {
            s->color = parseColor(text());
        } else if (auto ps = dynamic_cast<UI_PatternSwatch*>(&node); ps && attr == "pattern") {
            ps->pattern = text();
        } else if (auto sf = dynamic_cast<UI_StrokeFillSelector*>(&node);
                   sf && (attr == "fill" || attr == "stroke" || attr == "small")) {
            // small is a boolean; fill and stroke take colours in #rrggbb form.
            if (attr == "small") sf->smallMode = boolean(v, attr);
            else (attr == "fill" ? sf->fill : sf->stroke) = parseColor(text());
        } else if (auto ce = dynamic_cast<UI_ColorEditor*>(&node); ce && attr == "mode") {
            auto m = text();
            if (m == "gray") ce->setMode(UI_ColorEditor::Mode::Gray);
            else if (m == "rgb") ce->setMode(UI_ColorEditor::Mode::RGB);
            else if (m == "cmyk") ce->setMode(UI_ColorEditor::Mode::CMYK);
            else if (m == "lab") ce->setMode(UI_ColorEditor::Mode::Lab);
            else if (m == "hsb") ce->setMode(UI_ColorEditor::Mode::HSB);
            else if (m == "websafe") ce->setMode(UI_ColorEditor::Mode::WebSafeRGB);
            else fail("mode is gray, rgb, cmyk, lab, hsb or websafe");
        } else if (auto sv = dynamic_cast<UI_SelectionView*>(&node);
                   sv && (attr == "itemsize" || attr == "columns" || attr == "multiple" || attr == "empty")) {
            if (attr == "itemsize") sv->setItemSize(number(v, attr));
            else if (attr == "multiple") sv->setMultipleSelection(boolean(v, attr));
            else if (attr == "empty") sv->setAllowEmptySelection(boolean(v, attr));
            else {
                // columns needs a list of widths, as in [120, 80].
                if (!v.isList) fail("columns takes a list of widths");
                sv->setColumnWidths(v.list);
            }
        } else if (auto d = dynamic_cast<UI_Dialog*>(&node); d && attr == "focus") {
            d->setInitialFocus(text());
        } else {
            fail("'" + kind + "' has no attribute '" + attr + "'");
        }
    }

    // Requires '#' plus six characters that strtol must read entirely as hex. For "#ff8000" v is
    // 0xff8000, giving r = 255/255 = 1, g = 128/255 ≈ 0.502, b = 0 and alpha 1. Because a bare '#'
    // starts a comment, the colour has to be written as quoted text.
    Color parseColor(const std::string& t)
    {
        if (t.size() != 7 || t[0] != '#') fail("colour is written #rrggbb");
        char* end = nullptr;
        long v = std::strtol(t.c_str() + 1, &end, 16);
        if (*end) fail("colour is written #rrggbb");
        return {((v >> 16) & 255) / 255.0, ((v >> 8) & 255) / 255.0, (v & 255) / 255.0, 1};
    }

    void parseItem(UI_Node& parent, const std::string& parentKind, int line, bool separator = false)
    {
        // Appends one entry to the parent popup's item list instead of adding a child node; line
        // is the item's own line, used for errors and cell references.
        auto popup = dynamic_cast<UI_Popup*>(&parent);
        if (!popup)
            throw ResourceError(out_.file, line,
                                "'item' belongs in a popup or button bar, not in '" + parentKind + "'");
        PopupItem item;
        // By default an item's value is its position among the entries already added, separators
        // included: after two items and a separator the next item gets 3.
        item.value = static_cast<double>(popup->items().size());
        if (separator) {
            // A separator has no value, and nothing may follow it on its line.
            item.separator = true, item.value = Value{};
            if (tok_.kind != Token::Newline && !isPunct("}")) fail("a separator takes nothing");
            popup->items().push_back(std::move(item));
            return;
        }
        // An optional leading quoted text is the label; word = value pairs follow, and text, image
        // and tooltip take the raw token text.
        if (tok_.kind == Token::String) item.text = tok_.text, advance();
        while (tok_.kind == Token::Word) {
            std::string attr = tok_.text;
            advance();
            if (!isPunct("=")) fail("expected '=' after '" + attr + "'");
            advance();
            AttrValue v = parseValue();
            // enabled is a fixed boolean, while visible names a cell that is recorded for
            // checkCells.
            if (attr == "value") item.value = literal(v);
            else if (attr == "text") item.text = v.text;
            else if (attr == "image") item.image = v.text;
            else if (attr == "tooltip") item.toolTip = v.text;
            else if (attr == "enabled") item.enabled = boolean(v, attr);
            else if (attr == "visible") item.visibleCell = cellName(v, attr, line);
            else fail("'item' has no attribute '" + attr + "'");
        }
        // An item ends at a line end or at the '}' closing the popup.
        if (tok_.kind != Token::Newline && !isPunct("}")) fail("unexpected '" + tok_.text + "' after 'item'");
        popup->items().push_back(std::move(item));
    }

    Lexer lex_;
    Layout& out_;
    Token tok_;
    // Open block count for the nesting limit in parseChildren.
    int depth_ = 0;
};

}  // namespace

Layout Layout::parse(std::string_view text, const std::string& fileName)
{
    Layout out;
    // file is set before the Parser exists because the lexer holds a reference to it for its error
    // messages.
    out.file = fileName;
    Parser(text, out).parseFile();
    return out;
}

// The path also serves as the file name in error messages.
Layout Layout::load(const std::string& path) { return parse(readResourceFile(path), path); }

void Layout::checkCells(const Sheet& sheet) const
{
    // References are checked in source order, and the first cell the sheet lacks throws with the
    // line of the attribute that named it.
    for (auto& ref : cellRefs)
        if (!sheet.has(ref.cell))
            throw ResourceError(file, ref.line, "unknown cell '" + ref.cell + "' in sheet '" + sheet.name() + "'");
}

}  // namespace tk
