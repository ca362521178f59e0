#pragma once
// The signals overview: every entry of the watch list on three pages that
// share the stock and last-close columns. Charting shows the levels and an
// alert dot, Trend the average and OBV trends, Oscillators the MACD, RSI and
// SRC texts. The figures come from core/signals; this window computes them
// one entry at a time and lets events run in between, so Stop works.

#include <QDialog>
#include <QString>
#include <array>
#include <string>
#include <vector>

#include "core/signals/SignalCalc.h"

class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;
class QWidget;

namespace chartelion::gui {

class frmMainChartelion;
class PictureBox;

class frmSignalsOverview : public QDialog {
    Q_OBJECT
public:
    static frmSignalsOverview* Find(frmMainChartelion& main);
    // Shows the open window, or loads a new one.
    static frmSignalsOverview* Open(frmMainChartelion& main);

    explicit frmSignalsOverview(frmMainChartelion& main);

    void Form_Load();
    // Reads the list and fills the Charting page with its alerts.
    void calcShowStatus();

    bool SignalsListDefined() const { return signalsListDefined_; }
    bool SignalsOverviewWindowLoaded() const { return loaded_; }

public slots:
    // The editor changed the list: Charting now, Trend and Oscillators when next shown.
    void signalsListChanged();

signals:
    void showRequested(const QString& stockName);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;  // Escape unloads the window like Close

private:
    enum class Page { Charting, Trend, Oscillators };

    void createControls();
    void ApplyLanguageTexts();
    void SetBackGroundColors();
    void ShowPage(Page page);
    void ShowLegend(Page page);
    void ShowAlerts(int top, int selected);
    void ClickListboxes(int row, Page page);
    void ScrollListboxes(int top, Page page);
    void cmdCharting_Click();
    void cmdTrend_Click();
    void cmdOscillators_Click();
    void cmdClose_Click();
    void cmdShowGraph_Click();
    void cmdEdit_Click();
    void cmdHelp_Click();
    void chkCheckData_Click();
    // The Trend or Oscillators page, entry by entry; false when stopped.
    bool computeTrendPage();
    bool computeOscillatorsPage();
    void runPage(Page page);
    void clearPageLists(Page page);
    void stopComputation();
    void pumpEvents();
    Page visiblePage() const;
    std::vector<QListWidget*> pageLists(Page page) const;
    std::vector<QListWidget*> allLists() const;
    void connectList(QListWidget* list, Page ownPage, bool followsVisiblePage);
    QString closeText() const;
    // A window closed while a loop of its own runs is deleted once the loop has ended.
    void enterComputation();
    void leaveComputation();

    frmMainChartelion& main_;
    bool loaded_ = false;
    bool unloaded_ = false;
    bool signalsListDefined_ = false;
    bool bRunning = false;
    bool computingPage_ = false;  // a Trend or Oscillators run is under way
    bool bTrendDone = false, bOscillatorsDone = false;
    bool syncing_ = false;        // one list moves the others; their echoes are ignored
    int chartingPass_ = 0;        // a newer Charting pass makes an older one give up
    int computationDepth_ = 0;

    std::vector<signalcalc::ChartingRow> rows_;
    signalcalc::SignalAlerts alerts_;

    QPushButton* cmdShowGraph = nullptr;
    QCheckBox* chkCheckData = nullptr;
    QPushButton* cmdCharting = nullptr;
    QPushButton* cmdTrend = nullptr;
    QPushButton* cmdOscillators = nullptr;
    QListWidget* lstStock = nullptr;
    QListWidget* lstQuote = nullptr;
    QWidget* picCharting = nullptr;
    QWidget* picTrend = nullptr;
    QWidget* picOscillators = nullptr;
    QListWidget* lstSupport = nullptr;
    QListWidget* lstResistance = nullptr;
    QListWidget* lstStopLoss = nullptr;
    QWidget* picContainer = nullptr;
    std::array<PictureBox*, 25> picAlert{};
    QListWidget* lstEVGshort = nullptr;
    QListWidget* lstEVGlong = nullptr;
    QListWidget* lstEVGposition = nullptr;
    QListWidget* lstOBV = nullptr;
    QListWidget* lstMACD = nullptr;
    QListWidget* lstRSI = nullptr;
    QListWidget* lstSRC = nullptr;
    std::array<QLabel*, 13> lblHeader{};
    QLabel* lblLegend = nullptr;
    QLabel* lblLegend_1 = nullptr;
    QLabel* lblLegend_2 = nullptr;
    QLabel* lblLegend_3 = nullptr;
    PictureBox* picAlertGroen = nullptr;
    PictureBox* picAlertOranje = nullptr;
    PictureBox* picAlertRood = nullptr;
    QPushButton* cmdClose = nullptr;
    QPushButton* cmdEdit = nullptr;
    QPushButton* cmdHelp = nullptr;

    // Texts kept from the catalogue.
    std::array<QString, 3> chartingLegend_, trendLegend_;
    QString oscillatorsLegend_;
    std::string msgNoSignalsList_, msgFileNotFound_, msgErrorReading_;
};

}  // namespace chartelion::gui
