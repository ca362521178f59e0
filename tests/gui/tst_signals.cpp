// The signals editor and overview, driven on a copy of the sample data: the
// list file changes as the editor says, the overview's three pages fill, Stop
// ends a computation, alerts are drawn, and both windows follow every change
// of the list, whichever window made it.
#include <QAction>
#include <QClipboard>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QToolButton>
#include <QtTest>
#include <filesystem>
#include <functional>

#include "GuiTestSupport.h"
#include "core/shell/Catalog.h"
#include "core/stocklist/StockListEdit.h"
#include "core/signals/SignalCalc.h"
#include "core/signals/SignalsList.h"
#include "gui/charting/PictureBox.h"
#include "gui/kit/Cp1252.h"
#include "gui/kit/ProgramEvents.h"
#include "gui/shell/frmMainChartelion.h"
#include "gui/signals/frmSignalsEdit.h"
#include "gui/signals/frmSignalsOverview.h"

using namespace chartelion;
using namespace chartelion::gui;
namespace fs = std::filesystem;
using chartelion::testing::ReadFile;
using chartelion::testing::ShownWindow;
using chartelion::testing::VisibleWindows;

namespace {

// Lets a test act in the middle of a computation, where the window lets events run.
class PumpingUi : public RecordingUiServices {
public:
    using RecordingUiServices::RecordingUiServices;
    // Runs the base version first, then passes the base's eventPumps count to onPump, so a test
    // can act at a chosen pump in the middle of a computation.
    void processEvents() override {
        RecordingUiServices::processEvents();
        if (onPump) onPump(eventPumps);
    }
    // Empty by default, so processEvents behaves like the base until a test sets it. Tests set it
    // back to nullptr after their action so later pumps do not run the same hook again.
    std::function<void(int)> onPump;
};

// The sample folder with its ui replaced by a PumpingUi before the main window is built, since the
// window keeps a reference to *ui.
struct Fixture : chartelion::testing::SampleDataFolder {
    std::unique_ptr<frmMainChartelion> main;
    PumpingUi* pumping = nullptr;

    // prepare goes to the base constructor, which runs before this body, so changes to the copied
    // folder are made before Form_Load reads it.
    explicit Fixture(const std::function<void(const fs::path&)>& prepare = {}) : SampleDataFolder(prepare) {
        auto owned = std::make_unique<PumpingUi>(docs.string() + "/");
        // A raw pointer to the object ui now owns, kept so tests can set onPump; it stays valid as
        // long as ui holds that object.
        pumping = owned.get();
        ui = std::move(owned);
        main = std::make_unique<frmMainChartelion>(st, *ui, false);
        main->Form_Load();
        main->show();
    }
    // Closes the main window before anything is destroyed; main belongs to Fixture, so it is
    // destroyed before the base's st and ui it refers to.
    ~Fixture() {
        if (main) main->close();
    }

    frmSignalsEdit* openEditor() {
        main->menuItem("mnuSignalsEdit")->trigger();
        return ShownWindow<frmSignalsEdit>("frmSignalsEdit");
    }
    frmSignalsOverview* openOverview() {
        main->menuItem("mnuSignalsOverview")->trigger();
        return ShownWindow<frmSignalsOverview>("frmSignalsOverview");
    }
    // True when at least one visible window has that name.
    bool editorShown() const { return !VisibleWindows("frmSignalsEdit").isEmpty(); }
    bool overviewShown() const { return !VisibleWindows("frmSignalsOverview").isEmpty(); }
    std::string signalsFile() const { return ReadFile(data / "Signals.ini"); }
    // Searches every message, so messages reported earlier do not matter; tests that need the
    // exact list compare ui->messages directly.
    bool hasMessage(const std::string& text) const {
        return std::find(ui->messages.begin(), ui->messages.end(), text) != ui->messages.end();
    }
};

// Stops the run with a message naming the control instead of crashing later on a null pointer.
template <class W>
W* child(QWidget* window, const char* name) {
    W* w = window->findChild<W*>(name);
    if (!w) qFatal("no control %s", name);
    return w;
}

QStringList texts(QListWidget* list) {
    QStringList out;
    for (int i = 0; i < list->count(); ++i) out << list->item(i)->text();
    return out;
}

// Grabs the picture as an image and takes its middle pixel, which the tests treat as the colour
// the picture shows.
QColor centre(PictureBox* pic) {
    const QImage image = pic->grab().toImage();
    return image.pixelColor(image.width() / 2, image.height() / 2);
}

// suffix picks the set of boxes: "New" for the add boxes, "Change" for the change boxes.
void setLevels(QWidget* w, const char* support, const char* resistance, const char* stopLoss, const char* suffix) {
    child<QLineEdit>(w, (std::string("txtSupport") + suffix).c_str())->setText(support);
    child<QLineEdit>(w, (std::string("txtResistance") + suffix).c_str())->setText(resistance);
    child<QLineEdit>(w, (std::string("txtStopLoss") + suffix).c_str())->setText(stopLoss);
}

// The list file the sample data holds: each line is name, quotes file, support, resistance and
// stop loss, ending in "\r\n". Tests compare whole files against it, so any change to a field or
// line ending shows.
const std::string kSample = "Norvale Industries,Norvale Industries.prn,43.8,59.1,41.2\r\n"
                            "Veltrona Energy,Veltrona Energy.prn,43,50.5,40.5\r\n"
                            "Meridian 25 Index,Meridian 25 Index.prn,8745,9795,8220\r\n"
                            "Calderon Biotech,Calderon Biotech.prn,79.4,108.1,74.6\r\n"
                            "Lindqvist Global Equity Fund,Lindqvist Global Equity Fund.prn,170.5,192,160.3\r\n"
                            "Halvorsen Shipping,Halvorsen Shipping.prn,4.2,6.6,3.95\r\n";

}  // namespace

