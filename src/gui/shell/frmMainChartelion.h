#pragma once
// The main window: the quote graph above the indicator graph of one stock,
// the menus that open every other window, and the program's life cycle.

#include <QMainWindow>
#include <QPointer>
#include <array>
#include <map>
#include <memory>

#include "core/charting/QuoteGraph.h"
#include "core/indicators/IndicatorData.h"
#include "core/shell/ProgramState.h"
#include "core/shell/Settings.h"
#include "core/shell/UiServices.h"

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
    // False when the stock is not in the lists or its quotes cannot be read.
    bool ShowStock(const std::string& stockName, int checkData, const std::string& notFoundText);
    bool isUnloading() const { return unloaded_; }
    void ResetMainChartelionWindow(int indicatorIndex);
    // Clears the indicator cache; a mouse button held over the old graph no longer counts.
    void SetIndicatorsFalse();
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

    // ---- interaction and comparison (MainWindowInteraction.cpp) ----
    // Mouse handlers take the button (1 left, 2 right), the shift state
    // (1 Shift, 2 Ctrl, 4 Alt, added) and X, Y in twips: in the quote graph's
    // drawing area, or for Form_MouseMove in the window's client area.
    void mnuShowQuoteValue_Click();
    void mnuDrawLine_Click(int Index);
    void mnuDrawmodeOnOff_Click();
    void pcbGraphQuotes_MouseDown(int Button, int Shift, float X, float Y);
    void pcbGraphQuotes_MouseMove(int Button, int Shift, float X, float Y);
    void pcbGraphQuotes_MouseUp(int Button, int Shift, float X, float Y);
    void pcbGraphQuotes_KeyDown(int KeyCode, int Shift);
    void Form_MouseMove(int Button, int Shift, float X, float Y);
    // Hides the four trend lines without touching the Draw menu (scrolling).
    void HideTrendLines();
    void MakeCompareGraph(const std::string& Stock1, const std::string& Stock2);
    // MakeCompareGraph with the two names of the open selection window.
    void RedrawComparison();
    void SplitStock(float Ratio, int TotRegel);
    // The read-outs, trend lines and comparison series; made on first use,
    // which also connects the mouse and drop handlers.
    class ChartInteraction& interaction();
    std::shared_ptr<ChartInteraction> interaction_;
    // ---- end of interaction and comparison ----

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
    // A menu item or menu by object name ("mnuExit", "mnuFile"); null when there is none.
    QAction* menuItem(const QString& objectName) const;
    QMenu* menu(const QString& objectName) const;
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
