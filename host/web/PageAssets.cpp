#include "web/PageAssets.h"

namespace lumarch::web {

// Written at build time from the page's folder.
extern const PageAsset kPageAssets[];
extern const size_t kPageAssetCount;

const PageAsset* findPageAsset(std::string_view path)
{
    if (path == "/") path = "/index.html";
    for (size_t i = 0; i < kPageAssetCount; ++i)
        if (kPageAssets[i].path == path) return &kPageAssets[i];
    return nullptr;
}

}  // namespace lumarch::web
