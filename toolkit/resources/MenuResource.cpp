/*
 * Parses a menu resource into a Menu tree using expat's callback interface. parseMenuResource
 * creates a State, registers onStart, onEnd and onText with it as user data, and feeds the whole
 * text in one XML_Parse call. As elements open, the handlers add items, and the State's stack
 * tracks which item list receives the next element. The first error is recorded by failAt, which
 * stops the parser; it is thrown as a ResourceError with that line only after the parser is freed.
 */
#include "toolkit/resources/MenuResource.h"

#include <cctype>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <set>
#include <vector>

#include <expat.h>

#include "toolkit/resources/ResourceError.h"

namespace tk {

namespace {

// Parse state that every handler reaches through expat's user-data pointer.
struct State {
    XML_Parser parser = nullptr;
    const std::string* file = nullptr;
    MenuPtr menu;
    // Every accepted start element pushes one entry and every end element pops one, so the stack
    // mirrors the open elements; a null entry stands for an open <separator>, which cannot hold
    // children.
    std::vector<std::vector<MenuItem>*> stack;  // where new items go
    // Ids already seen in the whole tree, so a duplicate is caught even when it sits in a
    // different submenu.
    std::set<int> ids;
    int depth = 0;
    bool failed = false;
    std::string reason;
    int line = 0;
};

// Only the first failure is kept, so the reported line is where parsing first went wrong;
// XML_StopParser then makes XML_Parse return an error.
void failAt(State& s, std::string why)
{
    if (s.failed) return;
    s.failed = true;
    s.reason = std::move(why);
    s.line = static_cast<int>(XML_GetCurrentLineNumber(s.parser));
    XML_StopParser(s.parser, XML_FALSE);
}

const char* attribute(const XML_Char** attrs, const char* name)
{
    // attrs alternates names and values and ends with a null entry, hence the step of two.
    for (int i = 0; attrs[i]; i += 2)
        if (std::strcmp(attrs[i], name) == 0) return attrs[i + 1];
    return nullptr;
}

void XMLCALL onStart(void* data, const XML_Char* name, const XML_Char** attrs)
{
    auto& s = *static_cast<State*>(data);
    if (s.failed) return;
    ++s.depth;
    if (s.depth == 1) {
        if (std::strcmp(name, "menu") != 0)
            return failAt(s, std::string("the root element is <menu>, not <") + name + ">");
        if (auto id = attribute(attrs, "id")) s.menu->name = id;
        s.stack.push_back(&s.menu->items);
        return;
    }
    // Below the root, a null top of stack means the parent element is a separator.
    if (s.stack.empty() || !s.stack.back()) return failAt(s, std::string("<separator> cannot hold <") + name + ">");
    if (std::strcmp(name, "separator") == 0) {
        MenuItem sep;
        sep.separator = true;
        s.stack.back()->push_back(sep);
        s.stack.push_back(nullptr);
        return;
    }
    if (std::strcmp(name, "menuItem") != 0) return failAt(s, std::string("unknown element <") + name + ">");
    auto id = attribute(attrs, "id");
    auto text = attribute(attrs, "text");
    if (!id) return failAt(s, "<menuItem> without id");
    if (!text) return failAt(s, "<menuItem> without text");
    char* end = nullptr;
    // Example: "12" gives 12; "12a" leaves end on 'a' and "" leaves *id zero, so both are refused;
    // "0" and "-3" fail the positive check.
    long value = std::strtol(id, &end, 10);
    if (!*id || *end || value <= 0 || value > 0x7fffffff)
        return failAt(s, std::string("menu item id '") + id + "' is not a positive number");
    if (!s.ids.insert(static_cast<int>(value)).second)
        return failAt(s, std::string("menu item id ") + id + " is used twice");
    MenuItem item;
    item.id = static_cast<int>(value);
    item.text = text;
    // Any enabled value other than "false" leaves the item enabled, while checked is set only by
    // the exact text "true".
    if (auto enabled = attribute(attrs, "enabled")) item.enabled = std::strcmp(enabled, "false") != 0;
    if (auto checked = attribute(attrs, "checked")) item.checked = std::strcmp(checked, "true") == 0;
    s.stack.back()->push_back(std::move(item));
    // Elements nested in this item go into its submenu; the parent list receives no new items
    // until this item's end tag pops the entry.
    s.stack.push_back(&s.stack.back()->back().submenu);
}

void XMLCALL onEnd(void* data, const XML_Char*)
{
    auto& s = *static_cast<State*>(data);
    if (s.failed) return;
    --s.depth;
    if (!s.stack.empty()) s.stack.pop_back();
}

void XMLCALL onText(void* data, const XML_Char* text, int len)
{
    auto& s = *static_cast<State*>(data);
    // Whitespace between elements is allowed; any other character fails the parse.
    for (int i = 0; i < len; ++i)
        if (!std::isspace(static_cast<unsigned char>(text[i])))
            return failAt(s, "text outside attributes is not allowed");
}

}  // namespace

MenuPtr parseMenuResource(std::string_view xml, const std::string& fileName)
{
    // XML_Parse takes an int length, so longer text is refused before the cast below.
    if (xml.size() > INT_MAX) throw ResourceError(fileName, 0, "menu file is too large");
    State s;
    s.file = &fileName;
    s.menu = new Menu;
    s.parser = XML_ParserCreate("UTF-8");
    if (!s.parser) throw ResourceError(fileName, 0, "out of memory");
    XML_SetUserData(s.parser, &s);
    XML_SetElementHandler(s.parser, onStart, onEnd);
    XML_SetCharacterDataHandler(s.parser, onText);
    auto status = XML_Parse(s.parser, xml.data(), static_cast<int>(xml.size()), XML_TRUE);
    // Only expat's own errors, such as malformed XML, arrive here unrecorded; a handler's failure
    // already holds its own reason and line.
    if (status == XML_STATUS_ERROR && !s.failed) {
        s.failed = true;
        s.line = static_cast<int>(XML_GetCurrentLineNumber(s.parser));
        s.reason = XML_ErrorString(XML_GetErrorCode(s.parser));
    }
    XML_ParserFree(s.parser);
    // The parser is freed before this throw, so it is released on both the success and the failure
    // path.
    if (s.failed) throw ResourceError(fileName, s.line, s.reason);
    return s.menu;
}

MenuPtr loadMenuResource(const std::string& path) { return parseMenuResource(readResourceFile(path), path); }

}  // namespace tk
