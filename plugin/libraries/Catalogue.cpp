/*
 * Keeps the plugin's tree of swatch libraries under three roots: libraries from application
 * folders, libraries from user folders, and files opened from elsewhere (the third root, which the
 * menus never list). AddFolder scans host folders into the first two roots, BuildMenus turns their
 * visible entries into menu items, and lookups by id, menu item or path walk all three roots depth
 * first. Each library object carries its open document and colour books, so RescanUser and
 * FileWritten keep one object per path across rescans and replace documents in place. Persistent
 * paths go through the host's preferences as a count plus one string per index, and each change to
 * the set of entries bumps version_.
 */
#include "libraries/Catalogue.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "base/HostSuites.h"
#include "formats/ColorBook.h"
#include "libraries/DataFilterStream.h"
#include "libraries/LibrarySuites.h"
#include "lmsdk/LMErrors.h"
#include "lmsdk/LMFoldersSuite.h"

namespace lm {

namespace fs = std::filesystem;

namespace {

constexpr char kPluginName[] = "CorvaneSwatch_";
constexpr char kUserRootName[] = "$$$/Libraries/Str/UserLib=User Defined";
constexpr char kOtherLibrary[] = "$$$/Libraries/Str/OtherLibrary=&Other Library...";

// An empty result means the folder suite is absent or the host could not locate the folder type;
// callers treat it as no folder. The host writes into a fixed 4096-byte buffer.
std::string FindFolder(int32_t folderType, bool create)
{
    char path[4096];
    if (!sFolders || sFolders->FindFolder(folderType, create, path, sizeof path) != 0) return {};
    return path;
}

// Menus show "&" as a mnemonic mark; a doubled one shows as itself.
std::string MenuText(const std::string& name)
{
    std::string out;
    // For example "Black & White" becomes "Black && White", so the menu shows the ampersand
    // instead of a mnemonic mark.
    for (char c : name) {
        out += c;
        if (c == '&') out += '&';
    }
    return out;
}

// Looks only at direct children: a folder whose only children are unhidden subfolders counts as
// visible whatever those subfolders hold.
bool AnyVisible(const CLMLibrary& entry)
{
    for (const auto& [name, child] : entry.children)
        if (!child->hidden) return true;
    return false;
}

// Depth first in each folder's name order; folders are descended into but never added, so the
// result holds only library files.
void Flatten(const CLMLibrary& entry, std::vector<CLMLibrary*>& out)
{
    for (const auto& [name, child] : entry.children) {
        if (child->isFolder()) Flatten(*child, out);
        else out.push_back(child.get());
    }
}

}  // namespace

Catalogue::Catalogue() = default;
Catalogue::~Catalogue() = default;

// Roots get negative ids (-1 application, -2 user, and -3 for the third root made in AddOutside
// and RescanUser), so they never collide with library ids, which start at 30000. Only the user
// root has a name, as only it becomes a menu item.
CLMLibrary* Catalogue::RootOf(Root kind, bool create)
{
    auto& root = kind == Root::Application ? application_ : user_;
    if (!root && create) {
        if (kind == Root::Application) root = std::make_unique<Swatches>("", "", true, -1);
        else root = std::make_unique<Swatches>("", "User Defined", true, -2);
    }
    return root.get();
}

// Passes only the last path component of the host's colour-book and hidden-library folders; a
// folder the host cannot locate leaves its field at the default. The colour-book test opens and
// reads each file it is asked about.
ScanRules Catalogue::Rules() const
{
    ScanRules rules;
    const std::string books = FindFolder(kLMFolderColorBookNames, false);
    if (!books.empty()) rules.colorBookFolderName = fs::path(books).filename().string();
    const std::string hidden = FindFolder(kLMFolderHiddenLibraries, false);
    if (!hidden.empty()) rules.hiddenFolderName = fs::path(hidden).filename().string();
    rules.isColorBook = [](const std::string& path) {
        DataFilterStream stream(path, DataFilterStream::Direction::Read);
        return IsColorBookFile(stream);
    };
    return rules;
}

LMErr Catalogue::AddFolder(int32_t folderType, Root kind)
{
    // A user folder made later (by saving a library into it) is scanned again then.
    if (kind == Root::User && std::find(userFolders_.begin(), userFolders_.end(), folderType) == userFolders_.end())
        userFolders_.push_back(folderType);
    // The folder type is recorded before the existence check, so a user folder missing now is
    // still scanned by RescanUser and matched by FileWritten. A missing folder is not an error and
    // changes nothing else.
    const std::string folder = FindFolder(folderType, false);
    std::error_code ec;
    if (folder.empty() || !fs::exists(folder, ec)) return kLMNoErr;
    CLMLibrary* root = RootOf(kind, true);
    if (!root) return kLMOutOfMemoryErr;
    folders_.push_back(folder);
    // The version bumps before the scan, even when the folder holds no libraries.
    ++version_;
    FolderScanner scanner(Rules(), nextId_);
    scanner.Scan(folder, *root);
    // Problems pile up over every scan; only Clear empties them.
    problems_.insert(problems_.end(), scanner.problems().begin(), scanner.problems().end());
    return kLMNoErr;
}

// Judged on the two roots' direct children only; the third root never counts, so a catalogue
// holding only outside files is still empty.
bool Catalogue::Empty() const { return !(application_ && AnyVisible(*application_)) && !(user_ && AnyVisible(*user_)); }

LMErr Catalogue::AddItem(CLMLibrary& entry, const std::string& group)
{
    // An entry that already has an item is left alone, so a second call never duplicates it.
    // itemCounter_ keeps names unique: the seventh item made, for a swatch library, is "_Swatch
    // Library Menu Item 7", and a folder's submenu group is that name plus " Submenu".
    if (entry.menuItem) return kLMNoErr;
    const std::string name = std::string(entry.MenuPrefix()) + " Library Menu Item " + std::to_string(++itemCounter_);
    const std::string text = MenuText(entry.name());
    if (LMErr e = sMenu->AddMenuItem(plugin_, name.c_str(), group.c_str(), text.c_str(), 0, &entry.menuItem)) return e;
    if (!entry.isFolder()) return kLMNoErr;
    const std::string submenu = name + " Submenu";
    if (LMErr e = sMenu->AddGroupAsSubmenu(submenu.c_str(), 0, entry.menuItem, &entry.submenu)) return e;
    // A folder whose children are all hidden still gets its item, greyed out; its children go into
    // its own submenu group, not the parent's.
    if (!AnyVisible(entry)) sMenu->Disable(entry.menuItem);
    return AddItems(entry, submenu);
}

LMErr Catalogue::AddItems(CLMLibrary& parent, const std::string& group)
{
    // Hidden entries get no item and neither do their descendants; the first menu error stops the
    // walk and leaves the items made so far.
    for (auto& [name, child] : parent.children)
        if (!child->hidden)
            if (LMErr e = AddItem(*child, group)) return e;
    return kLMNoErr;
}

void Catalogue::RemoveMenus()
{
    // Every handle is cleared so a later AddItem makes the item again; submenu handles are only
    // forgotten, not passed to the menu suite.
    std::function<void(CLMLibrary*)> remove = [&](CLMLibrary* e) {
        if (!e) return;
        if (e->menuItem) sMenu->RemoveMenuItem(e->menuItem);
        e->menuItem = nullptr;
        e->submenu = nullptr;
        for (auto& [name, child] : e->children) remove(child.get());
    };
    for (auto* root : {application_.get(), user_.get(), third_.get()}) remove(root);
    for (auto* item : {&otherItem_, &emptyItem_}) {
        if (*item) sMenu->RemoveMenuItem(*item);
        *item = nullptr;
    }
}

LMErr Catalogue::BuildMenus(LMMenuGroupHandle group, const char* groupName)
{
    // Without the menu suite, a group or its name nothing is built and no error is returned. A set
    // otherItem_ marks an earlier build.
    if (!sMenu || !group || !groupName) return kLMNoErr;
    // Items go at the end of their group: to keep name order, the menu is made anew.
    if (otherItem_) RemoveMenus();
    const std::string g = groupName;
    // Group order: application libraries straight into the group (that root has no item), then the
    // User Defined folder item when it has a visible child, then the disabled no-libraries item
    // when the catalogue is empty, and the Other Library item last.
    if (application_)
        if (LMErr e = AddItems(*application_, g)) return e;
    if (user_ && AnyVisible(*user_))
        if (LMErr e = AddItem(*user_, g)) return e;
    if (Empty() && !emptyItem_) {
        const std::string name = std::string(kPluginName) + " No libraries menu item";
        if (LMErr e = sMenu->AddMenuItem(plugin_, name.c_str(), g.c_str(), kNoLibrariesFound, 0, &emptyItem_)) return e;
        sMenu->Disable(emptyItem_);
    }
    if (!otherItem_) {
        const std::string name = std::string(kPluginName) + " Other libraries menu item";
        if (LMErr e = sMenu->AddMenuItem(plugin_, name.c_str(), g.c_str(), kOtherLibrary, 0, &otherItem_)) return e;
    }
    return kLMNoErr;
}

std::vector<CLMLibrary*> Catalogue::Libraries() const
{
    std::vector<CLMLibrary*> out;
    for (const auto* root : {application_.get(), user_.get(), third_.get()})
        if (root) Flatten(*root, out);
    return out;
}

namespace {
// Preorder search that tests the entry itself before its children, in name order, and returns the
// first match.
template <class Pred>
CLMLibrary* FindIn(CLMLibrary* entry, const Pred& pred)
{
    if (!entry) return nullptr;
    if (pred(*entry)) return entry;
    for (auto& [name, child] : entry->children)
        if (CLMLibrary* found = FindIn(child.get(), pred)) return found;
    return nullptr;
}
}  // namespace

CLMLibrary* Catalogue::ByMenuId(int32_t id) const
{
    // Ids below 30000 never belong to a library or folder, and the roots' negative ids fall in
    // that range, so a root is never returned.
    if (id < 30000) return nullptr;
    for (auto* root : {application_.get(), user_.get(), third_.get()})
        if (auto* found = FindIn(root, [&](const CLMLibrary& e) { return e.id() == id; })) return found;
    return nullptr;
}

CLMLibrary* Catalogue::ByMenuItem(LMMenuItemHandle item) const
{
    // A null item would match every entry that has no menu item, so it is refused first.
    if (!item) return nullptr;
    for (auto* root : {application_.get(), user_.get(), third_.get()})
        if (auto* found = FindIn(root, [&](const CLMLibrary& e) { return e.menuItem == item; })) return found;
    return nullptr;
}

CLMLibrary* Catalogue::ByPath(const std::string& path) const
{
    // Exact path comparison runs over all roots before the costlier canonical one.
    if (path.empty()) return nullptr;
    auto same = [&](const CLMLibrary& e) { return !e.isFolder() && e.path() == path; };
    for (auto* root : {application_.get(), user_.get(), third_.get()})
        if (auto* found = FindIn(root, same)) return found;
    // Another spelling of the same file: only entries of the same name can be it.
    std::error_code ec;
    // weakly_canonical resolves "." and ".." and existing links, so "/Libs/./Pastels.ase" finds
    // the entry stored as "/Libs/Pastels.ase"; filesystem errors are not reported.
    const fs::path wanted = fs::weakly_canonical(path, ec);
    const std::string name = fs::path(path).filename().string();
    auto alias = [&](const CLMLibrary& e) {
        if (e.isFolder() || e.name() != name) return false;
        std::error_code ec2;
        return fs::weakly_canonical(e.path(), ec2) == wanted;
    };
    for (auto* root : {application_.get(), user_.get(), third_.get()})
        if (auto* found = FindIn(root, alias)) return found;
    return nullptr;
}

CLMLibrary* Catalogue::AddOutside(const std::string& path)
{
    // A file already catalogued under any root returns its entry, so one path never gets two
    // entries.
    if (CLMLibrary* known = ByPath(path)) return known;
    if (!third_) third_ = std::make_unique<Swatches>("", "", true, -3);
    // Another file of the same name elsewhere is told apart by its folder.
    std::string key = fs::path(path).filename().string();
    // A second "Pastels.ase" from another folder is keyed by its full path, while its shown name
    // stays "Pastels.ase".
    if (third_->children.count(key)) key = path;
    auto entry = std::make_unique<Swatches>(path, fs::path(path).filename().string(), false, nextId_++);
    auto [at, inserted] = third_->children.try_emplace(key, std::move(entry));
    ++version_;
    return at->second.get();
}

void Catalogue::RescanUser(const std::vector<CLMLibrary*>& keep)
{
    // The libraries known so far, by path, so that an open library stays the same object.
    std::map<std::string, std::unique_ptr<CLMLibrary>> known;
    // Moves every library out of the old user tree into known and removes all old user menu items,
    // folders' included; the emptied tree is then dropped.
    std::function<void(CLMLibrary&)> take = [&](CLMLibrary& folder) {
        for (auto& [name, child] : folder.children) {
            if (child->menuItem && sMenu) sMenu->RemoveMenuItem(child->menuItem);
            child->menuItem = nullptr;
            child->submenu = nullptr;
            if (child->isFolder()) take(*child);
            else known.emplace(child->path(), std::move(child));
        }
    };
    if (user_) {
        if (user_->menuItem && sMenu) sMenu->RemoveMenuItem(user_->menuItem);
        take(*user_);
    }
    user_.reset();
    // Iterates a copy of the folder types. Each folder found is scanned into a fresh user root
    // made on first use; when none exists, user_ stays null.
    for (int32_t type : std::vector<int32_t>(userFolders_)) {
        const std::string folder = FindFolder(type, false);
        std::error_code ec;
        if (folder.empty() || !fs::exists(folder, ec)) continue;
        // folders_ lists each folder once.
        if (std::find(folders_.begin(), folders_.end(), folder) == folders_.end()) folders_.push_back(folder);
        FolderScanner scanner(Rules(), nextId_);
        scanner.Scan(folder, *RootOf(Root::User, true));
        problems_.insert(problems_.end(), scanner.problems().begin(), scanner.problems().end());
    }
    // Swaps each newly scanned library for the old object with the same path, so its open
    // document, loaded colour books and persistent flag survive; only the hidden flag comes from
    // the new scan.
    std::function<void(CLMLibrary&)> give = [&](CLMLibrary& folder) {
        for (auto& [name, child] : folder.children) {
            if (child->isFolder()) {
                give(*child);
                continue;
            }
            auto old = known.find(child->path());
            if (old == known.end()) continue;
            old->second->hidden = child->hidden;
            child = std::move(old->second);
            known.erase(old);
        }
    };
    if (user_) give(*user_);
    // What is left in known was not found again. It survives in the third root when open, listed
    // in keep or held by the observer; the rest are destroyed with known.
    for (auto& [path, entry] : known) {
        const bool kept = entry->document || std::find(keep.begin(), keep.end(), entry.get()) != keep.end() ||
                          (observer_ && observer_->Holds(*entry));
        if (!kept) continue;
        if (!third_) third_ = std::make_unique<Swatches>("", "", true, -3);
        std::string key = entry->name();
        // Same keying as AddOutside: a name already taken falls back to the full path.
        if (third_->children.count(key)) key = path;
        third_->children.try_emplace(key, std::move(entry));
    }
    ++version_;
}

LMErr Catalogue::Open(CLMLibrary& entry)
{
    // Folders cannot be opened, and an open library returns success without being read again.
    if (entry.isFolder()) return kLMBadParameterErr;
    if (entry.document) return kLMNoErr;
    if (!sLibraryDocument) return kLMCantHappenErr;
    return sLibraryDocument->OpenLibraryDocument(entry.path().c_str(), &entry.document);
}

void Catalogue::FileWritten(const std::string& path)
{
    // A catalogued library that is not open has nothing to refresh; the user-folder check below
    // runs only for paths the catalogue does not know.
    if (CLMLibrary* entry = ByPath(path)) {
        if (!entry->document || !sLibraryDocument) return;
        // Read before the old document goes: a file that cannot be read back leaves the library as it was.
        LMDocumentHandle fresh = nullptr;
        if (sLibraryDocument->OpenLibraryDocument(entry->path().c_str(), &fresh) || !fresh) return;
        // The old document closes only after the new one opened, then the observer switches to the
        // new one.
        sLibraryDocument->CloseLibraryDocument(entry->document);
        entry->document = fresh;
        if (observer_) observer_->DocumentReplaced(*entry);
        return;
    }
    std::error_code ec;
    const fs::path written = fs::weakly_canonical(path, ec);
    for (int32_t type : userFolders_) {
        const std::string folder = FindFolder(type, false);
        if (folder.empty()) continue;
        const fs::path base = fs::weakly_canonical(folder, ec);
        // Component-wise prefix test: with base "/U/Swatches", "/U/Swatches/New.ase" matches but
        // "/U/SwatchesOld/New.ase" does not. A match rescans with an empty keep list, so only open
        // or observer-held libraries that vanished survive.
        const auto [end, at] = std::mismatch(base.begin(), base.end(), written.begin(), written.end());
        if (end == base.end()) return RescanUser({});
    }
}

bool Catalogue::Forget(CLMLibrary& entry)
{
    // Only third-root entries can be forgotten, never while open or held; erasing destroys the
    // entry, so a true result means the caller's reference is gone.
    if (!third_ || entry.document || (observer_ && observer_->Holds(entry))) return false;
    for (auto it = third_->children.begin(); it != third_->children.end(); ++it) {
        if (it->second.get() != &entry) continue;
        third_->children.erase(it);
        ++version_;
        return true;
    }
    return false;
}

void Catalogue::CloseAll()
{
    // Closes documents over all three roots and clears each handle, so a later Open reads the file
    // again.
    std::function<void(CLMLibrary*)> close = [&](CLMLibrary* e) {
        if (!e) return;
        if (e->document && sLibraryDocument) sLibraryDocument->CloseLibraryDocument(e->document);
        e->document = nullptr;
        for (auto& [name, child] : e->children) close(child.get());
    };
    for (auto* root : {application_.get(), user_.get(), third_.get()}) close(root);
}

void Catalogue::Clear()
{
    // Documents close before the entries holding their handles are destroyed; the two menu handles
    // are reset without calls to the menu suite.
    CloseAll();
    application_.reset();
    user_.reset();
    third_.reset();
    folders_.clear();
    userFolders_.clear();
    problems_.clear();
    otherItem_ = nullptr;
    emptyItem_ = nullptr;
    ++version_;
}

LMErr Catalogue::LoadPersistent()
{
    if (!sPreference) return kLMBadParameterErr;
    persistent_.clear();
    int32_t count = 0;
    // Keys are "_count" plus "0", "1", ... under prefix_; a missing count means no persistent
    // libraries and is not an error.
    if (sPreference->GetInteger(prefix_.c_str(), "_count", &count)) return kLMNoErr;
    for (int32_t i = 0; i < count; ++i) {
        char path[4096];
        size_t length = 0;
        path[0] = '\0';
        // Reading stops at the first key that fails, fills the buffer or is empty, dropping later
        // ones; missing files and repeated paths are skipped.
        if (sPreference->GetString(prefix_.c_str(), std::to_string(i).c_str(), path, sizeof path, &length) ||
            length >= sizeof path || !path[0])
            break;
        std::error_code ec;
        if (fs::is_regular_file(path, ec) &&
            std::find(persistent_.begin(), persistent_.end(), path) == persistent_.end())
            persistent_.push_back(path);
    }
    return kLMNoErr;
}

LMErr Catalogue::SavePersistent() const
{
    if (!sPreference) return kLMBadParameterErr;
    // Writes the count, then one key per index. Keys above the count from an earlier, longer list
    // stay behind, but LoadPersistent never reads past the count.
    if (LMErr e = sPreference->PutInteger(prefix_.c_str(), "_count", int32_t(persistent_.size()))) return e;
    for (size_t i = 0; i < persistent_.size(); ++i)
        if (LMErr e = sPreference->PutString(prefix_.c_str(), std::to_string(i).c_str(), persistent_[i].c_str()))
            return e;
    return kLMNoErr;
}

LMErr Catalogue::SetPersistent(CLMLibrary& entry, bool on)
{
    // Turning on adds the path only when it is unlisted and a regular file, yet the entry's flag
    // is set either way. Each call saves the whole list.
    auto at = std::find(persistent_.begin(), persistent_.end(), entry.path());
    if (on) {
        std::error_code ec;
        if (at == persistent_.end() && fs::is_regular_file(entry.path(), ec)) persistent_.push_back(entry.path());
    } else if (at != persistent_.end()) {
        persistent_.erase(at);
    }
    entry.persistent = on;
    return SavePersistent();
}

void Catalogue::RestorePersistent()
{
    // Each path reuses its catalogued entry or becomes a third-root entry; open errors are
    // ignored, so one bad file does not stop the rest.
    for (const auto& path : persistent_) {
        CLMLibrary* entry = AddOutside(path);
        if (!entry) continue;
        entry->persistent = true;
        Open(*entry);
    }
}

std::string Catalogue::Describe() const
{
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> w(buffer);
    // One object per entry: folders carry a children array, libraries their path, persistent flag
    // and whether a document is open. Roots are not written themselves, only their children, and
    // an absent root becomes null.
    std::function<void(const CLMLibrary&)> entry = [&](const CLMLibrary& e) {
        w.StartObject();
        w.Key("name");
        w.String(e.name().c_str());
        w.Key("id");
        w.Int(e.id());
        w.Key("folder");
        w.Bool(e.isFolder());
        w.Key("hidden");
        w.Bool(e.hidden);
        if (!e.isFolder()) {
            w.Key("path");
            w.String(e.path().c_str());
            w.Key("persistent");
            w.Bool(e.persistent);
            w.Key("open");
            w.Bool(e.document != nullptr);
        } else {
            w.Key("children");
            w.StartArray();
            for (const auto& [name, child] : e.children) entry(*child);
            w.EndArray();
        }
        w.EndObject();
    };
    auto root = [&](const char* key, const CLMLibrary* r) {
        w.Key(key);
        if (!r) {
            w.Null();
            return;
        }
        w.StartArray();
        for (const auto& [name, child] : r->children) entry(*child);
        w.EndArray();
    };
    w.StartObject();
    root("application", application_.get());
    root("user", user_.get());
    root("other", third_.get());
    w.Key("empty");
    w.Bool(Empty());
    w.Key("folders");
    w.StartArray();
    for (const auto& f : folders_) w.String(f.c_str());
    w.EndArray();
    w.Key("persistent");
    w.StartArray();
    for (const auto& p : persistent_) w.String(p.c_str());
    w.EndArray();
    w.Key("problems");
    w.StartArray();
    for (const auto& p : problems_) {
        w.StartObject();
        w.Key("path");
        w.String(p.path.c_str());
        w.Key("reason");
        w.String(p.reason.c_str());
        w.EndObject();
    }
    w.EndArray();
    w.EndObject();
    return std::string(buffer.GetString(), buffer.GetSize());
}

}  // namespace lm
