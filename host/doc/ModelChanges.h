// What the host tells plug-ins after its model changed: documents that
// appeared or went, another front document, and for the front document its
// swatch list, its selection and its art's paint, as the journals saw them.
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
    uint64_t since_ = 0;
};

}  // namespace lumarch::doc
