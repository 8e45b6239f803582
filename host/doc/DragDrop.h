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

// A send data: the toolkit's drag data it fills, and the source's producer.
struct SendData {
    tk::DragData* data = nullptr;
    LMDragDataProducer producer = nullptr;
    void* refcon = nullptr;
    // Set while the producer answers a request for this type.
    uint32_t asked = 0;
    std::string answer;
};

// What automation drags carry when no drag loop runs: the data, and the send data over it.
struct DragClipboard {
    tk::DragData data;
    SendData send;
};

void registerDragDropSuite(host::Host& host);

}  // namespace lumarch::doc
