// A subsystem reaching back into the shell: the check must refuse it.
#include "shell/PalettorPlugin.h"
