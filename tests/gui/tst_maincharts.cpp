// The main window's charts, driven through its controls on a copy of the
// sample data: indicators, period, scrolling, Bollinger bands and resizing.

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QtTest>
#include <cstdio>
#include <filesystem>

#include "GuiTestSupport.h"
#include "core/charting/DataPeriod.h"
#include "core/store/FileRoutines.h"
#include "gui/charting/PictureBox.h"
#include "gui/charting/QuoteGraphPanel.h"
#include "gui/kit/Cp1252.h"
#include "core/shell/ProgramState.h"
#include "gui/kit/Twips.h"
#include "core/shell/UiServices.h"
#include "gui/shell/frmMainChartelion.h"

using namespace chartelion;
using chartelion::gui::frmMainChartelion;

namespace {

// Pixels of the kept drawing that differ from the background.
int drawnPixels(gui::PictureBox* box) {
    // The count works on the picture the box keeps, turned into an image, so the graph is not read
    // from the screen.
    const QImage img = box->picture().toImage();
    // Both sides of the comparison get full alpha, so a pixel that matches the background in
    // colour but not in alpha still counts as background. For example, 0x00FFFFFF and 0xFFFFFFFF
    // both become 0xFFFFFFFF.
    const QRgb back = box->backColor().rgb() | 0xFF000000u;
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if ((img.pixel(x, y) | 0xFF000000u) != back) ++n;
    // The count is 0 for an empty picture or for one that is all background, and
    // shortStockLeavesTheGraphsEmpty depends on that.
    return n;
}

// Each test builds its own Session, so a change one test makes to the data folder, such as an
// appended stock or a removed quote file, stays inside that test. st and ui come from the
// SampleDataFolder base.
struct Session : chartelion::testing::SampleDataFolder {
    // Paths are joined by plain concatenation, for example data + "StockList.clx", so this string
    // must end in '/'.
    std::string data;  // with a trailing '/'
    // As a member, the window is destroyed before the base fixture. It holds st and *ui, so it
    // must not outlive them.
    std::unique_ptr<frmMainChartelion> w;

    Session() : data(dataPath()) {
        // The splash is turned off and the window is shown before Form_Load. This is the "shown,
        // then loaded" order; firstResizeAfterStartUpLaysOut also tests the other order.
        w = std::make_unique<frmMainChartelion>(st, *ui, /*showSplash=*/false);
        w->show();
        w->Form_Load();
    }
    bool errorLogged() const { return errorLogWritten(); }
    template <typename T>
    T* find(const QString& name) const {
        // The lookup is by object name under the window, the same names the tests pass, such as
        // "pcbGraphQuotes".
        return chartelion::testing::Child<T>(w.get(), name);
    }
    gui::PictureBox* quoteGraph() const { return find<gui::PictureBox>("pcbGraphQuotes"); }
    gui::PictureBox* indicatorGraph() const { return find<gui::PictureBox>("pcbGraphIndicator"); }
    // The indicator buttons are numbered 0 to 10. The tests click all eleven of them.
    QRadioButton* option(int i) const { return find<QRadioButton>(QString("optIndicator_%1").arg(i)); }
    QLabel* label(const QString& name) const { return find<QLabel>(name); }
    // The chart model is reached through the panel named "QuoteGraphPanel". Tests read its view
    // and quoteTable.
    const QuoteChart& chart() const { return find<gui::QuoteGraphPanel>("QuoteGraphPanel")->chart(); }
};

}  // namespace

class TestMainCharts : public QObject {
    Q_OBJECT

private slots:
    void loadDrawsQuotesAndVolume();
    void everyIndicatorDraws();
    void periodChangeAppliesOnActivate();
    void scrollingMovesTheEndOfTheView();
    void bollingerBandsToggle();
    void resizeLaysTheWindowOut();
    void shortStockLeavesTheGraphsEmpty();
    void firstResizeAfterStartUpLaysOut_data();
    void firstResizeAfterStartUpLaysOut();
    void missingQuoteFileKeepsThePreviousStock();
    void refusedRelativeStrengthEmptiesTheGraph();
};

