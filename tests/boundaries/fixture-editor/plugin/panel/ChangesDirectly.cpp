// A view that renames a swatch itself instead of asking the editor.
#include "editor/host/SwatchListChanges.h"
