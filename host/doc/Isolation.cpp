/*
 * Keeps which art of which document is isolated, as a document serial and an art id, and serves
 * the isolation-mode suite over the workspace's Isolation. The state is checked each time it is
 * read: document() looks the serial up in the model and gives null once the document is closed or
 * the art is gone, so active() turns false without exit being called. Entering and leaving
 * announce the change to the observer before and after, and leaving then asks the holder whether
 * to stay.
 */
#include "doc/Isolation.h"
#include "doc/Services.h"

#include "lmsdk/LMNotifierTypes.h"

namespace lumarch::doc {

Document* Isolation::document() const
{
    // A serial of 0 means nothing is isolated.
    Document* d = serial_ ? model_.bySerial(serial_) : nullptr;
    return d && d->s.find<Art>(art_) ? d : nullptr;
}

Id Isolation::art() const { return document() ? art_ : 0; }

bool Isolation::canIsolate(const Document& d, Id art) const
{
    if (active()) return false;
    // Art id 0 asks only whether a mode could start at all.
    if (!art) return true;
    const Art* a = d.s.find<Art>(art);
    // Only art in a layer, not a root, that is a group or has parts qualifies.
    return a && d.s.inLayer(art) && !d.s.isRoot(art) && (a->type == kGroupArt || hasParts(*a));
}

LMErr Isolation::enter(Document& d, Id art)
{
    if (active()) return kAlreadyIsolatedErr;
    // Id 0 is refused here even though canIsolate accepts it.
    if (!art || !canIsolate(d, art)) return kLMBadParameterErr;
    LMIsolationChange change{handleOf<LMArtHandle>(d, art), 1, 0};
    // The state is set between the two notifications, so observers of the first still see the old
    // mode.
    tell(lm::notifier::kBeforeIsolationModeChanged, &change);
    serial_ = d.serial;
    art_ = art;
    tell(lm::notifier::kIsolationModeChanged, &change);
    return kLMNoErr;
}

void Isolation::exit(bool cancelled)
{
    Document* d = document();
    // Once the document or art is gone, the state is reset without any announcement.
    if (!d) {
        reset();
        return;
    }
    LMIsolationChange change{handleOf<LMArtHandle>(*d, art_), 0, cancelled};
    tell(lm::notifier::kBeforeIsolationModeChanged, &change);
    tell(lm::notifier::kIsolationModeChanged, &change);
    // The holder is asked only if the art survived the observers; true leaves serial_ and art_ as
    // they are.
    if (holder_ && document() && holder_(art_)) return;
    reset();
}

void Isolation::reset()
{
    serial_ = 0;
    art_ = 0;
}

void Isolation::tell(const char* type, LMIsolationChange* change) const
{
    if (observer_) observer_(type, change);
}

namespace {

LMErr canIsolate(LMArtHandle art, LMBool* can)
{
    LM_HOST_OPERATION("IsolationMode.CanIsolate");
    if (!can) return kLMBadParameterErr;
    if (!art) {
        *can = workspace().model.front() && !workspace().isolation.active();
        return kLMNoErr;
    }
    auto r = lookup<Art>(art);
    if (!r) return kLMBadParameterErr;
    *can = workspace().isolation.canIsolate(*r.doc, r->id);
    return kLMNoErr;
}

LMErr enter(LMArtHandle art)
{
    LM_HOST_OPERATION("IsolationMode.Enter");
    auto r = lookup<Art>(art);
    if (!r) return kLMBadParameterErr;
    return workspace().isolation.enter(*r.doc, r->id);
}

LMErr exitMode()
{
    LM_HOST_OPERATION("IsolationMode.Exit");
    // Exiting with nothing isolated is not an error.
    workspace().isolation.exit(false);
    return kLMNoErr;
}

LMErr isActive(LMBool* active)
{
    LM_HOST_OPERATION("IsolationMode.IsInIsolationMode");
    if (!active) return kLMBadParameterErr;
    *active = workspace().isolation.active();
    return kLMNoErr;
}

LMErr isolatedArt(LMArtHandle* art)
{
    LM_HOST_OPERATION("IsolationMode.GetIsolatedArt");
    if (!art) return kLMBadParameterErr;
    Document* d = workspace().isolation.document();
    *art = d ? handleOf<LMArtHandle>(*d, workspace().isolation.art()) : nullptr;
    return kLMNoErr;
}

const LMIsolationModeSuite kIsolation = {
    .CanIsolate = canIsolate,
    .Enter = enter,
    .Exit = exitMode,
    .IsInIsolationMode = isActive,
    .GetIsolatedArt = isolatedArt,
};

}  // namespace

void registerIsolationSuite(host::Host& host)
{
    host.suites().add(kLMIsolationModeSuite, kLMIsolationModeSuiteVersion, &kIsolation);
}

}  // namespace lumarch::doc
