// Printing and help driven through the main window's menus on a copy of the
// sample data: the printer surface's jobs, the stock-list print window, the
// help window, the trading rules, About and Readme.
#include <QAction>
#include <QCheckBox>
#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTextBrowser>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <memory>

#include "GuiTestSupport.h"
#include "gui/charting/PrinterSurface.h"
#include "gui/charting/frmSelectStock.h"
#include "gui/help/frmHelp.h"
#include "gui/printing/PrinterChoice.h"
#include "gui/shell/frmMainChartelion.h"

using namespace chartelion;
using namespace chartelion::gui;

namespace {

using chartelion::testing::ShownWindow;

// A sample data copy plus a main window that is actually shown and exposed, since real mouse
// clicks and modal blocking only work on exposed windows.
struct Fixture : chartelion::testing::SampleDataFolder {
    std::unique_ptr<frmMainChartelion> main;

    explicit Fixture(const std::function<void(const std::filesystem::path&)>& prepare = {})
        : SampleDataFolder(prepare) {
        main = std::make_unique<frmMainChartelion>(st, *ui, false);
        main->Form_Load();
        main->show();
        QVERIFY(QTest::qWaitForWindowExposed(main.get()));
    }
    // Runs before the SampleDataFolder base is destroyed, so the window closes while its data
    // folder still exists.
    ~Fixture() {
        if (main) main->close();
    }
};

// Runs `inside` on the modal window that `open` shows, then closes it.
void WithModal(const std::function<void()>& open, const std::function<void(QWidget*)>& inside) {
    // Set inside the callback, so the check below fails if open() returned without a modal window
    // appearing.
    bool seen = false;
    // Queued before open(). The callback then runs inside the modal window's own event loop, while
    // the window is shown.
    QTimer::singleShot(0, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        QVERIFY(modal);
        seen = true;
        inside(modal);
        // Closing a window that is still visible ends its event loop so that open() can return.
        if (modal->isVisible()) modal->close();
    });
    open();
    QVERIFY(seen);
}

// A click as the window system delivers it: a window a modal window blocks does not get it.
void ClickAsTheUserDoes(QWidget* button) {
    // Sends the click to the window's handle at the button's centre, mapped to window coordinates.
    // Qt's modal blocking then applies as it does for a real click; QAbstractButton::click would
    // bypass it.
    QWidget* window = button->window();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      button->mapTo(window, button->rect().center()));
}

// The current page as file name plus anchor, or empty with no help window shown. For example, a
// page at …/html/stocks.html#compare gives "stocks.html#compare".
QString HelpPage() {
    frmHelp* help = ShownWindow<frmHelp>("frmHelp");
    return help ? QFileInfo(help->currentPage().section('#', 0, 0)).fileName() +
                      (help->currentPage().contains('#') ? "#" + help->currentPage().section('#', 1) : QString())
                : QString();
}

}  // namespace

class TestPrintHelp : public QObject {
    Q_OBJECT
private slots:
    // Clears the printer answer after every test, so a test that failed part-way does not leave
    // its lambda for the next one.
    void cleanup() { SetPrinterChoiceAnswer({}); }

