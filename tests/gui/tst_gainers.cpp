// The gainers/losers window driven through its controls on a copy of the
// sample data, opened from the main window's menu.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>
#include <functional>
#include <memory>

#include "GuiTestSupport.h"
#include "LayoutCheck.h"
#include "core/gainers/GainersLosers.h"
#include "core/shell/Catalog.h"
#include "core/stocklist/StockListEdit.h"
#include "core/store/FileRoutines.h"
#include "core/store/StockList.h"
#include "gui/gainers/frmGainersLosers.h"
#include "gui/kit/Cp1252.h"
#include "gui/shell/frmMainChartelion.h"

using namespace chartelion;
using namespace chartelion::gui;

namespace {

// A recorder that also lets the test look at the window while the ranking
// lets events run.
class ProbeUi : public RecordingUiServices {
public:
    using RecordingUiServices::RecordingUiServices;
    void processEvents() override {
        RecordingUiServices::processEvents();
        if (probe) probe();
    }
    std::function<void()> probe;
};

struct Fixture : chartelion::testing::SampleDataFolder {
    ProbeUi* probeUi = nullptr;
    std::unique_ptr<frmMainChartelion> main;

    Fixture() {
        auto probe = std::make_unique<ProbeUi>(docs.string() + "/");
        probeUi = probe.get();
        ui = std::move(probe);
        main = std::make_unique<frmMainChartelion>(st, *ui, false);
        main->Form_Load();
        main->show();
        QVERIFY(QTest::qWaitForWindowExposed(main.get()));
    }
    ~Fixture() {
        if (main) main->close();
    }

    // The stored choices the window opens with: only the first filter, on
    // the given list index; no ranking on opening unless asked.
    void storeChoices(int typeIndex, int period, bool calcOnLoad) {
        st.chkHighLowType0 = 1;
        st.chkHighLowType1 = st.chkHighLowType2 = st.chkHighLowType3 = 0;
        st.cboHighLowType0 = static_cast<std::int16_t>(typeIndex);
        st.optNrOfDays = static_cast<std::int16_t>(period);
        st.chkCalcOnLoad = calcOnLoad ? 1 : 0;
    }

    frmGainersLosers* open() {
        main->menuItem("mnuGainersLosers")->trigger();
        return chartelion::testing::ShownWindow<frmGainersLosers>("frmGainersLosers");
    }
};

template <class T>
T* child(QWidget* w, const QString& name) {
    T* found = w->findChild<T*>(name);
    if (!found) qFatal("no control %s", qPrintable(name));
    return found;
}

// What the stock-list editor's Change does to a name: the list, the quote header, the portfolio.
bool RenameStock(chartelion::testing::SampleDataFolder& f, const std::string& oldName, const std::string& newName) {
    RecordingUiServices quiet;
    quiet.answers.push_back(true);  // "Save changes?"
    for (const std::string& line : ReadStockListLines(f.st, quiet)) {
        const std::vector<std::string> fields = SplitFields(line);
        if (fields.size() > 2 && fields[1] == oldName)
            if (ChangeStockListEntry(f.st, quiet, Catalog(f.st.sTaal), line, fields[0], newName, fields[2], false))
                return true;
    }
    return false;
}

QLabel* label(QWidget* w, const char* name, int row) { return child<QLabel>(w, QString("%1_%2").arg(name).arg(row)); }

// Check boxes and options are clicked on their indicator: the middle of a
// wide box may lie beyond its text.
void clickBox(QAbstractButton* box) {
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
}

// The filled rows of a frame: name and percentage.
QList<QPair<QString, double>> shownRows(QWidget* w, const char* nameLabel, const char* percentageLabel) {
    QList<QPair<QString, double>> rows;
    for (int r = 0; r < 20; ++r) {
        const QString name = label(w, nameLabel, r)->text();
        if (name.isEmpty()) break;
        QString percentage = label(w, percentageLabel, r)->text();
        if (!percentage.endsWith(" %")) qFatal("percentage without ' %%': %s", qPrintable(percentage));
        percentage.chop(2);
        rows.append({name, percentage.toDouble()});
    }
    return rows;
}

}  // namespace

class TestGainers : public QObject {
    Q_OBJECT

private slots:
    void showWithAllFillsBothFrames();
    void clickingANameShowsThatStock();
    void closeStoresTheChoices();
    void showWithoutATickedTypeAsksForASelection();
    void rankingRunsWithShowAndThePeriodsDisabled();
    void rankedRowsFitInEnglishAndDutch();
};

