// The stock selection window in its three purposes, the comparison graph,
// the split correction, the trend lines and the quote box, driven on a copy
// of the sample data.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "gui/charting/ChartInteraction.h"
#include "gui/charting/PictureBox.h"
#include "gui/charting/QuoteGraphPanel.h"
#include "gui/charting/frmSelectStock.h"
#include "gui/kit/Cp1252.h"
#include "core/shell/NumberText.h"
#include "GuiTestSupport.h"
#include "gui/kit/Twips.h"
#include "gui/shell/frmMainChartelion.h"
#include "core/store/Dates.h"

using namespace chartelion;
using namespace chartelion::gui;
namespace fs = std::filesystem;

namespace {

using chartelion::testing::ReadFile;

// Looks up a child of the given window by object name and type through the shared test support, so
// each check below names a control the way the form names it.
template <class T>
T* ctl(const QObject* window, const char* name) {
    return chartelion::testing::Child<T>(window, name);
}

// Reads the chart through the main window's QuoteGraphPanel child, so the quote table and the
// view's start index can be compared with what the screen shows.
const QuoteChart& chartOf(const frmMainChartelion& main) { return ctl<QuoteGraphPanel>(&main, "QuoteGraphPanel")->chart(); }

// Used by addOldStock to add one line to StockList.clx after the sample list's own lines; the true
// flag is what sets it apart from a plain WriteFile call.
void appendFile(const fs::path& p, const std::string& bytes) { chartelion::testing::WriteFile(p, bytes, true); }

// A copy of the sample data, a documents folder of its own, and the main
// window loaded on it with the chart menus installed.
struct Fixture : chartelion::testing::SampleDataFolder {
    // Built only after the base class has set up the data folder, st and ui, because the window is
    // constructed on them.
    std::unique_ptr<frmMainChartelion> main;

    // The prepare callback goes to the base, which is constructed before this body runs, so any
    // file it writes, such as addOldStock's quote file, is on disk before Form_Load reads the
    // stock list.
    explicit Fixture(const std::function<void(const fs::path&)>& prepare = {}) : SampleDataFolder(prepare) {
        main = std::make_unique<frmMainChartelion>(st, *ui, false);
        main->Form_Load();
        main->show();
        // Waits until the window is on the screen, because the tests later grab pixels and compare
        // geometry that only a shown, laid-out window has.
        QVERIFY(QTest::qWaitForWindowExposed(main.get()));
    }
    ~Fixture() {
        // Closes the window before the unique_ptr destroys it and before the base class's members
        // go.
        if (main) main->close();
    }

    // Triggers the menu action as a user would and returns the frmSelectStock that is then
    // visible; the tests treat a null result as failure.
    frmSelectStock* openSelection(const char* menuItem) {
        main->menuItem(menuItem)->trigger();
        return chartelion::testing::ShownWindow<frmSelectStock>("frmSelectStock");
    }

    // Needs an exact match with one of the messages the test UI recorded; a message that only
    // contains the text does not count.
    bool hasMessage(const std::string& text) const {
        return std::find(ui->messages.begin(), ui->messages.end(), text) != ui->messages.end();
    }
};

// QComboBox::setCurrentIndex does not emit activated, which Qt sends only on a user's choice, so
// the signal is emitted by hand to run the window's handler; without it the stock list would not
// be narrowed to the chosen type.
void chooseType(frmSelectStock* w, const QString& type) {
    const int i = ctl<QComboBox>(w, "cboSelectType")->findText(type);
    QVERIFY(i >= 0);
    ctl<QComboBox>(w, "cboSelectType")->setCurrentIndex(i);
    emit ctl<QComboBox>(w, "cboSelectType")->activated(i);
}

// Only moves the selection; the select, show or split button clicked afterwards acts on whatever
// is current.
void chooseStock(frmSelectStock* w, const QString& name) {
    const int i = ctl<QComboBox>(w, "cboSelectStock")->findText(name);
    QVERIFY2(i >= 0, qPrintable(name));
    ctl<QComboBox>(w, "cboSelectStock")->setCurrentIndex(i);
}

// Collects every item text in list order, so a whole list can be compared at once, order included.
QStringList items(QComboBox* box) {
    QStringList list;
    for (int i = 0; i < box->count(); ++i) list << box->itemText(i);
    return list;
}

// How many pixels of the picture have roughly this colour.
int pixelsNear(const QImage& image, const QColor& colour) {
    // A pixel counts when each channel is less than 40 from the target; for example (230, 20, 10)
    // counts as red (255, 0, 0), with differences of 25, 20 and 10.
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (std::abs(c.red() - colour.red()) < 40 && std::abs(c.green() - colour.green()) < 40 &&
                std::abs(c.blue() - colour.blue()) < 40)
                ++n;
        }
    return n;
}

