/*
 * Implements the host-callable swatch libraries suite as static functions in SuiteCalls, which
 * reach the one live LibrariesSuite through gSuite. Publish fills a function table, copies it into
 * two host blocks (the full table and its shorter version-6 prefix), sets gSuite and registers
 * both. Withdraw unregisters, frees and clears gSuite, after which calls return kLMOutOfMemoryErr,
 * false or 0. Index 0 means the current document and indices 1 to N the catalogue's libraries.
 * Document swatch calls read documentSwatches_, which only the Count calls refresh, so a host must
 * count before fetching by index.
 */
#include "libraries/LibrariesSuite.h"

#include <cstring>

#include "base/Error.h"
#include "base/HostSuites.h"
#include "libraries/Catalogue.h"
#include "libraries/ColorBookLookup.h"
#include "lmsdk/LMErrors.h"
#include "swatches/suites/DocumentCalls.h"
#include "swatches/suites/SwatchListCalls.h"

namespace lm {

namespace {

// Set by Publish and cleared by Withdraw of the same object; while null, each suite call returns
// before touching anything.
LibrariesSuite* gSuite = nullptr;

// Returned when the Swatches panel is absent or shows no document.
constexpr LMErr kNoPanel = kLMNoDocumentErr;

// Every entry runs in the plug-in's context.
class Guard {
public:
    // Pushes only when the app context suite and the plugin ref both exist and the push returns 0;
    // the destructor pops only what was pushed.
    explicit Guard(LMPluginRef plugin)
    {
        if (sAppContext && plugin) pushed_ = sAppContext->PushAppContext(plugin, &context_) == 0;
    }
    ~Guard()
    {
        if (pushed_) sAppContext->PopAppContext(context_);
    }
    Guard(const Guard&) = delete;
    Guard& operator=(const Guard&) = delete;

private:
    LMAppContext context_ = nullptr;
    bool pushed_ = false;
};

// Copies at most size-1 bytes and always terminates. For "Swatches" and size 5, n is 4 and out
// becomes "Swat"; a null out or a zero size writes nothing.
void CopyText(const std::string& text, char* out, size_t size)
{
    if (!out || size == 0) return;
    const size_t n = std::min(text.size(), size - 1);
    std::memcpy(out, text.data(), n);
    out[n] = '\0';
}

}  // namespace

struct SuiteCalls {
    static LibrariesSuite* S() { return gSuite; }

    // Maps the suite's 1-based index onto the catalogue list: with three libraries, index 3 gives
    // all[2], while 0, 4 or a negative index give null.
    static CLMLibrary* Library(int32_t index)
    {
        auto all = S()->catalogue_.Libraries();
        return index >= 1 && size_t(index) <= all.size() ? all[size_t(index - 1)] : nullptr;
    }

    // An entry with no document yet returns no error and leaves *list as it was, so callers clear
    // it first. Host failures thrown as Error come back as their code.
    static LMErr ListOf(CLMLibrary& entry, LMSwatchListHandle* list)
    {
        if (!entry.document) return kLMNoErr;
        try {
            *list = Document.GetSwatchList(entry.document);
        } catch (const Error& e) {
            return e.code();
        }
        return kLMNoErr;
    }

    // The count includes the document slot at index 0, so three libraries give 4.
    static LMErr CountLibraries(int32_t* count)
    {
        if (!S()) return kLMOutOfMemoryErr;
        Guard g(S()->plugin_);
        if (!count) return kLMBadParameterErr;
        *count = int32_t(S()->catalogue_.Libraries().size()) + 1;
        return kLMNoErr;
    }