void TestGainers::showWithAllFillsBothFrames() {
    Fixture f;
    f.storeChoices(0, /*Month*/ 2, false);
    f.st.chkHighLowType1 = 1;
    f.st.cboHighLowType1 = 99;  // beyond the type list: selects nothing
    frmGainersLosers* w = f.open();
    QVERIFY(w);
    QCOMPARE(child<QComboBox>(w, "cboType_0")->currentText(), QString("ALL"));
    QCOMPARE(child<QComboBox>(w, "cboType_1")->currentIndex(), -1);
    QCOMPARE(child<QComboBox>(w, "cboType_0")->itemText(child<QComboBox>(w, "cboType_0")->count() - 1),
             QString("Portfolio"));
    QVERIFY(label(w, "lblGainers", 0)->text().isEmpty());

    QTest::mouseClick(child<QPushButton>(w, "cmdCalc"), Qt::LeftButton);
    const auto gainers = shownRows(w, "lblGainers", "lblPercGain");
    const auto losers = shownRows(w, "lblLosers", "lblPercLost");
    QVERIFY(!gainers.isEmpty());
    QVERIFY(!losers.isEmpty());
    for (int i = 0; i < gainers.size(); ++i) {
        QVERIFY(gainers[i].second > 0);
        if (i > 0) QVERIFY(gainers[i].second <= gainers[i - 1].second);
    }
    for (int i = 0; i < losers.size(); ++i) {
        QVERIFY(losers[i].second < 0);
        if (i > 0) QVERIFY(losers[i].second >= losers[i - 1].second);
    }
    // The window shows what the ranking chose, with its texts.
    RecordingUiServices quiet;
    const RankingRun run = CalcAll(f.st, quiet, {{true, "ALL"}}, RankingOptions{2, false, {}, {}});
    const GainersLosersChoice choice = ChooseGainersAndLosers(run.rows);
    QCOMPARE(gainers.size(), static_cast<int>(choice.gainers.size()));
    const GainersRow& top = choice.gainers.front();
    QCOMPARE(label(w, "lblGainers", 0)->text(), fromCp1252(top.name));
    QCOMPARE(label(w, "lblDateGainer", 0)->text(), fromCp1252(top.comparisonDate + "  -->  " + top.lastDate));
    QCOMPARE(label(w, "lblClosedGainer", 0)->text(), fromCp1252(top.close));
    QCOMPARE(label(w, "lblPercGain", 0)->text(), fromCp1252(top.change + " %"));
    QVERIFY(QRegularExpression(R"(^\d\d/\d\d/\d\d  -->  \d\d/\d\d/\d\d$)")
                .match(label(w, "lblDateLoser", 0)->text())
                .hasMatch());

    // Shaded rows: green for gainers and red for losers, lighter downwards.
    QCOMPARE(label(w, "lblGainers", 0)->palette().color(QPalette::Window), QColor(165, 255, 165));
    QCOMPARE(label(w, "lblPercGain", 2)->palette().color(QPalette::Window), QColor(168, 255, 168));
    QCOMPARE(label(w, "lblDateLoser", 19)->palette().color(QPalette::Window), QColor(255, 194, 194));
    QVERIFY(f.ui->messages.empty());
    QVERIFY(!f.errorLogWritten());
}

void TestGainers::clickingANameShowsThatStock() {
    Fixture f;
    f.storeChoices(0, /*Day*/ 0, true);  // ranks as it opens
    frmGainersLosers* w = f.open();
    QVERIFY(w);
    for (const char* name : {"lblLosers", "lblGainers"}) {
        QLabel* first = label(w, name, 0);
        QVERIFY2(!first->text().isEmpty(), name);
        QTest::mouseClick(first, Qt::LeftButton);
        RecordingUiServices quiet;
        QCOMPARE(fromCp1252(f.st.FileNameQuotes), fromCp1252(GetFileName(f.st, quiet, toCp1252(first->text()))));
        QCOMPARE(fromCp1252(f.st.Stock), first->text());
    }
    // A stock renamed in the list meanwhile is shown, and found, by its new name.
    QLabel* first = label(w, "lblGainers", 0);
    const QString oldName = first->text();
    QVERIFY(RenameStock(f, toCp1252(oldName), "Renamed Co"));
    emit f.main->events().stockListChanged(oldName, "Renamed Co");
    QCOMPARE(first->text(), QString("Renamed Co"));
    QTest::mouseClick(first, Qt::LeftButton);
    QCOMPARE(fromCp1252(f.st.Stock), QString("Renamed Co"));

    // An empty row does nothing.
    const std::string shown = f.st.FileNameQuotes;
    QTest::mouseClick(label(w, "lblGainers", 19), Qt::LeftButton);
    QCOMPARE(f.st.FileNameQuotes, shown);
    QVERIFY(f.ui->messages.empty());
}

