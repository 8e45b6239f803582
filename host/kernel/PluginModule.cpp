/*
 * Builds a plug-in module from a library file on disk, or from an entry function already in the
 * process. The property list beside the library is read first, and it names the symbol taken as
 * the entry point.
 */
#include "kernel/PluginModule.h"

#include <dlfcn.h>

namespace lumarch::host {

std::filesystem::path propertyListPathFor(const std::filesystem::path& library)
{
    auto p = library;
    // "dir/foo.so" gives "dir/foo.pipl".
    p.replace_extension(".pipl");
    return p;
}

std::unique_ptr<PluginModule> PluginModule::load(const std::filesystem::path& library)
{
    std::unique_ptr<PluginModule> m(new PluginModule);
    m->path_ = library;
    auto listPath = propertyListPathFor(library);
    // The property list is checked before dlopen, so a module with a missing or bad list is never
    // loaded.
    if (!std::filesystem::exists(listPath))
        throw PluginLoadError(library.string() + ": no property list beside it (" + listPath.filename().string() + ")");
    try {
        m->properties_ = readPropertyListFile(listPath);
    } catch (const PropertyListError& e) {
        throw PluginLoadError(e.what());
    }
    // RTLD_NOW resolves every symbol at load time, so an unresolved symbol fails here rather than
    // at a later call.
    m->library_ = dlopen(library.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!m->library_) throw PluginLoadError(library.string() + ": cannot load module: " + dlerror());
    // When this throws, the unique_ptr's destructor closes the library that was just opened.
    void* entry = dlsym(m->library_, m->properties_.entryPoint.c_str());
    if (!entry)
        throw PluginLoadError(library.string() + ": entry point '" + m->properties_.entryPoint +
                              "' named by the property list is not in the module");
    m->entry_ = reinterpret_cast<LMPluginMain>(entry);
    return m;
}

std::unique_ptr<PluginModule> PluginModule::inProcess(PluginProperties properties, LMPluginMain entry)
{
    std::unique_ptr<PluginModule> m(new PluginModule);
    m->properties_ = std::move(properties);
    m->entry_ = entry;
    return m;
}

PluginModule::~PluginModule()
{
    // In-process modules have no library, so nothing is closed for them.
    if (library_) dlclose(library_);
}

}  // namespace lumarch::host
