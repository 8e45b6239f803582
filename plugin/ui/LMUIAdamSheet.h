// Access to the property sheet of a panel or dialog, and scoped batches of cell writes.
#pragma once

#include <string>
#include <string_view>

#include <boost/smart_ptr/intrusive_ref_counter.hpp>

#include "toolkit/resources/Sheet.h"

class LMUIAdamSheetBatch;

class LMUIAdamSheetInterface
    : public boost::intrusive_ref_counter<LMUIAdamSheetInterface, boost::thread_unsafe_counter> {
public:
    virtual ~LMUIAdamSheetInterface();

    bool HasSheet() const { return sheet_ != nullptr; }
    // Throw lmui::Error without a sheet, tk::SheetError for an unknown or computed cell.
    // Outside a batch each write updates the sheet at once.
    void SetCellBool(std::string_view cell, bool value);
    void SetCellNumber(std::string_view cell, double value);
    void SetCellString(std::string_view cell, std::string value);
    bool GetCellBool(std::string_view cell) const;
    double GetCellNumber(std::string_view cell) const;
    std::string GetCellString(std::string_view cell) const;
    void RequestUpdate();

protected:
    void SetSheet(tk::SheetPtr sheet) { sheet_ = std::move(sheet); }
    tk::Sheet& RequireSheet() const;

private:
    friend class LMUIAdamSheetBatch;
    void Write(std::string_view cell, tk::Value value);
    tk::SheetPtr sheet_;
    int batchDepth_ = 0;
    bool batchWritten_ = false;
};

// The panel's own cells ("panelShown", "panelWidth", "panelHeight") are kept in step with
// the window when the sheet declares them.
class LMUIPanelSheetInterface : public LMUIAdamSheetInterface {
protected:
    void SyncPanelCells(bool shown, double width, double height);
};

// Collects writes; when the outermost batch ends the sheet updates once, and only if a
// cell was written.
class LMUIAdamSheetBatch {
public:
    explicit LMUIAdamSheetBatch(LMUIAdamSheetInterface& owner);  // throws without a sheet
    ~LMUIAdamSheetBatch();
    LMUIAdamSheetBatch(const LMUIAdamSheetBatch&) = delete;
    LMUIAdamSheetBatch& operator=(const LMUIAdamSheetBatch&) = delete;

    void SetCellBool(std::string_view cell, bool value) { owner_.SetCellBool(cell, value); }
    void SetCellNumber(std::string_view cell, double value) { owner_.SetCellNumber(cell, value); }
    void SetCellString(std::string_view cell, std::string value) { owner_.SetCellString(cell, std::move(value)); }

private:
    LMUIAdamSheetInterface& owner_;
};
