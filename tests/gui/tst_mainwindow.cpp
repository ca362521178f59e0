// The main window's life cycle on a copy of the sample data: first start,
// catalogue language, closing, reloading, message boxes.
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>
#include <QtTest>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "GuiTestSupport.h"
#include "gui/shell/MessageBoxes.h"
#include "core/shell/Catalog.h"
#include "core/shell/CatalogLines.h"
#include "core/shell/Settings.h"
#include "gui/shell/Cp1252.h"
#include "gui/shell/Twips.h"
#include "gui/shell/frmMainChartelion.h"
#include "gui/shell/frmSplash.h"
#include "core/store/FileRoutines.h"

using namespace chartelion;
using namespace chartelion::gui;
namespace fs = std::filesystem;

using chartelion::testing::ReadFile;
using chartelion::testing::WriteFile;
using Fixture = chartelion::testing::SampleDataFolder;

namespace {

QString menuTitle(frmMainChartelion& w, const char* name) { return w.menu(name)->title(); }

QComboBox* comparisonList(frmMainChartelion& w) { return chartelion::testing::Child<QComboBox>(&w, "cboRS"); }

QString CatalogText(const std::string& language, int line) { return fromCp1252(Catalog(language).line(line)); }

}  // namespace

class TestMainWindow : public QObject {
    Q_OBJECT
private slots:
    void firstStartCreatesSettingsAndKeepsEnglishCaptions();
    void savedLanguageSelectsTheCatalogue();
    void escapeClosesAndWritesTheSettings();
    void savedRsIndexBeyondTheListSelectsTheLast();
    void stockWithTooFewQuotesOpensWithoutGraphs();
    void showStockLoadsAnotherStockOrTellsItIsMissing();
    void messageBoxesSizeToTheirText();
    void comparisonListIsSortedWithoutRegardToCase();
    void splashShowsTitleAndVersion();
};

void TestMainWindow::firstStartCreatesSettingsAndKeepsEnglishCaptions() {
    Fixture f;
    qputenv("LANG", "nl_NL.UTF-8");
    {
        frmMainChartelion w(f.st, *f.ui, false);
        w.Form_Load();
        QCOMPARE(w.windowTitle(), QString("Chartelion 1.9.1"));
        QCOMPARE(menuTitle(w, "mnuFile"), QString("&File"));  // built-in until the next start
        QCOMPARE(f.st.sTaal, std::string("Nederlands"));
        QVERIFY(f.st.NrOfRecords > 100);
        QVERIFY(!f.st.Stock.empty());
        QVERIFY(comparisonList(w)->count() >= 12);
        QCOMPARE(comparisonList(w)->currentIndex(), 0);
        w.close();
    }
    qunsetenv("LANG");
    const auto lines = SplitLines(ReadFile(f.data / "Chartelion.ini"));
    QCOMPARE(lines.size(), size_t(50));
    QCOMPARE(QString::fromStdString(lines[35]), QString("Language=Nederlands"));
    QVERIFY(!f.errorLogWritten());
}

void TestMainWindow::savedLanguageSelectsTheCatalogue() {
    for (const char* language : {"Nederlands", "English"}) {
        Fixture f;
        WriteFile(f.data / "Chartelion.ini", std::string("Language=") + language + "\r\n");
        frmMainChartelion w(f.st, *f.ui, false);
        w.Form_Load();
        const bool dutch = std::string(language) == "Nederlands";
        QCOMPARE(menuTitle(w, "mnuFile"), QString(dutch ? "Be&stand" : "&File"));
        QCOMPARE(menuTitle(w, "mnuEdit"), QString(dutch ? "B&ewerk" : "&Edit"));
        QCOMPARE(chartelion::testing::Child<QRadioButton>(&w, "optIndicator_2")->toolTip(),
                 QString(dutch ? "Relatieve Sterkte Indicator" : "Relative Strength Indicator"));
        QCOMPARE(w.menuItem("mnuDrawLine_0")->text(), QString(dutch ? "Lijn &1  " : "Line &1  "));
        // A message kept from the catalogue: comparing a stock that is not in the list.
        w.MakeCompareGraph("No Such Stock", "Nor This");
        QCOMPARE(QString::fromStdString(f.ui->messages.back()), CatalogText(f.st.sTaal, txt::main::msgErrorReadingQuotes));
        QVERIFY(chartelion::testing::Child<QLabel>(&w, "lblVolat")->text().startsWith(dutch ? "Volatiliteit: " : "Volatility: "));
    }
}

void TestMainWindow::escapeClosesAndWritesTheSettings() {
    Fixture f;
    WriteFile(f.data / "Chartelion.ini", "Language=English\r\nWindowWidth=5000\r\nRS=3\r\n");
    frmMainChartelion w(f.st, *f.ui, false);
    w.Form_Load();
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    f.st.DataPeriodSetting = 24;
    QTest::keyClick(&w, Qt::Key_Escape);
    QVERIFY(!w.isVisible());
    const auto lines = SplitLines(ReadFile(f.data / "Chartelion.ini"));
    QCOMPARE(lines.size(), size_t(50));
    QCOMPARE(QString::fromStdString(lines[0]), QString("RS=3"));
    QCOMPARE(QString::fromStdString(lines[3]), QString("Period=24"));
    const int width = std::stoi(lines[34].substr(lines[34].find('=') + 1));
    QVERIFY2(width >= 6900 && width <= 7100, lines[34].c_str());  // widened to the minimum
    QVERIFY(!f.errorLogWritten());
}

