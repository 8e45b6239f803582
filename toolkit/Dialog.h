// Roots of windows: a panel root with title, property sheet and flyout menu, and the
// dialog with OK and Cancel.
#pragma once

#include "toolkit/Export.h"
#include "toolkit/Menu.h"
#include "toolkit/Node.h"
#include "toolkit/resources/Sheet.h"

namespace tk {

class TK_API UI_PanelRoot : public UI_Container {
public:
    UI_PanelRoot() : UI_Container(NodeKind::Panel) {}
    ~UI_PanelRoot() override;

    // Binds the tree to the sheet: bound controls write their cells and update the sheet;
    // every sheet update pushes values, visibility and enabling back to the nodes.
    void attachSheet(SheetPtr sheet);
    Sheet* sheet() const { return sheet_.get(); }
    // Pushes the sheet's current state to the bound nodes.
    void refreshFromSheet();

    void setFlyoutMenu(MenuPtr menu) { flyout_ = std::move(menu); }
    Menu* flyoutMenu() const { return flyout_.get(); }

protected:
    explicit UI_PanelRoot(NodeKind kind) : UI_Container(kind) {}

private:
    void bindNode(UI_Node& node);
    SheetPtr sheet_;
    int watchToken_ = 0;
    bool bound_ = false;  // listeners write to whichever sheet is attached
    MenuPtr flyout_;
};

class TK_API UI_Dialog : public UI_PanelRoot {
public:
    enum class Response { None, OK, Cancel };

    UI_Dialog() : UI_PanelRoot(NodeKind::Dialog) {}

    void setInitialFocus(std::string id) { initialFocus_ = std::move(id); }
    const std::string& initialFocus() const { return initialFocus_; }
    // Validates and may refuse to close by returning false.
    std::function<bool(UI_Dialog&)> okHandler;
    std::function<void(UI_Dialog&)> cancelHandler;
    std::function<void(UI_Dialog&, Response)> postClose;

    void open();
    bool isOpen() const { return open_; }
    Response response() const { return response_; }
    // False while the dialog's OK button is hidden or disabled.
    bool canPressOK() const;
    // Closes with OK unless an invariant of the sheet fails or the OK handler refuses;
    // returns whether it closed.
    bool pressOK();
    void pressCancel();
    // Return presses OK, Escape presses Cancel.
    void onKey(std::string_view key) override;

private:
    void close(Response r);
    std::string initialFocus_;
    bool open_ = false;
    Response response_ = Response::None;
};

}  // namespace tk
