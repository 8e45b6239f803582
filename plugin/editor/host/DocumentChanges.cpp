/*
 * Forwards a spot colour mode change to the host document suite, returning its code unraised.
 */
#include "editor/host/DocumentChanges.h"

#include "base/Error.h"
#include "lmsdk/LMErrors.h"
#include "swatches/DocumentSuites.h"

namespace lm {

LMErr DocumentChangeCalls::TrySetSpotColorMode(int32_t mode) const noexcept
{
    return sDocument->SetSpotColorMode(mode);
}

}  // namespace lm
