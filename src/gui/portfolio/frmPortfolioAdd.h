#pragma once
// "Add to portfolio": a stock holding, or a saving or bank account. A typed
// name that is neither in the stock list nor in the portfolio gets a quote
// file of its own, so that it can be valued. Stays open for the next entry.

#include <array>

#include "gui/kit/ProgramWindow.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace chartelion::gui {

// Modal over `owner`; every entry added is announced as a portfolio change.
class frmPortfolioAdd : public ProgramWindow {
    Q_OBJECT
public:
    frmPortfolioAdd(const WindowContext& ctx, QWidget* owner);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createControls();
    void chkBox_Click();
    void cboSelectStock_Change();
    void cmdAdd_Click();

    bool editingName_ = false;

    QCheckBox* chkBox = nullptr;
    QComboBox* cboSelectStock = nullptr;
    QLabel* lblInvestment = nullptr;
    QLabel* lblIncome = nullptr;
    QLineEdit* txtNote = nullptr;
    QLineEdit* txtQuantity = nullptr;
    QLineEdit* txtInvestment = nullptr;
    QLineEdit* txtIncome = nullptr;
    QPushButton* cmdAdd = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdHelp = nullptr;
};

}  // namespace chartelion::gui
