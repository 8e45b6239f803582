// The host's drag-and-drop service: the flavour names of the data types, send and received
// data over the toolkit's drag data, the clipboard used when no drag loop runs, and drops
// on a document's art.
#pragma once

#include "kernel/Host.h"
#include "lmsdk/LMDragDropSuite.h"
#include "toolkit/DragDrop.h"

#include <cstdint>
#include <string>

namespace lumarch::doc {

// "" for a code that is not a type.
std::string flavourName(uint32_t type);
// False for a name that is not a type's flavour.
bool flavourType(const std::string& name, uint32_t& type);

// Paints the art under the point of a document (null: the front one) with the dropped data
// of the first swatch type it holds; the answer accepts when art took it.
tk::DropAnswer dropOnDocument(const tk::DragData& data, LMDocumentHandle document, double x, double y);

// The clipboard send data of automation drags.
tk::DragData& dragClipboard();

void registerDragDropSuite(host::Host& host);

}  // namespace lumarch::doc
