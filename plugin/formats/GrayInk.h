#pragma once
// Exchange files keep gray as lightness and their reader stores it so; their
// writer takes a book's gray as ink. A book read from one file is turned into
// ink before it is written to another, as the host does when it commits gray.

#include "formats/MemoryBook.h"

namespace lm {

// Replaces every gray value v of the book by 1 − v.
void GrayLightnessToInk(MemoryBook& book);

}  // namespace lm