    void printerJobsEndOrLeaveNoFile() {
        QTemporaryDir dir;
        const QString pdf = dir.filePath("out.pdf");
        // Four endings: ended, abandoned, destroyed without either, and abandoned while an older
        // file of the same name exists, which must survive untouched.
        struct Case {
            const char* what;
            bool older;  // a file of that name exists before
            bool end;    // endDocument, else abandonDocument (or the surface just goes away)
            bool dropped;
            bool fileAfter;
        } cases[] = {
            {"ended", false, true, false, true},
            {"abandoned", false, false, false, false},
            {"left open", false, false, true, false},
            {"abandoned over an older file", true, false, false, true},
        };
        for (const Case& c : cases) {
            // Removes the previous case's output, so each case starts from its own state.
            QFile::remove(pdf);
            if (c.older) chartelion::testing::WriteFile(pdf.toStdString(), "older");
            QPrinter printer(QPrinter::HighResolution);
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            {
                PrinterSurface s(printer, PrinterSurface::Paper::A4);
                QVERIFY2(s.started(), c.what);
                s.setFont({"Courier New", 8.0f, false});
                s.setPrintPosition(1000.0f, 1000.0f);
                // Printing a line returns X to 0 and moves Y down by one line height.
                s.printText("first line");
                QCOMPARE(s.printX(), 0.0f);
                QVERIFY2(s.printY() > 1000.0f && s.printY() < 1400.0f, c.what);  // one 8-point line
                s.line(0.0f, 0.0f, 5000.0f, 0.0f, Pen{});
                QVERIFY(s.pageWidth() > 10250.0f && s.pageHeight() > 15000.0f);
                if (c.end) QVERIFY2(s.endDocument(), c.what);
                else if (!c.dropped) s.abandonDocument();
            }
            QCOMPARE(QFile::exists(pdf), c.fileAfter);
            if (c.older) QCOMPARE(chartelion::testing::ReadFile(pdf.toStdString()), std::string("older"));
            else if (c.fileAfter) QVERIFY(chartelion::testing::ReadFile(pdf.toStdString()).rfind("%PDF", 0) == 0);
            // Hidden files are counted too, so a leftover temporary file next to the PDF also
            // fails the case.
            QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), c.fileAfter ? 1 : 0);
        }
    }

    void fontsMapToInstalledFamilies() {
        // The requested names map to installed families: Courier New to a fixed-pitch one, Arial
        // to a proportional one.
        QVERIFY(QFontInfo(QFont(InstalledFontFamily("Courier New"))).fixedPitch());
        QVERIFY(!QFontInfo(QFont(InstalledFontFamily("Arial"))).fixedPitch());
    }

    void printStockListWritesTheChosenPdfOrNothingWhenCancelled() {
        // Runs once with the dialog accepted and once with it cancelled, each on a fresh Fixture.
        for (const bool accept : {true, false}) {
            Fixture f;
            const QString pdf = QString::fromStdString((f.docs / "list.pdf").string());
            SetPrinterChoiceAnswer([&](QPrinter& printer) {
                printer.setOutputFormat(QPrinter::PdfFormat);
                printer.setOutputFileName(pdf);
                return accept;
            });
            QAction* item = f.main->menuItem("mnuPrintStockList");
            QVERIFY(item->isEnabled());
            WithModal([&] { item->trigger(); },
                      [&](QWidget* window) {
                          QCOMPARE(window->objectName(), QString("frmPrintStockList"));
                          QCOMPARE(window->windowTitle(), QString("Print Stock List"));
                          // A print dialog follows, and the note says so.
                          QCOMPARE(chartelion::testing::Child<QLabel>(window, "lblNote")->text(),
                                   QString("Note:  next you choose the printer, or a PDF file."));
                          chartelion::testing::Child<QPushButton>(window, "cmdPrint")->click();
                          QCOMPARE(window->isVisible(), !accept);  // a cancelled dialog leaves the window open
                      });
            // No file and no message on cancel; on accept, one message naming the PDF.
            QCOMPARE(QFile::exists(pdf), accept);
            // A written PDF is told, with where it went.
            QCOMPARE(f.ui->messages, accept ? std::vector<std::string>{"The PDF file was saved as " + pdf.toStdString()}
                                            : std::vector<std::string>{});
        }
    }

    void printGraphsKeepsTheQuoteGraphAndPrints() {
        Fixture f;
        const QString pdf = QString::fromStdString((f.docs / "graphs.pdf").string());
        SetPrinterChoiceAnswer([&](QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            return true;
        });
        QAction* item = f.main->menuItem("mnuPrint");
        QVERIFY(item->isEnabled());
        QCOMPARE(item->shortcut(), QKeySequence("Ctrl+P"));
        WithModal([&] { item->trigger(); },
                  [&](QWidget* window) {
                      auto box = [&](int i) {
                          return chartelion::testing::Child<QCheckBox>(window, QString("chkItem2Print_%1").arg(i));
                      };
                      QString ticked;
                      for (int i = 0; i < 10; ++i) ticked += box(i)->isChecked() ? "x" : ".";
                      // Boxes 1, 2, 4 and 9 are ticked when the window opens.
                      QCOMPARE(ticked, QString(".xx.x....x"));
                      // Box 9 stays ticked after a click, and Deselect All clears only boxes 0 to
                      // 8, so the quote graph is always printed.
                      box(9)->click();
                      QVERIFY(box(9)->isChecked());
                      chartelion::testing::Child<QPushButton>(window, "cmdDeselectAll")->click();
                      for (int i = 0; i < 9; ++i) QVERIFY(!box(i)->isChecked());
                      QVERIFY(box(9)->isChecked());
                      chartelion::testing::Child<QPushButton>(window, "cmdSelectAll")->click();
                      for (int i = 0; i < 10; ++i) QVERIFY(box(i)->isChecked());
                      QCOMPARE(chartelion::testing::Child<QLabel>(window, "lblNote")->text(),
                               QString("Note:  next you choose the printer, or a PDF file."));
                      chartelion::testing::Child<QPushButton>(window, "cmdPrint")->click();
                      QVERIFY(!window->isVisible());
                  });
        QVERIFY(QFile::exists(pdf));
        QCOMPARE(f.ui->messages, std::vector<std::string>{"The PDF file was saved as " + pdf.toStdString()});
        // The print must not have written an error log.
        QVERIFY(!f.errorLogWritten());

        // While two stocks are compared there is no graph of a stock: say so, print nothing.
        QFile::remove(pdf);
        f.ui->messages.clear();
        // Set only for this print and cleared right after, so the main window carries on in its
        // normal mode.
        f.st.Compare = true;
        WithModal([&] { item->trigger(); },
                  [&](QWidget* window) { chartelion::testing::Child<QPushButton>(window, "cmdPrint")->click(); });
        f.st.Compare = false;
        QVERIFY(!QFile::exists(pdf));
        // Exactly one message and no PDF.
        QCOMPARE(f.ui->messages.size(), std::size_t{1});
    }

    void helpMenuOpensContentsIndexAndTopics() {
        Fixture f;
        // Cases run in order on one fixture, so the Bollinger case still has panel 1 selected;
        // st.Bollinger takes the topic over from it.
        auto* panel = f.main->findChild<QRadioButton*>("optIndicator_1");
        const struct {
            const char* item;
            std::function<void()> before;
            QString page;
        } cases[] = {
            {"mnuShowHelpFile", {}, "index.html"},
            {"mnuIndex", {}, "keywords.html"},
            {"mnuIndicators", {}, "indicators.html"},
            {"mnuSelectedIndicator", [&] { panel->click(); }, "macd.html"},
            {"mnuSelectedIndicator", [&] { f.st.Bollinger = true; }, "bollinger.html"},
        };
        for (const auto& c : cases) {
            if (c.before) c.before();
            QAction* item = f.main->menuItem(c.item);
            QVERIFY(item->isEnabled());
            item->trigger();
            QCOMPARE(HelpPage(), c.page);
            QVERIFY(ShownWindow<frmHelp>("frmHelp"));
        }
        QVERIFY(f.ui->messages.empty());

        // Links inside the help are followed in the window.
        auto* browser = chartelion::testing::Child<QTextBrowser>(ShownWindow<frmHelp>("frmHelp"), "txtHelp");
        // Emitting the signal stands in for clicking a link. The relative link opens in the same
        // window, and Back returns to bollinger.html, the last page the loop opened.
        emit browser->anchorClicked(QUrl("stocks.html#compare"));
        QCOMPARE(HelpPage(), QString("stocks.html#compare"));
        chartelion::testing::Child<QPushButton>(ShownWindow<frmHelp>("frmHelp"), "cmdBack")->click();
        QCOMPARE(HelpPage(), QString("bollinger.html"));
    }

    void helpPagesAreWindows1252() {
        Fixture f([](const std::filesystem::path& data) {
            // The bytes E9 and 80 are é and € in Windows-1252; 80 has no printable meaning in
            // Latin-1, so the € shows which encoding was used to read the page.
            chartelion::testing::WriteFile(data / "Help/html/index.html",
                                           "<html><body><p>Caf\xE9 \x80 5</p></body></html>\r\n");
        });
        f.main->menuItem("mnuShowHelpFile")->trigger();
        auto* browser = chartelion::testing::Child<QTextBrowser>(ShownWindow<frmHelp>("frmHelp"), "txtHelp");
        QVERIFY2(browser->toPlainText().contains(QString::fromUtf8("Caf\u00e9 \u20ac 5")),
                 qPrintable(browser->toPlainText()));
    }

    void missingHelpIsTold() {
        // With the html folder gone, each help item gives exactly one message and opens no window.
        Fixture f([](const std::filesystem::path& data) { std::filesystem::remove_all(data / "Help/html"); });
        for (const char* item : {"mnuShowHelpFile", "mnuIndex", "mnuIndicators", "mnuSelectedIndicator"}) {
            f.ui->messages.clear();
            f.main->menuItem(item)->trigger();
            QCOMPARE(f.ui->messages.size(), std::size_t{1});
            QVERIFY(!ShownWindow<frmHelp>("frmHelp"));
        }
    }

    void f1InTheSelectionWindowOpensItsTopic() {
        Fixture f;
        f.main->menuItem("mnuSelectStock")->trigger();
        auto* select = chartelion::testing::ShownWindow<frmSelectStock>("frmSelectStock");
        QVERIFY(select && QTest::qWaitForWindowExposed(select));
        // F1 in the selection window opens its own topic, anchor included.
        QTest::keyClick(select, Qt::Key_F1);
        QCOMPARE(HelpPage(), QString("stocks.html#select"));
        select->close();
    }

    // The import windows are modal: help asked for from one must not open behind it, blocked.
    void helpFromAModalWindowIsUsableBesideItAndStays() {
        Fixture f;
        // Runs once with no help window open and once with one already opened by mnuIndicators,
        // which must then be brought beside About.
        for (const bool helpAlreadyOpen : {false, true}) {
            if (helpAlreadyOpen) f.main->menuItem("mnuIndicators")->trigger();
            WithModal([&] { f.main->menuItem("mnuAbout")->trigger(); },
                      [&](QWidget* about) {
                          // The help request names the modal About window as its owner.
                          emit f.main->events().helpRequested(kHelpContents, about);
                          frmHelp* help = ShownWindow<frmHelp>("frmHelp");
                          QVERIFY(help);
                          QCOMPARE(HelpPage(), QString("index.html"));
                          // A real click on a help button must get through while About is still
                          // modal.
                          ClickAsTheUserDoes(chartelion::testing::Child<QPushButton>(help, "cmdIndex"));
                          QCOMPARE(HelpPage(), QString("keywords.html"));
                      });
            QVERIFY2(ShownWindow<frmHelp>("frmHelp"), "the help stays when the modal window has gone");
            // After About has closed, the help window must still be there and still take clicks.
            ClickAsTheUserDoes(chartelion::testing::Child<QPushButton>(ShownWindow<frmHelp>("frmHelp"), "cmdContents"));
            QCOMPARE(HelpPage(), QString("index.html"));
            ShownWindow<frmHelp>("frmHelp")->close();
        }
    }

    void tradingRulesButtonShowsTheIndicatorsFile() {
        Fixture f;
        const struct {
            const char* button;
            QString caption;
            std::string file;
        } cases[] = {
            {"optIndicator_1", "MACD trading rules", "HelpMACD.clx"},
            {"optIndicator_0", "Volume trading rules", "HelpVolume.clx"},
            {"optIndicator_10", "Volume trading rules", "HelpVolume.clx"},  // V keeps the last rules
        };
        for (const auto& c : cases) {
            chartelion::testing::Child<QRadioButton>(f.main.get(), c.button)->click();
            auto* help = chartelion::testing::Child<QPushButton>(f.main.get(), "cmdIndicatorHelp");
            QVERIFY(help->isEnabled());
            WithModal([&] { help->click(); },
                      [&](QWidget* window) {
                          QCOMPARE(window->objectName(), QString("frmIndicatorHelp"));
                          QCOMPARE(window->windowTitle(), c.caption);
                          QString expected = QString::fromStdString(
                              chartelion::testing::ReadFile(f.data / "Help" / c.file));
                          // The rules file has CRLF line ends and the label shows plain newlines,
                          // so the expected text is converted to match.
                          expected.replace("\r\n", "\n");
                          QCOMPARE(chartelion::testing::Child<QLabel>(window, "lblRules")->text(), expected);
                          // The window's top-left corner must lie within the screen's available
                          // area.
                          QVERIFY(window->screen()->availableGeometry().contains(window->frameGeometry().topLeft()));
                      });
        }
    }

    void aboutAndReadme() {
        Fixture f;
        WithModal([&] { f.main->menuItem("mnuAbout")->trigger(); },
                  [&](QWidget* about) {
                      QCOMPARE(about->windowTitle(), QString("About Chartelion"));
                      // The release string is built from the same version macros the program is
                      // built with.
                      QCOMPARE(chartelion::testing::Child<QLabel>(about, "lblVersion")->text(),
                               QString("Release: %1.%2.%3")
                                   .arg(CHARTELION_VERSION_MAJOR)
                                   .arg(CHARTELION_VERSION_MINOR)
                                   .arg(CHARTELION_VERSION_REVISION));
                      QVERIFY(chartelion::testing::Child<QLabel>(about, "lblDisclaimer")->text().startsWith("NOTE:\n"));
                      // A nested WithModal: the inner timer fires inside Readme's event loop,
                      // which runs inside About's.
                      WithModal([&] { chartelion::testing::Child<QPushButton>(about, "cmdReadme")->click(); },
                                [&](QWidget* readme) {
                                    QCOMPARE(readme->objectName(), QString("frmReadme"));
                                    auto* text = chartelion::testing::Child<QPlainTextEdit>(readme, "txtReadMe");
                                    QVERIFY(text->isReadOnly());
                                    QVERIFY(!text->toPlainText().isEmpty());
                                    // The readme must be read-only and show the file itself, not
                                    // the not-found text.
                                    QVERIFY(text->toPlainText() != "Readme.txt not found.");
                                });
                  });
    }
};

// QTEST_MAIN supplies the QApplication and main; the .moc include serves the Q_OBJECT class
// declared in this file.
QTEST_MAIN(TestPrintHelp)
#include "tst_printhelp.moc"