class TestSignals : public QObject {
    Q_OBJECT
private slots:
    void menusAreEnabled();
    void editorAddsChangesDeletesAndMovesEntries();
    void editorRefusesIncompleteInput();
    void overviewFillsItsThreePagesAndDrawsTheAlerts();
    void scrollingAndClickingMoveEveryList();
    void stopEndsTheTrendComputation();
    void stopDuringTheLoadLeavesTheLaterAlertsUndrawn();
    void editorChangesRefreshTheOverviewAtOnce();
    void emptyListTellsSoAndClearsEveryAlert();
    void showGraphAskesTheMainWindowForTheStock();
    void eachBoxAndListOfTheEditorIsHeadedByItsOwnLabel();
    void openWindowsFollowARenameAndAChangedList();
    void aChangeOfAnEntryGoneFromTheFileSaysSo();
    void changeAndDeleteActOnlyOnAChosenRow();
    void levelsThatAreNoNumberAreRefused();
    void aPastedDecimalCommaStaysInItsField();
    void overviewFiguresFitTheirColumns();
    void stopStaysUsableWhileAPageIsComputed();
    void overviewShowGraphUsesItsOwnCheckDataBox();
    void reorderArrowsWorkFromTheKeyboard();
};

void TestSignals::menusAreEnabled() {
    Fixture f;
    QVERIFY(f.main->menuItem("mnuSignalsOverview")->isEnabled());
    QVERIFY(f.main->menuItem("mnuSignalsEdit")->isEnabled());
}

void TestSignals::editorAddsChangesDeletesAndMovesEntries() {
    Fixture f;
    frmSignalsEdit* w = f.openEditor();
    QVERIFY(w);
    auto* lstStock = child<QListWidget>(w, "lstStock");
    // One row for each of the six lines of kSample.
    QCOMPARE(lstStock->count(), 6);
    QCOMPARE(child<QListWidget>(w, "lstSupport")->item(5)->text(), QString("4.2"));
    // The quote column is read from the quotes files, not left at 0.
    QVERIFY(child<QListWidget>(w, "lstQuote")->item(0)->text() != "0");

    // Add: the stock is chosen from all types, levels as typed.
    auto* type = child<QComboBox>(w, "cboSelectType");
    // setCurrentIndex does not emit activated, which Qt sends only for a user's choice, so the
    // test emits it to let the editor fill the stock box for the chosen type.
    type->setCurrentIndex(type->findText("ALL"));
    emit type->activated(type->currentIndex());
    auto* stock = child<QComboBox>(w, "cboSelectStock");
    stock->setCurrentIndex(stock->findText("Quillon Software"));
    // "011.50" is written to the file just as typed, while the list shows the number it reads as:
    // 11.5.
    setLevels(w, "011.50", "14", "10.8", "New");
    child<QPushButton>(w, "cmdAdd")->click();
    QCOMPARE(f.signalsFile(), kSample + "Quillon Software,Quillon Software.prn,011.50,14,10.8\r\n");
    QCOMPARE(lstStock->count(), 7);
    QCOMPARE(child<QListWidget>(w, "lstSupport")->item(6)->text(), QString("11.5"));
    QVERIFY(child<QLineEdit>(w, "txtSupportNew")->text().isEmpty());

    // Change: a click copies the row's levels into the change boxes.
    lstStock->setCurrentRow(0);
    QCOMPARE(child<QLineEdit>(w, "txtResistanceChange")->text(), QString("59.1"));
    QCOMPARE(child<QListWidget>(w, "lstStopLoss")->currentRow(), 0);
    // The typed comma is stored as a point: 44.5. rfind(text, 0) == 0 checks that the file starts
    // with that line.
    child<QLineEdit>(w, "txtSupportChange")->setText("44,5");
    child<QPushButton>(w, "cmdChange")->click();
    QVERIFY(f.signalsFile().rfind("Norvale Industries,Norvale Industries.prn,44.5,59.1,41.2\r\n", 0) == 0);
    // A Change leaves the previous list behind as Signals.bak.
    QVERIFY(fs::exists(f.data / "Signals.bak"));

    // Move: down and back up; the selection follows the entry.
    lstStock->setCurrentRow(0);
    // The entry moves down one row, the selection goes with it, and the file's order follows at
    // once.
    QTest::mouseClick(child<QToolButton>(w, "picDown"), Qt::LeftButton);
    QCOMPARE(lstStock->item(1)->text(), QString("Norvale Industries"));
    QCOMPARE(lstStock->currentRow(), 1);
    QVERIFY(f.signalsFile().rfind("Veltrona Energy,", 0) == 0);
    QTest::mouseClick(child<QToolButton>(w, "picUp"), Qt::LeftButton);
    QCOMPARE(lstStock->currentRow(), 0);
    QVERIFY(f.signalsFile().rfind("Norvale Industries,", 0) == 0);
    // Up on the top row must leave the file as it was.
    const std::string beforeTopMove = f.signalsFile();
    QTest::mouseClick(child<QToolButton>(w, "picUp"), Qt::LeftButton);
    QCOMPARE(f.signalsFile(), beforeTopMove);

    // Delete.
    lstStock->setCurrentRow(1);
    child<QPushButton>(w, "cmdDelete")->click();
    QCOMPARE(lstStock->count(), 6);
    QVERIFY(f.signalsFile().find("Veltrona") == std::string::npos);
    QVERIFY(f.ui->messages.empty());
}

