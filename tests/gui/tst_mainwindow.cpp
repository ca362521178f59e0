// The main window's life cycle on a copy of the sample data: first start,
// catalogue language, closing, reloading, message boxes.
#include <QAction>
#include <QGuiApplication>
#include <QScreen>
#include <QApplication>
#include <QFrame>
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
#include "gui/kit/MessageBoxes.h"
#include "core/shell/Catalog.h"
#include "core/shell/CatalogLines.h"
#include "core/shell/Settings.h"
#include "gui/kit/Cp1252.h"
#include "gui/kit/Twips.h"
#include "gui/charting/ChartInteraction.h"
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

// The menu is found by object name, and its title keeps the & accelerator, for example "&File".
QString menuTitle(frmMainChartelion& w, const char* name) { return w.menu(name)->title(); }

QComboBox* comparisonList(frmMainChartelion& w) { return chartelion::testing::Child<QComboBox>(&w, "cboRS"); }

// The rectangle is mapped into client coordinates so that widgets with different parents can be
// compared for overlap.
QRect inClient(const QWidget* w, const QWidget* client) { return QRect(w->mapTo(client, QPoint(0, 0)), w->size()); }

// Catalogue lines are stored in cp1252 and are converted here before comparison with widget texts.
QString CatalogText(const std::string& language, int line) { return fromCp1252(Catalog(language).line(line)); }

}  // namespace

class TestMainWindow : public QObject {
    Q_OBJECT
private slots:
    void firstStartCreatesSettingsAndKeepsEnglishCaptions();
    void savedLanguageSelectsTheCatalogue();
    void escapeClosesAndWritesTheSettings();
    void unchangedWindowWritesBackItsStoredPlaceAndSize_data();
    void unchangedWindowWritesBackItsStoredPlaceAndSize();
    void savedRsIndexBeyondTheListSelectsTheLast();
    void stockWithTooFewQuotesOpensWithoutGraphs();
    void showStockLoadsAnotherStockOrTellsItIsMissing();
    void messageBoxesSizeToTheirText();
    void comparisonListIsSortedWithoutRegardToCase();
    void splashShowsTitleAndVersion();
    void indicatorRowFitsAtEverySize_data();
    void indicatorRowFitsAtEverySize();
    void helpRequestsSayTheHelpIsNotInstalled();
    void quoteBoxHoldsItsNamesAndValues();
    void aStartGivesARenamedStocksOldNamesTheNewOne();
};

void TestMainWindow::firstStartCreatesSettingsAndKeepsEnglishCaptions() {
    Fixture f;
    // LANG is set to a Dutch locale before the first start, and the program picks Nederlands from
    // it. The captions stay English until the next start.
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
        // The window is closed inside this scope, before the ini file is read, so the settings are
        // already written.
        w.close();
    }
    // The variable is cleared so the locale does not leak into later tests in this process.
    qunsetenv("LANG");
    const auto lines = SplitLines(ReadFile(f.data / "Chartelion.ini"));
    // The written ini always has 50 lines. The Language entry sits at index 35.
    QCOMPARE(lines.size(), size_t(50));
    QCOMPARE(QString::fromStdString(lines[35]), QString("Language=Nederlands"));
    QVERIFY(!f.errorLogWritten());
}

void TestMainWindow::savedLanguageSelectsTheCatalogue() {
    // Each language gets a new fixture and window, so nothing carries over from the first pass.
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
        // The trailing two spaces are part of the menu item text in both languages.
        QCOMPARE(w.menuItem("mnuDrawLine_0")->text(), QString(dutch ? "Lijn &1  " : "Line &1  "));
        // A message kept from the catalogue: comparing a stock that is not in the list.
        w.MakeCompareGraph("No Such Stock", "Nor This");
        // Comparing unknown stocks gives the catalogue's msgErrorReadingQuotes in the chosen
        // language.
        QCOMPARE(QString::fromStdString(f.ui->messages.back()), CatalogText(f.st.sTaal, txt::main::msgErrorReadingQuotes));
        QVERIFY(chartelion::testing::Child<QLabel>(&w, "lblVolat")->text().startsWith(dutch ? "Volatiliteit: " : "Volatility: "));
    }
}

