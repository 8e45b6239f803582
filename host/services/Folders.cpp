// Folders by number: the application's libraries under the installation's
// share/lumarch, the user's under the home folder.
#include "kernel/OperationFaults.h"
#include "services/HostServices.h"

#include "lmsdk/LMErrors.h"
#include "lmsdk/LMFoldersSuite.h"

#include <cstdlib>
#include <cstring>

namespace lumarch::host {

namespace fs = std::filesystem;

// Resolves the share folder: a non-empty LUMARCH_SHARE wins; otherwise the executable's link under
// /proc/self/exe is read and PREFIX/share/lumarch is tried, then the build tree's
// SOURCE/share/lumarch. When neither folder exists the installed guess is still returned; the
// result is empty only when the link can't be read.
fs::path shareFolder()
{
    // An empty LUMARCH_SHARE counts as unset.
    if (const char* s = std::getenv("LUMARCH_SHARE"); s && *s) return s;
    std::error_code ec;
    auto exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec) return {};
    auto bin = exe.parent_path();
    // Installed: PREFIX/bin/lumarch beside PREFIX/share/lumarch.
    auto installed = bin.parent_path() / "share" / "lumarch";
    if (fs::is_directory(installed, ec)) return installed;
    // Build tree: SOURCE/build/bin/lumarch beside SOURCE/share/lumarch.
    auto source = bin.parent_path().parent_path() / "share" / "lumarch";
    if (fs::is_directory(source, ec)) return source;
    return installed;
}

// Application folders hang off `share` and user folders off `home`. Either family answers nothing
// while its root is empty, as does any number not listed.
std::optional<fs::path> Folders::path(int32_t folderType) const
{
    switch (folderType) {
    case kLMFolderApplicationSwatches:
    case kLMFolderApplicationColorBooks:
    case kLMFolderColorBookNames:
    case kLMFolderHiddenLibraries:
        if (share.empty()) return std::nullopt;
        if (folderType == kLMFolderApplicationSwatches) return share / "Swatches";
        if (folderType == kLMFolderHiddenLibraries) return share / "Swatches" / "Legacy";
        // Both kLMFolderApplicationColorBooks and kLMFolderColorBookNames land on the same "Color
        // Books" folder.
        return share / "Color Books";
    case kLMFolderDocuments:
    case kLMFolderPluginData:
    case kLMFolderUserSwatches:
    case kLMFolderUserSwatchGroups: break;
    default: return std::nullopt;
    }
    if (home.empty()) return std::nullopt;
    if (folderType == kLMFolderDocuments) return home / "Documents";
    if (folderType == kLMFolderPluginData) return home / "Plug-in Data";
    if (folderType == kLMFolderUserSwatches) return home / "Swatches";
    return home / "Swatch Groups";
}

namespace {

// Copies the folder's path, terminator included, into `path`. With `create` the folder and any
// missing parents are made first; without it the folder must already exist. `path` is emptied up
// front, so every failure after the parameter check leaves an empty string.
LMErr findFolder(int32_t folderType, LMBool create, char* path, size_t capacity)
{
    LM_HOST_OPERATION("Folders.FindFolder");
    if (!path || capacity == 0) return kLMBadParameterErr;
    path[0] = '\0';
    auto folder = Services::instance().folders.path(folderType);
    if (!folder) return kLMNotFoundErr;
    std::error_code ec;
    if (create) {
        fs::create_directories(*folder, ec);
        if (ec) return kLMFileErr;
    } else if (!fs::is_directory(*folder, ec)) {
        return kLMNotFoundErr;
    }
    std::string text = folder->string();
    // The terminator needs its own byte: a 20-character path with capacity 20 is refused, and
    // capacity 21 fits.
    if (text.size() + 1 > capacity) return kLMBadParameterErr;
    std::memcpy(path, text.c_str(), text.size() + 1);
    return kLMNoErr;
}

const LMFoldersSuite kFolders = {.FindFolder = findFolder};

}  // namespace

void registerFolderService(Host& host) { host.suites().add(kLMFoldersSuite, kLMFoldersSuiteVersion, &kFolders); }

}  // namespace lumarch::host
