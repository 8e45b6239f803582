/*
 * Each part records what it is told to the trace as "part.event" and forwards the call to the
 * subsystem object it wraps. A swatch panel holder makes either a docked or a popup panel
 * depending on its flags, reading its preferences after making it and writing them in its
 * destructor; most holder calls reach whichever panel exists and do nothing without one. The
 * library catalogue makes its panels lazily and sends opening and restoring through them once they
 * exist, else straight to the catalogue. The suite provider stores panel pointers so they can be
 * given before or after Publish.
 */
#include "shell/PluginParts.h"
#include "shell/MenuOptions.h"

#include "base/HostSuites.h"
#include "libraries/SaveLibrary.h"
#include "libraries/panels/SwatchesLibraryDialog.h"
#include "lmsdk/LMErrors.h"
#include "lmsdk/LMFileFormatSuite.h"
#include "lmsdk/LMMenuSuite.h"
#include "panel/SwatchDragDrop.h"
#include "panel/SwatchesMainPanel.h"
#include "shell/Trace.h"
#include "ui/LMUIContext.h"

namespace lm {

// Starts off, so nothing is traced unless it is switched on.
bool Trace::enabled = false;

std::vector<std::string>& Trace::events()
{
    // A function-local static, so the list exists from the first call whatever the order of static
    // initialisation.
    static std::vector<std::string> e;
    return e;
}

// For example, the part named "Catalogue" told "Initialise" adds "Catalogue.Initialise".
void PluginPart::told(const std::string& what) const { Trace::add(name_ + "." + what); }

void DragDropPart::Register()
{
    panel::RegisterDragTypes();
    registered_ = true;
}

SwatchPanelHolder::SwatchPanelHolder(std::string name, int32_t panelNumber, int32_t flags)
    : PluginPart(std::move(name)), panelNumber_(panelNumber), flags_(flags)
{}

LMErr SwatchPanelHolder::AddWindowMenuItem(LMPluginRef plugin)
{
    // Without the menu suite no item is added and menuItem_ stays null.
    if (!sMenu) return kLMCantHappenErr;
    return sMenu->AddMenuItem(plugin, "Corvane Swatches Menu Item", "Tool Palettes", "$$$/Palettor/Str/16508=Swatc&hes",
                              menuoptions::kSwatchesItem, &menuItem_);
}

SwatchPanelHolder::~SwatchPanelHolder()
{
    // Preferences are written only if a view was made.
    if (auto* view = View()) view->WritePreferences(sPreference);
}

void SwatchPanelHolder::BuildPanel()
{
    // built_ is set before construction is tried, so HasPanel stays true even when the panel could
    // not be made.
    built_ = true;
    told("BuildPanel");
    const auto flags = static_cast<uint32_t>(flags_);
    try {
        if (flags & panel::kPopupView) popup_ = new panel::SwatchesPopupPanel(lmui::GetContext().plugin, flags);
        else docked_ = new panel::SwatchesDockedPanel(lmui::GetContext().plugin, flags);
    } catch (const std::exception&) {
        // Without a window service or resources there is no panel; the holder goes on without.
    }
    // Preferences are read only into a view that was actually made.
    if (auto* view = View()) view->ReadPreferences(sPreference);
}

panel::SwatchesDialog* SwatchPanelHolder::View() const
{
    // When both exist, the docked panel is the one reported.
    if (docked_) return docked_.get();
    return popup_.get();
}

std::string SwatchPanelHolder::PanelState() const
{
    if (docked_) return docked_->StateJson();
    if (popup_) return popup_->StateJson();
    return {};
}

std::vector<std::string> SwatchPanelHolder::SelectNames(const std::vector<std::string>& names)
{
    if (docked_) return docked_->SelectNames(names);
    if (popup_) return popup_->SelectNames(names);
    // Without a panel every name is reported as not found.
    return names;
}

void SwatchPanelHolder::Show()
{
    shown_ = true;
    told("Show");
    if (docked_) docked_->Show();
    if (popup_) popup_->Show();
}

void SwatchPanelHolder::Hide()
{
    shown_ = false;
    told("Hide");
    if (docked_) docked_->Hide();
    if (popup_) popup_->Hide();
}

void SwatchPanelHolder::Reload()
{
    told("Reload");
    if (docked_) docked_->Reload();
    if (popup_) popup_->Reload();
}

void SwatchPanelHolder::Repaint()
{
    told("Repaint");
    if (docked_) docked_->Repaint();
    if (popup_) popup_->Repaint();
}

void SwatchPanelHolder::SelectFromCurrentPaint()
{
    told("SelectFromCurrentPaint");
    // Only the docked panel follows the current paint here; popups follow it through HighlightFill
    // and HighlightStroke.
    if (docked_) docked_->SelectFromCurrentPaint();
}

// A popup's side decides which paint it follows.
void SwatchPanelHolder::HighlightFill()
{
    told("HighlightFill");
    if (popup_) popup_->SelectFromCurrentPaint();
}

void SwatchPanelHolder::HighlightStroke()
{
    told("HighlightStroke");
    if (popup_) popup_->SelectFromCurrentPaint();
}

// Rows carry their definitions' names and colours, so a changed definition reloads them.
void SwatchPanelHolder::UpdateDefinitions()
{
    told("UpdateDefinitions");
    if (docked_) docked_->Reload();
    if (popup_) popup_->Reload();
}

void SwatchPanelHolder::UpdateMenuItem(LMMenuItemHandle item)
{
    // The check mark follows shown_ as Show and Hide recorded it.
    if (sMenu && item) sMenu->Check(item, shown_);
}

FileFormatHandler::FileFormatHandler() : PluginPart("FileFormats") {}

LMErr FileFormatHandler::Register(LMPluginRef plugin) { return formats_.Register(plugin); }

LMErr FileFormatHandler::Message(const char* selector, LMMessage* message)
{
    told(selector);
    return formats_.Message(selector, message);
}

LibraryCatalogue::LibraryCatalogue() : PluginPart("Catalogue") {}
// The panels are freed first, before the catalogue they were made with.
LibraryCatalogue::~LibraryCatalogue() { panels_.reset(); }
LMErr LibraryCatalogue::Initialise(LMPluginRef plugin)
{
    told("Initialise");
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
void LibraryCatalogue::AddFolders(int32_t folderType, int32_t folderKind)
{
    // folderKind 0 selects the application root; any other value selects the user root.
    catalogue_.AddFolder(folderType, folderKind == 0 ? Catalogue::Root::Application : Catalogue::Root::User);
}
LMErr LibraryCatalogue::BuildMenus(LMMenuItemHandle parent)
{
    // The item is kept for IsRefreshItem; the menu group comes from an earlier SetMenuGroup.
    parentItem_ = parent;
    return catalogue_.BuildMenus(menuGroup_, "Window/Swatch Libraries");
}
void LibraryCatalogue::SetPanelCommands(LibraryPanels::Commands commands)
{
    // The commands are kept so that panels made later receive them as well.
    commands_ = commands;
    if (panels_) panels_->SetCommands(std::move(commands));
}
void LibraryCatalogue::BuildLibraryPanels()
{
    // The panels are made once, from the catalogue and the plug-in reference Initialise stored,
    // but Build runs on every call.
    if (!panels_) {
        panels_ = std::make_unique<LibraryPanels>(catalogue_, plugin_);
        panels_->SetCommands(commands_);
    }
    panels_->Build();
}
void LibraryCatalogue::FinishStart()
{
    told("FinishStart");
    if (panels_) panels_->RestorePersistent();
    else catalogue_.RestorePersistent();
}
LMErr LibraryCatalogue::OpenLibrary(CLMLibrary& entry)
{
    return panels_ ? panels_->Show(entry) : catalogue_.Open(entry);
}
void LibraryCatalogue::ReloadLibraryPanels()
{
    if (panels_) panels_->ReloadAll();
}
void LibraryCatalogue::RepaintLibraryPanels()
{
    if (panels_) panels_->RepaintAll();
}
void LibraryCatalogue::TakeOverSpotMode()
{
    if (panels_) panels_->TakeOverSpotMode();
}
void LibraryCatalogue::RefreshCloudAndUserLists()
{
    // The libraries that panels are currently showing are passed along to the rescan; with no
    // panels the list is empty.
    std::vector<CLMLibrary*> shown;
    if (panels_)
        for (auto* panel : panels_->Panels()) shown.push_back(&panel->Library());
    catalogue_.RescanUser(shown);
}
void LibraryCatalogue::CloseLibraries()
{
    told("CloseLibraries");
    // The panels go before the catalogue closes its libraries.
    panels_.reset();
    catalogue_.CloseAll();
}
// The second step of shutting down: the panels and documents went in the first.
void LibraryCatalogue::Shutdown() { catalogue_.Clear(); }
bool LibraryCatalogue::ToggleLibraryOfItem(LMMenuItemHandle item)
{
    // The other-library item opens through OpenOtherLibrary, which routes the chosen library to
    // OpenLibrary; folders and unknown items return false.
    if (catalogue_.IsOtherLibraryItem(item)) {
        OpenOtherLibrary(catalogue_, true, nullptr, [this](CLMLibrary& e) { return OpenLibrary(e); });
        return true;
    }
    CLMLibrary* entry = catalogue_.ByMenuItem(item);
    if (!entry || entry->isFolder()) return false;
    OpenLibrary(*entry);
    return true;
}
// A null item never matches, including before BuildMenus has recorded a parent.
bool LibraryCatalogue::IsRefreshItem(LMMenuItemHandle item) const { return item && item == parentItem_; }

LibrariesSuiteProvider::LibrariesSuiteProvider() : PluginPart("LibrariesSuite") {}
LibrariesSuiteProvider::~LibrariesSuiteProvider() = default;
LMErr LibrariesSuiteProvider::Publish(LMPluginRef plugin)
{
    told("Publish");
    // Attach has to come first; without a catalogue no suite is made. Each call makes a new suite
    // that replaces the earlier one.
    if (!catalogue_) return kLMCantHappenErr;
    suite_ = std::make_unique<LibrariesSuite>(*catalogue_, plugin);
    suite_->SetPanel(panel_);
    suite_->SetLibraryPanels(libraryPanels_);
    return suite_->Publish();
}
void LibrariesSuiteProvider::DropCachedLibraries()
{
    if (suite_) suite_->DropCache();
}
void LibrariesSuiteProvider::SetPanel(SwatchPanelPort* panel)
{
    // The pointer is kept so that a suite made later by Publish gets it too.
    panel_ = panel;
    if (suite_) suite_->SetPanel(panel);
}
void LibrariesSuiteProvider::SetLibraryPanels(LibraryPanelPort* panels)
{
    libraryPanels_ = panels;
    if (suite_) suite_->SetLibraryPanels(panels);
}
void LibrariesSuiteProvider::Shutdown()
{
    told("Shutdown");
    suite_.reset();
}

}  // namespace lm
