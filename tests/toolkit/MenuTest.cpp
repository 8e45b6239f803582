/*
 * Exercises the menu resource reader: parseMenuResource turns XML text into a tk::Menu whose items
 * hold ids, raw text, separator flags, enabled state and nested submenus, and the tests then check
 * lookups, choosing, error reporting and the display-text helpers. choose runs the aboutToOpen
 * callback before it checks and reports an item, so the callback can disable the very item being
 * chosen. Malformed files raise ResourceError carrying the file name, the line and a reason.
 * displayText and stripMnemonic together turn a stored label into what a user sees.
 */
#include <gtest/gtest.h>

#include "toolkit/Node.h"
#include "toolkit/resources/MenuResource.h"
#include "toolkit/resources/ResourceError.h"

namespace {

// The items cover each shape the reader must handle: a plain item, a separator, an item holding a
// nested item, and a disabled item. Within XML attributes &amp; is a single '&', so the stored
// text keeps '&' as a mnemonic mark and '&&' for a literal ampersand.
const char* kMenu = R"(<?xml version="1.0"?>
<menu id="demo">
  <menuItem id="1" text="$$$/Demo/New=&amp;New Swatch..."/>
  <separator/>
  <menuItem id="24" text="$$$/Demo/Open=Open Swatch Librar&amp;y">
    <menuItem id="28" text="$$$/Demo/Other=&amp;Other Library..."/>
  </menuItem>
  <menuItem id="30" text="Rock &amp;&amp; Roll" enabled="false"/>
</menu>
)";

TEST(MenuResource, ReadsItemsSeparatorsAndSubmenus)
{
    auto menu = tk::parseMenuResource(kMenu, "demo.mnu");
    EXPECT_EQ(menu->name, "demo");
    // Four top-level entries, because the separator counts as an item while item 28 lives only in
    // item 24's submenu.
    ASSERT_EQ(menu->items.size(), 4u);
    EXPECT_TRUE(menu->items[1].separator);
    EXPECT_EQ(tk::stripMnemonic(tk::displayText(menu->items[0].text)), "New Swatch...");
    // stripMnemonic collapses "&&" into one '&' rather than dropping it, so "Rock && Roll" reads
    // "Rock & Roll".
    EXPECT_EQ(tk::stripMnemonic(tk::displayText(menu->items[3].text)), "Rock & Roll");
    ASSERT_EQ(menu->items[2].submenu.size(), 1u);
    // findItem also searches submenus, and text is stored raw with its key and mnemonic mark; only
    // the XML escape is undone.
    EXPECT_EQ(menu->findItem(28)->text, "$$$/Demo/Other=&Other Library...");
    EXPECT_FALSE(menu->findItem(30)->enabled);
}

TEST(MenuResource, ChoosingOpensFirstAndRefusesDisabledOrUnknownItems)
{
    auto menu = tk::parseMenuResource(kMenu, "demo.mnu");
    std::vector<std::string> calls;
    menu->aboutToOpen = [&](tk::Menu& m) {
        calls.push_back("open");
        // On the first opening calls holds one entry, so item 1 stays enabled; the second opening
        // disables it before choose checks it, so the second choose(1) throws.
        m.findItem(1)->enabled = calls.size() < 2;
    };
    menu->chosen = [&](int id) { calls.push_back(std::to_string(id)); };
    menu->choose(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"open", "1"}));
    EXPECT_THROW(menu->choose(1), tk::EventError) << "disabled by the about-to-open call";
    EXPECT_THROW(menu->choose(99), tk::EventError);
    // Item 24 exists and is enabled but holds a submenu, so choosing it throws just like an
    // unknown id.
    EXPECT_THROW(menu->choose(24), tk::EventError) << "a submenu is not an action";
    menu->choose(28);
    EXPECT_EQ(calls.back(), "28");
}

TEST(MenuResource, MalformedFileNamesLineAndReason)
{
    struct Case {
        const char* text;
        int line;
        const char* reason;
    } cases[] = {
        {"<menu><menuItem text=\"a\"/></menu>", 1, "without id"},
        {"<menu>\n<menuItem id=\"1\"/>\n</menu>", 2, "without text"},
        {"<menu>\n<menuItem id=\"x\" text=\"a\"/>\n</menu>", 2, "not a positive number"},
        {"<menu>\n<menuItem id=\"1\" text=\"a\"/>\n<menuItem id=\"1\" text=\"b\"/></menu>", 3, "used twice"},
        {"<menu>\n<menuItem id=\"1\" text=\"a\">\n</menu>", 3, "mismatched tag"},
        {"<items/>", 1, "root element is <menu>"},
        {"<menu>\n\n<submenu/>\n</menu>", 3, "unknown element <submenu>"},
        {"<menu>\nhello\n</menu>", 2, "text outside attributes"},
        {"<menu>\n<separator>\n<menuItem id=\"1\" text=\"a\"/></separator>\n</menu>", 3,
         "<separator> cannot hold <menuItem>"},
        {"", 1, "no element found"},
    };
    for (auto& c : cases) {
        try {
            tk::parseMenuResource(c.text, "broken.mnu");
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const tk::ResourceError& e) {
            EXPECT_EQ(e.file(), "broken.mnu");
            EXPECT_EQ(e.line(), c.line) << c.text;
            EXPECT_NE(e.reason().find(c.reason), std::string::npos) << e.what();
        }
    }
}

TEST(DisplayText, ShowsTheDefaultOfLocalisableKeys)
{
    EXPECT_EQ(tk::displayText("$$$/Palettor/Str/16510=Swatches"), "Swatches");
    // Only the first '=' splits key from default, so later '=' signs stay in the label. Text
    // without the "$$$/" prefix, or with the prefix but no '=', comes back unchanged.
    EXPECT_EQ(tk::displayText("$$$/A/B=x=y"), "x=y") << "everything after the first '='";
    EXPECT_EQ(tk::displayText("$$$/NoDefault"), "$$$/NoDefault");
    EXPECT_EQ(tk::displayText("Plain = text"), "Plain = text");
}

}  // namespace
