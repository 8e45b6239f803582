// Pattern editing mode as the plug-in object keeps it: the edit group class, "LM Pattern
// Editor Suite", the pattern commands and the Pattern Options panel.
#pragma once

#include "lmsdk/LMMessage.h"
#include "pattern/TileTool.h"

#include <functional>
#include <memory>
#include <string>

namespace lm {

class PatternOptionsDlg;
struct PatternOptionsServices;

class PatternEditor {
public:
    PatternEditor();
    ~PatternEditor();
    PatternEditor(const PatternEditor&) = delete;
    PatternEditor& operator=(const PatternEditor&) = delete;
    LMErr Publish(LMPluginRef plugin);
    bool Published() const { return published_; }
    void Refresh();
    void RefreshEditState();
    // The isolation-mode notifications, with the change the host sent.
    void IsolationChanged(bool before, const void* change);
    void Shutdown();
    LMErr PluginGroup(const char* selector, LMMessage* message);
    LMErr Annotation(const char* selector, LMMessage* message);
    LMErr Tool(const char* selector, LMMessage* message);
    // Make Pattern from the selection, or Save a Copy while editing.
    LMErr MakePattern();
    // Save a Copy of the edit group: the copy's name asked for, its swatch, the alert.
    LMErr SaveACopy(LMArtHandle editGroup, LMPatternHandle* made);
    // Selects a pattern's swatch in the Swatches panel.
    void SetSwatchSelector(std::function<void(LMPatternHandle)> select) { selectSwatch_ = std::move(select); }
    // Edit Pattern for a pattern: enters the mode for it.
    LMErr EditPattern(LMPatternHandle pattern);
    // Tile Edge Color for the edit, or for the selected pattern outside the mode.
    LMErr TileEdgeColor(LMPatternHandle selected);
    LMPatternHandle EditedPattern() const { return edited_; }
    void SetIsolationNotifiers(LMNotifierHandle before, LMNotifierHandle after)
    {
        beforeNotifier_ = before;
        afterNotifier_ = after;
    }

    // The Pattern Options panel, made at first use with what it needs of the plug-in.
    void SetOptionsServices(const PatternOptionsServices& services);
    void CreateOptions();
    void ShowOptions(bool shown);
    bool OptionsShown() const;
    // Lets the panel go (application shut-down).
    void ReleaseOptions();
    PatternOptionsDlg* Options() const { return options_.get(); }
    TileTool& Tile() { return tileTool_; }

private:
    LMErr EnterForNewPattern(LMPatternHandle pattern);
    void TellNewPattern(bool saveCopy);
    std::function<void(LMPatternHandle)> selectSwatch_;
    std::unique_ptr<PatternOptionsServices> optionsServices_;
    std::unique_ptr<PatternOptionsDlg> options_;
    TileTool tileTool_;
    bool published_ = false;
    LMPluginRef plugin_ = nullptr;
    LMPatternHandle edited_ = nullptr;
    LMNotifierHandle beforeNotifier_ = nullptr, afterNotifier_ = nullptr;
};

}  // namespace lm