    static LMErr GetLibrarySwatchList(int32_t index, LMSwatchListHandle* list)
    {
        if (!S()) return kLMOutOfMemoryErr;
        Guard g(S()->plugin_);
        if (!list) return kLMBadParameterErr;
        *list = nullptr;
        // Index 0 is the front document's list, looked up again on every call.
        if (index == 0) {
            const LMDocumentHandle document = Document.FindDocument();
            if (!document) return kLMNoDocumentErr;
            try {
                *list = Document.GetSwatchList(document);
            } catch (const Error& e) {
                return e.code();
            }
            return kLMNoErr;
        }
        CLMLibrary* entry = Library(index);
        return entry ? ListOf(*entry, list) : kLMBadParameterErr;
    }

    static LMErr GetLibraryName(int32_t index, char* name, size_t size)
    {
        if (!S()) return kLMOutOfMemoryErr;
        Guard g(S()->plugin_);
        if (!name || size == 0) return kLMBadParameterErr;
        // The document slot has an empty name.
        if (index == 0) {
            name[0] = '\0';
            return kLMNoErr;
        }
        CLMLibrary* entry = Library(index);
        if (!entry) return kLMBadParameterErr;
        CopyText(entry->name(), name, size);
        return kLMNoErr;
    }

    // The cached list of the current document's swatches.
    static void Refresh()
    {
        // Rebuilt from scratch each time. If the document or its list cannot be read, the cache
        // stays empty. A swatch that is null or fails to read is left out, so cache positions can
        // differ from the host's own swatch indices.
        auto& cache = S()->documentSwatches_;
        cache.clear();
        const LMDocumentHandle document = Document.FindDocument();
        if (!document) return;
        LMSwatchListHandle list = nullptr;
        int32_t count = 0;
        try {
            list = Document.GetSwatchList(document);
            count = SwatchList.CountSwatches(list);
        } catch (const Error&) {
            return;
        }
        for (int32_t i = 0; i < count; ++i) {
            try {
                if (LMSwatchHandle swatch = SwatchList.GetNthSwatch(list, i)) cache.push_back(swatch);
            } catch (const Error&) {}
        }
    }

    static LMErr CountDocumentSwatches(int32_t* count)
    {
        if (!S()) return kLMOutOfMemoryErr;
        Guard g(S()->plugin_);
        if (!count) return kLMBadParameterErr;
        // GetDocumentSwatch reads the cache that this refresh builds.
        Refresh();
        *count = int32_t(S()->documentSwatches_.size());
        return kLMNoErr;
    }

    static LMErr GetDocumentSwatch(int32_t index, LMSwatchHandle* swatch)
    {
        if (!S()) return kLMOutOfMemoryErr;
        Guard g(S()->plugin_);
        // Reads the cache as last refreshed, without refreshing, so indices are those of the last
        // count.
        const auto& cache = S()->documentSwatches_;
        if (!swatch || index < 0 || size_t(index) >= cache.size()) return kLMBadParameterErr;
        *swatch = cache[size_t(index)];
        return kLMNoErr;
    }

    // The n-th cached swatch of a colour kind; null when there is none.
    static bool NthOfKind(int32_t kind, int32_t n, LMColor* color)
    {
        // Counts only swatches of the asked kind whose colour can be read. With pattern, gradient
        // and pattern cached, n 1 of the pattern kind returns the third swatch. A negative n never
        // matches.
        int32_t seen = 0;
        for (LMSwatchHandle swatch : S()->documentSwatches_) {
            LMColor c{};
            try {
                c = SwatchList.GetSwatchColor(swatch);
            } catch (const Error&) {
                continue;
            }
            if (c.kind != kind) continue;
            if (seen++ == n) {
                *color = c;
                return true;
            }
        }
        return false;
    }

    static LMErr CountOfKind(int32_t kind, int32_t* count)
    {
        if (!S()) return kLMOutOfMemoryErr;
        Guard g(S()->plugin_);
        if (!count) return kLMBadParameterErr;
        // Refreshes the cache that the matching Get call then walks through NthOfKind.
        Refresh();
        *count = 0;
        for (LMSwatchHandle swatch : S()->documentSwatches_) {
            try {
                if (SwatchList.GetSwatchColor(swatch).kind == kind) ++*count;
            } catch (const Error&) {}
        }
        return kLMNoErr;
    }

