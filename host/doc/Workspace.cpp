#include "doc/Workspace.h"

#include <stdexcept>

namespace lumarch::doc {

Workspace::Workspace()
{
    // A pattern edit the plug-in did not end (its commit failed) keeps the mode.
    isolation.setHolder([this](Id art) { return patternEdit.group == art; });
}

Workspace& workspace()
{
    auto* w = host::Host::instance().findPart<Workspace>();
    if (!w) throw std::logic_error("the document services are not registered with this host");
    return *w;
}

Document* docOf(uint64_t raw)
{
    if (raw == 0) return nullptr;
    return workspace().model.bySerial(serialOf(raw));
}

}  // namespace lumarch::doc
