// A modal dialog of the host itself: a toolkit layout and sheet of its own, registered with
// the window service for as long as it runs, so scripts answer it and the browser page
// shows it like any plug-in's dialog.
#pragma once

#include "lmsdk/LMTypes.h"
#include "toolkit/Dialog.h"
#include "ui/WindowService.h"

#include <string>

namespace lumarch::colors {

class HostDialog {
public:
    // Throws tk::ResourceError when the layout or the sheet is malformed.
    HostDialog(std::string identifier, std::string title, const char* layout, const char* sheet);
    ~HostDialog();
    HostDialog(const HostDialog&) = delete;
    HostDialog& operator=(const HostDialog&) = delete;

    tk::UI_Dialog& root() { return *dialog_; }
    tk::Sheet& sheet() { return *dialog_->sheet(); }
    const tk::Sheet& sheet() const { return *dialog_->sheet(); }
    template <class T>
    T* find(const char* id)
    {
        return dialog_->findAs<T>(id);
    }

    // Registers the window and runs it modally; whether it closed with OK. A window of the
    // same identifier already open (the dialog opened from inside itself) refuses.
    LMErr run(ui::WindowService& windows, bool* ok);

private:
    std::string identifier_, title_;
    boost::intrusive_ptr<tk::UI_Dialog> dialog_;
};

}  // namespace lumarch::colors