    static LMErr CountPatternSwatches(int32_t* count) { return CountOfKind(kLMPatternColor, count); }
    static LMErr CountGradientSwatches(int32_t* count) { return CountOfKind(kLMGradientColor, count); }
    static LMErr CountCustomColorSwatches(int32_t* count) { return CountOfKind(kLMCustomColor, count); }

    static LMErr GetPatternSwatch(int32_t n, LMPatternHandle* pattern)
    {
        if (!S()) return kLMOutOfMemoryErr;
        Guard g(S()->plugin_);
        LMColor c{};
        // An n at or past the number of matches finds nothing and gives kLMBadParameterErr.
        if (!pattern || !NthOfKind(kLMPatternColor, n, &c)) return kLMBadParameterErr;
        *pattern = c.c.p.pattern;
        return kLMNoErr;
    }
    static LMErr GetGradientSwatch(int32_t n, LMGradientHandle* gradient)
    {
        if (!S()) return kLMOutOfMemoryErr;
        Guard g(S()->plugin_);
        LMColor c{};
        if (!gradient || !NthOfKind(kLMGradientColor, n, &c)) return kLMBadParameterErr;
        *gradient = c.c.b.gradient;
        return kLMNoErr;
    }
    static LMErr GetCustomColorSwatch(int32_t n, LMCustomColorHandle* color)
    {
        if (!S()) return kLMOutOfMemoryErr;
        Guard g(S()->plugin_);
        LMColor c{};
        if (!color || !NthOfKind(kLMCustomColor, n, &c)) return kLMBadParameterErr;
        *color = c.c.c.color;
        return kLMNoErr;
    }

    static LMBool FindColorBookColorInBook(const char* name, int32_t bookId, LMColorBookColor* color)
    {
        // Libraries are tried in catalogue order, and the first hit wins.
        if (!S() || !name) return false;
        Guard g(S()->plugin_);
        for (CLMLibrary* entry : S()->catalogue_.Libraries())
            if (FindInColorBook(*entry, name, bookId, color)) return true;
        return false;
    }
    static LMBool FindColorBookColor(const char* name, LMColorBookColor* color)
    {
        return FindColorBookColorInBook(name, kLMAnyColorBook, color);
    }
    static LMBool FindLegacyColorBookColor(const char* name, LMColorBookColor* color)
    {
        // Same order and first-hit rule as the colour-book search, but through the legacy lookup.
        if (!S() || !name) return false;
        Guard g(S()->plugin_);
        for (CLMLibrary* entry : S()->catalogue_.Libraries())
            if (FindInLegacyColorBook(*entry, name, color)) return true;
        return false;
    }

    // Returns no error in every case. The name is not looked at; text is written only when the
    // catalogue has entries, and then as an empty string.
    static LMErr GetLibraryTextForName(const char*, char* text, size_t size)
    {
        if (!S()) return kLMOutOfMemoryErr;
        Guard g(S()->plugin_);
        // Every entry answers with an empty text.
        if (!S()->catalogue_.Empty()) CopyText("", text, size);
        return kLMNoErr;
    }

    static LMErr OpenLibrary(int32_t index, int32_t, LMSwatchListHandle* list)
    {
        if (!S()) return kLMOutOfMemoryErr;
        Guard g(S()->plugin_);
        if (!list) return kLMBadParameterErr;
        *list = nullptr;
        // Index 0 opens nothing: it hands back the Swatches panel's list when the panel shows a
        // document.
        if (index == 0) {
            SwatchPanelPort* panel = S()->panel_;
            if (!panel || !panel->ShowsDocument()) return kNoPanel;
            *list = panel->SwatchList();
            return kLMNoErr;
        }
        CLMLibrary* entry = Library(index);
        if (!entry) return kLMBadParameterErr;
        LibraryPanelPort* panels = S()->libraryPanels_;
        // Only a visible panel showing the entry counts as already open. Otherwise the entry is
        // opened through the library panels, or directly in the catalogue when there are none. An
        // open error is returned unchanged.
        if (!(panels && panels->HasPanel(*entry, true))) {
            LMErr e = panels ? panels->OpenInPanel(*entry) : S()->catalogue_.Open(*entry);
            if (e) return e;
        }
        return ListOf(*entry, list);
    }

