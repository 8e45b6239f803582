// The plug-in's resources: layouts, sheets, menus and images found through its id-to-file
// table, with the toolkit's own icons and cursors behind them.
#pragma once

#include "toolkit/resources/ResourceLibrary.h"

namespace lmui {

// Read once; throws tk::ResourceError when the table is malformed.
const tk::ResourceLibrary& PluginResources();

}  // namespace lmui