void TestMainCharts::loadDrawsQuotesAndVolume() {
    Session s;
    // The sample data must hold more than 100 records. The later period and scroll steps (for
    // example going back 300 records) also depend on enough history.
    QVERIFY(s.st.NrOfRecords > 100);
    // A threshold of 2000 pixels means real price and volume drawings are present, not just an
    // empty frame.
    QVERIFY(drawnPixels(s.quoteGraph()) > 2000);
    QVERIFY(drawnPixels(s.indicatorGraph()) > 2000);
    QVERIFY(s.find<QRadioButton>("optIndicator_0")->isChecked());
    // Dates under both graphs, the newest at the right; prices at the left; the header.
    const std::string newest = s.st.Datum[static_cast<std::size_t>(s.st.NrOfRecords)];
    // Characters 3-4, then 0-1, then 6-7 of the stored date are joined with '-'. A stored
    // "01/02/26" would be shown as "02-01-26".
    const QString shown = QString::fromStdString(newest.substr(3, 2) + "-" + newest.substr(0, 2) + "-" + newest.substr(6, 2));
    QCOMPARE(s.label("lblXaxisQ_4")->text(), shown);
    QCOMPARE(s.label("lblXaxisI_4")->text(), shown);
    QVERIFY(s.find<QLabel>("lblYaxisNumbers_1")->isVisibleTo(s.w.get()));
    QVERIFY(s.label("lblStockName")->text().startsWith(fromCp1252(s.st.Stock) + "     Close="));
    QVERIFY(!s.label("lblDifference")->text().isEmpty());
    // The quote table has one column more than the number of points in the view.
    QCOMPARE(s.chart().quoteTable.columnCount(), s.chart().view.NrOfPoints + 1);
    QVERIFY(!s.errorLogged());
}

void TestMainCharts::everyIndicatorDraws() {
    Session s;
    for (int i = 0; i <= 10; ++i) {
        auto* button = s.find<QRadioButton>(QString("optIndicator_%1").arg(i));
        QVERIFY(button);
        button->click();
        QVERIFY(button->isChecked());
        QCOMPARE(s.w->selectedIndicator(), i);
        // Indicator 9 is left out of the pixel check. Each other indicator must draw more than 500
        // pixels, and the failure message names its number.
        if (i != 9) QVERIFY2(drawnPixels(s.indicatorGraph()) > 500, qPrintable(QString::number(i)));
        QVERIFY(!s.label("lblMessage")->isVisible());
    }
    // The Tag property carries the indicator's short name, and the tooltip carries the catalogue
    // text.
    QCOMPARE(s.option(1)->property("Tag").toString(), QString("MACD"));
    QCOMPARE(s.option(10)->toolTip(), QString("Volatiliteit"));
    // RSI labels its scale.
    s.option(2)->click();
    // Choosing RSI fills the scale label lblIndicValue_2 with its midpoint, 50.
    QCOMPARE(s.label("lblIndicValue_2")->text(), QString("50"));
    QVERIFY(s.label("lblIndicValue_2")->isVisibleTo(s.w.get()));
    QVERIFY(!s.errorLogged());
}

void TestMainCharts::periodChangeAppliesOnActivate() {
    Session s;
    auto* list = s.find<QComboBox>("cboDataPeriod");
    auto* activate = s.find<QPushButton>("cmdActivateTimeSetting");
    // The Activate button starts disabled. It is enabled only after a period is picked.
    QVERIFY(!activate->isEnabled());
    const int pointsBefore = s.chart().view.NrOfPoints;
    s.option(1)->click();

    const int last = list->count() - 1;  // "Max."
    list->setCurrentIndex(last);
    // setCurrentIndex does not emit activated; QComboBox emits that signal only for a user choice.
    // The test therefore emits it by hand to act like the user.
    emit list->activated(last);
    QVERIFY(activate->isEnabled());
    activate->click();
    // The stored period is derived from the chosen index and the list length through
    // calcDataPeriod.
    QCOMPARE(int(s.st.DataPeriod), calcDataPeriod(last, list->count()));
    QVERIFY(!activate->isEnabled());
    QVERIFY(s.chart().view.NrOfPoints > pointsBefore);
    // Changing the period redraws the indicator that was already selected rather than going back
    // to indicator 0.
    QCOMPARE(s.w->selectedIndicator(), 1);  // the indicator shown stays
    QVERIFY(drawnPixels(s.indicatorGraph()) > 500);

    // One month.
    list->setCurrentIndex(0);
    emit list->activated(0);
    activate->click();
    // Index 0 gives DataPeriod 1, one month, so the view must hold fewer than 30 points.
    QCOMPARE(int(s.st.DataPeriod), 1);
    QVERIFY(s.chart().view.NrOfPoints < 30);
    QVERIFY(!s.errorLogged());
}

