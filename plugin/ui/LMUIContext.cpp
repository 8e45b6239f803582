/*
 * Holds one shared Context in a function-local static, which SetContext replaces whole.
 */
#include "ui/LMUIContext.h"

namespace lmui {

namespace {
Context& current()
{
    static Context context;
    return context;
}
}  // namespace

void SetContext(const Context& context) { current() = context; }
const Context& GetContext() { return current(); }
// A null callback means light.
bool DarkTheme() { return current().darkTheme && current().darkTheme(); }

}  // namespace lmui
