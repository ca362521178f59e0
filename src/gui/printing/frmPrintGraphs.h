#pragma once
// "Print Graphs": the quote graph shown in the main window and the ticked
// indicator graphs, on the printer or PDF file chosen in the print dialog.

#include <QDialog>
#include <array>

#include "core/charting/GraphsPrint.h"

class QCheckBox;
class QLabel;
class QPushButton;

namespace chartelion::gui {

class frmMainChartelion;

class frmPrintGraphs : public QDialog {
    Q_OBJECT
public:
    explicit frmPrintGraphs(frmMainChartelion& main);

    // What the job prints of the main window now, with the window's ticks.
    GraphsPrintInput printInput() const;

private:
    void ApplyLanguageTexts();
    void chkItem2Print_Click(int index);
    void cmdSelectAll_Click();
    void cmdDeselectAll_Click();
    void cmdPrint_Click();

    frmMainChartelion& main_;
    std::array<QCheckBox*, kPrintItems> chkItem2Print{};
    QPushButton* cmdSelectAll = nullptr;
    QPushButton* cmdDeselectAll = nullptr;
    QPushButton* cmdPrint = nullptr;
    QPushButton* cmdCancelButton = nullptr;
    QLabel* lblNote = nullptr;
    QLabel* lblSelectItems2Print = nullptr;
};

}  // namespace chartelion::gui
