// A web page shown inside a window. Headless, it only names its page: the host's web front
// end draws it as an embedded page of that address. It lays out as a container and is
// reported with the kind "webcontent".
#pragma once

#include "toolkit/Controls.h"

#include <string>

namespace tk {

class TK_API UI_WebContent : public UI_Container {
public:
    std::string page;  // an address on the host's own web server, from its root
};

}  // namespace tk
