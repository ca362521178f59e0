#pragma once
// The main window: the quote graph above the indicator graph of one stock,
// the menus that open every other window, and the program's life cycle.

#include <QMainWindow>
#include <QPointer>
#include <array>
#include <map>
#include <memory>

#include "charting/QuoteGraph.h"
#include "indicators/IndicatorData.h"
#include "shell/ProgramState.h"
#include "shell/Settings.h"
#include "shell/UiServices.h"

class QAction;
class QComboBox;
class QFrame;
class QLabel;
class QMenu;
class QPushButton;
class QRadioButton;
class QScrollBar;

namespace chartelion::gui {

class PictureBox;
class frmSplash;

class frmMainChartelion : public QMainWindow, public SettingsHost {
    Q_OBJECT
public:
    // `ui` answers the core routines' messages and questions (message boxes in
    // the program, a recorder in tests). `showSplash` is false in tests.
    frmMainChartelion(ProgramState& st, UiServices& ui, bool showSplash = true);
    ~frmMainChartelion() override;

    ProgramState& state() { return st_; }
    UiServices& ui() { return ui_; }

    // The load sequence; runs again when another window asks for a reload.
    void Form_Load();
    void ApplyLanguageTexts();
    void FillRSComboBox();
    void ShowStock(const std::string& stockName, int checkData, const std::string& notFoundText);
    void ResetMainChartelionWindow(int indicatorIndex);
    bool ReadQuotes2(const std::string& fileName);
    void WriteSettingsNow();

    // ---- charts, layout, period and scrolling (MainWindowCharts.cpp) ----
    void ResizeWindow(int widthTwips, int heightTwips);
    void FillDataPeriodCBO(int index, QComboBox* destin);
    int calcDataPeriod(QComboBox* destin);
    void MakeQuotesGraph();
    void optIndicator_Click(int index);
    void cboDataPeriod_Click();
    void cmdActivateTimeSetting_Click();
    void HScrollTime_Change();
    void cmdBollingerBand_Click();
    void cboRS_Click();
    void SwitchOffLines();
    int selectedIndicator() const;  // 11 when no option button is selected
    void clearGraphs();
    double volatilityValue() const;
    // -- chart state and helpers (MainWindowCharts.cpp) --
    void cboDataPeriod_LostFocus();
    QuoteChart chart;   // view, price scale, XStep and QuoteTable of the quote graph shown
    IndicatorData ind;  // the indicator series behind the done flags
    std::array<QLabel*, 12> lblYaxisNumbers{};
    void ensureChartControls();  // the price labels, arrows, tags and period-list keys; once
    QuoteGraphLayout quoteGraphLayout() const;
    // -- end of chart block --

    // SettingsHost
    void applyLanguageTexts() override { ApplyLanguageTexts(); }
    bool windowIsNormal() override;
    void moveWindow(const WindowGeometry& g) override;
    WindowGeometry currentGeometry(const ProgramState& st) override;
    int rsSelectionIndex(const ProgramState& st) override;
    void graphBackgroundsChanged() override;

    // Controls, by their object names.
    PictureBox* pcbGraphQuotes = nullptr;
    PictureBox* pcbGraphIndicator = nullptr;
    std::array<QRadioButton*, 11> optIndicator{};
    QPushButton* cmdBollingerBand = nullptr;
    QPushButton* cmdActivateTimeSetting = nullptr;
    QPushButton* cmdIndicatorHelp = nullptr;
    QComboBox* cboDataPeriod = nullptr;
    QComboBox* cboRS = nullptr;
    QScrollBar* HScrollTime = nullptr;
    QLabel* lblStockName = nullptr;
    QLabel* picUpDown = nullptr;
    QLabel* lblDifference = nullptr;
    QLabel* lblFirstClose = nullptr;
    QLabel* lblMessage = nullptr;
    QLabel* lblVolat = nullptr;
    QLabel* lblKoerswaarde = nullptr;
    QFrame* picQuotes = nullptr;
    QLabel* lblQuotes1 = nullptr;
    QLabel* lblQuotes2 = nullptr;
    std::array<QLabel*, 5> lblIndicValue{};
    std::array<QLabel*, 5> lblXaxisQ{};
    std::array<QLabel*, 5> lblXaxisI{};
    std::map<QString, QAction*> menuItems;  // by object name ("mnuExit", ...)
    std::map<QString, QMenu*> menus;        // "mnuFile", ...

    int OrgNrOfRecords = 0;
    int ScrollPositie = 0;
    bool bMainLoaded = false;

    // Texts kept when the catalogue is applied, for messages shown later.
    QString msgNotEnoughData, msgErrorReadingQuotes, msgErrorReading, msgNoOverlap, msgRsNotPossible,
        msgNotEnoughDataRs;

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void createControls();
    void createMenus();
    void Form_Unload();
    void placeHeaderLabels();
    void mnuExit_Click();

    ProgramState& st_;
    UiServices& ui_;
    bool showSplash_;
    bool unloaded_ = false;
    QPointer<frmSplash> splash_;
};

}  // namespace chartelion::gui
