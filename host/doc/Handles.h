// Handles the host gives plug-ins: the document's serial in the upper half,
// the object's number in the lower; a document's own handle has number 0.
#pragma once

#include "doc/Types.h"

#include <cstdint>

namespace lumarch::doc {

struct Document;

template <class H>
H handleOf(uint32_t serial, Id id)
{
    return reinterpret_cast<H>(static_cast<uintptr_t>((uint64_t(serial) << 32) | id));
}
template <class H>
H handleOf(const Document& doc, Id id);
template <class H>
uint64_t rawOf(H h)
{
    return static_cast<uint64_t>(reinterpret_cast<uintptr_t>(h));
}
inline Id idOf(uint64_t raw) { return Id(raw & 0xffffffffu); }
inline uint32_t serialOf(uint64_t raw) { return uint32_t(raw >> 32); }
// The document a handle belongs to; null when it is not open.
Document* docOf(uint64_t raw);

}  // namespace lumarch::doc
