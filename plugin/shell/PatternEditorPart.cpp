// The pattern editor part of the plug-in object: what it registers and
// publishes, the pattern commands and the reaction to isolation mode.
#include "shell/PatternEditor.h"

#include "base/Error.h"
#include "base/HostSuites.h"
#include "base/Localize.h"
#include "lmsdk/LMCallers.h"
#include "lmsdk/LMErrors.h"
#include "lmsdk/LMIsolationModeSuite.h"
#include "lmsdk/LMNotifierTypes.h"
#include "pattern/EditGroup.h"
#include "pattern/EditNotifications.h"
#include "pattern/PatternDialogs.h"
#include "pattern/PatternEditorSuite.h"
#include "pattern/PatternKeys.h"
#include "pattern/PatternOptionsDlg.h"
#include "pattern/PatternSuites.h"
#include "swatches/DocumentSuites.h"
#include "swatches/suites/SwatchListCalls.h"
#include "swatches/suites/UndoCalls.h"
#include "swatches/suites/UserCalls.h"
#include "ui/LMUIContext.h"

#include <cstring>
#include <string>
#include <vector>

namespace lm {
namespace {

constexpr char kGroupClassName[] = "Corvane Pattern Editor Plugin Group";
constexpr char kObjectType[] = "$$$/Palettor/PluginGroup/ObjectType=Pattern Editor Object";
constexpr char kNewPatternName[] = "$$$/Palettor/Str/16806=New Pattern";
constexpr LMErr kAlreadyIsolated = lmFourCC("!Iso");

// Host codes of defining a pattern and what the user is told.
const char* PatternErrorText(LMErr code)
{
    switch (code) {
    case 51: return "$$$/Palettor/Str/16401=Can't define a new pattern from the selection.";
    case 104: return "$$$/Palettor/Str/16402=Patterns cannot contain guides.";
    case 105:
        return "$$$/Palettor/Str/16403=The backmost selected object must be a rectangle defining the tile boundary. "
               "This rectangle must not be filled or stroked.";
    case 106: return "$$$/Palettor/Str/16404=Can't redefine the selected pattern.";
    case 107: return "$$$/Palettor/Str/16405=Patterns cannot contain anything painted with a pattern.";
    case 108: return "$$$/Palettor/Str/16406=Can't delete the selected pattern or patterns.";
    case 109: return "$$$/Palettor/Str/16407=Can't rename the selected pattern.";
    case 111:
        return "$$$/STR/257/111/Mac=Patterns cannot contain linked object(s). Please embed the object(s) and try "
               "again.";
    case 112: return "$$$/Palettor/Str/16409=Patterns cannot contain masked objects.";
    case 114: return "$$$/Palettor/Str/16410=Patterns and designs cannot contain graphs.";
    case 408: return "$$$/Palettor/Str/16411=Patterns cannot contain images or effects that create images.";
    case 450:
        return "$$$/Palettor/Str/16417=Patterns cannot contain opacity masks or effects that create opacity masks.";
    case 479: return "$$$/Palettor/Str/noChartsErr=Patterns and designs cannot contain charts.";
    default: return "$$$/Palettor/Str/16412=Unknown swatch error!";
    }
}

void ShowPatternError(LMErr code)
{
    if (code == kLMNoErr || code == kLMUserCanceledErr || !User.Available()) return;
    User.ErrorAlert(PatternErrorText(code));
}

LMBool NameTaken(const char* name, void*)
{
    LMPatternHandle p = nullptr;
    return sPattern->GetPatternByName(name, &p) == kLMNoErr && p;
}

// The name, numbered by the host when taken.
LMErr UniquePatternName(const std::string& base, std::string* out)
{
    if (!NameTaken(base.c_str(), nullptr)) {
        *out = base;
        return kLMNoErr;
    }
    char name[64];
    int32_t number = 2;
    if (LMErr e = sUniqueName->MakeUniqueName(base.c_str(), 31, false, &number, NameTaken, nullptr, name, sizeof name))
        return e;
    *out = name;
    return kLMNoErr;
}

std::string DefaultPatternName()
{
    std::string base = kNewPatternName;
    return base.substr(base.find('=') + 1);
}

LMErr AddPatternSwatch(LMPatternHandle pattern)
{
    char name[64];
    if (LMErr e = sPattern->GetName(pattern, name, sizeof name)) return e;
    LMColor color{};
    color.kind = kLMPatternColor;
    color.c.p.pattern = pattern;
    try {
        const LMSwatchHandle swatch = SwatchList.InsertNthSwatch(nullptr, -1);
        SwatchList.SetSwatchName(swatch, name);
        SwatchList.SetSwatchColor(swatch, color);
    } catch (const Error& e) {
        return e.code();
    }
    return kLMNoErr;
}

// A new pattern whose tile is a copy of the selected art.
LMErr PatternFromSelection(LMPatternHandle* out)
{
    LMArtHandle* selected = nullptr;
    int32_t count = 0;
    if (LMErr e = sArt->GetSelectedArt(&selected, &count)) return e;
    std::vector<LMArtHandle> art(selected, selected + count);
    sArt->DisposeArtList(selected);
    if (art.empty()) return 51;
    LMArtHandle tile = nullptr;
    if (LMErr e = sArt->NewArt(kLMArtGroupType, nullptr, &tile)) return e;
    for (LMArtHandle a : art) {
        LMArtHandle copy = nullptr;
        if (LMErr e = sArt->DuplicateArt(a, tile, &copy)) return e;
    }
    // Pattern space has y downwards.
    const LMArtMatrix flip{1, 0, 0, -1, 0, 0};
    if (LMErr e = sArt->TransformArt(tile, &flip)) return e;
    LMPatternHandle pattern = nullptr;
    if (LMErr e = sPattern->NewPattern(&pattern)) return e;
    if (LMErr e = sPattern->SetArt(pattern, tile)) return e;
    if (LMErr e = sArt->DisposeArt(tile)) return e;
    *out = pattern;
    return kLMNoErr;
}

LMErr SetFlag(LMArtHandle art, const char* key)
{
    LMDictionaryRef dict = nullptr;
    if (LMErr e = sArt->GetDictionary(art, &dict)) return e;
    return sDictionary->SetBooleanEntry(dict, key, true);
}

bool HasFlag(LMArtHandle art, const char* key)
{
    LMDictionaryRef dict = nullptr;
    LMBool value = 0;
    return sArt->GetDictionary(art, &dict) == kLMNoErr && sDictionary->GetBooleanEntry(dict, key, &value) == kLMNoErr &&
           value;
}

bool PatternExists(LMPatternHandle pattern)
{
    int32_t count = 0;
    if (!pattern || sPattern->CountPatterns(&count)) return false;
    for (int32_t i = 0; i < count; ++i) {
        LMPatternHandle p = nullptr;
        if (sPattern->GetNthPattern(i, &p) == kLMNoErr && p == pattern) return true;
    }
    return false;
}

// The name typed in the Pattern Options panel while editing reaches the pattern with the commit.
void GiveEditName(LMPatternHandle pattern, const std::string& name)
{
    char current[64] = "";
    if (name.empty() || name.size() >= 32 || sPattern->GetName(pattern, current, sizeof current)) return;
    if (name != current && !sPattern->SetName(pattern, name.c_str()))
        sNotifier->Notify(notifier::kSwatchListChanged, nullptr);
}

}  // namespace

PatternEditor::PatternEditor() = default;
PatternEditor::~PatternEditor() = default;

void PatternEditor::SetOptionsServices(const PatternOptionsServices& services)
{
    optionsServices_ = std::make_unique<PatternOptionsServices>(services);
}

void PatternEditor::CreateOptions()
{
    if (options_ || !optionsServices_ || !lmui::GetContext().windows) return;
    try {
        options_ = std::make_unique<PatternOptionsDlg>(plugin_, *optionsServices_);
    } catch (const lmui::Error&) {
        // A panel that cannot be made leaves the commands working without it.
    }
}

void PatternEditor::ShowOptions(bool shown)
{
    if (!shown) {
        if (options_) options_->Hide();
        return;
    }
    CreateOptions();
    if (!options_) return;
    options_->Refresh();
    options_->Show();
}

bool PatternEditor::OptionsShown() const { return options_ && options_->IsShown(); }

void PatternEditor::ReleaseOptions() { options_.reset(); }

LMErr PatternEditor::Publish(LMPluginRef plugin)
{
    plugin_ = plugin;
    LMPluginGroupHandle groupClass = nullptr;
    if (LMErr e = sPluginGroup->AddPluginGroup(plugin, kGroupClassName, kObjectType, 0, &groupClass)) return e;
    PatternEditorState() = PatternEditorContext{groupClass, sPreference};
    if (LMErr e =
            sSuites->AddSuite(plugin, kLMPatternEditorSuite, kLMPatternEditorSuiteVersion, 1, &PatternEditorTable()))
        return e;
    if (LMErr e = tileTool_.Register(plugin)) return e;
    published_ = true;
    return kLMNoErr;
}

void PatternEditor::Shutdown()
{
    if (published_) sSuites->RemoveSuite(kLMPatternEditorSuite, kLMPatternEditorSuiteVersion);
    published_ = false;
    edited_ = nullptr;
    PatternEditorState() = PatternEditorContext{};
}

void PatternEditor::Refresh()
{
    if (options_) options_->Refresh();
}

void PatternEditor::RefreshEditState()
{
    if (options_) options_->Refresh();
    tileTool_.Invalidate();
}

LMErr PatternEditor::EnterForNewPattern(LMPatternHandle pattern)
{
    // Our own entry is not news to us.
    if (beforeNotifier_) sNotifier->SetActive(beforeNotifier_, false);
    if (afterNotifier_) sNotifier->SetActive(afterNotifier_, false);
    LMArtHandle art = nullptr;
    LMErr e = sPattern->GetArt(pattern, &art);
    if (!e) e = SetFlag(art, patternkey::kForMakeNew);
    if (!e) e = sPattern->EnterEditMode(pattern);
    if (!e) {
        edited_ = pattern;
        LMPatternHandle editing = nullptr;
        LMArtHandle group = nullptr;
        LMBool active = 0;
        e = sPattern->GetEditMode(&editing, &group, &active);
        if (!e && group) e = SetFlag(group, patternkey::kForMakeNew);
        if (!e) {
            tileTool_.Activate(true);
            tileTool_.Select(true);
        }
    }
    if (beforeNotifier_) sNotifier->SetActive(beforeNotifier_, true);
    if (afterNotifier_) sNotifier->SetActive(afterNotifier_, true);
    return e;
}

LMErr PatternEditor::MakePattern()
{
    LMPatternHandle editing = nullptr;
    LMArtHandle group = nullptr;
    LMBool saveCopy = 0;
    if (LMErr e = sPattern->GetEditMode(&editing, &group, &saveCopy)) return e;

    std::string name;
    if (LMErr e = UniquePatternName(DefaultPatternName(), &name)) return e;
    if (saveCopy && lmui::GetContext().windows) {
        // The copy is named by the user; Cancel ends the command.
        std::string error;
        auto dlg = lmui::TryCreateDialog<PatternNameDialog>(error, name);
        if (!dlg) {
            if (User.Available()) User.ErrorAlert(error.c_str());
            return kLMCantHappenErr;
        }
        if (dlg->RunModal() != LMUIBaseDialog::Result::OK) return kLMUserCanceledErr;
        if (LMErr e = UniquePatternName(dlg->Name(), &name)) return e;
    }
    LMPatternHandle pattern = nullptr;
    LMErr e = saveCopy ? PatternEditorTable().SaveACopy(group, &pattern) : PatternFromSelection(&pattern);
    if (!e) e = sPattern->SetName(pattern, name.c_str());
    if (!e) e = AddPatternSwatch(pattern);
    if (e) {
        Undo.UndoChanges();
        ShowPatternError(e);
        return e;
    }
    Undo.TrySetUndoRedoText("$$$/Palettor/Undo/MakePattern=Undo Make Pattern",
                            "$$$/Palettor/Redo/MakePattern=Redo Make Pattern");
    sNotifier->Notify(notifier::kSwatchListChanged, nullptr);

    if (!saveCopy) {
        LMBool can = 0;
        if (sIsolationMode->CanIsolate(nullptr, &can) || !can) return kLMNoErr;
        LMErr entered = EnterForNewPattern(pattern);
        if (entered && entered != kAlreadyIsolated) {
            Undo.UndoChanges();
            edited_ = nullptr;
            ShowPatternError(entered);
            return entered;
        }
    }
    std::string text =
        Localize("$$$/Palettor/Str/NewPatternLine1=The new pattern has been added to the Swatches panel.");
    text += "\n\n";
    text += Localize(saveCopy ? "$$$/Palettor/Str/CopyPatternLine2=Any additional changes made while in Pattern "
                                "Editing Mode will be applied to original pattern, not to the copy."
                              : "$$$/Palettor/Str/NewPatternLine2=Any changes made while in Pattern Editing Mode will "
                                "be applied to the swatch upon exit.");
    User.WarningAlertWithDontShow(text.c_str(), saveCopy ? "Swatches/PDM_CopyPattern" : "Swatches/PDM_NewPattern");
    return kLMNoErr;
}

LMErr PatternEditor::TileEdgeColor(LMPatternHandle selected)
{
    // The edit group while editing, else the selected pattern's art.
    LMPatternHandle editing = nullptr;
    LMArtHandle art = nullptr;
    LMBool active = 0;
    if (LMErr e = sPattern->GetEditMode(&editing, &art, &active)) return e;
    if (!active && (!selected || sPattern->GetArt(selected, &art) || !art)) return kLMNoErr;
    LMDictionaryRef dict = nullptr;
    PatternEditSettings s;
    const PatternDefaults defaults = ReadPatternDefaults(sPreference);
    if (LMErr e = sArt->GetDictionary(art, &dict)) return e;
    if (LMErr e = ReadSettings(dict, defaults, &s)) return e;
    std::string error;
    auto dlg = lmui::TryCreateDialog<AnnotationColorDialog>(
        error, TileColor{s.fTileColor[0], s.fTileColor[1], s.fTileColor[2]});
    if (!dlg) {
        if (User.Available()) User.ErrorAlert(error.c_str());
        return kLMCantHappenErr;
    }
    if (dlg->RunModal() != LMUIBaseDialog::Result::OK) return kLMNoErr;
    const TileColor color = dlg->Color();
    if (LMErr e = SetTileEdgeColor(color, art, dlg->UseAsDefault())) {
        Undo.UndoChanges();
        ShowPatternError(e);
        return e;
    }
    tileTool_.SetTileColor(color.data());
    Refresh();
    return kLMNoErr;
}

LMErr PatternEditor::EditPattern(LMPatternHandle pattern)
{
    LMBool can = 0;
    if (!pattern) return kLMBadParameterErr;
    if (LMErr e = sIsolationMode->CanIsolate(nullptr, &can)) return e;
    if (!can) return kLMNoErr;
    if (LMErr e = sPattern->EnterEditMode(pattern)) return e;
    edited_ = pattern;
    ShowOptions(true);
    return kLMNoErr;
}

void PatternEditor::IsolationChanged(bool before, const void* data)
{
    LMPatternHandle editing = nullptr;
    LMArtHandle group = nullptr;
    LMBool active = 0;
    if (before) {
        edited_ = nullptr;
        if (sPattern->GetEditMode(&editing, &group, &active) == kLMNoErr && active) edited_ = editing;
        return;
    }
    if (!PatternExists(edited_)) edited_ = nullptr;
    const auto* change = static_cast<const LMIsolationChange*>(data);
    if (change && change->entering) {
        if (options_) options_->ClearEditName();
        tileTool_.Activate(sPattern->GetEditMode(&editing, &group, &active) == kLMNoErr && active);
        Refresh();
        return;
    }
    if (!edited_ || !change) return;
    if (sPattern->GetEditMode(&editing, &group, &active) || !active || editing != edited_) return;

    // An edit begun by Make Pattern that ends with nothing in it takes its pattern away.
    bool keep = !change->cancelled, discard = false;
    LMArtHandle edit = nullptr, first = nullptr;
    if (HasFlag(group, patternkey::kForMakeNew) && sPluginGroup->GetPluginArtEditArt(group, &edit) == kLMNoErr &&
        sArt->GetArtFirstChild(edit, &first) == kLMNoErr) {
        // Only the backing tile left.
        LMArtHandle next = nullptr;
        if (!first || (sArt->GetArtSibling(first, &next) == kLMNoErr && !next)) keep = false, discard = true;
    }
    LMPatternHandle pattern = edited_;
    tileTool_.Activate(false);
    if (LMErr e = sPattern->EndEditMode(pattern, keep)) {
        // The edit stays as it was, and with it the mode.
        Undo.UndoChanges();
        tileTool_.Activate(true);
        ShowPatternError(e);
        return;
    }
    edited_ = nullptr;
    if (!discard) UnlinkPattern(pattern);
    if (keep && options_) GiveEditName(pattern, options_->EditName());
    if (discard) {
        sPattern->DeletePattern(pattern);
        sNotifier->Notify(notifier::kSwatchListChanged, nullptr);
    }
    if (options_) {
        options_->ClearEditName();
        if (patternpref::Get(patternpref::kAutoClose, true)) options_->Hide();
        options_->Refresh();
    }
}

LMErr PatternEditor::PluginGroup(const char* selector, LMMessage* message)
{
    LMArtHandle group = message ? message->target.pluginArt : nullptr;
    if (!IsEditGroup(group, PatternEditorState().groupClass)) return kLMNoErr;
    LMErr e = kLMNoErr;
    if (!std::strcmp(selector, kLMUpdateSelector)) {
        e = UpdateEditGroup(group);
    } else if (!std::strcmp(selector, kLMNotifyEditsSelector) && message->data.groupEvent) {
        e = EditGroupNotifyEdits(group, *message->data.groupEvent,
                                 patternpref::Get(patternpref::kMoveTileWithArt, true));
        // The answer before an edit is no failure.
        if (e == kRefuseEdit || e == kSendAfterEdit) return e;
    }
    if (e) {
        Undo.UndoChanges();
        return e;
    }
    tileTool_.Invalidate();
    Refresh();
    return kLMNoErr;
}

LMErr PatternEditor::Annotation(const char* selector, LMMessage* message)
{
    return tileTool_.AnnotationMessage(selector, message);
}

LMErr PatternEditor::Tool(const char* selector, LMMessage* message)
{
    const LMErr e = tileTool_.ToolMessage(selector, message);
    // The panel follows the toolbox and what a drag changed.
    if (options_ && (!std::strcmp(selector, kLMSelectSelector) || !std::strcmp(selector, kLMDeselectSelector) ||
                     !std::strcmp(selector, kLMMouseUpSelector)))
        options_->Refresh();
    return e;
}

}  // namespace lm