void TestSignals::editorRefusesIncompleteInput() {
    Fixture f;
    frmSignalsEdit* w = f.openEditor();
    // The catalog for the program's language gives the expected message texts by number.
    const Catalog c(f.st.sTaal);
    // Change and Delete with no row chosen each report a message; this test checks only the first
    // text and that the Delete added a second.
    child<QPushButton>(w, "cmdChange")->click();
    QVERIFY(f.hasMessage(c.line(570)));
    child<QPushButton>(w, "cmdDelete")->click();
    QCOMPARE(f.ui->messages.size(), std::size_t{2});

    // An empty resistance is refused with message 651; an empty stock name with 652.
    setLevels(w, "1", "", "3", "New");
    child<QPushButton>(w, "cmdAdd")->click();
    QVERIFY(f.hasMessage(c.line(651)));
    setLevels(w, "1", "2", "3", "New");
    child<QComboBox>(w, "cboSelectStock")->setEditText("");
    child<QPushButton>(w, "cmdAdd")->click();
    QVERIFY(f.hasMessage(c.line(652)));
    // None of the refused actions wrote to the file.
    QCOMPARE(f.signalsFile(), kSample);

    // The level boxes take digits and one point; a typed comma is a point.
    auto* box = child<QLineEdit>(w, "txtSupportNew");
    box->clear();
    box->setFocus();
    // Letters and the minus sign are dropped; the box must end up holding "125.7".
    QTest::keyClicks(box, "1a-2,5.7");
    QCOMPARE(box->text(), QString("125.7"));

    // Escape closes the editor.
    QTest::keyClick(w, Qt::Key_Escape);
    QVERIFY(!f.editorShown());
}

void TestSignals::overviewFillsItsThreePagesAndDrawsTheAlerts() {
    Fixture f;
    frmSignalsOverview* w = f.openOverview();
    QVERIFY(w);
    QVERIFY(child<QPushButton>(w, "cmdTrend")->isEnabled());
    QCOMPARE(child<QListWidget>(w, "lstStock")->count(), 6);
    QCOMPARE(child<QPushButton>(w, "cmdClose")->text(), QString("&Close"));
    QVERIFY(child<QWidget>(w, "picCharting")->isVisible());

    // Each picture shows its entry's alert.
    const QColor background = centre(child<PictureBox>(w, "picAlert_24"));
    // The expected colour is worked out from the same core functions for each line, so the check
    // follows the sample data rather than fixed colours.
    const auto lines = ReadSignalsLines(f.st, *f.ui);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const auto row = signalcalc::ReadChartingRow(f.st, *f.ui, lines[i]);
        const auto alert = signalcalc::ClassifyAlert(signalcalc::calcSupResStopDistance(row));
        const QColor expected = alert == signalcalc::AlertClass::Green    ? QColor(0, 180, 0)
                                : alert == signalcalc::AlertClass::Red    ? QColor(255, 0, 0)
                                : alert == signalcalc::AlertClass::Orange ? QColor(255, 204, 0)
                                                                          : background;
        const auto name = "picAlert_" + std::to_string(i);
        QCOMPARE(centre(child<PictureBox>(w, name.c_str())), expected);
    }
    // The two legend pictures show the same green and red as the alerts.
    QVERIFY(centre(child<PictureBox>(w, "picAlertGroen")) == QColor(0, 180, 0));
    QVERIFY(centre(child<PictureBox>(w, "picAlertRood")) == QColor(255, 0, 0));

    child<QPushButton>(w, "cmdTrend")->click();
    QVERIFY(child<QWidget>(w, "picTrend")->isVisible());
    QVERIFY(!child<QWidget>(w, "picCharting")->isVisible());
    // Each trend cell must be one of these seven symbols, each with its leading space.
    const QStringList symbols = {" +++", " ++", " +", " o", " -", " --", " ---"};
    for (const char* name : {"lstEVGshort", "lstEVGlong", "lstEVGposition", "lstOBV"}) {
        auto* list = child<QListWidget>(w, name);
        QCOMPARE(list->count(), 6);
        for (const auto& s : texts(list)) QVERIFY2(symbols.contains(s), qPrintable(s));
    }
    QVERIFY(child<QLabel>(w, "lblLegend_1")->text().contains("period = 13"));
    QVERIFY(child<QPushButton>(w, "cmdCharting")->isEnabled());

    child<QPushButton>(w, "cmdOscillators")->click();
    QVERIFY(child<QWidget>(w, "picOscillators")->isVisible());
    for (const char* name : {"lstMACD", "lstRSI", "lstSRC"}) {
        auto* list = child<QListWidget>(w, name);
        QCOMPARE(list->count(), 6);
        for (const auto& s : texts(list)) QVERIFY2(s.contains(" ; "), qPrintable(s));
    }
    QVERIFY(child<QLabel>(w, "lblLegend_2")->text().isEmpty());
    // Computing the pages must leave st.Stock alone, rather than at the last entry computed,
    // Halvorsen Shipping.
    child<QPushButton>(w, "cmdCharting")->click();
    QVERIFY(child<QWidget>(w, "picCharting")->isVisible());
    QVERIFY2(f.st.Stock != "Halvorsen Shipping", "the main window keeps its stock");
    QVERIFY(!f.errorLogWritten());

    QTest::keyClick(w, Qt::Key_Escape);
    QVERIFY(!f.overviewShown());
}

