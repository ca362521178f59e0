#pragma once
// "Portfolio": the holdings and accounts twenty rows at a time, each holding
// valued at the last close of its quote file, with the totals and the return.
// Modeless beside the main window; the Add and Change windows open from it.
// It follows every change of the portfolio, the stock list and the quotes at
// once, whichever window made it.

#include <array>
#include <string>

#include "core/portfolio/Portfolio.h"
#include "gui/kit/ProgramWindow.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;

namespace chartelion::gui {

class frmPortfolio : public ProgramWindow {
    Q_OBJECT
public:
    explicit frmPortfolio(const WindowContext& ctx);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    static constexpr int kRows = kPortfolioRows;
    enum Column { Amount, Invest, Income, Quotes, Total, Return, ColumnCount };

    void createControls();
    void listenToProgramEvents();
    void Form_Load();
    // Reads and values the file again and shows it from the first entry.
    void Recalculate();
    void CalcAllInfo();
    void FillFields(int first);
    void emptyRow(int row);
    void showTotals();
    void cmdGen_Click(int index);
    // The overview as it stands, on A4 on the printer or PDF file the user
    // picks; an absent or empty portfolio file is told instead.
    void PrintPortfolioOverview();
    void printOnChosenPrinter();
    void VScroll1_Change(int value);
    char decimalSeparator() const;

    PortfolioValuation valuation_;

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
