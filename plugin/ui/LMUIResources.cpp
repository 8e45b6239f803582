#include "ui/LMUIResources.h"

namespace lmui {

const tk::ResourceLibrary& PluginResources()
{
    static const tk::ResourceLibrary library = [] {
        tk::ResourceLibrary l;
        // The plug-in's own names win over the toolkit's.
        l.addFolder(LUMARCH_PLUGIN_RESOURCES);
        l.addFolder(tk::ResourceLibrary::toolkitFolder());
        return l;
    }();
    return library;
}

}  // namespace lmui
