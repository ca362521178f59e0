#pragma once
// "Change portfolio": changes or deletes one entry, records today's quote of
// a holding that no stock-list line keeps up to date, and adds or subtracts
// with a small calculator before a number is saved.

#include <array>
#include <string>

#include "gui/kit/ProgramWindow.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace chartelion::gui {

// Modal over `owner`; every change and deletion is announced as a portfolio change.
class frmChangePortfolio : public ProgramWindow {
    Q_OBJECT
public:
    frmChangePortfolio(const WindowContext& ctx, QWidget* owner);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void createControls();
    void FillComboBox();
    void cboPortfolio_Click();
    void cmdAction_Click(int index);
    // After the question and the check of the boxes. Change is false, after the
    // message, when the quote to record is no number: the boxes stay for a correction.
    bool Change(const Catalog& texts, const std::string& newLine);
    bool Delete();
    void UpdateWindowText();
    void txtCalc_Change(bool first);
    void pcbDown_Click(int k);
    void pcbUp_Click();
    void emptyCalculator();
    char decimalSeparator() const;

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
