// Tools and annotators plug-ins add: the selected tool hears the mouse, active
// annotators draw over the artwork whenever the host draws the view.
#pragma once

#include "lmsdk/LMAnnotatorSuite.h"
#include "lmsdk/LMToolSuite.h"

#include <deque>
#include <string>
#include <vector>

namespace lumarch::host {

class Host;

class Tools {
public:
    struct Tool {
        LMPluginRef owner = nullptr;
        std::string name, title, tooltip, icon, darkIcon;
        int32_t options = 0;
    };
    struct Cursor {
        std::string name;
        int32_t hotX = 0, hotY = 0;
    };
    LMErr add(LMPluginRef owner, const char* name, const LMToolData& data, LMToolHandle* out);
    Tool* find(LMToolHandle handle);
    Tool* byName(const std::string& name);
    // Deselects the tool before (if any), then selects this one; null selects the host's own.
    LMErr select(Tool* tool);
    Tool* selected() const { return selected_; }
    // One mouse message to the selected tool; 0 when no plug-in tool is selected.
    LMErr send(const char* selector, LMPoint cursor, int32_t modifiers);
    const std::deque<Tool>& tools() const { return tools_; }
    Cursor cursor;
    static LMToolHandle handle(Tool& t) { return reinterpret_cast<LMToolHandle>(&t); }

private:
    LMErr tell(Tool& t, const char* selector, const LMToolEvent* event);
    std::deque<Tool> tools_;
    Tool* selected_ = nullptr;
};

class Annotators {
public:
    struct Annotator {
        LMPluginRef owner = nullptr;
        std::string name;
        bool active = false;
        // View areas marked for redrawing since the last draw.
        std::vector<LMRect> invalid;
    };
    LMErr add(LMPluginRef owner, const char* name, LMAnnotatorHandle* out);
    Annotator* find(LMAnnotatorHandle handle);
    const std::deque<Annotator>& annotators() const { return annotators_; }
    // Every active annotator draws into SVG, in the order they were added; their marks are cleared.
    std::string drawSvg(const LMRect& viewArea);

    // The view: artboard x less `left`, `top` less artboard y; one pixel a point.
    double viewLeft = 0, viewTop = 0;
    LMPoint toView(LMPoint artwork) const { return {artwork.x - viewLeft, viewTop - artwork.y}; }
    LMPoint toArtwork(LMPoint view) const { return {view.x + viewLeft, viewTop - view.y}; }
    static LMAnnotatorHandle handle(Annotator& a) { return reinterpret_cast<LMAnnotatorHandle>(&a); }

private:
    std::deque<Annotator> annotators_;
};

void registerToolServices(Host& host);

}  // namespace lumarch::host
