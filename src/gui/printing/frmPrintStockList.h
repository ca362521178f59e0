#pragma once
// "Print Stock List": prints the whole stock list, three columns to a page,
// on the printer or PDF file chosen in the print dialog.

#include "gui/kit/ProgramWindow.h"

namespace chartelion::gui {

class frmPrintStockList : public ProgramWindow {
    Q_OBJECT
public:
    explicit frmPrintStockList(const WindowContext& ctx);

private:
    void cmdPrint_Click();
};

}  // namespace chartelion::gui
