#pragma once
// "Gainers & Losers": the stocks of up to four type filters ranked by their
// change over a period; the 20 largest gains and the 20 largest losses.
// Clicking a name asks the main window to show that stock.

#include <array>
#include <string>
#include <vector>

#include "core/gainers/GainersLosers.h"
#include "gui/kit/ProgramWindow.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace chartelion {
class SettingsHost;
}

namespace chartelion::gui {

// The choices are stored in the settings file that `host` keeps, on closing
// and before every ranking.
class frmGainersLosers : public ProgramWindow {
    Q_OBJECT
public:
    frmGainersLosers(const WindowContext& ctx, SettingsHost& host);

    // Ranks at once when "Show directly" is stored and a filter is ticked;
    // the window is on screen by then, so that the user sees the ranking run.
    void rankOnOpening();

protected:
    // Stores the choices; a ranking still running stops after the stock in hand.
    void closing() override;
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
    void optNrOfDays_Click();
    // CalcAll and ShowResults, with Show and the period options disabled meanwhile.
    void calculateAndShow();
    void ShowResults(const std::vector<GainersRow>& sortedRows);
    void ClearGainersLosersList();
    void nameClicked(const QLabel* label);
    void renameShownStock(const QString& oldName, const QString& newName);

    SettingsHost& host_;
    bool loading_ = false;
    bool running_ = false;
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
