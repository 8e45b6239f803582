/*
 * Keeps the library panels that show catalogue entries, each panel held by an intrusive pointer
 * and bound to one entry, and builds the libraries popup from the catalogue tree. The object
 * registers as the catalogue's observer for its whole lifetime, so catalogue events reach the
 * panels through DocumentReplaced, HasPanel and RefreshHidden. Show opens a library and places it
 * in a panel; Build, RestorePersistent, OpenInPanel and the panels' popup and Previous/Next
 * buttons all go through it. Calls such as ReloadAll, FollowAll and RepaintAll forward to every
 * panel.
 */
#include "libraries/panels/LibraryPanels.h"

#include "base/Error.h"
#include "base/HostSuites.h"
#include "editor/Frame.h"
#include "libraries/CLMLibrary.h"
#include "libraries/LibraryFormats.h"
#include "libraries/panels/SwatchesLibraryDialog.h"
#include "lmsdk/LMErrors.h"
#include "swatches/ActionCodes.h"
#include "swatches/suites/DocumentCalls.h"

#include <algorithm>
#include <filesystem>

namespace lm {

namespace {

// Panel identifiers are this prefix plus a running count, so each panel made in a run gets a
// distinct identifier that Find can look up.
constexpr char kIdentifierPrefix[] = "CorvaneSwatchLibrary_";
// Broadcast when a library panel shows another library.
constexpr char kLibraryDialogChanged[] = "LM Swatch Library Dialog Changed Notifier";
constexpr char kSaveSwatches[] = "$$$/Palettor/Str/PopupSave=Save Swatches...";
constexpr char kOtherLibrary[] = "$$$/Libraries/Str/OtherLibrary=&Other Library...";

// An ampersand in a file name is text, not a mnemonic.
std::string MenuText(const std::string& name)
{
    std::string out;
    // Each ampersand is doubled, so "Red & Blue" becomes "Red && Blue" and the menu shows the
    // ampersand as text.
    for (char c : name) out += c == '&' ? std::string("&&") : std::string(1, c);
    return out;
}

// A folder counts as visible when any direct child is not hidden; grandchildren are not looked at.
bool AnyVisible(const CLMLibrary& entry)
{
    for (const auto& [name, child] : entry.children)
        if (!child->hidden) return true;
    return false;
}

// A library becomes a leaf item with its id. A folder gets a submenu of its visible children,
// built recursively, and is disabled when all of them are hidden.
tk::MenuItem EntryItem(const CLMLibrary& entry)
{
    tk::MenuItem item;
    item.id = entry.id();
    item.text = MenuText(entry.name());
    if (!entry.isFolder()) return item;
    item.enabled = AnyVisible(entry);
    for (const auto& [name, child] : entry.children)
        if (!child->hidden) item.submenu.push_back(EntryItem(*child));
    return item;
}

// When `text` is null the item keeps an empty text, which is how the separators are made.
tk::MenuItem Plain(int id, const char* text, bool separator = false)
{
    tk::MenuItem item;
    item.id = id;
    if (text) item.text = text;
    item.separator = separator;
    return item;
}

// Library files with the "lm" extension, in any case, are host documents. Only these panels follow
// the application's spot-colour mode.
bool IsHostDocument(const CLMLibrary& entry) { return HasExtension(entry.path(), "lm"); }

}  // namespace

std::vector<tk::MenuItem> CatalogueMenuItems(const Catalogue& catalogue)
{
    std::vector<tk::MenuItem> items;
    // The application root gets no item of its own: its visible children go straight to the top
    // level. The user root becomes one renamed submenu, and only when one of its children shows.
    if (const CLMLibrary* app = catalogue.ApplicationRoot())
        for (const auto& [name, child] : app->children)
            if (!child->hidden) items.push_back(EntryItem(*child));
    if (const CLMLibrary* user = catalogue.UserRoot(); user && AnyVisible(*user)) {
        tk::MenuItem item = EntryItem(*user);
        item.text = "$$$/Libraries/Str/UserLib=User Defined";
        items.push_back(std::move(item));
    }
    // An empty catalogue still gets one disabled placeholder item, so the popup is never blank.
    if (catalogue.Empty()) {
        tk::MenuItem none = Plain(swatches::kNoLibrariesCommand, kNoLibrariesFound);
        none.enabled = false;
        items.push_back(std::move(none));
    }
    return items;
}

// Registers as the catalogue's observer. The destructor unregisters before releasing the panels,
// so the catalogue does not keep this pointer past destruction.
LibraryPanels::LibraryPanels(Catalogue& catalogue, LMPluginRef plugin) : catalogue_(catalogue), plugin_(plugin)
{
    catalogue_.SetObserver(this);
}

LibraryPanels::~LibraryPanels()
{
    catalogue_.SetObserver(nullptr);
    Release();
}

// Searches linearly and compares the library object's address, not its path or name.
SwatchesLibraryDialog* LibraryPanels::PanelOf(const CLMLibrary& entry) const
{
    for (auto& p : panels_)
        if (&p->Library() == &entry) return p.get();
    return nullptr;
}

SwatchesLibraryDialog* LibraryPanels::Find(const std::string& identifier) const
{
    for (auto& p : panels_)
        if (p->GetOptions().identifier == identifier) return p.get();
    return nullptr;
}

std::vector<SwatchesLibraryDialog*> LibraryPanels::Panels() const
{
    std::vector<SwatchesLibraryDialog*> out;
    for (auto& p : panels_) out.push_back(p.get());
    return out;
}

// With `visible` false any panel counts; with true only a shown panel counts.
bool LibraryPanels::HasPanel(const CLMLibrary& library, bool visible) const
{
    SwatchesLibraryDialog* panel = PanelOf(library);
    return panel && (!visible || panel->IsShown());
}

// A shown panel is left untouched here; only a hidden one is reloaded.
void LibraryPanels::RefreshHidden(const CLMLibrary& library)
{
    SwatchesLibraryDialog* panel = PanelOf(library);
    if (panel && !panel->IsShown()) panel->Reload();
}

// Folders are refused with kLMBadParameterErr. On an open failure the report comes before Forget,
// so it can still read entry.path(); after that the caller must not use `entry`.
LMErr LibraryPanels::Show(CLMLibrary& entry, SwatchesLibraryDialog* place)
{
    if (entry.isFolder()) return kLMBadParameterErr;
    if (LMErr e = catalogue_.Open(entry)) {
        ReportOpenFailure(entry.path(), e);
        catalogue_.Forget(entry);
        return e;
    }
    try {
        if (SwatchesLibraryDialog* own = PanelOf(entry)) {
            own->Show();
        } else if (place) {
            place->ShowLibrary(entry);
            place->Show();
        } else {
            // Example: the third new panel of a run gets the prefix followed by "3". counter_ only
            // grows, so identifiers are not reused after Release.
            const std::string id = kIdentifierPrefix + std::to_string(++counter_);
            boost::intrusive_ptr<SwatchesLibraryDialog> panel = new SwatchesLibraryDialog(plugin_, *this, id, entry);
            // Preferences are read before the panel joins panels_ and is shown, so it first
            // appears with its saved view.
            panel->ReadPreferences(sPreference);
            panels_.push_back(panel);
            panel->Show();
        }
    } catch (const std::exception&) {
        // Without a window the library stays open; its swatches are still reachable.
        return kLMNoErr;
    }
    // The changed notice is sent only on the path where a window was shown; the exception path
    // returns earlier.
    if (sNotifier) sNotifier->Notify(kLibraryDialogChanged, nullptr);
    return kLMNoErr;
}

// Every panel bound to this library rebinds to it and rebuilds its list from the new document.
void LibraryPanels::DocumentReplaced(CLMLibrary& library)
{
    for (auto& p : panels_)
        if (&p->Library() == &library) p->ShowLibrary(library);
}

void LibraryPanels::Build()
{
    // Only entries that already hold a document but have no panel get one; closed libraries are
    // skipped.
    for (CLMLibrary* entry : catalogue_.Libraries())
        if (entry->document && !PanelOf(*entry)) Show(*entry);
}

void LibraryPanels::RestorePersistent()
{
    // Paths that give no entry are skipped. Each entry is marked persistent before Show, and it is
    // not touched afterwards, because a failed open makes Show let it go.
    for (const auto& path : catalogue_.PersistentPaths()) {
        CLMLibrary* entry = catalogue_.AddOutside(path);
        if (!entry) continue;
        entry->persistent = true;
        Show(*entry);
    }
}

void LibraryPanels::Release()
{
    // Every panel writes to the same preference store in turn. Clearing panels_ then drops the
    // plug-in's references to the panels.
    for (auto& p : panels_) p->WritePreferences(sPreference);
    panels_.clear();
}

void LibraryPanels::ReloadAll()
{
    for (auto& p : panels_) p->Reload();
}

void LibraryPanels::FollowAll()
{
    for (auto& p : panels_) p->FollowChanges();
}

void LibraryPanels::RepaintAll()
{
    for (auto& p : panels_) p->Repaint();
}

void LibraryPanels::TakeOverSpotMode()
{
    if (!Document.Available()) return;
    // Nothing changes without the document suite or a readable spot mode, and panels already at
    // that mode are not redrawn.
    const auto spotMode = Document.TryGetSpotColorMode();
    if (!spotMode) return;
    const int32_t mode = *spotMode;
    for (auto& p : panels_)
        if (IsHostDocument(p->Library()) && p->SpotMode() != mode) p->TakeSpotMode(mode);
}

// The search stops at the first panel, in catalogue order, that applies the name. Libraries
// without a panel are skipped.
bool LibraryPanels::ApplyNamed(const std::string& name, std::optional<int32_t> side)
{
    for (CLMLibrary* entry : catalogue_.Libraries())
        if (SwatchesLibraryDialog* panel = PanelOf(*entry))
            if (panel->ApplyNamed(name, side)) return true;
    return false;
}

// The two fixed commands come first, each followed by a separator, and then the catalogue entries.
// These ids are the ones SwatchesLibraryDialog::Action tests.
std::vector<tk::MenuItem> LibraryPanels::PopupItems() const
{
    std::vector<tk::MenuItem> items;
    items.push_back(Plain(SwatchesLibraryDialog::kSaveSwatchesItem, kSaveSwatches));
    items.push_back(Plain(SwatchesLibraryDialog::kSaveSeparator, nullptr, true));
    items.push_back(Plain(SwatchesLibraryDialog::kOtherLibraryItem, kOtherLibrary));
    items.push_back(Plain(SwatchesLibraryDialog::kOtherSeparator, nullptr, true));
    for (auto& item : CatalogueMenuItems(catalogue_)) items.push_back(std::move(item));
    return items;
}

CLMLibrary* LibraryPanels::ByMenuId(int32_t id) const { return catalogue_.ByMenuId(id); }

// Hidden entries are skipped, except the given library, so a panel showing a hidden library still
// finds its place. Example: with A visible, B hidden and C visible, from B the list is A,B,C and
// +1 gives C; from A the list is A,C and -1 gives index -1, so the result is null.
CLMLibrary* LibraryPanels::Neighbour(const CLMLibrary& library, int direction) const
{
    std::vector<CLMLibrary*> all;
    for (CLMLibrary* entry : catalogue_.Libraries())
        if (!entry->hidden || entry == &library) all.push_back(entry);
    auto at = std::find(all.begin(), all.end(), &library);
    if (at == all.end()) return nullptr;
    const auto index = (at - all.begin()) + direction;
    return index >= 0 && size_t(index) < all.size() ? all[size_t(index)] : nullptr;
}

// Does nothing until SetCommands has supplied this command; the same holds for SaveAsDocument.
void LibraryPanels::OtherLibrary()
{
    if (commands_.otherLibrary) commands_.otherLibrary();
}

void LibraryPanels::SaveAsDocument()
{
    if (commands_.saveAsDocument) commands_.saveAsDocument();
}

// The flag is flipped through the catalogue, not set on the entry directly.
void LibraryPanels::TogglePersistent(CLMLibrary& library) { catalogue_.SetPersistent(library, !library.persistent); }

}  // namespace lm
