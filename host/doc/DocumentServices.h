// The document services of the reference host: every suite over the document
// model, the undo transaction around each plug-in message, and the pieces
// scripts and tests use directly.
#pragma once

#include "doc/Workspace.h"

#include <functional>
#include <string>

namespace lumarch::host {
class Host;

// Registers every document suite, gives the host a new Workspace (no documents, no
// alerts, no modes) and wraps each plug-in message in one undo transaction.
void registerDocumentServices(Host& host);

}  // namespace lumarch::host

namespace lumarch::doc {

// The base name, a space and the first free number from `first` on; the base is
// shortened, never inside a character, so that the result has at most maxChars UTF-16
// units (names are stored as UTF-16) when maxChars is positive. number receives the
// number used.
std::string firstFreeName(const std::string& base, const std::function<bool(const std::string&)>& exists,
                          int32_t maxChars = 0, int32_t first = 1, int32_t* number = nullptr);

// A two-stop gray gradient from gray `from` at ramp 0 to `to` at 100.
Gradient grayGradient(const std::string& name, double from, double to);

// What the host's paint-style plug-in does when asked to set the stroke weight: the
// selected paths and the style for new art take it. "PARM" for a weight a path cannot have.
LMErr applyStrokeWeight(double weight);

// Colour conversion between the colour-record spaces (1 gray, 2 RGB, 3 CMYK, 4 Lab).
LMErr convertColor(int32_t fromSpace, const double* from, int32_t toSpace, double* to);

}  // namespace lumarch::doc
