/*
 * Builds one JSON object for a modal dialog: its id, display title, every sheet cell, a flat list
 * of the controls that carry an identifier, and the button that closed it. snapshotDialog reads
 * the cells through valueJson, reparses the toolkit's JSON rendering and walks it with flatten,
 * then serializes everything with a rapidjson Writer.
 */
#include "ui/DialogSnapshot.h"

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "toolkit/Render.h"

namespace lumarch::ui {
namespace {

using Alloc = rapidjson::Document::AllocatorType;

// Bool, double and string become their JSON kinds and any other alternative becomes null; the
// string is copied with the allocator so it outlives v.
rapidjson::Value valueJson(const tk::Value& v, Alloc& a)
{
    if (auto b = std::get_if<bool>(&v)) return rapidjson::Value(*b);
    if (auto d = std::get_if<double>(&v)) return rapidjson::Value(*d);
    if (auto s = std::get_if<std::string>(&v)) return rapidjson::Value(s->c_str(), a);
    return rapidjson::Value();
}

// Every node with an identifier, in tree order, from the toolkit's own JSON rendering.
void flatten(const rapidjson::Value& node, rapidjson::Value& out, Alloc& a)
{
    // A node without a nonempty string "id" is not emitted, but its children are still walked.
    // Each emitted entry always has all six keys, and a key the node lacks becomes null.
    auto id = node.FindMember("id");
    if (id != node.MemberEnd() && id->value.IsString() && id->value.GetStringLength() > 0) {
        rapidjson::Value c(rapidjson::kObjectType);
        for (const char* key : {"id", "kind", "text", "value", "enabled", "visible"}) {
            auto m = node.FindMember(key);
            rapidjson::Value v;
            // A deep copy is needed because the parsed tree uses its own allocator and is
            // destroyed when snapshotDialog returns.
            if (m != node.MemberEnd()) v.CopyFrom(m->value, a);
            c.AddMember(rapidjson::Value(key, a), v, a);
        }
        out.PushBack(c, a);
    }
    auto children = node.FindMember("children");
    if (children != node.MemberEnd() && children->value.IsArray())
        for (auto& child : children->value.GetArray()) flatten(child, out, a);
}

}  // namespace

std::string snapshotDialog(const std::string& id, const std::string& title, tk::UI_Dialog& dialog)
{
    rapidjson::Document d(rapidjson::kObjectType);
    auto& a = d.GetAllocator();
    d.AddMember("id", rapidjson::Value(id.c_str(), a), a);
    d.AddMember("title", rapidjson::Value(tk::displayText(title).c_str(), a), a);
    rapidjson::Value cells(rapidjson::kObjectType);
    if (auto* sheet = dialog.sheet())
        for (auto& name : sheet->cellNames())
            cells.AddMember(rapidjson::Value(name.c_str(), a), valueJson(sheet->get(name), a), a);
    d.AddMember("cells", cells, a);
    rapidjson::Document tree;
    // If the rendering fails to parse, "controls" stays an empty array rather than the call
    // failing.
    tree.Parse(tk::renderJson(dialog).c_str());
    rapidjson::Value controls(rapidjson::kArrayType);
    if (!tree.HasParseError()) flatten(tree, controls, a);
    d.AddMember("controls", controls, a);
    // Any response other than OK is reported as "cancel".
    d.AddMember("button", rapidjson::StringRef(dialog.response() == tk::UI_Dialog::Response::OK ? "ok" : "cancel"), a);
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> w(buffer);
    d.Accept(w);
    return buffer.GetString();
}

}  // namespace lumarch::ui
