#pragma once
// "Print Stock List": prints the whole stock list, three columns to a page,
// on the printer or PDF file chosen in the print dialog.

#include <QDialog>

class QLabel;
class QPushButton;

namespace chartelion::gui {

class frmMainChartelion;

class frmPrintStockList : public QDialog {
    Q_OBJECT
public:
    explicit frmPrintStockList(frmMainChartelion& main);

private:
    void ApplyLanguageTexts();
    void cmdPrint_Click();

    frmMainChartelion& main_;
    QLabel* lblTekst = nullptr;
    QLabel* lblNote = nullptr;
    QPushButton* cmdPrint = nullptr;
    QPushButton* cmdCancel = nullptr;
};

}  // namespace chartelion::gui
