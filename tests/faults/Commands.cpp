/*
 * Builds the campaign's fixture and the commands it runs. makeFixture only gathers script lines
 * and paths: a document with a swatch of each kind, groups, painted art and an open library, plus
 * the lines that load the Color Themes panel when a themes URL is given. listCommands gives each
 * Surface a fresh CampaignHost. It replays that surface's before lines, reads the panel's toolkit
 * tree as JSON and turns each flyout item and visible picture button into a Command. It then
 * appends hand-written events that no tree lists. Each Command carries its own before lines, so it
 * can be replayed from the fixture alone.
 */
#include "Commands.h"

#include <rapidjson/document.h>

#include <functional>
#include <stdexcept>

namespace faults {

namespace {

// Panel names as script lines address them. kSwatches and kLibrary are also spelled out literally
// in several lines below, so renaming a panel means changing both places.
constexpr char kSwatches[] = "CorvaneSwatch_";
constexpr char kLibrary[] = "CorvaneSwatchLibrary_1";
constexpr char kPatternOptions[] = "PatternOptionsPanel";
constexpr char kThemes[] = "Corvane Lumarch Tintara Panel";
// Queued as the dialog answer for commands that may open one; it presses OK.
constexpr char kOk[] = R"(dialog.answer {"button": "ok"})";

// Wraps the text in quotes without escaping, so names passed here must not hold quotes or
// backslashes.
std::string quoted(const std::string& s) { return "\"" + s + "\""; }

// Builds a ui.select line that picks rows by name. The separator is added only once the list is
// non-empty, so {"Leaf", "Fade"} gives "names": ["Leaf", "Fade"].
std::string selectNames(const char* panel, const std::vector<std::string>& names)
{
    std::string list;
    for (auto& n : names) list += (list.empty() ? "" : ", ") + quoted(n);
    return std::string("ui.select {\"panel\": ") + quoted(panel) + R"(, "id": "multicolumntree", "names": [)" + list +
           "]}";
}

// Gives a row address object. For example, rowOf(kSwatches, 3) is {"panel": "CorvaneSwatch_",
// "id": "multicolumntree", "row": 3}, which serves as a ui.click argument or as either end of a
// drag.
std::string rowOf(const char* panel, int row)
{
    return std::string("{\"panel\": ") + quoted(panel) + R"(, "id": "multicolumntree", "row": )" + std::to_string(row) +
           "}";
}

// A starting state and the panel whose tree is read in it.
struct Surface {
    // Prefix of every label this surface yields.
    std::string name;
    // Run once in the host before the tree is read, then copied into each command found, so every
    // case replays them.
    std::vector<std::string> before;
    const char* panel;
    // Passed to the CampaignHost and stamped on every command the surface yields.
    bool themes = false;
};

// Every flyout item (submenus are file dialogs, left out) and every shown picture button
// with and without the Control modifier.
void addTreeCommands(CampaignHost& host, const Surface& s, std::vector<Command>& out)
{
    // These lines change the host for good, which is why listCommands gives each surface a host of
    // its own.
    for (auto& line : s.before) host.run(line);
    std::string text = host.run(std::string("ui.tree {\"panel\": ") + quoted(s.panel) + "}");
    rapidjson::Document tree;
    tree.Parse(text.c_str());
    // A reply that is not a JSON object ends the whole listing with an exception.
    if (tree.HasParseError() || !tree.IsObject()) throw std::runtime_error("no tree for " + std::string(s.panel));
    // std::function lets the lambda call itself for children. It captures out and s by reference.
    std::function<void(const rapidjson::Value&)> walk = [&](const rapidjson::Value& node) {
        if (node.HasMember("flyout"))
            for (auto& item : node["flyout"].GetArray()) {
                // Items without an id give no command, and neither do submenus, which open file
                // dialogs.
                if (!item.HasMember("id") || item.HasMember("submenu")) continue;
                // The tree holds the id as an integer, and it goes into ui.menu as a bare number.
                // The item's text is read as a string for the label.
                std::string id = std::to_string(item["id"].GetInt());
                out.push_back({s.name + " menu " + item["text"].GetString(), s.before,
                               std::string("ui.menu {\"panel\": ") + quoted(s.panel) + ", \"item\": " + id + "}", kOk});
            }
        std::string kind = node.HasMember("kind") ? node["kind"].GetString() : "";
        // Every picture button node must carry a boolean visible member. Hidden buttons give
        // nothing, and each visible one gives two commands: modifiers 0, and 0x10 labelled
        // +Control.
        if (kind == "picturebutton" && node["visible"].GetBool())
            for (int modifiers : {0, 0x10})
                out.push_back({s.name + " click " + node["id"].GetString() + (modifiers ? " +Control" : ""), s.before,
                               std::string("ui.click {\"panel\": ") + quoted(s.panel) +
                                   ", \"id\": " + quoted(node["id"].GetString()) +
                                   ", \"modifiers\": " + std::to_string(modifiers) + "}",
                               kOk});
        // Depth-first: each node's flyout items come before its own click commands, and both come
        // before anything from its children.
        if (node.HasMember("children"))
            for (auto& child : node["children"].GetArray()) walk(child);
    };
    walk(tree);
}

}  // namespace

Fixture makeFixture(const std::filesystem::path& plugins, const std::filesystem::path& home,
                    const std::filesystem::path& sampleLibrary, const std::string& themesUrl)
{
    Fixture f;
    f.plugins = plugins;
    f.home = home;
    // Turns the native Tintara panel feature on only when there is a themes URL; otherwise the
    // preferences are an empty JSON object.
    f.preferences = themesUrl.empty() ? "{}" : R"({"Features/NativeTintaraPanel": true})";
    // A document with a swatch of each kind, a spot colour and its tint, groups (one empty)
    // and art painted with a gradient, a pattern and a tint.
    f.lines = {
        R"(doc.new {"model": "rgb", "name": "Campaign"})",
        R"(swatch.add {"name": "Leaf", "color": {"rgb": [0.1, 0.6, 0.2]}})",
        R"(custom.add {"name": "Gold", "model": "cmyk", "values": [0, 0.2, 0.9, 0.1], "spot": true})",
        R"(swatch.add {"name": "Gold", "color": {"custom": "Gold", "tint": 0}})",
        R"(swatch.add {"name": "Gold 75", "color": {"custom": "Gold", "tint": 0.25}})",
        R"(gradient.add {"name": "Fade"})",
        R"(swatch.add {"name": "Fade", "color": {"gradient": "Fade"}})",
        R"(pattern.add {"name": "Tiles"})",
        R"(swatch.add {"name": "Tiles", "color": {"pattern": "Tiles"}})",
        R"(group.add {"name": "Sea"})",
        R"(swatch.add {"name": "Foam", "color": {"rgb": [0.9, 1, 1]}, "group": "Sea"})",
        R"(group.add {"name": "Empty"})",
        R"(art.add {"kind": "rect", "bounds": [0, 0, 10, 10], "fill": {"gradient": "Fade"}})",
        R"(art.add {"kind": "rect", "bounds": [20, 0, 30, 10], "fill": {"pattern": "Tiles"}})",
        R"(art.add {"kind": "ellipse", "bounds": [40, 0, 50, 10], "fill": {"custom": "Gold", "tint": 0.25}, "stroke": {"gray": 1}})",
        R"(notify {"type": "LM Swatch List Changed Notifier"})",
        R"(ui.show {"panel": "CorvaneSwatch_", "shown": true})",
        R"(library.open {"path": ")" + sampleLibrary.string() + R"("})",
        // The small list view: rows and names as the list shows them.
        R"(ui.menu {"panel": "CorvaneSwatch_", "item": 18})",
        R"(ui.menu {"panel": "CorvaneSwatchLibrary_1", "item": 18})",
    };
    // Without a URL themeLines stays empty, so a host built with themes set replays nothing extra.
    if (!themesUrl.empty()) {
        f.themeLines.push_back(R"(cloud.set {"themesUrl": ")" + themesUrl + R"("})");
        f.themeLines.push_back(R"(account.set {"email": "ana@example.test", "result": 0})");
        f.themeLines.push_back(R"(themes.wait {})");
    }
    return f;
}

std::vector<Command> listCommands(const Fixture& fixture, bool themes)
{
    const std::string allArt = R"(art.select {"all": true})";
    const std::string makePattern = R"(menu.invoke {"item": "Corvane Make Pattern"})";
    std::vector<Surface> surfaces;
    // Seven Swatches selections, each made after selecting all art. A label shows the first name,
    // with ", ..." when there are more, so the last one is "Swatches [Leaf, ...]".
    for (auto& names : std::vector<std::vector<std::string>>{
             {"Leaf"}, {"Gold 75 75%"}, {"Fade"}, {"Tiles"}, {"Sea"}, {"Empty"}, {"Leaf", "Fade", "Foam"}})
        surfaces.push_back({"Swatches [" + names.front() + (names.size() > 1 ? ", ..." : "") + "]",
                            {allArt, selectNames(kSwatches, names)},
                            kSwatches});
    // The Swatches panel with all art deselected and no row selection made.
    surfaces.push_back({"Swatches [] no art", {R"(art.select {"none": true})"}, kSwatches});
    // Library panel selections, by name only, with no art selection.
    for (auto& names : std::vector<std::vector<std::string>>{{"Gold"}, {"Gold", "Sunset", "Dots"}})
        surfaces.push_back({"Library [" + names.front() + (names.size() > 1 ? ", ..." : "") + "]",
                            {selectNames(kLibrary, names)},
                            kLibrary});
    // Makes a pattern from all art and then shows the Pattern Options panel, so its tree is read
    // while a pattern is being made.
    surfaces.push_back({"Pattern Options",
                        {allArt, makePattern, R"(ui.show {"panel": "PatternOptionsPanel", "shown": true})"},
                        kPatternOptions});
    // Only with themes. Selects the first row of the themes panel's tree and flags the surface so
    // its host loads the theme lines.
    if (themes)
        surfaces.push_back(
            {"Color Themes",
             {R"(ui.select {"panel": ")" + std::string(kThemes) + R"(", "id": "MultiColumnTree", "rows": [0]})"},
             kThemes,
             true});

    std::vector<Command> out;
    // One host per surface, so one surface's before lines cannot alter the tree another reads.
    // Each host is destroyed at the end of its own iteration.
    for (auto& s : surfaces) {
        CampaignHost host(fixture, s.themes);
        // Marks where this surface's commands begin, so only they get its themes flag.
        size_t first = out.size();
        addTreeCommands(host, s, out);
        for (size_t i = first; i < out.size(); ++i) out[i].themes = s.themes;
    }

    // For each of rows 0 to 9 there are nine commands: a click, two renames, a library drag, a
    // drag within Swatches, a Control drag, two button drags and a drop on the document.
    for (int row = 0; row < 10; ++row) {
        std::string r = std::to_string(row);
        out.push_back({"Swatches click row " + r,
                       {allArt},
                       std::string("ui.click ") + rowOf(kSwatches, row).insert(1, "\"modifiers\": 0, "),
                       ""});
        out.push_back({"Swatches rename row " + r,
                       {},
                       R"(ui.rename {"panel": "CorvaneSwatch_", "row": )" + r + R"(, "text": "Renamed"})",
                       ""});
        out.push_back({"Library rename row " + r,
                       {},
                       R"(ui.rename {"panel": "CorvaneSwatchLibrary_1", "row": )" + r + R"(, "text": "Renamed"})",
                       ""});
        // row % 6 keeps the library source within rows 0 to 5. The target is always Swatches row
        // 3.
        out.push_back({"drag library row " + r + " to Swatches",
                       {},
                       "ui.drag {\"from\": " + rowOf(kLibrary, row % 6) + ", \"to\": " + rowOf(kSwatches, 3) + "}",
                       ""});
        out.push_back({"drag row " + r + " within Swatches",
                       {},
                       "ui.drag {\"from\": " + rowOf(kSwatches, row) + ", \"to\": " + rowOf(kSwatches, 1) + "}",
                       kOk});
        // 16 is the same 0x10 modifier that the tree commands label +Control.
        out.push_back({"drag row " + r + " onto row 2 +Control",
                       {},
                       "ui.drag {\"from\": " + rowOf(kSwatches, row) + ", \"to\": " + rowOf(kSwatches, 2) +
                           ", \"modifiers\": 16}",
                       kOk});
        for (const char* button : {"NewButton", "DeleteButton"})
            out.push_back({"drag row " + r + " to " + button,
                           {},
                           "ui.drag {\"from\": " + rowOf(kSwatches, row) +
                               R"(, "to": {"panel": "CorvaneSwatch_", "id": ")" + button + "\"}}",
                           ""});
        // The point 25, 5 lies inside the bounds [20, 0, 30, 10] of the pattern-filled rectangle.
        out.push_back(
            {"drag row " + r + " onto the document",
             {},
             "ui.drag {\"from\": " + rowOf(kSwatches, row) + R"(, "to": {"document": true, "x": 25, "y": 5}})",
             ""});
    }
    // Find: the list filtered to what matches, then a command on what it shows.
    out.push_back({"Swatches find then delete",
                   {R"(ui.menu {"panel": "CorvaneSwatch_", "item": 13})",
                    R"(ui.type {"panel": "CorvaneSwatch_", "id": "FindTextBox", "text": "Gold"})",
                    R"(ui.select {"panel": "CorvaneSwatch_", "id": "multicolumntree", "rows": [0]})"},
                   R"(ui.click {"panel": "CorvaneSwatch_", "id": "DeleteButton", "modifiers": 16})",
                   kOk});