    static LMBool IsLibraryOpen(int32_t index, LMBool requireVisible)
    {
        if (!S()) return false;
        Guard g(S()->plugin_);
        // For index 0 the panel only has to exist, and be visible when asked; whether it shows a
        // document is not tested.
        if (index == 0) return S()->panel_ && (!requireVisible || S()->panel_->IsVisible());
        CLMLibrary* entry = Library(index);
        LibraryPanelPort* panels = S()->libraryPanels_;
        // A library counts as open only through a panel, so one opened only in the catalogue gives
        // false.
        return entry && panels && panels->HasPanel(*entry, requireVisible != 0);
    }

    static LMBool RowMatchesFindText(int32_t, LMBool) { return false; }
    static LMErr ArtSwatchPosition(LMArtHandle, int32_t, int32_t, int32_t*, int32_t*) { return kLMNoErr; }
    static LMErr MovePanelSelection(int32_t, int32_t, int32_t, int32_t, int32_t*) { return kLMNoErr; }

    static LMBool SelectPanelSwatch(int32_t row, LMBool exclusive)
    {
        if (!S()) return false;
        Guard g(S()->plugin_);
        SwatchPanelPort* panel = S()->panel_;
        // False when there is no panel or it shows no document; otherwise the panel's own answer.
        return panel && panel->ShowsDocument() && panel->Select(row, exclusive != 0);
    }

    static LMErr GetLibrarySwatchListByMenuID(LMSwatchListHandle* list, int32_t menuId)
    {
        if (!S()) return kLMOutOfMemoryErr;
        Guard g(S()->plugin_);
        if (!list) return kLMBadParameterErr;
        *list = nullptr;
        // Menu id 0, an unknown id and a folder entry all give no error and a null list.
        if (menuId == 0) return kLMNoErr;
        CLMLibrary* entry = S()->catalogue_.ByMenuId(menuId);
        if (!entry || entry->isFolder()) return kLMNoErr;
        if (!entry->document) {
            // Opened in the catalogue without a panel; the library panels are told afterwards so a
            // hidden panel for this entry is brought up to date.
            if (LMErr e = S()->catalogue_.Open(*entry)) return e;
            if (S()->libraryPanels_) S()->libraryPanels_->RefreshHidden(*entry);
        }
        return ListOf(*entry, list);
    }

    static std::vector<LMSwatchHandle> PanelRows(bool topLevel)
    {
        SwatchPanelPort* panel = S()->panel_;
        if (!panel || !panel->ShowsDocument()) return {};
        auto rows = panel->Rows();
        // For the top level, rows whose group the panel skips are dropped.
        if (topLevel) std::erase_if(rows, [&](LMSwatchHandle s) { return panel->SkipsGroupOf(s); });
        return rows;
    }

    static int32_t CountPanelSwatches()
    {
        if (!S()) return 0;
        Guard g(S()->plugin_);
        // Gives 0 both when the suite is gone and when no panel shows a document.
        return int32_t(PanelRows(false).size());
    }
    static int32_t CountPanelSwatchesOfTopLevel()
    {
        if (!S()) return 0;
        Guard g(S()->plugin_);
        return int32_t(PanelRows(true).size());
    }

