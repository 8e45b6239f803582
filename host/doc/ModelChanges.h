// What the host tells plug-ins after its model changed: the open documents,
// the front one, its swatch list, its selection and its art's paint, compared
// before and after a change.
#pragma once

#include "doc/Model.h"

#include <string>
#include <vector>

namespace lumarch::doc {

struct ModelSnapshot {
    struct Open {
        uint32_t serial = 0;
        bool fromFile = false;
    };
    std::vector<Open> documents;
    uint32_t front = 0;
    // Of the front document only.
    std::vector<SwatchGroup> groups;
    std::vector<CustomColor> customs;
    std::vector<Gradient> gradients;
    std::vector<Pattern> patterns;
    std::vector<Id> selection;
    struct ArtPaint {
        Id id = 0;
        bool fillPaint = false, strokePaint = false;
        Paint fill, stroke;
        double strokeWeight = 0;
        bool operator==(const ArtPaint&) const = default;
    };
    std::vector<ArtPaint> paint;
};

ModelSnapshot snapshot(Model& model);

enum class ChangeScope {
    Everything,     // a change the user made in the host
    SelectionAndArt // a change a plug-in made: it announces its swatch-list changes itself
};

// The host notifier types to broadcast, in order.
std::vector<std::string> notificationsBetween(const ModelSnapshot& before, const ModelSnapshot& after,
                                              ChangeScope scope);

} // namespace lumarch::doc
