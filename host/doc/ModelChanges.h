// What the host tells plug-ins after its model changed: documents that
// appeared or went, another front document, and for the front document its
// swatch list, its selection, its art's paint (as the journals saw them) and the side
// (fill or stroke) its paint controls serve.
#pragma once

#include "doc/Model.h"

#include <string>
#include <vector>

namespace lumarch::doc {

enum class ChangeScope {
    Everything,  // a change the user made in the host
    SelectionAndArt  // a change a plug-in made: it announces its swatch-list changes itself
};

// Marks a moment; later asks what changed since.
class ChangeWatch {
public:
    ChangeWatch() = default;
    explicit ChangeWatch(const Model& model);
    // The host notifier types to broadcast, in order.
    std::vector<std::string> notifications(const Model& model, ChangeScope scope) const;

private:
    struct Open {
        uint32_t serial = 0;
        bool fromFile = false;
    };
    std::vector<Open> documents_;
    uint32_t front_ = 0;
    int32_t activeSide_ = -1;  // the front document's, at the mark
    uint64_t since_ = 0;
};

}  // namespace lumarch::doc