void TestMainCharts::scrollingMovesTheEndOfTheView() {
    Session s;
    auto* scroll = s.find<QScrollBar>("HScrollTime");
    const int newest = s.st.NrOfRecords;
    // At the start the bar's maximum and value both equal NrOfRecords, so the bar position is the
    // index of the last record shown.
    QCOMPARE(scroll->maximum(), newest);
    QCOMPARE(scroll->value(), newest);
    s.option(5)->click();

    scroll->setValue(newest - 300);
    // Moving the bar sets NrOfRecords to its value, and the graphs end at that record.
    QCOMPARE(s.st.NrOfRecords, newest - 300);
    QCOMPARE(scroll->value(), newest - 300);
    QCOMPARE(s.w->selectedIndicator(), 5);
    QVERIFY(drawnPixels(s.indicatorGraph()) > 500);
    const std::string end = s.st.Datum[static_cast<std::size_t>(newest - 300)];
    // The axis label starts with characters 3-4 of the new end date, following the same date
    // layout as in loadDrawsQuotesAndVolume.
    QVERIFY(s.label("lblXaxisQ_4")->text().startsWith(QString::fromStdString(end.substr(3, 2))));

    scroll->triggerAction(QAbstractSlider::SliderPageStepAdd);  // about a month later
    // One page step moves the end forward by 22 records.
    QCOMPARE(s.st.NrOfRecords, newest - 300 + 22);

    scroll->setValue(3);  // values of 5 and below do not move the view
    QCOMPARE(s.st.NrOfRecords, newest - 300 + 22);
    // The bar keeps the value 3 even though the view does not follow it.
    QCOMPARE(scroll->value(), 3);
    QVERIFY(!s.errorLogged());
}

void TestMainCharts::bollingerBandsToggle() {
    Session s;
    // This snapshot is the reference for the pixel comparison and for the exact image after the
    // bands are turned off again.
    const QImage plain = s.quoteGraph()->picture().toImage();
    auto* button = s.find<QPushButton>("cmdBollingerBand");
    button->click();
    QVERIFY(s.st.Bollinger);
    QVERIFY(s.st.BollingerDone);
    const QImage bands = s.quoteGraph()->picture().toImage();
    int changed = 0, reddish = 0;
    for (int y = 0; y < bands.height(); ++y)
        for (int x = 0; x < bands.width(); ++x)
            if (bands.pixel(x, y) != plain.pixel(x, y)) {
                ++changed;
                const QColor c(bands.pixel(x, y));
                // "Reddish" means red exceeds both green and blue by more than 60. More than half
                // of the changed pixels must be reddish.
                if (c.red() > c.green() + 60 && c.red() > c.blue() + 60) ++reddish;
            }
    QVERIFY(changed > 200);
    QVERIFY(reddish > changed / 2);
    button->click();
    QVERIFY(!s.st.Bollinger);
    // Turning the bands off must give back an image identical to the original, pixel for pixel.
    QCOMPARE(s.quoteGraph()->picture().toImage(), plain);

    // Scrolling takes the bands away.
    button->click();
    // Moving the scroll bar clears the Bollinger flag that the click just set.
    s.find<QScrollBar>("HScrollTime")->setValue(s.st.NrOfRecords - 10);
    QVERIFY(!s.st.Bollinger);
    QVERIFY(!s.errorLogged());
}

