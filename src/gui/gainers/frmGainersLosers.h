#pragma once
// "Gainers & Losers": the stocks of up to four type filters ranked by their
// change over a period; the 20 largest gains and the 20 largest losses.
// Clicking a name asks the main window to show that stock.

#include <QDialog>
#include <array>
#include <string>
#include <vector>

#include "core/gainers/GainersLosers.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace chartelion::gui {

class frmMainChartelion;

class frmGainersLosers : public QDialog {
    Q_OBJECT
public:
    // The open window, if any.
    static frmGainersLosers* Find(frmMainChartelion& main);
    // Brings the open window to the front, or opens a new one (which ranks at
    // once when "Show directly" is stored and a filter is ticked).
    static frmGainersLosers* Open(frmMainChartelion& main);

    explicit frmGainersLosers(frmMainChartelion& main);

    bool running() const { return running_; }

signals:
    void showRequested(const QString& stockName);

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;  // Escape: "Close" is the cancel button
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct ResultRow {
        QLabel* dates = nullptr;
        QLabel* name = nullptr;
        QLabel* close = nullptr;
        QLabel* percentage = nullptr;
    };

    void createControls();
    void createResultFrame(QGroupBox* frame, std::array<ResultRow, kShownRows>& rows, const char* dateName,
                           const char* nameName, const char* closeName, const char* percentageName);
    void Form_Load();
    void ApplyLanguageTexts();
    void LoadSettings();
    void SaveSettings();
    void SetColorsOfLabels();
    std::vector<TypeFilter> typeFilters() const;
    int selectedPeriod() const;
    void cmdCalc_Click();
    void cmdClose_Click();
    void optNrOfDays_Click();
    // CalcAll and ShowResults, with Show and the period options disabled meanwhile.
    void calculateAndShow();
    void ShowResults(const std::vector<GainersRow>& sortedRows);
    void ClearGainersLosersList();
    void nameClicked(const QLabel* label);

    frmMainChartelion& main_;
    bool loading_ = false;
    bool running_ = false;
    bool stopRequested_ = false;
    bool closeAfterRun_ = false;
    bool unloaded_ = false;
    std::string msgMakeSelection_, msgFileNotFound_;

    QGroupBox* fraPeriod = nullptr;
    QGroupBox* fraType = nullptr;
    std::array<QRadioButton*, kGainersPeriods.size()> optNrOfDays{};
    std::array<QCheckBox*, 4> chkType{};
    std::array<QComboBox*, 4> cboType{};
    QCheckBox* chkCheckData = nullptr;
    QCheckBox* chkCalcOnLoad = nullptr;
    QPushButton* cmdCalc = nullptr;
    QPushButton* cmdClose = nullptr;
    QGroupBox* fraGainers = nullptr;
    QGroupBox* fraLosers = nullptr;
    std::array<ResultRow, kShownRows> gainerRows_{};
    std::array<ResultRow, kShownRows> loserRows_{};
};

}  // namespace chartelion::gui
