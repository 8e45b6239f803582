// The page's files, built into the binary so that the server needs nothing beside it.
#pragma once

#include <cstddef>
#include <string_view>

namespace lumarch::web {

struct PageAsset {
    std::string_view path;  // "/index.html"
    std::string_view type;  // its Content-Type
    std::string_view body;
};

// "/" is the page itself; null for a path that is none of its files.
const PageAsset* findPageAsset(std::string_view path);
// The pages of the host's extension panels, under "/extensions/<id>/": "TNR", the colour-theme
// browser ("/extensions/TNR/" is its index.html).
const PageAsset* findExtensionAsset(std::string_view path);

}  // namespace lumarch::web