    // The swatch dialogs opened by script message.
    const std::string dialog = R"(send {"caller": "LM Script Message Caller", "selector": "Swatch Dialog", "params": )";
    // dialog ends inside an open params object, so each line here closes both params and the send
    // object with }}.
    out.push_back(
        {"dialog New Swatch", {}, dialog + R"({"dialog": "NewSwatch", "color": {"rgb": [0.2, 0.3, 0.4]}}})", kOk});
    // The answer types a new name into the name field before pressing OK.
    out.push_back(
        {"dialog New Swatch named",
         {},
         dialog + R"({"dialog": "NewSwatch", "name": "Sky"}})",
         R"(dialog.answer {"steps": [{"do": "type", "id": "SwatchNameIdentifier", "text": "Sky blue"}], "button": "ok"})"});
    out.push_back(
        {"dialog Swatch Options", {}, dialog + R"({"dialog": "SwatchOptions", "swatches": ["Leaf", "Foam"]}})", kOk});

    // Pattern editing: make, edit, its tool, its menus and its way out.
    const std::vector<std::string> editing = {allArt, makePattern};
    // Leaves the made pattern as the command itself, with only the art selection before it.
    out.push_back({"Make Pattern", {allArt}, makePattern, ""});
    out.push_back(
        {"Edit Pattern", {selectNames(kSwatches, {"Tiles"})}, R"(menu.invoke {"item": "Corvane Edit Pattern"})", ""});
    // Makes a pattern again while one is being made, with the answer naming the copy.
    out.push_back(
        {"pattern Save a Copy", editing, makePattern,
         R"(dialog.answer {"steps": [{"do": "type", "id": "PatternNameEdit", "text": "Copy"}], "button": "ok"})"});
    out.push_back({"pattern exit", editing, R"(isolation.exit {})", ""});
    out.push_back({"pattern exit cancelled", editing, R"(isolation.exit {"cancel": true})", ""});
    out.push_back(
        {"pattern repeat", editing, R"(ui.set {"panel": "PatternOptionsPanel", "id": "Repeat", "value": 33})", ""});
    out.push_back(
        {"pattern tile type", editing, R"(ui.set {"panel": "PatternOptionsPanel", "id": "TileType", "value": 4})", ""});
    // The tool is moved to 50, 5 before the drag starts from that same point.
    out.push_back({"pattern tile edge",
                   {allArt, makePattern, R"(tool.move {"to": [50, 5]})"},
                   R"(tool.drag {"from": [50, 5], "to": [70, 5]})",
                   ""});
    out.push_back({"pattern new tile drawn", editing, R"(tool.drag {"from": [15, 20], "to": [60, -10]})", ""});
    out.push_back({"pattern tile edge colour", editing, R"(menu.invoke {"item": "Corvane Pattern Tile Color"})",
                   R"(dialog.answer {"cells": {"colorPresetIx": 1}, "button": "ok"})"});

    // Flagged true so their hosts load the theme lines.
    if (themes) {
        for (auto& args : {R"("theme": 0)", R"("theme": 1, "color": 1)"})
            out.push_back({std::string("themes add to swatches ") + args,
                           {},
                           std::string(R"(themes.ui {"action": "addToSwatches", )") + args + "}",
                           "",
                           true});
        out.push_back({"themes apply", {allArt}, R"(themes.ui {"action": "apply", "theme": 0, "color": 0})", "", true});
    }
    return out;
}

}  // namespace faults