void TestSignals::scrollingAndClickingMoveEveryList() {
    // Forty copies of kSample's first line plus one entry named Far that uses Halvorsen Shipping's
    // quotes with levels 1, 2 and 0.5, giving 41 rows.
    Fixture f([](const fs::path& data) {
        std::string many;
        for (int i = 0; i < 40; ++i) many += kSample.substr(0, kSample.find("\r\n") + 2);
        many += "Far,Halvorsen Shipping.prn,1,2,0.5\r\n";  // its last high is far above 2: green
        chartelion::testing::WriteFile(data / "Signals.ini", many);
    });
    frmSignalsOverview* w = f.openOverview();
    auto* lstStock = child<QListWidget>(w, "lstStock");
    QCOMPARE(lstStock->count(), 41);
    // Lets the lists lay out their rows so the scroll bars have a maximum above zero.
    QCoreApplication::processEvents();  // the lists lay their rows out
    auto* support = child<QListWidget>(w, "lstSupport")->verticalScrollBar();
    // Scrolling one list to its end must move the other lists to the same position.
    support->setValue(support->maximum());
    const int top = lstStock->verticalScrollBar()->value();
    QVERIFY(top > 0);
    QCOMPARE(child<QListWidget>(w, "lstQuote")->verticalScrollBar()->value(), top);
    QCOMPARE(child<QListWidget>(w, "lstStopLoss")->verticalScrollBar()->value(), top);
    // The pictures follow the top row: entry 40 is green (its high passed 2).
    QCOMPARE(centre(child<PictureBox>(w, ("picAlert_" + std::to_string(40 - top)).c_str())), QColor(0, 180, 0));

    // Choosing a row in any list makes it the current row in all of them, and its alert picture is
    // drawn as highlighted.
    child<QListWidget>(w, "lstResistance")->setCurrentRow(40);
    QCOMPARE(lstStock->currentRow(), 40);
    QCOMPARE(child<QListWidget>(w, "lstQuote")->currentRow(), 40);
    const QImage highlighted = child<PictureBox>(w, ("picAlert_" + std::to_string(40 - top)).c_str())->grab().toImage();
    QCOMPARE(highlighted.pixelColor(0, 0), QColor(49, 106, 197));
}

void TestSignals::stopEndsTheTrendComputation() {
    Fixture f;
    frmSignalsOverview* w = f.openOverview();
    auto* cmdClose = child<QPushButton>(w, "cmdClose");
    // Stop is pressed while the second entry is being computed.
    const int start = f.pumping->eventPumps;
    f.pumping->onPump = [&](int pumps) {
        if (pumps == start + 6) {
            QCOMPARE(cmdClose->text(), QString("Stop"));
            QVERIFY(!child<QPushButton>(w, "cmdCharting")->isEnabled());
            // A second press while it runs changes nothing.
            child<QPushButton>(w, "cmdTrend")->click();
            cmdClose->click();
        }
    };
    child<QPushButton>(w, "cmdTrend")->click();
    // Cleared so the later Trend press runs without the hook.
    f.pumping->onPump = nullptr;
    QVERIFY2(f.overviewShown(), "Stop does not close the window");
    // The computation ended before all six rows were filled.
    QVERIFY(child<QListWidget>(w, "lstEVGshort")->count() < 6);
    QCOMPARE(cmdClose->text(), QString("&Close"));
    QVERIFY(child<QPushButton>(w, "cmdCharting")->isEnabled());
    QVERIFY(!child<QPushButton>(w, "cmdEdit")->isVisible());

    // The page was not completed: the next press computes it again.
    child<QPushButton>(w, "cmdTrend")->click();
    QCOMPARE(child<QListWidget>(w, "lstEVGshort")->count(), 6);
}

void TestSignals::stopDuringTheLoadLeavesTheLaterAlertsUndrawn() {
    Fixture f;
    // Pumps at load: shown, legend dots, page, rows read, then one per entry.
    const int start = f.pumping->eventPumps;
    // Stop is pressed from inside the hook while the overview is still loading; openOverview has
    // not returned yet, so the window is looked up by name.
    f.pumping->onPump = [&](int pumps) {
        if (pumps == start + 6) child<QPushButton>(ShownWindow<frmSignalsOverview>("frmSignalsOverview"), "cmdClose")->click();
    };
    frmSignalsOverview* w = f.openOverview();
    f.pumping->onPump = nullptr;
    QVERIFY(w);
    QCOMPARE(child<QListWidget>(w, "lstStock")->count(), 6);
    const QColor background = centre(child<PictureBox>(w, "picAlert_24"));
    // The load stopped after drawing the second entry's alert, so pictures 2 and 3 still show the
    // empty-alert colour.
    QCOMPARE(centre(child<PictureBox>(w, "picAlert_1")), QColor(0, 180, 0));  // Veltrona's high passed 50.5
    QCOMPARE(centre(child<PictureBox>(w, "picAlert_2")), background);         // orange, had it been reached
    QCOMPARE(centre(child<PictureBox>(w, "picAlert_3")), background);         // red, had it been reached
    QVERIFY(!child<QPushButton>(w, "cmdEdit")->isVisible());
    QCOMPARE(child<QPushButton>(w, "cmdClose")->text(), QString("&Close"));
}