void TestMainCharts::resizeLaysTheWindowOut() {
    Session s;
    // The first resize after the load is the load's own; any later one lays out.
    s.w->ResizeWindow(15000, 10000);
    // The period list is at least its design width of 1395 twips, wider where its entries need it.
    const int periodList = gui::pxToTwips(s.find<QComboBox>("cboDataPeriod")->width());
    QVERIFY(periodList >= 1395);
    // Graph width is the window width minus the period list minus 500 and 400 twips. With a
    // 1395-twip list this is 15000 - 1395 - 900 = 12705 twips.
    QCOMPARE(s.quoteGraph()->width(), gui::twipsToPx(15000 - periodList - 500 - 400));
    // The quote graph gets 0.591 of the height after 2105 twips are taken off: (10000 - 2105) *
    // 0.591 = 4665.945, which rounds to 4666 twips.
    const int hQ = static_cast<int>(std::nearbyint((10000 - 2105) * 0.591));
    QCOMPARE(s.quoteGraph()->height(), gui::twipsToPx(hQ));
    QVERIFY(drawnPixels(s.quoteGraph()) > 2000);
    // The up/down picture sits 40 twips to the right of the stock name's right edge.
    QCOMPARE(s.label("picUpDown")->x(), s.label("lblStockName")->x() + s.label("lblStockName")->width() + gui::twipsToPx(40));
    // Wide: one row of buttons, "V" where "RS" would stand, "RS" left of the comparison list.
    QCOMPARE(s.option(5)->y(), s.option(0)->y());
    // The +1 allows a one-pixel touch between the last button and the comparison list.
    QVERIFY(s.option(9)->x() + s.option(9)->width() <= s.find<QComboBox>("cboRS")->x() + 1);

    // Narrow: two rows.
    s.w->ResizeWindow(9000, 8000);
    QVERIFY(s.option(5)->y() > s.option(0)->y());
    // In two rows, option 5 starts the second row directly under option 0.
    QCOMPARE(s.option(5)->x(), s.option(0)->x());

    // Too small: the layout stays.
    const QRect before = s.indicatorGraph()->geometry();
    // A window 1500 twips wide is too narrow for a layout, so every geometry must stay as it was.
    s.w->ResizeWindow(1500, 8000);
    QCOMPARE(s.indicatorGraph()->geometry(), before);

    // Through the window itself.
    s.w->resize(900, 640);
    // Following the rule stated above for the first resize, the first resize through the window is
    // absorbed and the second one lays out. Events are processed after each so the resize events
    // arrive.
    QApplication::processEvents();
    s.w->resize(1000, 700);
    QApplication::processEvents();
    // The layout works from the outer width, borders included.
    const int outer = s.w->frameGeometry().width();
    // The same width formula as above, but starting from the frame's outer width converted to
    // twips.
    QCOMPARE(s.quoteGraph()->width(), gui::twipsToPx(gui::pxToTwips(outer) - periodList - 500 - 400));
    QVERIFY(!s.errorLogged());
}

void TestMainCharts::shortStockLeavesTheGraphsEmpty() {
    Session s;
    {
        // A stock is appended to the stock list in append-binary mode, with the CRLF line ending
        // the list uses.
        std::FILE* list = std::fopen((s.data + "StockList.clx").c_str(), "ab");
        std::fputs("Shares,Oakhurst Brewery,OAK,Oakhurst Brewery.prn\r\n", list);
        std::fclose(list);
    }
    s.w->ShowStock("Oakhurst Brewery", 0, "not found");
    // Loading this short stock shows no message box.
    QVERIFY(s.ui->messages.empty());
    QCOMPARE(s.st.NrOfRecords, 2);
    // With 2 records the quote graph stays blank and the view counter starts at 0.
    QCOMPARE(drawnPixels(s.quoteGraph()), 0);
    QCOMPARE(s.chart().view.TellerStart, 0);
    // Every indicator and the Bollinger button must handle the short stock without writing to the
    // error log.
    for (int i = 0; i <= 10; ++i) s.option(i)->click();
    s.find<QPushButton>("cmdBollingerBand")->click();
    QVERIFY(!s.errorLogged());
}

void TestMainCharts::firstResizeAfterStartUpLaysOut_data() {
    // Each row sets whether the window is shown before or after Form_Load.
    QTest::addColumn<bool>("shownBeforeLoad");
    QTest::newRow("shown, then loaded") << true;
    QTest::newRow("loaded, then shown") << false;
}