    static LMErr CopyHandles(const std::vector<LMSwatchHandle>& from, LMSwatchHandle* to, int32_t capacity)
    {
        // Fills exactly capacity slots: two rows into capacity 4 give a, b, null, null, and ten
        // rows into capacity 4 give only the first four.
        for (int32_t i = 0; i < capacity; ++i) to[i] = size_t(i) < from.size() ? from[size_t(i)] : nullptr;
        return kLMNoErr;
    }

    static LMErr GetPanelRows(LMSwatchHandle* swatches, int32_t capacity, bool topLevel)
    {
        if (!S()) return kLMOutOfMemoryErr;
        Guard g(S()->plugin_);
        if (!swatches || capacity < 1) return kLMBadParameterErr;
        // Checked here because PanelRows would return an empty list, which CopyHandles would turn
        // into all nulls with no error.
        if (!S()->panel_ || !S()->panel_->ShowsDocument()) return kNoPanel;
        return CopyHandles(PanelRows(topLevel), swatches, capacity);
    }
    static LMErr GetPanelSwatches(LMSwatchHandle* swatches, int32_t capacity)
    {
        return GetPanelRows(swatches, capacity, false);
    }
    static LMErr GetPanelSwatchesOfTopLevel(LMSwatchHandle* swatches, int32_t capacity)
    {
        return GetPanelRows(swatches, capacity, true);
    }

    static std::vector<LMSwatchHandle> Selected()
    {
        SwatchPanelPort* panel = S()->panel_;
        return panel && panel->ShowsDocument() ? panel->Selection() : std::vector<LMSwatchHandle>{};
    }

    static LMErr GetSelectedColors(LMColor* colors, int32_t capacity)
    {
        if (!S()) return kLMOutOfMemoryErr;
        Guard g(S()->plugin_);
        if (!colors || capacity <= 0) return kLMBadParameterErr;
        auto selected = Selected();
        for (int32_t i = 0; i < capacity; ++i) {
            // Every slot starts as a none colour, so slots past the selection, and swatches whose
            // colour fails to read, come back as none.
            colors[i] = LMColor{};
            colors[i].kind = kLMNoneColor;
            if (size_t(i) >= selected.size()) continue;
            // A swatch the host cannot read shows as none.
            try {
                colors[i] = SwatchList.GetSwatchColor(selected[size_t(i)]);
            } catch (const Error&) {}
        }
        return kLMNoErr;
    }

    static int32_t CountSelectedSwatches()
    {
        if (!S()) return 0;
        Guard g(S()->plugin_);
        return int32_t(Selected().size());
    }

