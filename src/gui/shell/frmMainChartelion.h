#pragma once
// The main window: the quote graph above the indicator graph of one stock,
// the menus that open every other window, and the program's life cycle.

#include <QMainWindow>
#include <QPointer>
#include <QRect>
#include <array>
#include <functional>
#include <map>
#include <memory>

#include "core/charting/ViewSequence.h"
#include "core/indicators/IndicatorData.h"
#include "core/shell/ProgramState.h"
#include "core/shell/Settings.h"
#include "core/shell/UiServices.h"
#include "gui/charting/ChartPlaces.h"
#include "gui/kit/OpenWindows.h"
#include "gui/kit/ProgramEvents.h"
#include "gui/kit/WindowContext.h"

class QAction;
class QComboBox;
class QFrame;
class QLabel;
class QMenu;
class QPushButton;
class QScrollBar;

namespace chartelion::gui {

class ChartInteraction;
class IndicatorPanel;
class QuoteGraphPanel;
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
    // What every other window is given: it opens beside this one and talks through the events.
    WindowContext context() { return {st_, ui_, this, events_, windows_}; }
    ProgramEvents& events() { return events_; }
    OpenWindows& openWindows() { return windows_; }

    // A menu item or menu by object name ("mnuExit", "mnuFile"); null when there is none.
    QAction* menuItem(const QString& objectName) const;
    QMenu* menu(const QString& objectName) const;
    // Enables the menu item and runs `action` whenever it is chosen.
    void onMenuItem(const QString& objectName, std::function<void()> action);

    // The load sequence; runs again when another window asks for a reload.
    void Form_Load();
    void ApplyLanguageTexts();
    void FillRSComboBox();
    // False when the stock is not in the lists or its quotes cannot be read.
    bool ShowStock(const std::string& stockName, int checkData, const std::string& notFoundText);
    void ResetMainChartelionWindow(int indicatorIndex);
    // The period list, the quote graph and indicator `indicatorIndex` of the
    // stock just read, as the load sequence draws them.
    void ShowLoadedStock(int indicatorIndex);
    // Clears the indicator cache; a mouse button held over the old graph no longer counts.
    void SetIndicatorsFalse();
    bool ReadQuotes2(const std::string& fileName);
    void WriteSettingsNow();

    ChartPlaces chartPlacesOnScreen() const;

    // ---- charts, layout, period and scrolling (MainWindowCharts.cpp) ----
    void ResizeWindow(int widthTwips, int heightTwips);
    // The period list `destin` (this window's or another's) for the loaded stock.
    void FillDataPeriodCBO(int index, QComboBox* destin);
    int calcDataPeriod(QComboBox* destin);
    // A new DataPeriod from the settings window: the period list shows it and
    // the graphs are drawn again for it, with the selected indicator.
    void ShowDataPeriodSetting();
    void MakeQuotesGraph();
    void optIndicator_Click(int index);
    void cboDataPeriod_Click();
    void cboDataPeriod_LostFocus();
    void cmdActivateTimeSetting_Click();
    void HScrollTime_Change();
    // The view ends at quote `end`, as when the time scroll bar is let go there.
    void ScrollTo(int end);
    void cmdBollingerBand_Click();
    void cboRS_Click();
    // The comparison stock saved in the settings, or the last one of a shorter list.
    void SelectStartupRS();
    void SwitchOffLines();
    int selectedIndicator() const;  // indicator_id::None when no option button is selected
    // What the quote graph shows, for the printouts of the graphs.
    const QuoteChart& quoteChart() const;
    QuoteGraphLayout quoteGraphLayout() const;
    std::string stockNameShown() const;  // the header's stock name, Windows-1252
    void clearGraphs();

    // ---- comparison and split (MainWindowInteraction.cpp) ----
    void MakeCompareGraph(const std::string& Stock1, const std::string& Stock2);
    // The comparison the selection window asks for: the indicator graph
    // empties and the trend lines go.
    void ShowComparison(const QString& Stock1, const QString& Stock2);
    // The two names in the selection window, kept for redrawing the comparison.
    void KeepComparisonNames(const QString& Stock1, const QString& Stock2);
    // MakeCompareGraph with the kept names while the selection window is open.
    void RedrawComparison();
    // The selection window has gone: a comparison ends with the start-up stock.
    void SelectionClosed();
    void SplitStock(float Ratio, int TotRegel);
    // The read-outs, trend lines and comparison series; made on first use,
    // which also connects the mouse and drop handlers.
    class ChartInteraction& interaction();

    // SettingsHost
    void applyLanguageTexts() override { ApplyLanguageTexts(); }
    bool windowIsNormal() override;
    void moveWindow(const WindowGeometry& g) override;
    WindowGeometry currentGeometry(const ProgramState& st) override;
    int rsSelectionIndex(const ProgramState& st) override;
    void graphBackgroundsChanged() override;

signals:
    // The "?" beside the indicator buttons: the trading rules of the indicator shown.
    void indicatorHelpRequested();

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // The time scroll bar and its positions after quotes were read.
    void applyTimeScroll(const TimeScroll& scroll);
    void createControls();
    void createMenus();
    void Form_Unload();
    void mnuExit_Click();
    void fitDataPeriodList();
    void ensureChartControls();  // the panels' labels and tags, the period-list keys; once
    void listenToProgramEvents();
    void redrawForLooks();
    void fitPendingOuterSize();

    ProgramState& st_;
    UiServices& ui_;
    ProgramEvents events_;
    OpenWindows windows_;
    bool showSplash_;
    bool unloaded_ = false;
    QPointer<frmSplash> splash_;

    IndicatorData ind;  // the indicator series behind the done flags
    std::shared_ptr<ChartInteraction> interaction_;
    std::string compareFirst_, compareSecond_;  // "Stock 1" and "Stock 2" of the selection window

    // The two panels and the controls of the window itself, by their object names.
    QuoteGraphPanel* quotes_ = nullptr;
    IndicatorPanel* indicators_ = nullptr;
    QPushButton* cmdBollingerBand = nullptr;
    QPushButton* cmdActivateTimeSetting = nullptr;
    QComboBox* cboDataPeriod = nullptr;
    QScrollBar* HScrollTime = nullptr;
    QLabel* lblVolat = nullptr;
    QLabel* lblKoerswaarde = nullptr;
    QFrame* picQuotes = nullptr;
    QLabel* lblQuotes1 = nullptr;
    QLabel* lblQuotes2 = nullptr;
    bool chartControlsReady_ = false;
    std::map<QString, QAction*> menuItems;  // by object name ("mnuExit", ...)
    std::map<QString, QMenu*> menus;        // "mnuFile", ...

    // The stored outer size, until the window manager's frame is known and
    // the client area can be made that much smaller.
    QSize pendingOuterSize_, unframedSize_;
    // The outer size in twips that ResizeWindow last laid the window out for.
    int laidOutWidth_ = 0, laidOutHeight_ = 0;
    int OrgNrOfRecords = 0;
    int ScrollPositie = 0;
    bool bMainLoaded = false;

    // Texts kept when the catalogue is applied, for messages shown later.
    QString msgNotEnoughData, msgErrorReadingQuotes, msgErrorReading, msgNoOverlap, msgRsNotPossible,
        msgNotEnoughDataRs;
};

}  // namespace chartelion::gui
