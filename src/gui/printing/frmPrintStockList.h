#pragma once
// "Print Stock List": prints the whole stock list, three columns to a page,
// on the printer or PDF file chosen in the print dialog.

#include "gui/kit/ProgramWindow.h"

class QLabel;
class QPushButton;

namespace chartelion::gui {

class frmPrintStockList : public ProgramWindow {
    Q_OBJECT
public:
    explicit frmPrintStockList(const WindowContext& ctx);

private:
    void ApplyLanguageTexts();
    void cmdPrint_Click();

    QLabel* lblTekst = nullptr;
    QLabel* lblNote = nullptr;
    QPushButton* cmdPrint = nullptr;
    QPushButton* cmdCancel = nullptr;
};

}  // namespace chartelion::gui
