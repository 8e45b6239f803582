/*
 * Takes a mark of the model (each open document's serial, the front document's serial and active
 * paint side, and the journal's clock) and later compares the live model with that mark to list
 * notifier names. The constructor must run before the change. notifications only reads, so one
 * mark can be asked more than once. A different front document ends the comparison early, because
 * the old journal times no longer apply.
 */
#include "doc/ModelChanges.h"

#include "lmsdk/LMNotifierTypes.h"

#include <algorithm>

namespace lumarch::doc {

using namespace lm::notifier;

ChangeWatch::ChangeWatch(const Model& model) : since_(Journal::now())
{
    for (auto& d : model.docs()) documents_.push_back({d->serial, !d->file.empty()});
    // With no front document, front_ stays 0, which notifications reads as "no front document"
    // since it maps a missing front to serial 0.
    if (auto* front = model.front()) front_ = front->serial, activeSide_ = front->s.activeSide();
}

std::vector<std::string> ChangeWatch::notifications(const Model& model, ChangeScope scope) const
{
    std::vector<std::string> out;
    auto had = [&](uint32_t serial) {
        return std::any_of(documents_.begin(), documents_.end(), [&](auto& d) { return d.serial == serial; });
    };
    if (scope == ChangeScope::Everything) {
        for (auto& d : documents_)
            if (!model.bySerial(d.serial)) out.push_back(kDocumentClosed);
        for (auto& d : model.docs())
            if (!had(d->serial)) out.push_back(d->file.empty() ? kDocumentNew : kDocumentOpened);
    }
    Document* front = model.front();
    uint32_t serial = front ? front->serial : 0;
    // A new front document, or a front that opened or closed since the mark, is reported only as a
    // document change and only for user changes. The journal checks below would compare another
    // document's times with the mark.
    if (serial != front_) {
        if (scope == ChangeScope::Everything) out.push_back(kDocumentChanged);
        return out;
    }
    if (!front) return out;
    auto& j = front->s.journal();
    // Swatch-list changes are reported only for host changes, since a plug-in announces its own.
    if (scope == ChangeScope::Everything && j.changedAt(kSwatchListChange) > since_) out.push_back(kSwatchListChanged);
    if (j.changedAt(kSelectionChange) > since_) out.push_back(kArtSelectionChanged);
    if (j.changedAt(kArtPaintChange) > since_) out.push_back(kArtPropertiesChanged);
    if (front->s.activeSide() != activeSide_) out.push_back(kPaintStyleChanged);
    return out;
}

}  // namespace lumarch::doc
