#pragma once
// "Add to portfolio": a stock holding, or a saving or bank account. A typed
// name that is neither in the stock list nor in the portfolio gets a quote
// file of its own, so that it can be valued. Stays open for the next entry.

#include <QDialog>
#include <array>

#include "core/shell/Catalog.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace chartelion::gui {

class frmMainChartelion;

class frmPortfolioAdd : public QDialog {
    Q_OBJECT
public:
    frmPortfolioAdd(frmMainChartelion& main, QWidget* parent);

signals:
    // Portfolio.clx has changed.
    void portfolioChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createControls();
    void ApplyLanguageTexts();
    void chkBox_Click();
    void cboSelectStock_Change();
    void cmdAdd_Click();

    frmMainChartelion& main_;
    Catalog texts_;
    bool editingName_ = false;

    QCheckBox* chkBox = nullptr;
    QComboBox* cboSelectStock = nullptr;
    std::array<QLabel*, 3> lblSelectStock{};
    QLabel* lblNote = nullptr;
    QLabel* lblQuantity = nullptr;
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
