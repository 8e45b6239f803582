// Selected art as the control-panel visibility question sees it, until a
// document model answers for real: each object has a type and the answers
// the perspective and charts services give about it.
#pragma once

#include <cstdint>
#include <vector>

namespace lumarch::host {

struct StandInArtObject {
    int32_t type = 0;
    bool selected = true;
    bool perspective = false;
    bool perspectiveEditable = true;
    bool chartAccepts = false;
};

} // namespace lumarch::host