void TestSignals::editorChangesRefreshTheOverviewAtOnce() {
    Fixture f;
    frmSignalsOverview* overview = f.openOverview();
    child<QPushButton>(overview, "cmdTrend")->click();
    QCOMPARE(child<QListWidget>(overview, "lstEVGshort")->count(), 6);

    // cmdEdit opens the editor from the overview.
    child<QPushButton>(overview, "cmdEdit")->click();
    frmSignalsEdit* editor = ShownWindow<frmSignalsEdit>("frmSignalsEdit");
    QVERIFY(editor);
    auto* editorList = child<QListWidget>(editor, "lstStock");
    editorList->setCurrentRow(5);
    child<QPushButton>(editor, "cmdDelete")->click();

    // The Delete reaches the overview without any further step: it shows five rows and computes
    // the Trend page shown again for five.
    QCOMPARE(child<QListWidget>(overview, "lstStock")->count(), 5);
    // The page being looked at is computed again for the new list; no old row stays beside the new names.
    QVERIFY(child<QWidget>(overview, "picTrend")->isVisible());
    QCOMPARE(child<QListWidget>(overview, "lstEVGshort")->count(), 5);
    QCOMPARE(child<QPushButton>(overview, "cmdClose")->text(), QString("&Close"));
    child<QPushButton>(overview, "cmdOscillators")->click();
    QCOMPARE(child<QListWidget>(overview, "lstMACD")->count(), 5);
}

void TestSignals::emptyListTellsSoAndClearsEveryAlert() {
    // Removes both the list file and the help pages, so opening and Help each meet a missing file.
    Fixture f([](const fs::path& data) {
        fs::remove(data / "Signals.ini");
        fs::remove_all(data / "Help" / "html");
    });
    const Catalog c(f.st.sTaal);
    frmSignalsOverview* w = f.openOverview();
    // Opening with no list reports message 567; Help without its pages reports 566.
    QVERIFY(f.hasMessage(c.line(567)));
    QCOMPARE(child<QListWidget>(w, "lstStock")->count(), 0);
    child<QPushButton>(w, "cmdTrend")->click();
    QCOMPARE(child<QListWidget>(w, "lstEVGshort")->count(), 0);
    child<QPushButton>(w, "cmdCharting")->click();
    // No rows, no alert boxes: nothing stands in the alert column.
    for (int k = 0; k < 25; ++k)
        QVERIFY2(!child<PictureBox>(w, ("picAlert_" + std::to_string(k)).c_str())->isVisible(), qPrintable(QString::number(k)));

    child<QPushButton>(w, "cmdHelp")->click();
    QVERIFY(f.hasMessage(c.line(566)));

    // The editor opened now closes the overview that found no list.
    f.openEditor();
    QVERIFY(!f.overviewShown());
}

void TestSignals::showGraphAskesTheMainWindowForTheStock() {
    Fixture f;
    frmSignalsOverview* w = f.openOverview();
    auto* lstStock = child<QListWidget>(w, "lstStock");
    lstStock->setCurrentRow(2);
    // Show Graph asks the main window for the row's stock, which sets st.FileNameQuotes to its
    // quotes file; row 2 is Meridian 25 Index.
    child<QPushButton>(w, "cmdShowGraph")->click();
    QCOMPARE(f.st.FileNameQuotes, std::string("Meridian 25 Index.prn"));

    frmSignalsEdit* editor = f.openEditor();
    auto* stock = child<QComboBox>(editor, "cboSelectStock");
    auto* type = child<QComboBox>(editor, "cboSelectType");
    // Type ALL is chosen, as in the Add above, before picking the stock by name.
    type->setCurrentIndex(type->findText("ALL"));
    emit type->activated(type->currentIndex());
    stock->setCurrentIndex(stock->findText("Tessaro Foods"));
    child<QPushButton>(editor, "cmdShowGraph")->click();
    QCOMPARE(f.st.FileNameQuotes, std::string("Tessaro Foods.prn"));
}

namespace {

// The label a user reads as the heading of `control`: the nearest one above it
// that shares some of its width.
QLabel* headingOf(QWidget* window, QWidget* control) {
    // Compares everything in window coordinates. A label counts only if it is visible, has text,
    // overlaps the control horizontally and ends above its top; the smallest gap wins. For a
    // control at top 104, a label ending at 100 (gap 4) beats one ending at 60 (gap 44). Returns
    // nullptr when no label qualifies.
    const QRect target(control->mapTo(window, QPoint(0, 0)), control->size());
    QLabel* best = nullptr;
    // Starts larger than any gap on a window, so the first qualifying label is taken.
    int bestGap = 1 << 30;
    for (QLabel* label : window->findChildren<QLabel*>()) {
        if (!label->isVisible() || label->text().isEmpty()) continue;
        const QRect r(label->mapTo(window, QPoint(0, 0)), label->size());
        const bool sharesWidth = r.left() < target.right() && r.right() > target.left();
        const int gap = target.top() - r.bottom();
        if (sharesWidth && gap >= 0 && gap < bestGap) {
            best = label;
            bestGap = gap;
        }
    }
    return best;
}

// Pastes through the clipboard and Ctrl+V, so the box handles the text as a user's paste instead
// of receiving it through setText.
void paste(QLineEdit* box, const QString& text) {
    QGuiApplication::clipboard()->setText(text);
    box->setFocus();
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
}

}  // namespace

