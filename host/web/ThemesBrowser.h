// The API of the host's colour-theme browser (the extension panel "TNR"): the themes of
// the host's last theme download, with their colours as the screen shows them, and a
// refresh that starts a new download. Run on the host's main thread.
#pragma once

#include "web/JobQueue.h"

#include <string>

namespace lumarch::web {

// {"pending": B, "result": CODE or null, "themes": [{"name", "colors": ["#rrggbb"...]}]}:
// the themes whose names hold `search` (ignoring case); a document that cannot be read
// lists no themes.
Reply colorThemes(const std::string& search);
// Starts a download unless one is pending: {"pending": true}.
Reply refreshColorThemes();

}  // namespace lumarch::web
