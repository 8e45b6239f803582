/*
 * Fills a library popup and a check box, then keeps them consistent. The popup's item values are
 * library indices, with -1 meaning create a new library, and libraries_ holds their names and
 * read-only flags. Update, Remember and AddIfChecked all reach the controls through the pointers
 * Fill stores, so before Fill they do nothing.
 */
#include "dialogs/LibraryRow.h"

#include "base/HostSuites.h"
#include "dialogs/DialogServices.h"
#include "lmsdk/LMErrors.h"
#include "toolkit/Value.h"

namespace dialogs {

void LibraryRow::Fill(tk::UI_CheckBox& check, tk::UI_Popup& popup)
{
    // The popup's callback captures this, so the row must stay at one address and the controls
    // must live as long as the row uses them.
    check_ = &check;
    popup_ = &popup;
    popup.items().clear();
    libraries_.clear();
    check.setValue(GetBooleanPreference(kPreference, false));
    auto* lib = lm::sDesignLibrary;
    if (!lib) return;
    int32_t count = 0, current = -1;
    if (lib->GetLibraries(&count) != kLMNoErr) count = 0;
    for (int32_t i = 0; i < count; ++i) {
        char name[256] = {};
        LMBool readOnly = false;
        if (lib->GetLibrary(i, name, sizeof name, &readOnly) != kLMNoErr) continue;
        libraries_.push_back({name, readOnly != 0});
        std::string text = name;
        if (readOnly) text += tk::displayText(kReadOnlySuffix);
        // Each item's value is the host's index i, which AddIfChecked hands back to
        // SetCurrentLibrary.
        popup.addItem(text, double(i));
    }
    popup.addItem(kCreateNew, -1.0);
    // An unreadable or out-of-range current library falls back to the first; e.g. count 3 and
    // current 5 selects item 0, and with no libraries the create-new item (-1) is selected.
    if (lib->GetCurrentLibrary(&current) != kLMNoErr || current < 0 || current >= count) current = 0;
    popup.setValue(count > 0 ? double(current) : -1.0);
    popup.NotifyWhenChanged([this](tk::UI_ControlView&) { Update(); });
    Update();
}

void LibraryRow::Update()
{
    if (!check_ || !popup_) return;
    int chosen = int(tk::toNumber(popup_->value()));
    // Only a real index can be read-only; -1 (create new) or a value past the list leaves the box
    // enabled.
    if (chosen >= 0 && size_t(chosen) < libraries_.size() && libraries_[size_t(chosen)].readOnly) {
        check_->disable();
        check_->setToolTip(libraries_[size_t(chosen)].name + tk::displayText(kReadOnlyTip));
    } else {
        check_->enable();
        check_->setToolTip({});
    }
}

void LibraryRow::Remember() const
{
    if (check_) PutBooleanPreference(kPreference, tk::truthy(check_->value()));
}

bool LibraryRow::AddIfChecked(const std::string& name, const LMColor& color)
{
    auto* lib = lm::sDesignLibrary;
    // A box disabled for a read-only library adds nothing even while it stays checked.
    if (!lib || !check_ || !popup_ || !tk::truthy(check_->value()) || !check_->isEnabled()) return false;
    int chosen = int(tk::toNumber(popup_->value()));
    // A failing library call adds nothing; the swatch is made or changed all the same.
    if (chosen < 0) {
        int32_t made = -1;
        if (lib->CreateLibrary("", &made) != kLMNoErr) return false;
    } else if (lib->SetCurrentLibrary(chosen) != kLMNoErr) {
        return false;
    }
    return lib->AddToCurrentLibrary(name.c_str(), &color) == kLMNoErr;
}

}  // namespace dialogs
