/*
 * Replays one recorded drag step by its operation string: a drag start from a panel entry, a drop
 * of the clipboard's data on the New or Delete button, or a drop of it into the front document at
 * the recorded point. A missing panel, suite or document gives 0.
 */
#include "panel/SwatchDragDropAutomation.h"

#include "base/HostSuites.h"
#include "lmsdk/LMErrors.h"
#include "panel/SwatchDragDrop.h"
#include "swatches/suites/DocumentCalls.h"

namespace panel {

LMErr SwatchDragDropAutomationHelper::Run(const DragDropAutomationRecord& r)
{
    if (r.operation == "op_drag_start") {
        if (fPanel) fPanel->StartAutomationDrag(int32_t(r.group), int32_t(r.index));
        return kLMNoErr;
    }
    if (r.operation == "op_drop_new" || r.operation == "op_drop_delete") {
        if (!fPanel) return kLMNoErr;
        return fPanel->AutomationButtonDrop(r.operation == "op_drop_new");
    }
    if (r.operation == "op_drop_document") {
        if (!lm::sDragDrop || !lm::Document.Available()) return kLMNoErr;
        const LMDocumentHandle doc = lm::Document.FindDocument();
        if (!doc) return kLMNoErr;
        // An unknown flavour name is the one case reported as an error before the host is asked.
        auto type = DragTypeOf(r.documentDropType);
        if (!type) return kLMBadParameterErr;
        LMReceivedDataRef data = nullptr;
        int32_t effect = 0;
        LMErr err = lm::sDragDrop->ClipboardReceivedData(&data);
        if (!err)
            err = lm::sDragDrop->DropIntoDocument(data, *type, doc, double(r.documentDropX), double(r.documentDropY),
                                                  &effect);
        // The drag state ends whether or not the drop succeeded.
        if (fPanel) fPanel->DragEnded();
        return err;
    }
    return kLMNoErr;
}

}  // namespace panel
