// The pattern editor part of the plug-in object: what it registers and
// publishes, the pattern commands and the reaction to isolation mode.
#include "shell/PatternEditor.h"

#include "base/Error.h"
#include "base/HostSuites.h"
#include "base/Localize.h"
#include "editor/Frame.h"
#include "editor/pattern/EditGroup.h"
#include "editor/pattern/EditNotifications.h"
#include "editor/pattern/PatternCommands.h"
#include "editor/pattern/PatternEditorSuite.h"
#include "editor/pattern/PatternKeys.h"
#include "editor/pattern/PatternSuites.h"
#include "lmsdk/LMCallers.h"
#include "lmsdk/LMErrors.h"
#include "lmsdk/LMIsolationModeSuite.h"
#include "lmsdk/LMNotifierTypes.h"
#include "pattern/PatternDialogs.h"
#include "pattern/PatternOptionsDlg.h"
#include "swatches/suites/PatternCalls.h"
#include "swatches/suites/StyleCalls.h"
#include "swatches/suites/UserCalls.h"
#include "ui/LMUIContext.h"

#include <cstring>
#include <string>
#include <vector>

namespace lm {
namespace {

// The plug-in group class added in Publish; PluginGroup answers only messages whose target art is
// of this class, found through PatternEditorState().groupClass.
constexpr char kGroupClassName[] = "Corvane Pattern Editor Plugin Group";
constexpr char kObjectType[] = "$$$/Palettor/PluginGroup/ObjectType=Pattern Editor Object";
// MakePattern treats an entry failing with this code as if the mode had been entered: the new
// pattern is kept, selected and announced.
constexpr LMErr kAlreadyIsolated = lmFourCC("!Iso");

}  // namespace

PatternEditor::PatternEditor() = default;
PatternEditor::~PatternEditor() = default;

// The services are copied into owned storage, and CreateOptions does nothing until this has been
// called.
void PatternEditor::SetOptionsServices(const PatternOptionsServices& services)
{
    optionsServices_ = std::make_unique<PatternOptionsServices>(services);
}

// Makes the panel at most once and only when the UI context has a window service. A construction
// that throws lmui::Error leaves options_ null, so every later call tries again and callers check
// options_ each time.
void PatternEditor::CreateOptions()
{
    if (options_ || !optionsServices_ || !lmui::GetContext().windows) return;
    try {
        options_ = std::make_unique<PatternOptionsDlg>(plugin_, *optionsServices_);
    } catch (const lmui::Error&) {
        // A panel that cannot be made leaves the commands working without it.
    }
}

// Hiding never creates the panel; showing creates it on demand and refreshes it before showing, so
// it opens on the current state.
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

// The steps run in order and any failure returns at once with published_ still false, so Shutdown
// then withdraws no suite. plugin_ is stored first because CreateOptions hands it to the panel.
LMErr PatternEditor::Publish(LMPluginRef plugin)
{
    plugin_ = plugin;
    LMPluginGroupHandle groupClass = nullptr;
    if (LMErr e = sPluginGroup->AddPluginGroup(plugin, kGroupClassName, kObjectType, 0, &groupClass)) return e;
    // The shared context lets the suite's functions reach the group class, the preferences and
    // Save a Copy; the callback captures this, and Shutdown resets the context to an empty one.
    PatternEditorState() = PatternEditorContext{
        groupClass, sPreference, [this](LMArtHandle group, LMPatternHandle* made) { return SaveACopy(group, made); }};
    if (LMErr e =
            sSuites->AddSuite(plugin, kLMPatternEditorSuite, kLMPatternEditorSuiteVersion, 1, &PatternEditorTable()))
        return e;
    if (LMErr e = tileTool_.Register(plugin)) return e;
    published_ = true;
    return kLMNoErr;
}

// Withdraws the suite only if Publish got to the end, then forgets the edited pattern and drops
// the context holding the callback bound to this object.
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

// Unlike Refresh, this also invalidates the tile tool so its annotation is drawn again.
void PatternEditor::RefreshEditState()
{
    if (options_) options_->Refresh();
    tileTool_.Invalidate();
}

LMErr PatternEditor::EnterForNewPattern(LMPatternHandle pattern)
{
    // Our own entry is not news to us.
    LMErr e = swatches::EnterNewPatternEdit(pattern, beforeNotifier_, afterNotifier_);
    // Only a successful entry records the pattern and makes the tile tool active and selected.
    if (!e) {
        edited_ = pattern;
        tileTool_.Activate(true);
        tileTool_.Select(true);
    }
    return e;
}

// Inside the mode this is Save a Copy through the suite table, the same entry the host's callers
// use, and the copy's handle is dropped. Outside it, a pattern is made under a unique default
// name, and the mode is entered for it only if the host allows isolation.
LMErr PatternEditor::MakePattern()
{
    const auto mode = Pattern.TryGetEditMode();
    if (!mode) return kLMCantHappenErr;
    if (mode->active) {
        // Save a Copy, as the suite's callers get it.
        LMPatternHandle copy = nullptr;
        return PatternEditorTable().SaveACopy(mode->group, &copy);
    }
    std::string name;
    if (LMErr e = swatches::UniquePatternName(swatches::DefaultPatternName(), &name)) return e;
    LMPatternHandle pattern = nullptr;
    if (LMErr e = swatches::MakePattern(false, nullptr, name, &pattern)) return e;
    LMBool can = 0;
    // A failing CanIsolate query counts as "cannot": the pattern is still made and selected, but
    // not edited and not announced.
    const bool edit = sIsolationMode->CanIsolate(nullptr, &can) == kLMNoErr && can;
    if (edit) {
        LMErr entered = EnterForNewPattern(pattern);
        // Any other entry error undoes the new pattern through RollBack, reports it and returns
        // it.
        if (entered && entered != kAlreadyIsolated) {
            swatches::RollBack();
            edited_ = nullptr;
            swatches::ShowPatternError(entered);
            return entered;
        }
    }
    // selectSwatch_ comes from SetSwatchSelector; without it the new swatch is simply not
    // selected.
    if (selectSwatch_) selectSwatch_(pattern);
    if (edit) TellNewPattern(false);
    return kLMNoErr;
}

// With a window service the user names the copy, starting from a unique default name, and the
// typed name is made unique again. Without windows the default name is used as is. made is
// optional.
LMErr PatternEditor::SaveACopy(LMArtHandle group, LMPatternHandle* made)
{
    std::string name;
    if (LMErr e = swatches::UniquePatternName(swatches::DefaultPatternName(), &name)) return e;
    if (lmui::GetContext().windows) {
        // The copy is named by the user; Cancel ends the command.
        std::string error;
        auto dlg = lmui::TryCreateDialog<PatternNameDialog>(error, name);
        if (!dlg) {
            if (User.Available()) User.ErrorAlert(error.c_str());
            return kLMCantHappenErr;
        }
        if (dlg->RunModal() != LMUIBaseDialog::Result::OK) return kLMUserCanceledErr;
        if (LMErr e = swatches::UniquePatternName(dlg->Name(), &name)) return e;
    }
    LMPatternHandle pattern = nullptr;
    // true and the edit group make the pattern from the group being edited rather than from the
    // selection.
    if (LMErr e = swatches::MakePattern(true, group, name, &pattern)) return e;
    if (selectSwatch_) selectSwatch_(pattern);
    TellNewPattern(true);
    if (made) *made = pattern;
    return kLMNoErr;
}

// The second paragraph and the don't-show key both depend on saveCopy, so the user can suppress
// each of the two alerts on its own.
void PatternEditor::TellNewPattern(bool saveCopy)
{
    std::string text =
        Localize("$$$/Palettor/Str/NewPatternLine1=The new pattern has been added to the Swatches panel.");
    text += "\n\n";
    text += Localize(saveCopy ? "$$$/Palettor/Str/CopyPatternLine2=Any additional changes made while in Pattern "
                                "Editing Mode will be applied to original pattern, not to the copy."
                              : "$$$/Palettor/Str/NewPatternLine2=Any changes made while in Pattern Editing Mode will "
                                "be applied to the swatch upon exit.");
    User.WarningAlertWithDontShow(text.c_str(), saveCopy ? "Swatches/PDM_CopyPattern" : "Swatches/PDM_NewPattern");
}

LMErr PatternEditor::TileEdgeColor(LMPatternHandle selected)
{
    // The edit group while editing, else the selected pattern's art.
    const auto mode = Pattern.TryGetEditMode();
    if (!mode) return kLMCantHappenErr;
    const LMArtHandle art = mode->active ? mode->group : selected ? Pattern.FindArt(selected) : nullptr;
    // Outside the mode with no selected pattern, or with a pattern that has no art, there is
    // nothing to colour and no error.
    if (!art) return kLMNoErr;
    PatternEditSettings s;
    // Settings missing from the art's dictionary take their values from the preference defaults;
    // fTileColor seeds the dialog.
    const PatternDefaults defaults = ReadPatternDefaults(sPreference);
    const LMDictionaryRef dict = Art.FindDictionary(art);
    if (!dict) return kLMCantHappenErr;
    if (LMErr e = ReadSettings(dict, defaults, &s)) return e;
    std::string error;
    auto dlg = lmui::TryCreateDialog<AnnotationColorDialog>(
        error, TileColor{s.fTileColor[0], s.fTileColor[1], s.fTileColor[2]});
    if (!dlg) {
        if (User.Available()) User.ErrorAlert(error.c_str());
        return kLMCantHappenErr;
    }
    // Cancel is not an error; nothing is written.
    if (dlg->RunModal() != LMUIBaseDialog::Result::OK) return kLMNoErr;
    const TileColor color = dlg->Color();
    if (LMErr e = SetTileEdgeColor(color, art, dlg->UseAsDefault())) return e;
    tileTool_.SetTileColor(color.data());
    Refresh();
    return kLMNoErr;
}

// A null pattern is a bad parameter and a failing CanIsolate query is reported, but a host refusal
// returns no error. The tile tool is not activated here; that happens when the entering
// notification reaches IsolationChanged.
LMErr PatternEditor::EditPattern(LMPatternHandle pattern)
{
    LMBool can = 0;
    if (!pattern) return kLMBadParameterErr;
    if (LMErr e = sIsolationMode->CanIsolate(nullptr, &can)) return swatches::ReportFailure(e);
    if (!can) return kLMNoErr;
    if (LMErr e = swatches::EnterPatternEdit(pattern)) return e;
    edited_ = pattern;
    ShowOptions(true);
    return kLMNoErr;
}

// The before call records which pattern the mode is editing as it stands before the change. The
// after call clears a pattern that was deleted meanwhile, then either sets up for an entry or ends
// the recorded edit, committing or cancelling as change->cancelled says and passing the panel's
// edit name.
void PatternEditor::IsolationChanged(bool before, const void* data)
{
    const auto mode = Pattern.TryGetEditMode();
    const bool active = mode && mode->active;
    if (before) {
        edited_ = active ? mode->pattern : nullptr;
        return;
    }
    if (!swatches::PatternExists(edited_)) edited_ = nullptr;
    const auto* change = static_cast<const LMIsolationChange*>(data);
    if (change && change->entering) {
        if (options_) options_->ClearEditName();
        tileTool_.Activate(active);
        Refresh();
        return;
    }
    if (!edited_ || !change) return;
    // Only the edit this object recorded is ended; a mode that is no longer active or shows
    // another pattern is left alone.
    if (!active || mode->pattern != edited_) return;
    const LMArtHandle group = mode->group;

    const LMPatternHandle pattern = edited_;
    tileTool_.Activate(false);
    const auto end =
        swatches::EndPatternEdit(pattern, group, change->cancelled, options_ ? options_->EditName() : std::string());
    if (end.error) {
        // The edit stays as it was, and with it the mode.
        tileTool_.Activate(true);
        return;
    }
    edited_ = nullptr;
    if (options_) {
        options_->ClearEditName();
        // kAutoClose defaults to true, so the panel closes after an edit unless the preference
        // turns that off.
        if (patternpref::Get(patternpref::kAutoClose, true)) options_->Hide();
        options_->Refresh();
    }
}

// Only art of the edit group class is handled, and only the update selector or a notify-edits
// selector with an event; all else returns no error. kMoveTileWithArt defaults to true.
LMErr PatternEditor::PluginGroup(const char* selector, LMMessage* message)
{
    LMArtHandle group = message ? message->target.pluginArt : nullptr;
    if (!IsEditGroup(group, PatternEditorState().groupClass)) return kLMNoErr;
    const bool update = !std::strcmp(selector, kLMUpdateSelector);
    const LMPluginGroupEvent* event =
        !std::strcmp(selector, kLMNotifyEditsSelector) && message ? message->data.groupEvent : nullptr;
    if (!update && !event) return kLMNoErr;
    const LMErr e =
        swatches::EditGroupMessage(group, update, event, patternpref::Get(patternpref::kMoveTileWithArt, true));
    if (e) return e;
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
    // The tile tool's error is returned only after the panel refresh, which happens whatever the
    // result was.
    const LMErr e = tileTool_.ToolMessage(selector, message);
    // The panel follows the toolbox and what a drag changed.
    if (options_ && (!std::strcmp(selector, kLMSelectSelector) || !std::strcmp(selector, kLMDeselectSelector) ||
                     !std::strcmp(selector, kLMMouseUpSelector)))
        options_->Refresh();
    return e;
}

}  // namespace lm
