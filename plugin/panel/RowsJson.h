// The rows of a swatch view as the panel dumps of scripts print them.
#pragma once

#include "panel/SwatchList.h"

namespace panel {

// Writes `"rows": [{"name", "display", "kind", "group", "header", "selected"}...]` into the
// object the writer is in.
template <class Writer>
void WriteRows(Writer& w, const SwatchList& list)
{
    w.Key("rows");
    w.StartArray();
    for (const Row& r : list.Rows()) {
        w.StartObject();
        w.Key("name");
        w.String(r.name.c_str());
        w.Key("display");
        w.String(r.display.c_str());
        w.Key("kind");
        w.String(RowKindName(r.kind));
        w.Key("group");
        w.Int(r.group);
        w.Key("header");
        w.Bool(r.isHeader());
        w.Key("selected");
        w.Bool(r.selected);
        w.EndObject();
    }
    w.EndArray();
}

}  // namespace panel