void TestMainCharts::firstResizeAfterStartUpLaysOut() {
    QFETCH(bool, shownBeforeLoad);
    // The test builds its own fixture and a window on the stack because Session always shows the
    // window before loading.
    chartelion::testing::SampleDataFolder f;
    frmMainChartelion w(f.st, *f.ui, /*showSplash=*/false);
    if (shownBeforeLoad) w.show();
    w.Form_Load();
    if (!shownBeforeLoad) w.show();
    // Waiting for exposure gives the window its real size before the baseline width is read.
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    auto* graph = chartelion::testing::Child<gui::PictureBox>(&w, "pcbGraphQuotes");
    const int drawnWidth = graph->width();

    // The window grows by 150 by 90 pixels. This is the first resize after start-up, and it must
    // lay out in both row orders.
    w.resize(w.width() + 150, w.height() + 90);
    const int outer = w.frameGeometry().width();
    const int periodList = gui::pxToTwips(chartelion::testing::Child<QComboBox>(&w, "cboDataPeriod")->width());
    // QTRY_COMPARE polls, because the layout follows the resize event rather than the resize call.
    QTRY_COMPARE(graph->width(), gui::twipsToPx(gui::pxToTwips(outer) - periodList - 500 - 400));
    QVERIFY(graph->width() > drawnWidth);
    // The kept picture is redrawn at the new size in device pixels. For example, a 600-pixel graph
    // at ratio 2 needs a 1200-pixel picture.
    QCOMPARE(graph->picture().width(), graph->width() * graph->picture().devicePixelRatio());
    QVERIFY(!f.errorLogWritten());
}

// Stock -> Select of a stock whose quote file was removed: the message, and
// the stock drawn before stays whole under every indicator and a resize.
void TestMainCharts::missingQuoteFileKeepsThePreviousStock() {
    Session s;
    // Field 1 of a stock list line is the stock name and field 3 is its quote file name.
    const auto stockList = SplitLines(chartelion::testing::ReadFile(s.data + "StockList.clx"));
    const auto second = SplitFields(stockList[1]);
    std::filesystem::remove(s.data + "Quotes/" + second[3]);
    const std::string shownStock = s.st.Stock;
    const std::string shownFile = s.st.FileNameQuotes;
    const int shownRecords = s.st.NrOfRecords;
    const QString header = s.label("lblStockName")->text();

    // ShowStock returns false when the quote file is gone, and it shows a message.
    QVERIFY(!s.w->ShowStock(second[1], 1, "not found"));
    QVERIFY(!s.ui->messages.empty());
    QCOMPARE(s.st.Stock, shownStock);
    QCOMPARE(s.st.FileNameQuotes, shownFile);
    QCOMPARE(s.st.NrOfRecords, shownRecords);
    // The indicators still draw from the stock that was already loaded.
    for (int i = 0; i <= 10; ++i) {
        s.option(i)->click();
        if (i != 9) QVERIFY2(drawnPixels(s.indicatorGraph()) > 500, qPrintable(QString::number(i)));
    }
    s.w->ResizeWindow(14000, 9500);
    QVERIFY(drawnPixels(s.quoteGraph()) > 2000);
    QCOMPARE(s.label("lblStockName")->text(), header);
    QVERIFY(!s.errorLogged());
}

// Comparing the stock with itself: the message box, then an empty graph that
// says why instead of a scale without a line.
void TestMainCharts::refusedRelativeStrengthEmptiesTheGraph() {
    Session s;
    auto* list = s.find<QComboBox>("cboRS");
    // Comparison entries end with ", " followed by the stock name, so this finds the stock being
    // shown.
    const int self = list->findText(", " + fromCp1252(s.st.Stock), Qt::MatchEndsWith);
    QVERIFY(self >= 0);
    // Any other entry will do: 1 if the stock is first in the list, otherwise 0.
    const int other = self == 0 ? 1 : 0;
    list->setCurrentIndex(other);
    emit list->activated(other);
    // A valid comparison draws something, which sets up the later check that the graph is empty.
    QVERIFY(drawnPixels(s.indicatorGraph()) > 0);

    list->setCurrentIndex(self);
    emit list->activated(self);
    // Choosing the stock itself shows exactly one message. The list then falls back to the
    // previous choice.
    QCOMPARE(s.ui->messages.size(), std::size_t{1});
    QCOMPARE(list->currentIndex(), other);
    QCOMPARE(drawnPixels(s.indicatorGraph()), 0);
    QVERIFY(s.label("lblMessage")->isVisibleTo(s.w.get()));
    // The label repeats the message text, converted from cp1252.
    QCOMPARE(s.label("lblMessage")->text(), fromCp1252(s.ui->messages.back()));
    // The indicator's scale labels are hidden, so no scale stands without a line.
    QVERIFY(!s.label("lblIndicValue_0")->isVisibleTo(s.w.get()));
    QVERIFY(!s.errorLogged());
}

QTEST_MAIN(TestMainCharts)
#include "tst_maincharts.moc"
