#pragma once
// The signals overview: every entry of the watch list on three pages that
// share the stock and last-close columns. Charting shows the levels and an
// alert dot, Trend the average and OBV trends, Oscillators the MACD, RSI and
// SRC texts. The figures come from core/signals; this window computes them
// one entry at a time and lets events run in between, so Stop works. It
// follows every change of the list, the stock list or the quotes at once.

#include <QString>
#include <array>
#include <string>
#include <vector>

#include "core/signals/SignalCalc.h"
#include "gui/kit/ProgramWindow.h"

class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;
class QWidget;

namespace chartelion::gui {

class PictureBox;
class frmSignalsOverview;

// Brings the open overview to the front, or opens one and computes its Charting page.
frmSignalsOverview* ShowSignalsOverview(const WindowContext& ctx);

class frmSignalsOverview : public ProgramWindow {
    Q_OBJECT
public:
    explicit frmSignalsOverview(const WindowContext& ctx);

    // Shows the window and computes the Charting page; events run in between.
    void Form_Load();
    // Reads the list and fills the Charting page with its alerts.
    void calcShowStatus();

    bool SignalsListDefined() const { return signalsListDefined_; }

protected:
    // A running computation ends at its next check; the window is deleted once it has.
    void closing() override;

private:
    enum class Page { Charting, Trend, Oscillators };

    void createControls();
    void placeControls();
    void ApplyLanguageTexts();
    void listenToProgramEvents();
    // The list, the stock list or quotes changed: Charting at once, and the page showing.
    void listChanged();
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
    void chkCheckData_Click();
    // The Trend or Oscillators page, entry by entry; false when stopped.
    bool computeTrendPage();
    bool computeOscillatorsPage();
    void runPage(Page page);
    void clearPageLists(Page page);
    void stopComputation();
    // The hourglass over the window while it computes, but not over Stop.
    void showBusy(bool busy);
    void pumpEvents();
    Page visiblePage() const;
    std::vector<QListWidget*> pageLists(Page page) const;
    std::vector<QListWidget*> allLists() const;
    void connectList(QListWidget* list, Page ownPage, bool followsVisiblePage);
    QString closeText() const;
    // A window closed while a loop of its own runs is deleted once the loop has ended.
    void enterComputation();
    void leaveComputation();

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