void TestSignals::eachBoxAndListOfTheEditorIsHeadedByItsOwnLabel() {
    // Each control paired with the catalog line its heading must show.
    const std::pair<const char*, int> headings[] = {
        {"cboSelectType", 140}, {"cboSelectStock", 141}, {"txtSupportNew", 142}, {"txtResistanceNew", 143},
        {"txtStopLossNew", 144}, {"lstStock", 146},      {"lstQuote", 147},      {"lstSupport", 148},
        {"lstResistance", 149},  {"lstStopLoss", 150},
    };
    // Checked in both languages, since the label texts differ in length and may move the layout.
    for (const char* language : {"English", "Nederlands"}) {
        Fixture f;
        // Changed before the editor opens, so the editor is built in this language.
        f.st.sTaal = language;
        const Catalog c(f.st.sTaal);
        frmSignalsEdit* w = f.openEditor();
        for (const auto& [control, line] : headings) {
            QLabel* heading = headingOf(w, child<QWidget>(w, control));
            const QByteArray what = QByteArray(control) + " in " + language;
            QVERIFY2(heading, what);
            QVERIFY2(toCp1252(heading->text()) == c.line(line),
                     qPrintable(what + " is headed \"" + heading->text() + "\""));
        }
        // "New levels:" heads the three new levels together; "Change selected:" stands beside the change boxes.
        QCOMPARE(toCp1252(headingOf(w, child<QLabel>(w, "lblTekst_2"))->text()), c.line(145));
        auto* changeLabel = child<QLabel>(w, "lblHeader_5");
        QCOMPARE(toCp1252(changeLabel->text()), c.line(151));
        for (const char* box : {"txtSupportChange", "txtResistanceChange", "txtStopLossChange"}) {
            auto* edit = child<QLineEdit>(w, box);
            // Each change box sits level with lblHeader_5, to its right, and has no heading above
            // it.
            QVERIFY2(edit->y() == changeLabel->y() && edit->x() > changeLabel->geometry().right(), box);
            QVERIFY2(!headingOf(w, edit), box);
        }
    }
}

void TestSignals::openWindowsFollowARenameAndAChangedList() {
    Fixture f;
    frmSignalsOverview* overview = f.openOverview();
    frmSignalsEdit* editor = f.openEditor();

    // The stock-list editor renames a stock: every file follows, and so does every open window.
    std::string listText = chartelion::testing::ReadFile(f.data / "Signals.ini");
    const auto at = listText.find("Veltrona Energy,");
    QVERIFY(at != std::string::npos);
    listText.replace(at, std::string("Veltrona Energy").size(), "Veltrona Power");
    chartelion::testing::WriteFile(f.data / "Signals.ini", listText);
    emit f.main->events().stockListChanged("Veltrona Energy", "Veltrona Power");
    for (QWidget* w : {static_cast<QWidget*>(editor), static_cast<QWidget*>(overview)})
        QCOMPARE(child<QListWidget>(w, "lstStock")->item(1)->text(), QString("Veltrona Power"));

    // A Change in the open editor now reaches the renamed line.
    child<QListWidget>(editor, "lstStock")->setCurrentRow(1);
    child<QLineEdit>(editor, "txtSupportChange")->setText("44");
    child<QPushButton>(editor, "cmdChange")->click();
    const std::string file = f.signalsFile();
    const auto renamed = file.find("Veltrona Power,");
    QVERIFY2(renamed != std::string::npos && file.find(",44,50.5,40.5\r\n", renamed) != std::string::npos,
             file.c_str());
    QCOMPARE(child<QListWidget>(overview, "lstSupport")->item(1)->text(), QString("44"));

    // New quotes for a stock of the list: both windows show its new last close.
    chartelion::testing::WriteFile(f.data / "Quotes" / "Norvale Industries.prn", "12/14/26,50.5,52,50,51.25,1000\r\n",
                                   /*append=*/true);
    emit f.main->events().quotesChanged("Norvale Industries.prn");
    for (QWidget* w : {static_cast<QWidget*>(editor), static_cast<QWidget*>(overview)})
        QCOMPARE(child<QListWidget>(w, "lstQuote")->item(0)->text(), QString("51.25"));

    // Another window changes the list: both windows show it at once.
    chartelion::testing::WriteFile(f.data / "Signals.ini", kSample.substr(0, kSample.find("\r\n") + 2));
    emit f.main->events().signalsListChanged();
    QCOMPARE(child<QListWidget>(editor, "lstStock")->count(), 1);
    QCOMPARE(child<QListWidget>(overview, "lstStock")->count(), 1);

    // Opening again brings back the same windows, never a second one on top.
    f.main->menuItem("mnuSignalsOverview")->trigger();
    f.main->menuItem("mnuSignalsEdit")->trigger();
    QCOMPARE(VisibleWindows("frmSignalsOverview").size(), 1);
    QCOMPARE(VisibleWindows("frmSignalsEdit").size(), 1);
}

void TestSignals::aChangeOfAnEntryGoneFromTheFileSaysSo() {
    Fixture f;
    frmSignalsEdit* editor = f.openEditor();
    // The entry goes from the file while the editor shows it, and nobody tells the editor.
    const std::string without = kSample.substr(kSample.find("\r\n") + 2);
    chartelion::testing::WriteFile(f.data / "Signals.ini", without);
    child<QListWidget>(editor, "lstStock")->setCurrentRow(0);
    child<QLineEdit>(editor, "txtSupportChange")->setText("45");
    // The Change must leave the file alone, report one message naming the stock, and reload the
    // list to five rows.
    child<QPushButton>(editor, "cmdChange")->click();
    QCOMPARE(f.signalsFile(), without);
    QCOMPARE(f.ui->messages.size(), std::size_t{1});
    QVERIFY(QString::fromStdString(f.ui->messages[0]).contains("Norvale Industries"));
    QCOMPARE(child<QListWidget>(editor, "lstStock")->count(), 5);
}