// Samples every second pixel in both directions, a quarter of the picture, and counts the distinct
// RGB values; the tests take more than three as proof that a graph was drawn over the background.
int distinctColours(const QImage& image) {
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); y += 2)
        for (int x = 0; x < image.width(); x += 2) colours.insert(image.pixel(x, y));
    return colours.size();
}

// Builds the event with both local and global positions and delivers it with sendEvent, so the
// widget's handler has finished when this returns; it also carries held buttons and modifiers on
// moves, which the drag checks need.
void sendMouse(QWidget* w, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held,
               Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    // button is the one that changed; held is the state after the event, so a press holds that
    // button and a release holds none.
    QMouseEvent e(type, QPointF(at), QPointF(w->mapToGlobal(at)), button, held, modifiers);
    QApplication::sendEvent(w, &e);
}

// 300 weekday quotes of 2001 and 2002, far before every sample stock's view.
void addOldStock(const fs::path& data) {
    // The first line is the name and symbol header, as the Calderon Biotech quote file begins with
    // its own.
    std::string text = "Old Timer,OLD\r\n";
    int count = 0;
    // count rises only on kept days, so the loop ends after exactly 300 quotes, about sixty weeks
    // from March 2001 into 2002.
    for (std::int64_t s = DaySerial(2001, 3, 1); count < 300; ++s) {
        // Days where (s + 6) % 7 is 0 or 6 are skipped as the weekend; this depends on how
        // DaySerial numbers its days.
        const auto weekday = (s + 6) % 7;
        if (weekday == 0 || weekday == 6) continue;
        int y = 0, m = 0, d = 0;
        DateFromSerial(s, y, m, d);
        char line[64];
        // Every day has the same prices and volume; the year keeps two digits, so 1 March 2001
        // becomes "03/01/01,10,11,9,10.5,1000".
        std::snprintf(line, sizeof line, "%02d/%02d/%02d,10,11,9,10.5,1000\r\n", m, d, y % 100);
        text += line;
        ++count;
    }
    // Binary mode writes the \r\n pairs byte for byte, with no newline translation.
    std::ofstream(data / "Quotes" / "Old Timer.prn", std::ios::binary) << text;
    // Registers the new stock under type Shares with its name, symbol and quote file.
    appendFile(data / "StockList.clx", "Shares,Old Timer,OLD,Old Timer.prn\r\n");
}

}  // namespace

// Each slot builds its own Fixture, so every case starts from a fresh copy of the sample data and
// a newly loaded main window.
class TestSelectCompareSplit : public QObject {
    Q_OBJECT
private slots:
    void selectByTypeAndNameShowsTheStock();
    void compareTwoStocksAndLeaveComparisonMode();
    void compareWithoutOverlapTellsSo();
    void relativeStrengthAgainstItselfTellsSo();
    void splitConfirmedCorrectsQuotesPortfolioAndSignals();
    void splitRefusedChangesNothingOnDisk();
    void trendLineIsDraggedAndMadeHorizontal();
    void quoteBoxReadsTheClickedDay();
};

