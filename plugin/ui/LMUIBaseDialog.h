// Modal, floating and popup modal dialogs over a dialog layout.
#pragma once

#include "ui/LMUIBaseDockableDialog.h"
#include "ui/LMUIContext.h"

class LMUIBaseDialog : public LMUIBaseDockableDialog {
public:
    enum class Result { OK, Cancel };

    // The layout of the id must be a dialog layout.
    LMUIBaseDialog(LMPluginRef plugin, int resourceId, std::string identifier, std::string title,
                   int32_t windowKind = kLMWindowDialog);
    ~LMUIBaseDialog() override;

    tk::UI_Dialog* GetDialog() const { return static_cast<tk::UI_Dialog*>(GetRoot()); }
    // Runs the dialog until it closes; OK only when the OK handler accepted.
    Result RunModal();

protected:
    // Validates; returning false keeps the dialog open.
    virtual bool OnOK() { return true; }
    virtual void OnCancel() {}
    virtual void OnClosed(Result) {}

private:
    static BasePanelCreationOptions DialogOptions(std::string identifier, std::string title);
};

class LMUIBaseFloatingDialog : public LMUIBaseDialog {
public:
    LMUIBaseFloatingDialog(LMPluginRef plugin, int resourceId, std::string identifier, std::string title)
        : LMUIBaseDialog(plugin, resourceId, std::move(identifier), std::move(title), kLMWindowFloating)
    {}
};

namespace lmui {

// Creates a dialog on demand; null and the "cannot create" text (as shown) when it fails.
template <class D, class... Args>
boost::intrusive_ptr<D> TryCreateDialog(std::string& errorText, Args&&... args)
{
    try {
        return boost::intrusive_ptr<D>(new D(std::forward<Args>(args)...));
    } catch (const std::exception&) {
        errorText = tk::displayText(kCannotCreateDialogText);
        return nullptr;
    }
}

}  // namespace lmui