void TestSignals::changeAndDeleteActOnlyOnAChosenRow() {
    const Catalog c("English");
    struct Case {
        const char* what;
        std::function<void(Fixture&, frmSignalsEdit*)> before;
    };
    // Two ways a row becomes current without the user choosing it: the list taking the focus by
    // Tab, and the state after an Add.
    const Case cases[] = {
        // The list takes the focus, as by Tab, and Qt makes row 0 current without the user choosing it.
        {"after the list takes the focus", [](Fixture&, frmSignalsEdit* w) {
             auto* list = child<QListWidget>(w, "lstStock");
             list->setFocus(Qt::TabFocusReason);
             QCoreApplication::processEvents();
         }},
        {"after an Add", [](Fixture&, frmSignalsEdit* w) {
             child<QListWidget>(w, "lstStock")->setCurrentRow(0);
             setLevels(w, "1", "2", "0.5", "New");
             child<QPushButton>(w, "cmdAdd")->click();
         }},
    };
    // Each case is run for each button in a fresh Fixture; the file must stay the same, the only
    // message must be 570, and the change boxes must stay empty.
    for (const auto& k : cases) {
        for (const char* button : {"cmdChange", "cmdDelete"}) {
            Fixture f;
            frmSignalsEdit* w = f.openEditor();
            k.before(f, w);
            const std::string before = f.signalsFile();
            // Cleared so messages from the case's own steps do not count.
            f.ui->messages.clear();
            child<QPushButton>(w, button)->click();
            const QByteArray what = QByteArray(button) + " " + k.what;
            QVERIFY2(f.signalsFile() == before, what);
            QVERIFY2(f.ui->messages == std::vector<std::string>{c.line(570)}, what);
            for (const char* box : {"txtSupportChange", "txtResistanceChange", "txtStopLossChange"})
                QVERIFY2(child<QLineEdit>(w, box)->text().isEmpty(), what);
        }
    }
}

void TestSignals::levelsThatAreNoNumberAreRefused() {
    const Catalog c("English");
    // Neither text is a number, though a single point gets past the box's typing filter.
    const char* notNumbers[] = {"", "."};
    for (const char* level : notNumbers) {
        Fixture f;
        frmSignalsEdit* w = f.openEditor();
        setLevels(w, "1", level, "3", "New");
        child<QPushButton>(w, "cmdAdd")->click();
        QVERIFY2(f.ui->messages == std::vector<std::string>{c.line(651)}, level);

        child<QListWidget>(w, "lstStock")->setCurrentRow(0);
        child<QLineEdit>(w, "txtStopLossChange")->setText(level);
        child<QPushButton>(w, "cmdChange")->click();
        // The Change reports the same message 651 as the Add did.
        QVERIFY2(f.ui->messages.size() == 2 && f.ui->messages[1] == c.line(651), level);
        QCOMPARE(f.signalsFile(), kSample);
    }
}

void TestSignals::aPastedDecimalCommaStaysInItsField() {
    Fixture f;
    frmSignalsEdit* w = f.openEditor();
    for (const char* box : {"txtSupportNew", "txtResistanceNew", "txtStopLossNew", "txtSupportChange",
                            "txtResistanceChange", "txtStopLossChange"}) {
        auto* edit = child<QLineEdit>(w, box);
        edit->clear();
        // Both pasted forms must end up as "43.8" in every level box.
        paste(edit, "43,8");
        QVERIFY2(edit->text() == "43.8", box);
        edit->clear();
        paste(edit, "4,3.8x");
        QVERIFY2(edit->text() == "43.8", box);
    }
    auto* stock = child<QComboBox>(w, "cboSelectStock");
    stock->setCurrentIndex(0);
    // The name is read from the stock box, converted to the encoding the list file uses.
    const std::string name = toCp1252(stock->currentText());
    // Support is left empty, so the Add can only use the pasted value.
    setLevels(w, "", "60", "40", "New");
    paste(child<QLineEdit>(w, "txtSupportNew"), "43,8");
    child<QPushButton>(w, "cmdAdd")->click();
    const std::string file = f.signalsFile();
    // The 13 characters at the end are ",43.8" (5), ",60" (3), ",40" (3) and "\r\n" (2).
    QVERIFY2(file.size() > kSample.size() && file.substr(file.size() - 13) == ",43.8,60,40\r\n" &&
                 file.find(name + ",") != std::string::npos,
             file.c_str());
}

void TestSignals::overviewFiguresFitTheirColumns() {
    for (const char* language : {"English", "Nederlands"}) {
        Fixture f;
        f.st.sTaal = language;
        // The locale follows the language, so figures are formatted as that language's locale
        // formats them before their widths are measured.
        QLocale::setDefault(QLocale(std::string(language) == "English" ? QLocale::English : QLocale::Dutch));
        frmSignalsOverview* w = f.openOverview();
        child<QPushButton>(w, "cmdTrend")->click();
        child<QPushButton>(w, "cmdOscillators")->click();
        for (const char* name : {"lstStock", "lstQuote", "lstSupport", "lstResistance", "lstStopLoss", "lstEVGshort",
                                 "lstEVGlong", "lstEVGposition", "lstOBV", "lstMACD", "lstRSI", "lstSRC"}) {
            auto* list = child<QListWidget>(w, name);
            QVERIFY2(list->count() == 6, name);
            const QFontMetrics fm(list->font());
            // Room for a scroll bar as soon as the list is longer than it shows.
            const int room = list->width() - 2 * list->frameWidth() -
                             list->style()->pixelMetric(QStyle::PM_ScrollBarExtent) - 4;
            for (const QString& t : texts(list))
                QVERIFY2(fm.horizontalAdvance(t) <= room,
                         qPrintable(QString("%1 in %2 cuts \"%3\"").arg(name, language, t)));
        }
        QLocale::setDefault(QLocale::c());
    }
}

