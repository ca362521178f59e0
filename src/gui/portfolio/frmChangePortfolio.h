#pragma once
// "Change portfolio": changes or deletes one entry, records today's quote of
// a holding that no stock-list line keeps up to date, and adds or subtracts
// with a small calculator before a number is saved.

#include <QDialog>
#include <array>
#include <string>

#include "core/shell/Catalog.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace chartelion::gui {

class frmMainChartelion;

class frmChangePortfolio : public QDialog {
    Q_OBJECT
public:
    frmChangePortfolio(frmMainChartelion& main, QWidget* parent);

signals:
    // Portfolio.clx has changed.
    void portfolioChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void createControls();
    void ApplyLanguageTexts();
    void FillComboBox();
    void cboPortfolio_Click();
    void cmdAction_Click(int index);
    void Change();
    void Delete();
    void UpdateWindowText();
    void txtCalc_Change(bool first);
    void pcbDown_Click(int k);
    void pcbUp_Click();
    void emptyCalculator();
    char decimalSeparator() const;

    frmMainChartelion& main_;
    Catalog texts_;
    std::string SelectedLine, EntryType, EntryFile;
    bool quoteShown_ = false;

    QComboBox* cboPortfolio = nullptr;
    std::array<QLabel*, 8> lblText{};
    std::array<QLineEdit*, 6> txtRegel{};
    std::array<QToolButton*, 3> pcbDown{};
    QToolButton* pcbUp = nullptr;
    QLineEdit* txtCalc1 = nullptr;
    QLineEdit* txtCalc2 = nullptr;
    QLineEdit* txtResult = nullptr;
    QLabel* lblPlusMinus = nullptr;
    QLabel* lblIs = nullptr;
    std::array<QPushButton*, 4> cmdAction{};
};

}  // namespace chartelion::gui