void TestMainWindow::escapeClosesAndWritesTheSettings() {
    Fixture f;
    // The ini holds only three keys. The rest are written from defaults on close.
    WriteFile(f.data / "Chartelion.ini", "Language=English\r\nWindowWidth=5000\r\nRS=3\r\n");
    frmMainChartelion w(f.st, *f.ui, false);
    w.Form_Load();
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // A period set in the state before closing must appear as Period=24 on line index 3.
    f.st.DataPeriodSetting = 24;
    // Escape closes the window and writes the settings file.
    QTest::keyClick(&w, Qt::Key_Escape);
    QVERIFY(!w.isVisible());
    const auto lines = SplitLines(ReadFile(f.data / "Chartelion.ini"));
    QCOMPARE(lines.size(), size_t(50));
    QCOMPARE(QString::fromStdString(lines[0]), QString("RS=3"));
    QCOMPARE(QString::fromStdString(lines[3]), QString("Period=24"));
    // The number after '=' on line index 34 is the stored window width.
    const int width = std::stoi(lines[34].substr(lines[34].find('=') + 1));
    // The stored 5000 is below the window's minimum, so the width written back lies between 6900
    // and 7100 twips.
    QVERIFY2(width >= 6900 && width <= 7100, lines[34].c_str());  // widened to the minimum
    QVERIFY(!f.errorLogWritten());
}

void TestMainWindow::unchangedWindowWritesBackItsStoredPlaceAndSize_data() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("resized");
    // The row names say these four numbers fall between whole pixels, while the next set are whole
    // pixels. Both must come back unchanged if the window is not resized.
    const QString between = "WindowLeft=1000\r\nWindowTop=160\r\nWindowHeight=9500\r\nWindowWidth=13000\r\n";
    const QString whole = "WindowLeft=990\r\nWindowTop=150\r\nWindowHeight=9495\r\nWindowWidth=13005\r\n";
    QTest::newRow("numbers between whole pixels") << between << false;
    QTest::newRow("whole pixels") << whole << false;
    QTest::newRow("resized by the user") << between << true;
}

// Closed as it was opened, the window writes back the numbers it read; a
// size the user gave it is written as its outer size.
void TestMainWindow::unchangedWindowWritesBackItsStoredPlaceAndSize() {
    QFETCH(QString, stored);
    QFETCH(bool, resized);
    Fixture f;
    WriteFile(f.data / "Chartelion.ini", "Language=English\r\n" + stored.toStdString());
    frmMainChartelion w(f.st, *f.ui, false);
    w.Form_Load();
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // Only the third row changes the size. The other rows close the window as it opened.
    if (resized) w.resize(900, 640);
    QApplication::processEvents();
    // The outer frame is read before closing, because the written size must match it.
    const QRect outer = w.frameGeometry();
    QTest::keyClick(&w, Qt::Key_Escape);
    QVERIFY(!w.isVisible());

    QStringList written;
    for (const std::string& line : SplitLines(ReadFile(f.data / "Chartelion.ini")))
        if (line.rfind("Window", 0) == 0) written << QString::fromStdString(line);
    QStringList expected = stored.split("\r\n", Qt::SkipEmptyParts);
    // After a resize, left and top stay as stored, and height and width become the outer frame
    // size in twips.
    if (resized)
        expected = {QString("WindowLeft=1000"), QString("WindowTop=160"),
                    QString("WindowHeight=%1").arg(pxToTwips(outer.height())),
                    QString("WindowWidth=%1").arg(pxToTwips(outer.width()))};
    // Both lists are sorted because only the set of Window lines is checked, not their order in
    // the file.
    written.sort();
    expected.sort();
    QCOMPARE(written, expected);
}

void TestMainWindow::savedRsIndexBeyondTheListSelectsTheLast() {
    Fixture f;
    // An RS index of 500 is past the end of the list, so the selection falls to the last entry.
    WriteFile(f.data / "Chartelion.ini", "RS=500\r\nLanguage=English\r\n");
    frmMainChartelion w(f.st, *f.ui, false);
    w.Form_Load();
    QCOMPARE(comparisonList(w)->currentIndex(), comparisonList(w)->count() - 1);

    // A reload from another window does not refill the comparison list.
    comparisonList(w)->addItem("ZZZ, extra");
    // A second Form_Load must keep the added entry, which proves the list is not filled again.
    w.Form_Load();
    QCOMPARE(comparisonList(w)->itemText(comparisonList(w)->count() - 1), QString("ZZZ, extra"));
}