void TestSignals::stopStaysUsableWhileAPageIsComputed() {
    Fixture f;
    frmSignalsOverview* w = f.openOverview();
    auto* cmdClose = child<QPushButton>(w, "cmdClose");
    bool checked = false;
    // Checks once, at the first pump while cmdClose reads "Stop": no application-wide cursor is
    // set, the window shows the wait cursor and the Stop button the arrow.
    f.pumping->onPump = [&](int) {
        if (checked || cmdClose->text() != "Stop") return;
        checked = true;
        // No pointer shape is forced over the whole screen; Stop keeps the normal one.
        QVERIFY(!QGuiApplication::overrideCursor());
        QCOMPARE(w->cursor().shape(), Qt::WaitCursor);
        QCOMPARE(cmdClose->cursor().shape(), Qt::ArrowCursor);
    };
    child<QPushButton>(w, "cmdOscillators")->click();
    f.pumping->onPump = nullptr;
    QVERIFY(checked);
    // After the computation the window's cursor is the arrow again.
    QCOMPARE(w->cursor().shape(), Qt::ArrowCursor);
}

void TestSignals::overviewShowGraphUsesItsOwnCheckDataBox() {
    Fixture f;
    std::vector<int> asked;
    // Replaces the main window's stock display with a recorder of the checkData value it is given;
    // returning true reports success.
    f.main->events().setStockShower([&](const QString&, int checkData, const std::string&) {
        asked.push_back(checkData);
        return true;
    });
    frmSignalsOverview* overview = f.openOverview();
    // The click unchecks the overview's box, which was therefore checked before.
    QTest::mouseClick(child<QCheckBox>(overview, "chkCheckData"), Qt::LeftButton);
    QVERIFY(!child<QCheckBox>(overview, "chkCheckData")->isChecked());
    // The editor's box, set afterwards, is the editor's own.
    frmSignalsEdit* editor = f.openEditor();
    auto* editorBox = child<QCheckBox>(editor, "chkCheckData");
    editorBox->setChecked(false);
    QTest::mouseClick(editorBox, Qt::LeftButton);
    // Checking the editor's box sets st.CheckDataSelect to 1, yet the overview's Show Graph below
    // must still pass 0, from its own box.
    QCOMPARE(f.st.CheckDataSelect, 1);
    child<QListWidget>(overview, "lstStock")->setCurrentRow(2);
    child<QPushButton>(overview, "cmdShowGraph")->click();
    QCOMPARE(asked, std::vector<int>{0});
}

// Tab reaches the reorder arrows; Space and Enter press them, and Enter does
// not press the window's default button instead.
void TestSignals::reorderArrowsWorkFromTheKeyboard() {
    Fixture f;
    frmSignalsEdit* w = f.openEditor();
    QVERIFY(QTest::qWaitForWindowActive(w));
    auto* lstStock = child<QListWidget>(w, "lstStock");
    // A real mouse click on row 1 makes Veltrona Energy the current row.
    QTest::mouseClick(lstStock->viewport(), Qt::LeftButton, {}, lstStock->visualItemRect(lstStock->item(1)).center());
    QCOMPARE(lstStock->currentRow(), 1);

    // Presses Tab from whichever widget has the focus, at most 40 times, until the named control
    // has it; returns whether it got there.
    const auto tabTo = [&](const char* name) {
        for (int presses = 0; presses < 40 && QApplication::focusWidget() != child<QWidget>(w, name); ++presses)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        return QApplication::focusWidget() == child<QWidget>(w, name);
    };
    struct Press {
        const char* arrow;
        Qt::Key key;
        int rowAfter;
    };
    // Space and Return move Veltrona down to rows 2 and 3; Enter and Space move it back up to 2
    // and 1. After each, it must be selected and the window still open.
    const Press presses[] = {{"picDown", Qt::Key_Space, 2}, {"picDown", Qt::Key_Return, 3},
                             {"picUp", Qt::Key_Enter, 2}, {"picUp", Qt::Key_Space, 1}};
    for (const Press& p : presses) {
        const QByteArray what = QByteArray(p.arrow) + " " + QKeySequence(p.key).toString().toLatin1();
        QVERIFY2(tabTo(p.arrow), what);
        QTest::keyClick(QApplication::focusWidget(), p.key);
        // Waits up to 1000 ms, since the press may take effect only on a later event.
        QTRY_COMPARE_WITH_TIMEOUT(lstStock->item(p.rowAfter)->text(), QString("Veltrona Energy"), 1000);
        QVERIFY2(lstStock->item(p.rowAfter)->isSelected(), what);
        QVERIFY2(w->isVisible(), what);
    }
    // After the round trip the file starts with its original first two entries.
    QVERIFY(f.signalsFile().rfind("Norvale Industries,Norvale Industries.prn,43.8,59.1,41.2\r\nVeltrona Energy,", 0) == 0);
}

QTEST_MAIN(TestSignals)
#include "tst_signals.moc"

