#include "shell/PluginParts.h"

#include "lmsdk/LMErrors.h"
#include "lmsdk/LMFileFormatSuite.h"
#include "lmsdk/LMMenuSuite.h"
#include "shell/HostSuites.h"
#include "shell/Trace.h"

namespace lm {

bool Trace::enabled = false;

std::vector<std::string>& Trace::events()
{
    static std::vector<std::string> e;
    return e;
}

void PluginPart::told(const std::string& what) const { Trace::add(name_ + "." + what); }

SwatchPanelHolder::SwatchPanelHolder(std::string name, int32_t panelNumber, int32_t flags)
    : PluginPart(std::move(name)), panelNumber_(panelNumber), flags_(flags)
{
}

LMErr SwatchPanelHolder::AddWindowMenuItem(LMPluginRef plugin)
{
    if (!sMenu) return kLMCantHappenErr;
    return sMenu->AddMenuItem(plugin, "Corvane Swatches Menu Item", "Tool Palettes",
                              "$$$/Palettor/Str/16508=Swatc&hes", 0xC5000001, &menuItem_);
}

// Stand-in: records what it is told until the swatch view and the Swatches panel (with
// its fill and stroke popups) are built on the panel base layer.
void SwatchPanelHolder::BuildPanel()
{
    built_ = true;
    told("BuildPanel");
}

void SwatchPanelHolder::Show()
{
    shown_ = true;
    told("Show");
}

void SwatchPanelHolder::Hide()
{
    shown_ = false;
    told("Hide");
}

void SwatchPanelHolder::Reload() { told("Reload"); }
void SwatchPanelHolder::Repaint() { told("Repaint"); }
void SwatchPanelHolder::SelectFromCurrentPaint() { told("SelectFromCurrentPaint"); }
void SwatchPanelHolder::HighlightFill() { told("HighlightFill"); }
void SwatchPanelHolder::HighlightStroke() { told("HighlightStroke"); }
void SwatchPanelHolder::UpdateDefinitions() { told("UpdateDefinitions"); }

void SwatchPanelHolder::UpdateMenuItem(LMMenuItemHandle item)
{
    if (sMenu && item) sMenu->Check(item, shown_);
}

FileFormatHandler::FileFormatHandler() : PluginPart("FileFormats") {}

LMErr FileFormatHandler::Register(LMPluginRef plugin)
{
    if (!sFileFormat) return kLMCantHappenErr;
    LMFileFormatHandle colorBook = nullptr, exchange = nullptr;
    if (LMErr e = sFileFormat->AddFileFormat(plugin, "Corvane Color Book Reader", "Color Book",
                                             kLMFileFormatRead | kLMFileFormatCheck, "vcb", &colorBook))
        return e;
    return sFileFormat->AddFileFormat(plugin, "Corvane Swatch Exchange Reader", "Swatch Exchange",
                                      kLMFileFormatRead | kLMFileFormatCheck, "cse", &exchange);
}

LMErr FileFormatHandler::Message(const char* selector, LMMessage*)
{
    told(selector);
    // Stand-in until the colour-book and exchange readers are wired in: never a false success.
    return kLMNotImplementedErr;
}

// Stand-in: records what it is told until the catalogue scans the library folders and
// builds the Swatch Libraries menus and the library panels.
LibraryCatalogue::LibraryCatalogue() : PluginPart("Catalogue") {}
LMErr LibraryCatalogue::Initialise(LMPluginRef)
{
    told("Initialise");
    return kLMNoErr;
}
void LibraryCatalogue::SetPersistentPrefix(const std::string& prefix) { prefix_ = prefix; }
void LibraryCatalogue::AddFolders(int32_t folderType, int32_t folderKind)
{
    told("AddFolders " + std::to_string(folderType) + " " + std::to_string(folderKind));
}
void LibraryCatalogue::CompleteLists() { told("CompleteLists"); }
LMErr LibraryCatalogue::BuildMenus(LMMenuItemHandle)
{
    told("BuildMenus");
    return kLMNoErr;
}
void LibraryCatalogue::BuildLibraryPanels() { told("BuildLibraryPanels"); }
void LibraryCatalogue::FinishStart() { told("FinishStart"); }
void LibraryCatalogue::ReloadLibraryPanels() { told("ReloadLibraryPanels"); }
void LibraryCatalogue::RepaintLibraryPanels() { told("RepaintLibraryPanels"); }
void LibraryCatalogue::TakeOverSpotMode() { told("TakeOverSpotMode"); }
void LibraryCatalogue::RefreshCloudAndUserLists() { told("RefreshCloudAndUserLists"); }
void LibraryCatalogue::CloseLibraries() { told("CloseLibraries"); }
void LibraryCatalogue::Shutdown() { told("Shutdown"); }
bool LibraryCatalogue::ToggleLibraryOfItem(LMMenuItemHandle) { return false; }
bool LibraryCatalogue::IsRefreshItem(LMMenuItemHandle) const { return false; }

namespace {
// Stand-in for every slot until the library catalogue answers them: an honest "not handled".
LMErr LibrarySlotNotHandled() { return kLMNotImplementedErr; }
using Slot = LMErr (*)();
} // namespace

LibrariesSuiteProvider::LibrariesSuiteProvider() : PluginPart("LibrariesSuite") {}

LMErr LibrariesSuiteProvider::Publish(LMPluginRef plugin)
{
    told("Publish");
    if (!sBlock || !sSuites) return kLMCantHappenErr;
    for (int i = 0; i < 2; ++i) {
        if (LMErr e = sBlock->AllocateBlock(kSlots[i] * sizeof(Slot), kSuiteName, &tables_[i])) return e;
        auto* slots = static_cast<Slot*>(tables_[i]);
        for (size_t s = 0; s < kSlots[i]; ++s) slots[s] = &LibrarySlotNotHandled;
    }
    for (int i = 0; i < 2; ++i) {
        if (LMErr e = sSuites->AddSuite(plugin, kSuiteName, kVersions[i], kVersions[i], tables_[i])) return e;
        added_[i] = true;
    }
    return kLMNoErr;
}

// Stand-in until the suite's slots answer from the catalogue and keep library objects.
void LibrariesSuiteProvider::DropCachedLibraries() { told("DropCachedLibraries"); }

void LibrariesSuiteProvider::Shutdown()
{
    told("Shutdown");
    for (int i = 0; i < 2; ++i) {
        // The host must not keep a table that is about to be freed.
        if (added_[i] && sSuites) sSuites->RemoveSuite(kSuiteName, kVersions[i]);
        added_[i] = false;
        if (tables_[i] && sBlock) sBlock->FreeBlock(tables_[i]);
        tables_[i] = nullptr;
    }
}

LMErr ControlGroupPart::CreateControlGroup(LMMessage*)
{
    told("CreateControlGroup");
    return kLMNoErr;
}

// Stand-in: records what it is told, and publishes nothing, until pattern editing mode
// (its suite, plug-in group, annotator and tool) is built.
PatternEditor::PatternEditor() : PluginPart("PatternEditor") {}
LMErr PatternEditor::Publish(LMPluginRef)
{
    told("Publish");
    return kLMNoErr;
}
void PatternEditor::Refresh() { told("Refresh"); }
void PatternEditor::RefreshEditState() { told("RefreshEditState"); }
void PatternEditor::IsolationChanged(bool before) { told(before ? "BeforeIsolationChanged" : "IsolationChanged"); }
void PatternEditor::Shutdown() { told("Shutdown"); }
LMErr PatternEditor::PluginGroup(const char* selector, LMMessage*)
{
    told(selector);
    return kLMNoErr;
}
LMErr PatternEditor::Annotation(const char* selector, LMMessage*)
{
    told(selector);
    return kLMNoErr;
}
LMErr PatternEditor::Tool(const char* selector, LMMessage*)
{
    told(selector);
    return kLMNoErr;
}

} // namespace lm