    static LMErr GetSelectedSwatches(LMSwatchHandle* swatches, int32_t capacity)
    {
        if (!S()) return kLMOutOfMemoryErr;
        Guard g(S()->plugin_);
        if (!swatches || capacity < 1) return kLMBadParameterErr;
        if (!S()->panel_ || !S()->panel_->ShowsDocument()) return kNoPanel;
        return CopyHandles(Selected(), swatches, capacity);
    }
};

// The catalogue is held by reference and must outlive this suite.
LibrariesSuite::LibrariesSuite(Catalogue& catalogue, LMPluginRef plugin) : catalogue_(catalogue), plugin_(plugin) {}

// Withdrawing here keeps gSuite from pointing at a destroyed object.
LibrariesSuite::~LibrariesSuite() { Withdraw(); }

void LibrariesSuite::Fill(LMSwatchLibrariesSuite& t)
{
    using C = SuiteCalls;
    t = LMSwatchLibrariesSuite{.CountLibraries = C::CountLibraries,
                               .GetLibrarySwatchList = C::GetLibrarySwatchList,
                               .GetLibraryName = C::GetLibraryName,
                               .CountDocumentSwatches = C::CountDocumentSwatches,
                               .GetDocumentSwatch = C::GetDocumentSwatch,
                               .CountPatternSwatches = C::CountPatternSwatches,
                               .GetPatternSwatch = C::GetPatternSwatch,
                               .CountGradientSwatches = C::CountGradientSwatches,
                               .GetGradientSwatch = C::GetGradientSwatch,
                               .CountCustomColorSwatches = C::CountCustomColorSwatches,
                               .GetCustomColorSwatch = C::GetCustomColorSwatch,
                               .FindColorBookColor = C::FindColorBookColor,
                               .FindLegacyColorBookColor = C::FindLegacyColorBookColor,
                               .GetLibraryTextForName = C::GetLibraryTextForName,
                               .OpenLibrary = C::OpenLibrary,
                               .IsLibraryOpen = C::IsLibraryOpen,
                               .RowMatchesFindText = C::RowMatchesFindText,
                               .SelectPanelSwatch = C::SelectPanelSwatch,
                               .ArtSwatchPosition = C::ArtSwatchPosition,
                               .GetLibrarySwatchListByMenuID = C::GetLibrarySwatchListByMenuID,
                               .CountPanelSwatches = C::CountPanelSwatches,
                               .GetSelectedColors = C::GetSelectedColors,
                               .CountSelectedSwatches = C::CountSelectedSwatches,
                               .GetSelectedSwatches = C::GetSelectedSwatches,
                               .MovePanelSelection = C::MovePanelSelection,
                               .GetPanelSwatches = C::GetPanelSwatches,
                               .FindColorBookColorInBook = C::FindColorBookColorInBook,
                               .CountPanelSwatchesOfTopLevel = C::CountPanelSwatchesOfTopLevel,
                               .GetPanelSwatchesOfTopLevel = C::GetPanelSwatchesOfTopLevel};
}

LMErr LibrariesSuite::Publish()
{
    if (!sBlock || !sSuites) return kLMCantHappenErr;
    // Both blocks are allocated before anything is filled; a block already allocated stays in its
    // member until Withdraw frees it.
    if (LMErr e = sBlock->AllocateBlock(sizeof(LMSwatchLibrariesSuite), kLMSwatchLibrariesSuite, &version7_)) return e;
    if (LMErr e = sBlock->AllocateBlock(kLMSwatchLibrariesSuite6Size, kLMSwatchLibrariesSuite, &version6_)) return e;
    LMSwatchLibrariesSuite full;
    Fill(full);
    std::memcpy(version7_, &full, sizeof full);
    // Version 6 gets only the first kLMSwatchLibrariesSuite6Size bytes of the same table, so its
    // entries have to stay at the front of the struct in the same order.
    std::memcpy(version6_, &full, kLMSwatchLibrariesSuite6Size);
    // Set before registering, so calls the host makes once a suite is added already find this
    // object.
    gSuite = this;
    if (LMErr e = sSuites->AddSuite(plugin_, kLMSwatchLibrariesSuite, kLMSwatchLibrariesSuiteVersion, 1, version7_))
        return e;
    // If adding version 7 fails, version 6 is not added.
    return sSuites->AddSuite(plugin_, kLMSwatchLibrariesSuite, kLMSwatchLibrariesSuitePreviousVersion, 1, version6_);
}

void LibrariesSuite::Withdraw()
{
    if (gSuite == this) gSuite = nullptr;
    // Removal of both versions is asked for whenever the version-7 block exists, even if only one
    // of them was added.
    if (sSuites && version7_) {
        sSuites->RemoveSuite(kLMSwatchLibrariesSuite, kLMSwatchLibrariesSuiteVersion);
        sSuites->RemoveSuite(kLMSwatchLibrariesSuite, kLMSwatchLibrariesSuitePreviousVersion);
    }
    if (sBlock) {
        if (version7_) sBlock->FreeBlock(version7_);
        if (version6_) sBlock->FreeBlock(version6_);
    }
    // Cleared so that a second Withdraw, such as the destructor's after an explicit one, does
    // nothing.
    version7_ = version6_ = nullptr;
}

}  // namespace lm