void TestMainWindow::savedRsIndexBeyondTheListSelectsTheLast() {
    Fixture f;
    WriteFile(f.data / "Chartelion.ini", "RS=500\r\nLanguage=English\r\n");
    frmMainChartelion w(f.st, *f.ui, false);
    w.Form_Load();
    QCOMPARE(comparisonList(w)->currentIndex(), comparisonList(w)->count() - 1);

    // A reload from another window does not refill the comparison list.
    comparisonList(w)->addItem("ZZZ, extra");
    w.Form_Load();
    QCOMPARE(comparisonList(w)->itemText(comparisonList(w)->count() - 1), QString("ZZZ, extra"));
}

void TestMainWindow::stockWithTooFewQuotesOpensWithoutGraphs() {
    Fixture f;
    WriteFile(f.data / "Quotes" / "Tiny.prn", "Tiny,TNY\r\n01/02/26,1,1,1,1,1\r\n01/05/26,2,2,2,2,2\r\n");
    WriteFile(f.data / "Chartelion.ini", "FileName=Tiny.prn\r\nStock=Tiny\r\nLanguage=English\r\n");
    frmMainChartelion w(f.st, *f.ui, false);
    w.Form_Load();
    QCOMPARE(f.st.NrOfRecords, 1);
    QCOMPARE(f.st.Stock, std::string("Tiny"));
    QVERIFY(!f.errorLogWritten());
}

void TestMainWindow::showStockLoadsAnotherStockOrTellsItIsMissing() {
    Fixture f;
    frmMainChartelion w(f.st, *f.ui, false);
    w.Form_Load();
    const auto stockList = SplitLines(ReadFile(f.data / "StockList.clx"));
    const auto second = SplitFields(stockList[1]);
    w.ShowStock(second[1], 1, "not found");
    QCOMPARE(f.st.FileNameQuotes, second[3]);
    QCOMPARE(f.st.Stock, second[1]);
    w.ShowStock("No Such Stock", 1, "Stock not found.");
    QCOMPARE(f.ui->messages.back(), std::string("Stock not found."));
    QCOMPARE(f.st.FileNameQuotes, second[3]);
    QVERIFY(!f.errorLogWritten());
}

void TestMainWindow::messageBoxesSizeToTheirText() {
    const auto shortBox = OkBoxGeometry(300, 200, 1095);
    QCOMPARE(shortBox.width, 2000);
    const auto longBox = OkBoxGeometry(5000, 200, 1095);
    QCOMPARE(longBox.width, 5600);
    QCOMPARE(longBox.buttonTop, 200 + 1450 - 1000);
    QCOMPARE(YesNoBoxGeometry(300, 200).width, 3650);
    QCOMPARE(YesNoBoxGeometry(4000, 200).width, 4400);

    ProgramState st;
    st.sTaal = "Nederlands";
    MyMsgYesNobox box("Doorgaan?", st.isDutch());
    QCOMPARE(box.cmdYes->text(), QString("Ja"));
    QCOMPARE(box.windowTitle(), QString("Message"));
    box.show();
    QTest::mouseClick(box.cmdYes, Qt::LeftButton);
    QVERIFY(box.answer());
    MyMsgbox ok("Klaar", true);
    QCOMPARE(ok.windowTitle(), QString("Bericht"));
    QCOMPARE(ok.width(), twipsToPx(2000));
}

void TestMainWindow::comparisonListIsSortedWithoutRegardToCase() {
    Fixture f([](const fs::path& data) {
        WriteFile(data / "StockList.clx", "Shares,Beta,abc,Beta.prn\r\nShares,Alpha,ABD,Alpha.prn\r\n"
                                          "Shares,Gamma,Abe,Gamma.prn\r\n");
    });
    frmMainChartelion w(f.st, *f.ui, false);
    w.FillRSComboBox();
    QCOMPARE(comparisonList(w)->count(), 3);
    QCOMPARE(comparisonList(w)->itemText(0), QString("abc, Beta"));
    QCOMPARE(comparisonList(w)->itemText(1), QString("ABD, Alpha"));
    QCOMPARE(comparisonList(w)->itemText(2), QString("Abe, Gamma"));
}

void TestMainWindow::splashShowsTitleAndVersion() {
    frmSplash splash;
    auto* title = splash.findChild<QLabel*>("lblProductName");
    QVERIFY(title);
    QCOMPARE(title->text(), QString("Chartelion"));
    QCOMPARE(title->font().pointSizeF(), 21.75);
    QVERIFY(title->font().bold());
    QCOMPARE(splash.findChild<QLabel*>("lblVersion")->text(), QString("Version 1.9.1"));
}

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