void TestMainWindow::stockWithTooFewQuotesOpensWithoutGraphs() {
    Fixture f;
    // The quote file has a header line and two quote lines.
    WriteFile(f.data / "Quotes" / "Tiny.prn", "Tiny,TNY\r\n01/02/26,1,1,1,1,1\r\n01/05/26,2,2,2,2,2\r\n");
    WriteFile(f.data / "Chartelion.ini", "FileName=Tiny.prn\r\nStock=Tiny\r\nLanguage=English\r\n");
    frmMainChartelion w(f.st, *f.ui, false);
    w.Form_Load();
    // The start succeeds on this stock with NrOfRecords 1 and writes nothing to the error log.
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
    // Fields 1 and 3 of the second stock list line give the stock name and the quote file it
    // loads.
    w.ShowStock(second[1], 1, "not found");
    QCOMPARE(f.st.FileNameQuotes, second[3]);
    QCOMPARE(f.st.Stock, second[1]);
    // For an unknown name, the caller's message text is shown word for word, and the loaded quote
    // file stays.
    w.ShowStock("No Such Stock", 1, "Stock not found.");
    QCOMPARE(f.ui->messages.back(), std::string("Stock not found."));
    QCOMPARE(f.st.FileNameQuotes, second[3]);
    QVERIFY(!f.errorLogWritten());
}

void TestMainWindow::messageBoxesSizeToTheirText() {
    const auto shortBox = OkBoxGeometry(300, 200, 1095);
    // A 300-twip text is widened to the 2000-twip minimum.
    QCOMPARE(shortBox.width, 2000);
    const auto longBox = OkBoxGeometry(5000, 200, 1095);
    // A 5000-twip text gives 5600, the text width plus 600.
    QCOMPARE(longBox.width, 5600);
    // Here the button top works out to 200 + 1450 - 1000 = 650.
    QCOMPARE(longBox.buttonTop, 200 + 1450 - 1000);
    // The yes/no box has its own minimum of 3650, and 4000 grows to 4400.
    QCOMPARE(YesNoBoxGeometry(300, 200).width, 3650);
    QCOMPARE(YesNoBoxGeometry(4000, 200).width, 4400);

    ProgramState st;
    st.sTaal = "Nederlands";
    MyMsgYesNobox box("Doorgaan?", st.isDutch());
    QCOMPARE(chartelion::testing::Child<QPushButton>(&box, "cmdYes")->text(), QString("Ja"));
    // The Dutch flag gives a "Ja" button, but this box's title stays "Message"; the OK box below
    // gets the Dutch title "Bericht".
    QCOMPARE(box.windowTitle(), QString("Message"));
    box.show();
    QTest::mouseClick(chartelion::testing::Child<QPushButton>(&box, "cmdYes"), Qt::LeftButton);
    QVERIFY(box.answer());
    MyMsgbox ok("Klaar", true);
    QCOMPARE(ok.windowTitle(), QString("Bericht"));
    // A short text: at least 2000 twips, and wide enough for the title bar's
    // caption; the label and the button keep the middle.
    QVERIFY(ok.width() >= twipsToPx(2000));
    // The box must be wider than its caption plus 60 pixels, so the title bar does not cut the
    // caption.
    QVERIFY(ok.width() > ok.fontMetrics().horizontalAdvance(ok.windowTitle()) + 60);
    const auto* okButton = chartelion::testing::Child<QPushButton>(&ok, "cmdOK");
    // The OK button's centre may lie at most 100 twips from the box's centre.
    QVERIFY(std::abs(okButton->x() + okButton->width() / 2 - ok.width() / 2) <= twipsToPx(100));
    // A long text: the label width + 600 twips.
    const QString longText(80, QChar('x'));
    MyMsgbox wide(longText, false);
    // The wide box's width comes from its label width through the same OkBoxGeometry rule.
    QCOMPARE(wide.width(), twipsToPx(OkBoxGeometry(pxToTwips(chartelion::testing::Child<QLabel>(&wide, "lblMsgBox")->width()), 200, 1095).width));
    // In the middle of the screen, whichever window is active.
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // The box is centred within 1 pixel of the primary screen's available area, whatever window is
    // active.
    QVERIFY(std::abs(ok.geometry().center().x() - screen.center().x()) <= 1);
    QVERIFY(std::abs(ok.geometry().center().y() - screen.center().y()) <= 1);
}

void TestMainWindow::comparisonListIsSortedWithoutRegardToCase() {
    // The lambda rewrites the stock list in the copied folder before the window exists.
    Fixture f([](const fs::path& data) {
        WriteFile(data / "StockList.clx", "Shares,Beta,abc,Beta.prn\r\nShares,Alpha,ABD,Alpha.prn\r\n"
                                          "Shares,Gamma,Abe,Gamma.prn\r\n");
    });
    frmMainChartelion w(f.st, *f.ui, false);
    // FillRSComboBox is called directly, without Form_Load.
    w.FillRSComboBox();
    QCOMPARE(comparisonList(w)->count(), 3);
    // Entries are "symbol, name" sorted by symbol without regard to case: abc, ABD, Abe. A plain
    // byte-order sort would put "ABD" and "Abe" before "abc".
    QCOMPARE(comparisonList(w)->itemText(0), QString("abc, Beta"));
    QCOMPARE(comparisonList(w)->itemText(1), QString("ABD, Alpha"));
    QCOMPARE(comparisonList(w)->itemText(2), QString("Abe, Gamma"));
}

