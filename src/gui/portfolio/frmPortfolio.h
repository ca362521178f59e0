#pragma once
// "Portfolio": the holdings and accounts twenty rows at a time, each holding
// valued at the last close of its quote file, with the totals and the return.
// Modeless beside the main window; the Add and Change windows open from it.

#include <QDialog>
#include <array>
#include <string>

#include "core/portfolio/Portfolio.h"
#include "core/shell/Catalog.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;

namespace chartelion::gui {

class frmMainChartelion;

class frmPortfolio : public QDialog {
    Q_OBJECT
public:
    // The open window, if any.
    static frmPortfolio* Find(frmMainChartelion& main);
    // Brings the open window to the front, or opens a new one.
    static frmPortfolio* Open(frmMainChartelion& main);

    explicit frmPortfolio(frmMainChartelion& main);

    // Reads and values the file again and shows it from the first entry.
    void Recalculate();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    static constexpr int kRows = kPortfolioRows;
    enum Column { Amount, Invest, Income, Quotes, Total, Return, ColumnCount };

    void createControls();
    void ApplyLanguageTexts();
    void Form_Load();
    void CalcAllInfo();
    void FillFields(int first);
    void emptyRow(int row);
    void showTotals();
    void cmdGen_Click(int index);
    // The overview as it stands, on the printer or PDF file the user picks.
    void PrintPortfolioOverview();
    void VScroll1_Change(int value);
    char decimalSeparator() const;

    frmMainChartelion& main_;
    Catalog texts_;
    PortfolioValuation valuation_;
    bool unloaded_ = false;

    QGroupBox* famStocks = nullptr;
    QGroupBox* famData = nullptr;
    std::array<QLineEdit*, kRows> txtNote{};
    std::array<QLineEdit*, kRows> txtStock{};
    std::array<std::array<QLineEdit*, kRows>, ColumnCount> txtData{};  // txtAmount .. txtReturn
    std::array<QLabel*, ColumnCount> lblHeader{};
    QScrollBar* VScroll1 = nullptr;
    std::array<QLabel*, 4> lblTotalLabel{};
    std::array<QLabel*, 4> lblTotals{};
    QLabel* lblQuoteDat = nullptr;
    QLabel* lblDate = nullptr;
    std::array<QPushButton*, 5> cmdGen{};
};

}  // namespace chartelion::gui
