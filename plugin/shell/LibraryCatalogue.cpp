/*
 * Wraps a Catalogue and, once built, a LibraryPanels set over it. Each operation goes to the
 * panels when they exist and falls back to the bare catalogue otherwise. Initialise stores the
 * plug-in reference that the panels are later made with, so it must run before BuildLibraryPanels.
 * Shutting down takes two steps: CloseLibraries drops the panels before closing the libraries, and
 * Shutdown then clears the catalogue.
 */
#include "shell/LibraryCatalogue.h"

#include "libraries/SaveLibrary.h"
#include "libraries/panels/SwatchesLibraryDialog.h"
#include "lmsdk/LMErrors.h"

#include <exception>
#include <vector>

namespace lm {

LibraryCatalogue::~LibraryCatalogue() { panels_.reset(); }

LMErr LibraryCatalogue::Initialise(LMPluginRef plugin)
{
    plugin_ = plugin;
    catalogue_.SetPluginRef(plugin);
    // Preferences that cannot be read leave the set empty.
    catalogue_.LoadPersistent();
    return kLMNoErr;
}

void LibraryCatalogue::SetPersistentPrefix(const std::string& prefix)
{
    prefix_ = prefix;
    catalogue_.SetPersistentPrefix(prefix);
}

void LibraryCatalogue::AddFolder(int32_t folderType, bool user)
{
    catalogue_.AddFolder(folderType, user ? Catalogue::Root::User : Catalogue::Root::Application);
}

LMErr LibraryCatalogue::BuildMenus(LMMenuGroupHandle group, LMMenuItemHandle parent)
{
    parentItem_ = parent;
    return catalogue_.BuildMenus(group, "Window/Swatch Libraries");
}

void LibraryCatalogue::BuildLibraryPanels(LibraryPanels::Commands commands)
{
    // The panels are built once; later calls only replace the commands and build again.
    if (!panels_) panels_ = std::make_unique<LibraryPanels>(catalogue_, plugin_);
    panels_->SetCommands(std::move(commands));
    panels_->Build();
}

void LibraryCatalogue::FinishStart()
{
    // With panels, the persistent state is restored through them so restored libraries appear in
    // their panels; without panels the catalogue restores it alone.
    if (panels_) panels_->RestorePersistent();
    else catalogue_.RestorePersistent();
}

LMErr LibraryCatalogue::OpenLibrary(CLMLibrary& entry)
{
    return panels_ ? panels_->Show(entry) : catalogue_.Open(entry);
}

void LibraryCatalogue::RefreshCloudAndUserLists()
{
    // Collects the library shown in each open panel and hands the list to the rescan; with no
    // panels the list is empty.
    std::vector<CLMLibrary*> shown;
    if (panels_)
        for (auto* panel : panels_->Panels()) shown.push_back(&panel->Library());
    catalogue_.RescanUser(shown);
}

void LibraryCatalogue::CloseLibraries()
{
    panels_.reset();
    catalogue_.CloseAll();
}

bool LibraryCatalogue::ToggleLibraryOfItem(LMMenuItemHandle item)
{
    // The other-library item opens a chooser instead of a catalogue entry. Whatever it picks opens
    // through OpenLibrary, so it reaches a panel once panels exist.
    if (catalogue_.IsOtherLibraryItem(item)) {
        OpenOtherLibrary(catalogue_, true, nullptr, [this](CLMLibrary& e) { return OpenLibrary(e); });
        return true;
    }
    CLMLibrary* entry = catalogue_.ByMenuItem(item);
    // Unknown items and folder entries are not handled here; false lets the caller treat the item
    // some other way.
    if (!entry || entry->isFolder()) return false;
    // The item toggles the library's panel as Window > Swatches toggles the Swatches panel.
    if (SwatchesLibraryDialog* panel = panels_ ? panels_->PanelOf(*entry) : nullptr) {
        try {
            if (panel->IsShown()) {
                panel->Hide();
                return true;
            }
        } catch (const std::exception&) {
            // Without the window service the panel cannot be hidden; opening shows what it can.
        }
    }
    // Reached when there are no panels, the library has no panel yet, its panel is hidden, or
    // asking about it threw.
    OpenLibrary(*entry);
    return true;
}

}  // namespace lm
