// Isolation mode: one group or plug-in group of a document edited on its own.
// Not part of the document: entering and leaving are no undo steps.
#pragma once

#include "doc/Model.h"
#include "lmsdk/LMIsolationModeSuite.h"

#include <functional>

namespace lumarch::host {
class Host;
}

namespace lumarch::doc {

inline constexpr LMErr kAlreadyIsolatedErr = lmFourCC("!Iso");

class Isolation {
public:
    explicit Isolation(const Model& model) : model_(model) {}

    // Told before and after each change, with the notifier type and its data.
    using Observer = std::function<void(const char* type, LMIsolationChange* change)>;
    void setObserver(Observer observer) { observer_ = std::move(observer); }
    // Asked once leaving has been announced: true keeps the art isolated (an edit
    // that should have ended with the mode did not).
    using Holder = std::function<bool(Id art)>;
    void setHolder(Holder holder) { holder_ = std::move(holder); }

    // The isolated document and art; none once that art is gone.
    Document* document() const;
    Id art() const;
    bool active() const { return document() != nullptr; }
    bool canIsolate(const Document& d, Id art) const;
    LMErr enter(Document& d, Id art);
    // Leaving is announced while the art is still isolated.
    void exit(bool cancelled);
    void reset();

private:
    void tell(const char* type, LMIsolationChange* change) const;
    const Model& model_;
    uint32_t serial_ = 0;
    Id art_ = 0;
    Observer observer_;
    Holder holder_;
};

void registerIsolationSuite(host::Host& host);

}  // namespace lumarch::doc