void TestGainers::closeStoresTheChoices() {
    Fixture f;
    f.storeChoices(0, 1, false);
    frmGainersLosers* w = f.open();
    QVERIFY(w);
    clickBox(child<QCheckBox>(w, "chkType_2"));
    child<QComboBox>(w, "cboType_2")->setCurrentIndex(3);
    clickBox(child<QCheckBox>(w, "chkType_0"));
    clickBox(child<QRadioButton>(w, "optNrOfDays_4"));
    clickBox(child<QCheckBox>(w, "chkCalcOnLoad"));
    QTest::mouseClick(child<QPushButton>(w, "cmdClose"), Qt::LeftButton);
    QTRY_VERIFY(chartelion::testing::VisibleWindows("frmGainersLosers").isEmpty());

    QCOMPARE(f.st.chkHighLowType0, 0);
    QCOMPARE(f.st.chkHighLowType2, 1);
    QCOMPARE(f.st.cboHighLowType2, 3);
    QCOMPARE(f.st.optNrOfDays, 4);
    QCOMPARE(f.st.chkCalcOnLoad, 1);
    const std::string ini = chartelion::testing::ReadFile(f.data / "Chartelion.ini");
    for (const char* line : {"chkHighLowType0=0\r\n", "chkHighLowType2=1\r\n", "cboHighLowType2=3\r\n",
                             "optNrOfDays=4\r\n", "chkCalcOnLoad=1\r\n"})
        QVERIFY2(ini.find(line) != std::string::npos, line);

    // Opened again, the window shows the stored choices.
    w = f.open();
    QVERIFY(!child<QCheckBox>(w, "chkType_0")->isChecked());
    QVERIFY(child<QCheckBox>(w, "chkType_2")->isChecked());
    QCOMPARE(child<QComboBox>(w, "cboType_2")->currentIndex(), 3);
    QVERIFY(child<QRadioButton>(w, "optNrOfDays_4")->isChecked());
    QVERIFY(child<QCheckBox>(w, "chkCalcOnLoad")->isChecked());
}

void TestGainers::showWithoutATickedTypeAsksForASelection() {
    Fixture f;
    f.storeChoices(0, 1, true);
    f.st.chkHighLowType0 = 0;
    frmGainersLosers* w = f.open();
    QVERIFY(w);
    QVERIFY(f.ui->messages.empty());  // nothing ticked: nothing ranked on opening
    QTest::mouseClick(child<QPushButton>(w, "cmdCalc"), Qt::LeftButton);
    QCOMPARE(f.ui->messages, std::vector<std::string>{"Please make a selection."});
    QCOMPARE(f.probeUi->eventPumps, 0);
}

void TestGainers::rankingRunsWithShowAndThePeriodsDisabled() {
    Fixture f;
    f.storeChoices(0, 1, true);
    frmGainersLosers* w = f.open();
    QVERIFY(w);
    QPushButton* show = child<QPushButton>(w, "cmdCalc");
    QRadioButton* day = child<QRadioButton>(w, "optNrOfDays_0");
    int pumps = 0;
    bool disabledThroughout = true;
    f.probeUi->probe = [&] {
        ++pumps;
        disabledThroughout = disabledThroughout && !show->isEnabled() && !day->isEnabled();
    };
    // With "Show directly" ticked, choosing another period ranks again.
    clickBox(day);
    QCOMPARE(pumps, 14);  // once after each stock of the list
    QVERIFY(disabledThroughout);
    QVERIFY(show->isEnabled());
    QVERIFY(day->isEnabled());

    // Closing during a ranking waits for the stock in hand, then closes and stores.
    pumps = 0;
    f.probeUi->probe = [&] {
        if (++pumps == 3) QTest::mouseClick(child<QPushButton>(w, "cmdClose"), Qt::LeftButton);
    };
    QTest::mouseClick(show, Qt::LeftButton);
    QCOMPARE(pumps, 3);
    QTRY_VERIFY(chartelion::testing::VisibleWindows("frmGainersLosers").isEmpty());
    QCOMPARE(f.st.optNrOfDays, 0);
}

// Filled rows show their whole texts: dates, names, closes and percentages.
void TestGainers::rankedRowsFitInEnglishAndDutch() {
    for (const char* language : {"English", "Nederlands"}) {
        Fixture f;
        f.st.sTaal = language;
        f.storeChoices(0, /*Year*/ 4, true);
        frmGainersLosers* w = f.open();
        QVERIFY(w);
        QVERIFY(!label(w, "lblGainers", 0)->text().isEmpty());
        const QStringList problems = chartelion::testing::LayoutProblems(w);
        QVERIFY2(problems.isEmpty(), qPrintable(QString(language) + ": " + problems.join("; ")));
        // A row is as high as its text, descenders included: rows never run into each other.
        for (const char* name : {"lblDateGainer", "lblGainers", "lblPercLost"}) {
            QLabel* row = label(w, name, 0);
            QVERIFY2(row->contentsRect().height() >= row->fontMetrics().height(),
                     qPrintable(QString("%1: %2 px for %3 px").arg(name).arg(row->contentsRect().height())
                                    .arg(row->fontMetrics().height())));
        }
    }
}

QTEST_MAIN(TestGainers)
#include "tst_gainers.moc"
