/*
 * Walks a folder tree and adds one catalogue entry for each listed file or subfolder, recursing
 * into each subfolder it adds. Scan records folders it cannot stat or list in problems_ and goes
 * on with the rest. seen_ holds the device and inode of every folder already entered, so a link
 * that loops back is skipped. nextId_ is a counter owned by the caller, so ids continue across
 * Scan calls and across scanners given the same counter.
 */
#include "libraries/FolderScan.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include <sys/stat.h>

namespace lm {

namespace fs = std::filesystem;

// A name no longer than the colour-book name, or one not starting with its first size-1
// characters, is always listed. Any other name is listed only when isColorBook is set and accepts
// the path. With colorBookFolderName "Books", "Bookmarks" is tested (9 > 5 chars, prefix "Book"),
// while "Books" and "Boo.txt" are listed untested.
bool FolderScanner::ListsFile(const std::string& name, const std::string& path) const
{
    const std::string& book = rules_.colorBookFolderName;
    if (book.empty() || name.size() <= book.size() || name.compare(0, book.size() - 1, book, 0, book.size() - 1) != 0)
        return true;
    return rules_.isColorBook && rules_.isColorBook(path);
}

void FolderScanner::Scan(const std::string& folder, CLMLibrary& into)
{
    struct stat st {};
    if (::stat(folder.c_str(), &st) != 0) {
        problems_.push_back({folder, "cannot be found"});
        return;
    }
    // Keyed by device and inode, so the same folder reached by two paths is entered once; the
    // second arrival adds nothing.
    if (!seen_.emplace(uint64_t(st.st_dev), uint64_t(st.st_ino)).second) return;

    std::error_code ec;
    fs::directory_iterator it(folder, fs::directory_options::none, ec);
    if (ec) {
        problems_.push_back({folder, ec.message()});
        return;
    }
    std::vector<std::pair<std::string, std::string>> files, folders;
    std::set<std::string> linked;
    for (const fs::directory_iterator end; it != end; it.increment(ec)) {
        if (ec) {
            problems_.push_back({folder, ec.message()});
            break;
        }
        const std::string& full = it->path().native();
        const size_t slash = full.rfind('/');
        const size_t start = slash == std::string::npos ? 0 : slash + 1;
        // Skips names starting with a dot, and paths that end in a slash.
        if (start >= full.size() || full[start] == '.') continue;
        std::error_code typeError;
        if (it->is_regular_file(typeError)) files.emplace_back(full.substr(start), full);
        else if (it->is_directory(typeError)) {
            folders.emplace_back(full.substr(start), full);
            // Only linked folders are remembered, for the canonical path below; linked files keep
            // their link path.
            if (it->is_symlink(typeError)) linked.insert(full);
        }
    }
    // Listing order, so that command numbers follow the menus whatever order the file system gives.
    const auto byName = [](const auto& x, const auto& y) { return LibraryNameOrder{}(x.first, y.first); };
    std::sort(files.begin(), files.end(), byName);
    std::sort(folders.begin(), folders.end(), byName);
    for (auto& [name, path] : files) {
        if (!ListsFile(name, path)) continue;
        // The id is used up even when try_emplace below finds the name taken and drops the entry.
        auto entry = std::make_unique<Swatches>(std::move(path), name, false, nextId_++);
        into.children.try_emplace(std::move(name), std::move(entry));
    }
    for (auto& [name, path] : folders) {
        if (!rules_.hiddenFolderName.empty() && CompareLibraryNames(name, rules_.hiddenFolderName) == 0) continue;
        auto entry = std::make_unique<Swatches>(std::move(path), name, true, nextId_++);
        // A folder whose name is already taken, for example by a file listed above, is neither
        // added nor scanned.
        auto [at, inserted] = into.children.try_emplace(name, std::move(entry));
        if (!inserted) continue;
        // A folder reached through a link is known by where it really is.
        if (linked.count(at->second->path())) {
            std::error_code normal;
            fs::path canonical = fs::weakly_canonical(at->second->path(), normal);
            // On failure the link path is kept and scanned as is.
            if (!normal) at->second->setPath(canonical.string());
        }
        Scan(at->second->path(), *at->second);
    }
}

}  // namespace lm