void TestSelectCompareSplit::selectByTypeAndNameShowsTheStock() {
    Fixture f;
    frmSelectStock* w = f.openSelection("mnuSelectStock");
    QVERIFY(w);
    // Each menu item sets exactly one of the three purpose flags in the shared state.
    QVERIFY(f.st.SelectStock && !f.st.Compare && !f.st.SplitS);
    QCOMPARE(w->windowTitle(), QString("Select a Stock for analysis"));
    QVERIFY(ctl<QPushButton>(w, "cmdShow")->isVisibleTo(w));
    // In this purpose the window ends above the first select button, so the split and comparison
    // controls lie outside its visible height.
    QVERIFY2(w->height() <= ctl<QPushButton>(w, "cmdSelect_0")->y(), "the split and comparison part is cut off");
    // Every visible direct child that starts inside the window must also end inside it.
    for (QWidget* control : w->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (control->isVisibleTo(w) && control->y() < w->height())
            QVERIFY2(control->geometry().bottom() < w->height(), qPrintable(control->objectName() + " is cut by the edge"));
    QCOMPARE(items(ctl<QComboBox>(w, "cboSelectType")), QStringList({"ALL", "Funds", "Index", "Shares"}));
    // The list holds every sample stock while the type is ALL.
    QCOMPARE(ctl<QComboBox>(w, "cboSelectStock")->count(), 14);

    chooseType(w, "Funds");
    QCOMPARE(items(ctl<QComboBox>(w, "cboSelectStock")),
             QStringList({"Corvina Bond Fund", "Estmere Property Fund", "Lindqvist Global Equity Fund"}));
    chooseStock(w, "Estmere Property Fund");
    QTest::mouseClick(ctl<QPushButton>(w, "cmdShow"), Qt::LeftButton);

    QCOMPARE(f.st.Stock, std::string("Estmere Property Fund"));
    QCOMPARE(f.st.FileNameQuotes, std::string("Estmere Property Fund.prn"));
    QVERIFY(ctl<QLabel>(f.main.get(), "lblStockName")->text().startsWith("Estmere Property Fund     Close="));
    // More than three colours shows the newly chosen stock was drawn.
    QVERIFY2(distinctColours(ctl<PictureBox>(f.main.get(), "pcbGraphQuotes")->grab().toImage()) > 3, "the graph is drawn");

    // A name that is not in the list.
    ctl<QComboBox>(w, "cboSelectStock")->setEditText("Nobody Ltd");
    QTest::mouseClick(ctl<QPushButton>(w, "cmdShow"), Qt::LeftButton);
    // A name not in the list yields a message and leaves the shown stock as it was.
    QVERIFY(f.hasMessage("Error in reading file with quotes. Could not find file."));
    QCOMPARE(f.st.Stock, std::string("Estmere Property Fund"));

    // The check-data and on-top boxes go straight into the shared state.
    QVERIFY(ctl<QCheckBox>(w, "chkCheckData")->isChecked());
    QTest::mouseClick(ctl<QCheckBox>(w, "chkCheckData"), Qt::LeftButton);
    QCOMPARE(f.st.CheckDataSelect, std::int16_t(0));
    QTest::mouseClick(ctl<QCheckBox>(w, "chkOnTop"), Qt::LeftButton);
    QVERIFY(f.st.bSelectStockTopMost);
    QVERIFY(w->windowFlags() & Qt::WindowStaysOnTopHint);

    QTest::mouseClick(ctl<QPushButton>(w, "cmdCloseSelectStock"), Qt::LeftButton);
    QVERIFY(chartelion::testing::VisibleWindows("frmSelectStock").isEmpty());
    QVERIFY(!f.errorLogWritten());
}

void TestSelectCompareSplit::compareTwoStocksAndLeaveComparisonMode() {
    Fixture f;
    // Remembered so that ending comparison mode can be checked to bring this stock back.
    const std::string startStock = f.st.Stock;
    frmSelectStock* w = f.openSelection("mnuCompare");
    QVERIFY(w);
    QVERIFY(f.st.Compare && !f.st.SelectStock && !f.st.SplitS);
    QCOMPARE(w->windowTitle(), QString("Compare stocks"));
    QVERIFY(ctl<QLineEdit>(w, "txtStock2")->isVisibleTo(w));
    QVERIFY(!ctl<QComboBox>(w, "cboDatum")->isVisibleTo(w));
    QCOMPARE(ctl<QPushButton>(w, "cmdSplit")->text(), QString("Com&pare"));
    QCOMPARE(ctl<QLabel>(w, "lblSelectedStock")->text(), QString("Stock 1:"));
    // Compare stays disabled until both stock slots are filled.
    QVERIFY(!ctl<QPushButton>(w, "cmdSplit")->isEnabled());

    chooseStock(w, "Norvale Industries");
    QTest::mouseClick(ctl<QPushButton>(w, "cmdSelect_0"), Qt::LeftButton);
    QVERIFY(!ctl<QPushButton>(w, "cmdSplit")->isEnabled());
    chooseStock(w, "Tessaro Foods");
    QTest::mouseClick(ctl<QPushButton>(w, "cmdSelect_1"), Qt::LeftButton);
    QVERIFY(ctl<QPushButton>(w, "cmdSplit")->isEnabled());
    QTest::mouseClick(ctl<QPushButton>(w, "cmdSplit"), Qt::LeftButton);

    QCOMPARE(ctl<QLabel>(f.main.get(), "lblStockName")->text(), QString("Red = Norvale Industries           Blue = Tessaro Foods"));
    const QImage graph = ctl<PictureBox>(f.main.get(), "pcbGraphQuotes")->grab().toImage();
    QVERIFY(pixelsNear(graph, QColor(255, 0, 0)) > 50);
    QVERIFY(pixelsNear(graph, QColor(0, 0, 255)) > 50);
    QVERIFY(!ctl<QPushButton>(f.main.get(), "cmdBollingerBand")->isEnabled());
    // After a comparison st.Stock names stock 2, whose series occupy the shared arrays.
    QCOMPARE(f.st.Stock, std::string("Tessaro Foods"));  // the shared series hold stock 2
    ChartInteraction& ci = f.main->interaction();
    // Both series read 100 at their start indices, and those indices fall on the same date, so the
    // two lines start together.
    QCOMPARE(ci.compare.CompareClose1[static_cast<std::size_t>(ci.compare.TellerStart1)], 100.0f);
    QCOMPARE(ci.compare.CompareClose2[static_cast<std::size_t>(ci.compare.TellerStart2)], 100.0f);
    QCOMPARE(ci.compare.CompareDate1[static_cast<std::size_t>(ci.compare.TellerStart1)],
             ci.compare.CompareDate2[static_cast<std::size_t>(ci.compare.TellerStart2)]);

    // Indicators cannot be shown beside a comparison.
    ctl<QRadioButton>(f.main.get(), "optIndicator_2")->click();
    // The indicator choice is refused with a message while comparing.
    QCOMPARE(ctl<QLabel>(f.main.get(), "lblMessage")->text(), QString("Not possible when comparing stocks"));

    // Closing the window ends comparison mode with the start-up stock.
    QTest::mouseClick(ctl<QPushButton>(w, "cmdCancelButton"), Qt::LeftButton);
    QVERIFY(!f.st.Compare);
    QVERIFY(ctl<QPushButton>(f.main.get(), "cmdBollingerBand")->isEnabled());
    QCOMPARE(f.st.Stock, startStock);
    QVERIFY(ctl<QLabel>(f.main.get(), "lblStockName")->text().startsWith(QString::fromStdString(startStock) + "     Close="));
    // The reload recolours the window; the trend-line overlay must stay see-through.
    QVERIFY2(distinctColours(ctl<PictureBox>(f.main.get(), "pcbGraphQuotes")->grab().toImage()) > 3, "the graph is visible again");
    QVERIFY(!f.errorLogWritten());
}

void TestSelectCompareSplit::compareWithoutOverlapTellsSo() {
    // addOldStock's quotes end in 2002, long before the other stock's, so the two have no dates in
    // common.
    Fixture f(addOldStock);
    frmSelectStock* w = f.openSelection("mnuCompare");
    QVERIFY(w);
    chooseStock(w, "Old Timer");
    QTest::mouseClick(ctl<QPushButton>(w, "cmdSelect_0"), Qt::LeftButton);
    chooseStock(w, "Estmere Property Fund");
    QTest::mouseClick(ctl<QPushButton>(w, "cmdSelect_1"), Qt::LeftButton);
    QTest::mouseClick(ctl<QPushButton>(w, "cmdSplit"), Qt::LeftButton);
    QVERIFY(f.hasMessage("Error, compare not possible. No overlap."));
    // The name label never switched to the Red/Blue comparison text.
    QVERIFY(!ctl<QLabel>(f.main.get(), "lblStockName")->text().startsWith("Red = "));

    // Opening the selection for another purpose ends the comparison first.
    w = f.openSelection("mnuSelectStock");
    QVERIFY(w);
    QCOMPARE(w->windowTitle(), QString("Select a Stock for analysis"));
    QVERIFY(!f.st.Compare);
    QVERIFY(ctl<QPushButton>(f.main.get(), "cmdBollingerBand")->isEnabled());
    QVERIFY(!f.errorLogWritten());
}

void TestSelectCompareSplit::relativeStrengthAgainstItselfTellsSo() {
    Fixture f;
    const QString shown = QString::fromStdString(f.st.Stock);
    int self = -1;
    for (int i = 0; i < ctl<QComboBox>(f.main.get(), "cboRS")->count(); ++i)
        if (ctl<QComboBox>(f.main.get(), "cboRS")->itemText(i).endsWith(", " + shown)) self = i;
    QVERIFY(self >= 0);
    // Starts from any entry other than self; when self is already current, the next index with
    // wrap-around is used, e.g. with 14 entries and self at 13 the start is 0.
    const int before = ctl<QComboBox>(f.main.get(), "cboRS")->currentIndex() == self ? (self + 1) % ctl<QComboBox>(f.main.get(), "cboRS")->count()
                                                              : ctl<QComboBox>(f.main.get(), "cboRS")->currentIndex();
    ctl<QComboBox>(f.main.get(), "cboRS")->setCurrentIndex(before);
    ctl<QRadioButton>(f.main.get(), "optIndicator_9")->click();
    ctl<QComboBox>(f.main.get(), "cboRS")->setCurrentIndex(self);
    // Emitted by hand because setCurrentIndex alone does not emit activated.
    emit ctl<QComboBox>(f.main.get(), "cboRS")->activated(self);
    QVERIFY(f.hasMessage("Calculation of RS not possible. Select an other stock or index."));
    // After the refusal the list goes back to the entry chosen before.
    QCOMPARE(ctl<QComboBox>(f.main.get(), "cboRS")->currentIndex(), before);
    QVERIFY(!f.errorLogWritten());
}

namespace {

// Opens the split window and lists Calderon Biotech's dates; its quotes
// before 06/16/25 are still at the price before its 1 : 3 split.
frmSelectStock* prepareSplit(Fixture& f) {
    // Returns null at any failing step so the caller's QVERIFY(w) reports it.
    frmSelectStock* w = f.openSelection("mnuSplit");
    if (!w) return nullptr;
    chooseStock(w, "Calderon Biotech");
    QTest::mouseClick(ctl<QPushButton>(w, "cmdSelect_0"), Qt::LeftButton);
    // The date entries also carry a close ("12/11/26      Close: ..."), so the split date is found
    // by its start.
    const int at = ctl<QComboBox>(w, "cboDatum")->findText("06/16/25", Qt::MatchStartsWith);
    if (at < 0) return nullptr;
    ctl<QComboBox>(w, "cboDatum")->setCurrentIndex(at);
    return w;
}

}  // namespace

void TestSelectCompareSplit::splitConfirmedCorrectsQuotesPortfolioAndSignals() {
    Fixture f;
    // Files read before the split, to be compared with the .bak copies the split must leave.
    const std::string quotesBefore = ReadFile(f.data / "Quotes" / "Calderon Biotech.prn");
    const std::string portfolioBefore = ReadFile(f.data / "Portfolio.clx");
    const std::string signalsBefore = ReadFile(f.data / "Signals.ini");
    frmSelectStock* w = prepareSplit(f);
    QVERIFY(w);
    QCOMPARE(w->windowTitle(), QString("Select stock for split"));
    QVERIFY(!ctl<QPushButton>(w, "cmdShow")->isVisibleTo(w));
    QVERIFY(ctl<QPushButton>(w, "cmdSplit")->isEnabled());
    QCOMPARE(f.st.Stock, std::string("Calderon Biotech"));
    // The date list has one entry more than st.NrOfRecords.
    QCOMPARE(ctl<QComboBox>(w, "cboDatum")->count(), f.st.NrOfRecords + 1);
    QVERIFY(ctl<QComboBox>(w, "cboDatum")->itemText(0).startsWith("12/11/26      Close:"));
    QCOMPARE(ctl<QLineEdit>(w, "txtSplit1")->text(), QString("1"));
    QCOMPARE(ctl<QLineEdit>(w, "txtSplit2")->text(), QString("3"));

    // The test UI answers yes to the one confirmation question.
    f.ui->answers = {true};
    QTest::mouseClick(ctl<QPushButton>(w, "cmdSplit"), Qt::LeftButton);

    QCOMPARE(f.ui->questions, std::vector<std::string>{"Continue with the split operation?"});
    QVERIFY(f.hasMessage("Changed values in portfolio as well."));
    QVERIFY(f.hasMessage("Split ready."));
    const std::string quotes = ReadFile(f.data / "Quotes" / "Calderon Biotech.prn");
    // Two days before the split date and the split day itself, as they must read after the 1 : 3
    // correction.
    QVERIFY(quotes.find("06/13/25,27.87,27.98,27.27,27.39,2533800\r\n") != std::string::npos);
    QVERIFY(quotes.find("06/12/25,28.23,28.4,27.69,27.95,1904700\r\n") != std::string::npos);
    QVERIFY(quotes.find("06/16/25,27.3,28.41,27.13,27.95,2189400\r\n") != std::string::npos);
    // rfind with position 0 checks that the file still begins with its header line.
    QVERIFY(quotes.rfind("Calderon Biotech,CBT\r\n", 0) == 0);
    QCOMPARE(ReadFile(f.data / "Quotes" / "Calderon Biotech.bak"), quotesBefore);
    const std::string portfolio = ReadFile(f.data / "Portfolio.clx");
    // The corrected Calderon Biotech line, and below it Norvale Industries' line, which must still
    // be in the file.
    QVERIFY(portfolio.find("Broker,Calderon Biotech,180,6525.35,0,B,Calderon Biotech.prn\r\n") != std::string::npos);
    QVERIFY(portfolio.find("Broker,Norvale Industries,200,7507.95,214.5,B,Norvale Industries.prn\r\n") !=
            std::string::npos);
    QCOMPARE(ReadFile(f.data / "Portfolio.bak"), portfolioBefore);
    const std::string signalList = ReadFile(f.data / "Signals.ini");
    QVERIFY(signalList.find("Calderon Biotech,Calderon Biotech.prn,26.47,36.03,24.87\r\n") != std::string::npos);
    QVERIFY(signalList.find("Norvale Industries,Norvale Industries.prn,43.8,59.1,41.2\r\n") != std::string::npos);
    QCOMPARE(ReadFile(f.data / "Signals.bak"), signalsBefore);
    // The graph shows the corrected series; the list shows the corrected closes.
    QVERIFY(ctl<QComboBox>(w, "cboDatum")->currentText().startsWith("06/16/25"));
    QVERIFY(!f.errorLogWritten());
}

void TestSelectCompareSplit::splitRefusedChangesNothingOnDisk() {
    Fixture f;
    frmSelectStock* w = prepareSplit(f);
    QVERIFY(w);
    // Maps each regular file under the data folder, except Chartelion.ini, to its contents, so the
    // whole folder can be compared before and after.
    auto snapshot = [&f] {
        std::map<std::string, std::string> files;
        for (const auto& e : fs::recursive_directory_iterator(f.data))
            if (e.is_regular_file() && e.path().filename() != "Chartelion.ini")
                files[e.path().string()] = ReadFile(e.path());
        return files;
    };
    const auto before = snapshot();
    const std::vector<float> closes = f.st.QuoteClose;

    // The ratio boxes take numbers only; a typed "," is a decimal point.
    ctl<QLineEdit>(w, "txtSplit1")->clear();
    // The letter is dropped and the comma becomes a point, so "2a,5" reads "2.5"; the box is then
    // set back to "1" to keep the ratio at 1 : 3.
    QTest::keyClicks(ctl<QLineEdit>(w, "txtSplit1"), "2a,5");
    QCOMPARE(ctl<QLineEdit>(w, "txtSplit1")->text(), QString("2.5"));
    ctl<QLineEdit>(w, "txtSplit1")->setText("1");

    // The test UI answers no, refusing the split.
    f.ui->answers = {false};
    QTest::mouseClick(ctl<QPushButton>(w, "cmdSplit"), Qt::LeftButton);

    QCOMPARE(f.ui->questions.size(), size_t(1));
    // A refused split leaves every file byte for byte as it was, and no message is shown.
    QVERIFY(snapshot() == before);
    QVERIFY(f.ui->messages.empty());
    // Back in memory up to the cents of the two roundings.
    QCOMPARE(f.st.QuoteClose.size(), closes.size());
    // The in-memory closes may drift by up to about one and a half cents each.
    for (std::size_t i = 0; i < closes.size(); ++i) QVERIFY(std::fabs(f.st.QuoteClose[i] - closes[i]) < 0.0151f);
    QVERIFY(!f.errorLogWritten());
}

void TestSelectCompareSplit::trendLineIsDraggedAndMadeHorizontal() {
    Fixture f;
    PictureBox* graph = ctl<PictureBox>(f.main.get(), "pcbGraphQuotes");
    ChartInteraction& ci = f.main->interaction();
    // Drawing mode cannot be switched before a line is chosen.
    QVERIFY(!f.main->menuItem("mnuDrawmodeOnOff")->isEnabled());

    f.main->menuItem("mnuDrawLine_1")->trigger();
    QVERIFY(f.main->menuItem("mnuDrawLine_1")->isChecked());
    QVERIFY(f.st.bDrawNow);
    QVERIFY(f.main->menuItem("mnuDrawmodeOnOff")->isChecked());
    QVERIFY(f.main->menuItem("mnuDrawmodeOnOff")->isEnabled());
    QVERIFY(ci.Lijn[1].Visible);
    QCOMPARE(ci.ActiveLine, std::int16_t(1));
    QCOMPARE(graph->toolTip(), QString("Click 'n Drag with Left/Right mouse button to move the line."));

    // Left drag: the first end follows the mouse.
    sendMouse(graph, QEvent::MouseButtonPress, {100, 40}, Qt::LeftButton, Qt::LeftButton);
    sendMouse(graph, QEvent::MouseMove, {120, 60}, Qt::NoButton, Qt::LeftButton);
    // At 15 twips per pixel, which every expected value here assumes, the mouse at (120, 60) puts
    // the first end at (1800, 900).
    QCOMPARE(ci.Lijn[1].X1, 1800.0f);
    QCOMPARE(ci.Lijn[1].Y1, 900.0f);
    QVERIFY(graph->toolTip().startsWith("Line 2       "));
    // With Shift down it keeps the height of the other end.
    sendMouse(graph, QEvent::MouseMove, {130, 80}, Qt::NoButton, Qt::LeftButton, Qt::ShiftModifier);
    // With Shift held the end still follows the mouse sideways, 130 × 15 = 1950, but takes the
    // second end's height.
    QCOMPARE(ci.Lijn[1].X1, 1950.0f);
    QCOMPARE(ci.Lijn[1].Y1, ci.Lijn[1].Y2);
    sendMouse(graph, QEvent::MouseButtonRelease, {130, 80}, Qt::LeftButton, Qt::NoButton);
    // The release clears the left-button flag, ending the drag.
    QVERIFY(!ci.bLeftDown);

    // Right drag moves only the second end; pressing Shift snaps it level.
    const float x1 = ci.Lijn[1].X1, y1 = ci.Lijn[1].Y1;
    sendMouse(graph, QEvent::MouseButtonPress, {400, 100}, Qt::RightButton, Qt::RightButton);
    sendMouse(graph, QEvent::MouseMove, {420, 150}, Qt::NoButton, Qt::RightButton);
    // (420, 150) in pixels gives (6300, 2250) in twips.
    QCOMPARE(ci.Lijn[1].X2, 6300.0f);
    QCOMPARE(ci.Lijn[1].Y2, 2250.0f);
    QCOMPARE(ci.Lijn[1].X1, x1);
    QCOMPARE(ci.Lijn[1].Y1, y1);
    // Pressing Shift, without a move, already levels the second end.
    QTest::keyPress(graph, Qt::Key_Shift, Qt::ShiftModifier);
    QCOMPARE(ci.Lijn[1].Y2, y1);
    sendMouse(graph, QEvent::MouseButtonRelease, {420, 150}, Qt::RightButton, Qt::NoButton);

    // The line is on the screen, level at its height.
    const QImage shot = graph->grab().toImage();
    // The pixel row the level line lies on, truncated from twips.
    const int y = static_cast<int>(y1 / kTwipsPerPixel);
    const QColor ink = graph->palette().color(QPalette::WindowText);
    int inked = 0;
    // Samples columns 140 to 390 in steps of 10, 26 points; at least 25 must be exactly the
    // palette's WindowText colour.
    for (int x = 140; x < 400; x += 10) inked += shot.pixelColor(x, y) == ink ? 1 : 0;
    QVERIFY(inked >= 25);

    // The middle button, like the right one, moves the second end.
    sendMouse(graph, QEvent::MouseButtonPress, {300, 120}, Qt::MiddleButton, Qt::MiddleButton);
    sendMouse(graph, QEvent::MouseMove, {310, 130}, Qt::NoButton, Qt::MiddleButton);
    // 310 pixels gives 4650 twips; the first end stays where it was.
    QCOMPARE(ci.Lijn[1].X2, 4650.0f);
    QCOMPARE(ci.Lijn[1].X1, x1);
    sendMouse(graph, QEvent::MouseButtonRelease, {310, 130}, Qt::MiddleButton, Qt::NoButton);

    // Drawing mode off: the line stays, drags no longer move it.
    f.main->menuItem("mnuDrawmodeOnOff")->trigger();
    // Turning drawing mode off clears the tooltip but keeps the line visible.
    QVERIFY(!f.st.bDrawNow);
    QVERIFY(graph->toolTip().isEmpty());
    QVERIFY(ci.Lijn[1].Visible);
    sendMouse(graph, QEvent::MouseButtonPress, {10, 10}, Qt::LeftButton, Qt::LeftButton);
    sendMouse(graph, QEvent::MouseMove, {20, 20}, Qt::NoButton, Qt::LeftButton);
    sendMouse(graph, QEvent::MouseButtonRelease, {20, 20}, Qt::LeftButton, Qt::NoButton);
    // A left drag with drawing mode off leaves the first end unmoved.
    QCOMPARE(ci.Lijn[1].X1, x1);

    // Choosing the line again hides it and ends the drawing mode.
    f.main->menuItem("mnuDrawLine_1")->trigger();
    // Choosing the same line again hides it and disables the drawing-mode item.
    QVERIFY(!ci.Lijn[1].Visible);
    QVERIFY(!f.main->menuItem("mnuDrawmodeOnOff")->isEnabled());
    QVERIFY(!f.errorLogWritten());
}

void TestSelectCompareSplit::quoteBoxReadsTheClickedDay() {
    Fixture f;
    PictureBox* graph = ctl<PictureBox>(f.main.get(), "pcbGraphQuotes");
    QVERIFY(ctl<QFrame>(f.main.get(), "picQuotes")->isHidden());

    // With the box hidden a click reads nothing.
    sendMouse(graph, QEvent::MouseButtonPress, {50, 50}, Qt::LeftButton, Qt::LeftButton);
    sendMouse(graph, QEvent::MouseButtonRelease, {50, 50}, Qt::LeftButton, Qt::NoButton);
    // With the box hidden, a click fills nothing in.
    QVERIFY(ctl<QLabel>(f.main.get(), "lblQuotes2")->text().isEmpty());

    f.main->menuItem("mnuShowQuoteValue")->trigger();
    QVERIFY(f.main->menuItem("mnuShowQuoteValue")->isChecked());
    QVERIFY(!ctl<QFrame>(f.main.get(), "picQuotes")->isHidden());
    QVERIFY(!ctl<QLabel>(f.main.get(), "lblKoerswaarde")->isHidden());
    // The read-out label shows an arrow text once the box is turned on.
    QVERIFY(ctl<QLabel>(f.main.get(), "lblKoerswaarde")->text().startsWith("<--"));

    const QuoteTable& table = chartOf(*f.main).quoteTable;
    QVERIFY(table.columnCount() > 20);
    const int k = 10;
    // Row 0 of the quote table holds each day's centre in twips; column 10 is taken.
    const float centre = static_cast<float>(Val(table.cell(0, k)));
    // Truncation puts the click at or just left of the centre, e.g. a centre at 1507 twips gives
    // pixel 100, at 1500 twips.
    const int px = static_cast<int>(centre / kTwipsPerPixel);  // at or just left of the day's centre
    sendMouse(graph, QEvent::MouseButtonPress, {px, 60}, Qt::LeftButton, Qt::LeftButton);
    sendMouse(graph, QEvent::MouseButtonRelease, {px, 60}, Qt::LeftButton, Qt::NoButton);

    // Column k of the table is the record TellerStart + k of the shown view.
    const std::size_t day = static_cast<std::size_t>(chartOf(*f.main).view.TellerStart + k);
    const QStringList lines = ctl<QLabel>(f.main.get(), "lblQuotes2")->text().split('\n');
    QCOMPARE(lines.size(), 7);
    QCOMPARE(lines[0], QString::fromStdString(ConvertDate(f.st, *f.ui, f.st.Datum[day])));
    // The close is shown rounded to cents, e.g. 27.394 × 100 = 2739.4 rounds to 2739 and reads
    // 27.39.
    QCOMPARE(Val(lines[4].toStdString()), static_cast<double>(std::nearbyint(f.st.QuoteClose[day] * 100.0f)) / 100.0);
    QCOMPARE(lines[5], QString::fromStdString(table.cell(6, k)));
    // The marker sits on the clicked pixel converted back to twips, not on the day's centre.
    QCOMPARE(f.main->interaction().MarkerX, static_cast<float>(px * kTwipsPerPixel));

    // Clicking right of the newest quote changes nothing.
    const QString shown = ctl<QLabel>(f.main.get(), "lblQuotes2")->text();
    // A click right of the newest quote leaves the box text as it was.
    sendMouse(graph, QEvent::MouseButtonPress, {graph->width() - 2, 60}, Qt::LeftButton, Qt::LeftButton);
    sendMouse(graph, QEvent::MouseButtonRelease, {graph->width() - 2, 60}, Qt::LeftButton, Qt::NoButton);
    QCOMPARE(ctl<QLabel>(f.main.get(), "lblQuotes2")->text(), shown);

    // Right of the graph the read-out follows the mouse; elsewhere it is emptied.
    QWidget* client = f.main->centralWidget();
    const QRect g = graph->geometry();
    // The moves go to the central widget, since the read-out follows the mouse beside the graph,
    // not on it.
    sendMouse(client, QEvent::MouseMove, {g.right() + 20, g.center().y()}, Qt::NoButton, Qt::NoButton);
    QVERIFY(ctl<QLabel>(f.main.get(), "lblKoerswaarde")->text().startsWith("<--"));
    // The label is centred on the mouse's height, within 2 pixels.
    QVERIFY(std::abs(ctl<QLabel>(f.main.get(), "lblKoerswaarde")->geometry().center().y() - g.center().y()) <= 2);
    // Below the graph the read-out is emptied.
    sendMouse(client, QEvent::MouseMove, {g.right() + 20, g.bottom() + 40}, Qt::NoButton, Qt::NoButton);
    QVERIFY(ctl<QLabel>(f.main.get(), "lblKoerswaarde")->text().isEmpty());

    // The box dropped on the graph lands with its corner at the drop point.
    QMimeData boxData;
    // This MIME type marks the drag as the quote box; the drag-enter event must be accepted before
    // a drop can follow.
    boxData.setData("application/x-chartelion-quote-box", QByteArray());
    QDragEnterEvent enter(QPoint(30, 40), Qt::MoveAction, &boxData, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(graph, &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(QPointF(30, 40), Qt::MoveAction, &boxData, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(graph, &drop);
    // g is in the coordinates of the graph's parent, so the box lands at the graph's corner plus
    // the drop point (30, 40).
    QCOMPARE(ctl<QFrame>(f.main.get(), "picQuotes")->pos(), g.topLeft() + QPoint(30, 40));

    f.main->menuItem("mnuShowQuoteValue")->trigger();
    // Turning the item off hides both the box and the read-out label.
    QVERIFY(ctl<QFrame>(f.main.get(), "picQuotes")->isHidden());
    QVERIFY(ctl<QLabel>(f.main.get(), "lblKoerswaarde")->isHidden());
    QVERIFY(!f.errorLogWritten());
}

// Generates main(), which creates the application and runs every private slot of the class in
// order.
QTEST_MAIN(TestSelectCompareSplit)
#include "tst_select_compare_split.moc"
