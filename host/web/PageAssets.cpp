/*
 * Finds a built-in file by request path with a linear scan of a table written at build time,
 * giving null on a miss.
 */
#include "web/PageAssets.h"

namespace lumarch::web {

// Written at build time from the page's folder.
extern const PageAsset kPageAssets[];
extern const size_t kPageAssetsCount;
extern const PageAsset kColorThemesAssets[];
extern const size_t kColorThemesAssetsCount;

const PageAsset* findPageAsset(std::string_view path)
{
    if (path == "/") path = "/index.html";
    for (size_t i = 0; i < kPageAssetsCount; ++i)
        if (kPageAssets[i].path == path) return &kPageAssets[i];
    return nullptr;
}

const PageAsset* findExtensionAsset(std::string_view path)
{
    // Only the extension's table is searched here, after its folder path is mapped to its index
    // file.
    if (path == "/extensions/TNR/") path = "/extensions/TNR/index.html";
    for (size_t i = 0; i < kColorThemesAssetsCount; ++i)
        if (kColorThemesAssets[i].path == path) return &kColorThemesAssets[i];
    return nullptr;
}

}  // namespace lumarch::web
