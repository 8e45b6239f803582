/*
 * Keeps an ordered list of resource folders and one merged key-to-path table read from each
 * folder's idtable.txt. Numeric lookups build keys like "16510.eve" and pass the path they find to
 * the Layout, Sheet or menu reader. Images and cursors are looked up by name and resolved to
 * existing SVG files, searching the folders in the order they were added.
 */
#include "toolkit/resources/ResourceLibrary.h"

#include <filesystem>
#include <sstream>

#include "toolkit/resources/ResourceError.h"

namespace fs = std::filesystem;

namespace tk {

std::string ResourceLibrary::toolkitFolder() { return LUMARCH_TOOLKIT_RESOURCES; }

void ResourceLibrary::addFolder(const std::string& folder)
{
    if (!fs::is_directory(folder)) throw ResourceError(folder, 0, "resource folder does not exist");
    folders_.push_back(folder);
    auto tablePath = (fs::path(folder) / "idtable.txt").string();
    // A folder without idtable.txt is still searched for images and cursors.
    if (!fs::exists(tablePath)) return;
    std::istringstream in(readResourceFile(tablePath));
    std::string line;
    int lineNo = 0;
    while (std::getline(in, line)) {
        ++lineNo;
        // Everything after '#' is dropped; a line left blank or holding only spaces fails the key
        // read and is skipped.
        if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream words(line);
        std::string key, file, extra;
        if (!(words >> key)) continue;
        if (!(words >> file)) throw ResourceError(tablePath, lineNo, "entry '" + key + "' has no file name");
        if (words >> extra) throw ResourceError(tablePath, lineNo, "an entry is a key and a file name");
        // A file name containing ".." anywhere, or starting with '/', is refused, which keeps
        // entries inside the folder.
        if (file.find("..") != std::string::npos || file.front() == '/')
            throw ResourceError(tablePath, lineNo, "file '" + file + "' is outside the folder");
        // Earlier folders win.
        table_.emplace(key, (fs::path(folder) / file).string());
    }
}

std::string ResourceLibrary::pathFor(int id, std::string_view kind) const
{
    // Example: id 42 and kind "mnu" look up the key "42.mnu".
    auto it = table_.find(std::to_string(id) + "." + std::string(kind));
    if (it == table_.end()) return {};
    return it->second;
}

std::string ResourceLibrary::require(int id, std::string_view kind) const
{
    auto path = pathFor(id, kind);
    if (path.empty())
        throw ResourceError("idtable.txt", 0, "no ." + std::string(kind) + " resource with id " + std::to_string(id));
    return path;
}

Layout ResourceLibrary::loadLayout(int id) const { return Layout::load(require(id, "eve")); }
SheetPtr ResourceLibrary::loadSheet(int id) const { return Sheet::load(require(id, "zod")); }
MenuPtr ResourceLibrary::loadMenu(int id) const { return loadMenuResource(require(id, "mnu")); }

std::string ResourceLibrary::imagePath(std::string_view name) const
{
    if (name.empty()) return {};
    std::string key(name);
    // Symbolic names map through the table; pictures are drawn as SVG beside any PNG name.
    auto mapped = table_.find(key);
    // A name such as "logo" is tried as given, then as "logo.png".
    if (mapped == table_.end()) mapped = table_.find(key + ".png");
    std::vector<fs::path> tries;
    if (mapped != table_.end()) {
        fs::path p = mapped->second;
        // For a mapped entry, the SVG beside the mapped file is tried first; for example,
        // ".../pics/logo.png" gives ".../pics/logo.svg".
        tries.push_back(fs::path(p).replace_extension(".svg"));
        // The mapped picture may live in any folder.
        key = p.filename().string();
    }
    // Example: the key "logo.png" gives the stem "logo", which is tried as icons/logo.svg and then
    // as logo.svg in each folder in turn.
    fs::path stem = fs::path(key).replace_extension("");
    if (stem.string().find("..") != std::string::npos) return {};
    for (auto& folder : folders_) {
        tries.push_back(fs::path(folder) / "icons" / (stem.string() + ".svg"));
        tries.push_back(fs::path(folder) / (stem.string() + ".svg"));
    }
    for (auto& p : tries)
        if (p.extension() == ".svg" && fs::exists(p)) return p.string();
    return {};
}

std::string ResourceLibrary::cursorPath(std::string_view name) const
{
    // Names containing '/' or ".." are refused, so the result stays inside a folder's cursors
    // directory.
    if (name.empty() || name.find('/') != std::string_view::npos || name.find("..") != std::string_view::npos)
        return {};
    for (auto& folder : folders_) {
        auto p = fs::path(folder) / "cursors" / (std::string(name) + ".svg");
        if (fs::exists(p)) return p.string();
    }
    return {};
}

}  // namespace tk