void TestMainWindow::splashShowsTitleAndVersion() {
    frmSplash splash;
    auto* title = splash.findChild<QLabel*>("lblProductName");
    QVERIFY(title);
    QCOMPARE(title->text(), QString("Chartelion"));
    // 21.75 points, bold.
    QCOMPARE(title->font().pointSizeF(), 21.75);
    QVERIFY(title->font().bold());
    QCOMPARE(splash.findChild<QLabel*>("lblVersion")->text(), QString("Version 1.9.1"));

    // In the middle of the screen, also when its owner, not shown yet, lies elsewhere.
    QWidget owner;
    // The owner is given a place far from the centre and is never shown. The splash must ignore it
    // and centre on the screen.
    owner.setGeometry(10, 10, 300, 200);
    frmSplash owned(&owner);
    owned.show();
    QVERIFY(QTest::qWaitForWindowExposed(&owned));
    const QPoint middle = QGuiApplication::primaryScreen()->availableGeometry().center();
    // A tolerance of 2 pixels, measured as Manhattan distance, allows for rounding of the frame.
    QVERIFY2((owned.frameGeometry().center() - middle).manhattanLength() <= 2,
             qPrintable(QString("centre %1,%2").arg(owned.frameGeometry().center().x()).arg(owned.frameGeometry().center().y())));
}


// At the default size, the smallest the window allows and a large one, in
// both languages: the indicator buttons, "?" and the comparison list do not
// overlap, no caption is cut, the period list holds its longest entry, and the
// buttons stand on the window's own colour.
void TestMainWindow::indicatorRowFitsAtEverySize_data() {
    QTest::addColumn<QString>("language");
    // Row sizes are in pixels. The default rows come from twips.
    QTest::addColumn<QSize>("size");  // px; empty: the smallest the window allows
    QTest::newRow("default") << "English" << QSize(twipsToPx(11880), twipsToPx(8295));
    QTest::newRow("default, Dutch") << "Nederlands" << QSize(twipsToPx(11880), twipsToPx(8295));
    QTest::newRow("smallest") << "English" << QSize();
    QTest::newRow("smallest, Dutch") << "Nederlands" << QSize();
    QTest::newRow("large") << "English" << QSize(1400, 1000);
}

void TestMainWindow::indicatorRowFitsAtEverySize() {
    QFETCH(QString, language);
    QFETCH(QSize, size);
    Fixture f;
    WriteFile(f.data / "Chartelion.ini", "Language=" + language.toStdString() + "\r\n");
    frmMainChartelion w(f.st, *f.ui, false);
    w.Form_Load();
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // An empty size becomes a 1 by 1 request, which the window's minimum size clamps up. The next
    // line polls until the window has shrunk to that minimum.
    w.resize(size.isEmpty() ? QSize(1, 1) : size);
    QTRY_VERIFY(!size.isEmpty() || w.size() == w.minimumSize());
    QApplication::processEvents();
    // The minimum size must be a real one, more than 300 by 220 pixels.
    QVERIFY(w.minimumWidth() > 300 && w.minimumHeight() > 220);

    const QWidget* client = w.centralWidget();
    std::vector<QWidget*> row;
    for (int i = 0; i <= 10; ++i) {
        auto* option = chartelion::testing::Child<QRadioButton>(&w, QString("optIndicator_%1").arg(i));
        // A button narrower than its size hint would cut its caption. The failure message names
        // the caption.
        QVERIFY2(option->width() >= option->sizeHint().width(), qPrintable(option->text()));
        // The button background must be the window colour, not a separate fill.
        QCOMPARE(option->palette().color(option->backgroundRole()), w.palette().color(QPalette::Window));
        row.push_back(option);
    }
    row.push_back(comparisonList(w));
    row.push_back(chartelion::testing::Child<QPushButton>(&w, "cmdIndicatorHelp"));
    // Every pair among the eleven buttons, the comparison list and the "?" button is checked for
    // overlap in client coordinates.
    for (std::size_t a = 0; a < row.size(); ++a)
        for (std::size_t b = a + 1; b < row.size(); ++b)
            QVERIFY2(!inClient(row[a], client).intersects(inClient(row[b], client)),
                     qPrintable(row[a]->objectName() + " over " + row[b]->objectName()));
    // The help button, last in the row, must end inside the client area.
    QVERIFY(inClient(row.back(), client).right() < client->width());

    auto* periods = chartelion::testing::Child<QComboBox>(&w, "cboDataPeriod");
    for (int i = 0; i < periods->count(); ++i)
        QVERIFY2(periods->fontMetrics().horizontalAdvance(periods->itemText(i)) + 24 <= periods->width(),
                 qPrintable(periods->itemText(i)));
    QVERIFY(!f.errorLogWritten());
}

