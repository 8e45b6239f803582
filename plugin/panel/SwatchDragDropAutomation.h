// "Drag Drop Automation": one recorded drag step replayed on the Swatches panel without a
// drag loop, through the host's clipboard send data.
#pragma once

#include "lmsdk/LMTypes.h"

#include <cstdint>
#include <string>

namespace panel {

class SwatchDragDrop;

struct DragDropAutomationRecord {
    int64_t group = 0;
    int64_t index = 0;
    int64_t documentDropX = 0;
    int64_t documentDropY = 0;
    std::string operation;
    std::string viewType;  // read and passed on; the drag start needs only group and index
    std::string documentDropType = "Corvane Lumarch Swatch 21.0";
};

class SwatchDragDropAutomationHelper {
public:
    // `panel` is the Swatches panel's drag and drop, or null without a panel.
    explicit SwatchDragDropAutomationHelper(SwatchDragDrop* panel) : fPanel(panel) {}
    // Unknown operations, and a drag start without a panel, do nothing and give 0.
    LMErr Run(const DragDropAutomationRecord& record);

private:
    SwatchDragDrop* fPanel;
};

}  // namespace panel