// F1 answers even when the help is not installed: it says so.
void TestMainWindow::helpRequestsSayTheHelpIsNotInstalled() {
    Fixture f;
    frmMainChartelion w(f.st, *f.ui, false);
    w.Form_Load();
    // Messages from the load are cleared, so the equality below sees only the help message.
    f.ui->messages.clear();
    // The help path points to a file that does not exist, inside the data folder.
    f.st.HTMLHelpFilePath = f.st.Pad + "no such help.html";
    QAction* contents = w.menuItem("mnuShowHelpFile");
    QVERIFY(contents->isEnabled());
    QCOMPARE(contents->shortcut(), QKeySequence(Qt::Key_F1));
    contents->trigger();
    QCOMPARE(f.ui->messages, std::vector<std::string>{Catalog(f.st.sTaal).line(566)});
}

// The values stand clear of "Volume: ", the box holds them on the light 3-D
// colour, and a drop near an edge keeps the box inside the window.
void TestMainWindow::quoteBoxHoldsItsNamesAndValues() {
    Fixture f;
    frmMainChartelion w(f.st, *f.ui, false);
    w.Form_Load();
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // The menu handler is called directly to show the quote box.
    w.interaction().mnuShowQuoteValue_Click();
    auto* box = chartelion::testing::Child<QFrame>(&w, "picQuotes");
    auto* names = chartelion::testing::Child<QLabel>(&w, "lblQuotes1");
    auto* values = chartelion::testing::Child<QLabel>(&w, "lblQuotes2");
    QVERIFY(box->isVisible());
    auto* graph = chartelion::testing::Child<QWidget>(&w, "pcbGraphQuotes");
    const QPoint day = graph->rect().center();
    // A click in the middle of the graph picks a day, which fills the values label with several
    // lines.
    QTest::mouseClick(graph, Qt::LeftButton, Qt::NoModifier, day);
    QVERIFY(values->text().contains('\n'));
    // The values start to the right of the names, clear of "Volume: ".
    QVERIFY(values->x() >= names->x() + names->width());
    QVERIFY(values->x() + values->width() <= box->width());
    QVERIFY(std::max(names->y() + names->height(), values->y() + values->height()) <= box->height());
    // The box uses the Midlight colour of the central widget's palette, and that colour must not
    // be plain white.
    QCOMPARE(box->palette().color(QPalette::Window), w.centralWidget()->palette().color(QPalette::Midlight));
    QVERIFY(box->palette().color(QPalette::Window) != QColor(Qt::white));

    // The box is dropped 5 pixels from the bottom-right corner. It must be pushed back so it fits
    // entirely inside the central widget.
    w.interaction().moveQuoteBox(QPoint(w.centralWidget()->width() - 5, w.centralWidget()->height() - 5));
    QVERIFY(QRect(QPoint(0, 0), w.centralWidget()->size()).contains(box->geometry()));
}

// A rename killed after the stock list was put in place left the quote
// header, the portfolio and the signals list with the old name.
void TestMainWindow::aStartGivesARenamedStocksOldNamesTheNewOne() {
    Fixture f([](const fs::path& data) {
        // Only the stock list is renamed. The quote header, Signals.ini and Portfolio.clx keep the
        // old name, as after an interrupted rename.
        std::string list = ReadFile(data / "StockList.clx");
        const std::string old = "Shares,Norvale Industries,";
        list.replace(list.find(old), old.size(), "Shares,Norvale Group,");
        WriteFile(data / "StockList.clx", list);
    });
    frmMainChartelion w(f.st, *f.ui, false);
    w.Form_Load();
    // On start the window gives the new name to the header, the signals list and the portfolio.
    // The quote file name stays as it was.
    QVERIFY(chartelion::testing::Child<QLabel>(&w, "lblStockName")->text().startsWith("Norvale Group"));
    QVERIFY(ReadFile(f.data / "Signals.ini").starts_with("Norvale Group,Norvale Industries.prn,"));
    QVERIFY(ReadFile(f.data / "Portfolio.clx").find("Broker,Norvale Group,200,") != std::string::npos);
    // Exactly one message is shown during this start.
    QCOMPARE(f.ui->messages.size(), size_t(1));
    QVERIFY(!f.errorLogWritten());
}

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
