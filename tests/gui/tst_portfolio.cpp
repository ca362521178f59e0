// The portfolio windows driven through their controls on a copy of the sample data.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <functional>
#include <memory>

#include "GuiTestSupport.h"
#include "LayoutCheck.h"
#include "core/shell/Catalog.h"
#include "core/stocklist/StockListEdit.h"
#include "gui/help/frmHelp.h"
#include "gui/kit/ProgramEvents.h"
#include "gui/portfolio/frmPortfolio.h"
#include "gui/printing/PrinterChoice.h"
#include "gui/shell/frmMainChartelion.h"

using namespace chartelion;
using namespace chartelion::gui;
using chartelion::testing::ReadFile;
using chartelion::testing::ShownWindow;
using chartelion::testing::VisibleWindows;
using chartelion::testing::SampleDataFolder;
using chartelion::testing::WriteFile;

namespace {

// Looks up a descendant control by object name and type. A missing name or a wrong type ends the
// whole run through qFatal, so a renamed control fails loudly instead of dereferencing null.
template <class T>
T* child(QWidget* w, const QString& name) {
    T* found = w->findChild<T*>(name);
    if (!found) qFatal("no control %s", qPrintable(name));
    return found;
}

// Shorthands for the shown text of a line edit and of a label; each goes through child, so a
// control of the other type also ends the run.
QString text(QWidget* w, const QString& name) { return child<QLineEdit>(w, name)->text(); }
QString label(QWidget* w, const QString& name) { return child<QLabel>(w, name)->text(); }
// Line edits paint their text with the Text role and labels with WindowText, so the role checked
// follows the widget's class. The colour must be exactly (255, 0, 0); any other shade counts as
// not red.
bool isRed(QWidget* w) {
    const QPalette::ColorRole role = qobject_cast<QLineEdit*>(w) ? QPalette::Text : QPalette::WindowText;
    return w->palette().color(role) == QColor(255, 0, 0);
}

// Runs `drive` on the modal window that the click opens, then lets the click return.
void onModal(QPushButton* opener, const std::function<void(QDialog*)>& drive) {
    // Set only inside the timer callback, so the QVERIFY below fails if the click returned without
    // a modal window having been driven.
    bool driven = false;
    // The zero timer is queued before the click. The click then blocks in the modal window's own
    // event loop, which runs this callback while the window is on screen; queued after the click,
    // it would never run in time.
    QTimer::singleShot(0, [&] {
        auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!modal) qFatal("no modal window");
        drive(modal);
        driven = true;
        // drive may already have closed the window; rejecting a visible one ends its event loop so
        // that the click can return.
        if (modal->isVisible()) modal->reject();
    });
    opener->click();
    QVERIFY(driven);
}

// Reads the names in the twenty row boxes, txtStock_0 to txtStock_19, top to bottom; used only to
// make failure messages readable.
QStringList shownNames(QWidget* overview) {
    QStringList names;
    for (int row = 0; row < 20; ++row) names << text(overview, QString("txtStock_%1").arg(row));
    return names;
}

// Picks the first item whose text begins with the prefix. setCurrentIndex returns void, so
// returning it just leaves the loop. No match ends the run.
void choose(QComboBox* combo, const QString& startsWith) {
    for (int i = 0; i < combo->count(); ++i)
        if (combo->itemText(i).startsWith(startsWith)) return combo->setCurrentIndex(i);
    qFatal("no item %s", qPrintable(startsWith));
}

}  // namespace

// Each test slot builds its own data copy and main window through start, and cleanup throws both
// away, so no test sees another's files or windows.
class TestPortfolio : public QObject {
    Q_OBJECT

private:
    // Declared before main_, so it outlives the window on destruction; cleanup keeps the same
    // order by resetting main_ first.
    std::unique_ptr<SampleDataFolder> data_;
    std::unique_ptr<frmMainChartelion> main_;

    // prepare is handed to SampleDataFolder to alter the copied files before the main window loads
    // them. Messages from Form_Load are cleared, so each test sees only the messages its own
    // actions cause.
    void start(const std::function<void(const std::filesystem::path&)>& prepare = {}) {
        data_ = std::make_unique<SampleDataFolder>(prepare);
        main_ = std::make_unique<frmMainChartelion>(data_->st, *data_->ui, /*showSplash=*/false);
        main_->Form_Load();
        data_->ui->messages.clear();
    }

    // Opens the overview the way a user does, through the Portfolio menu item, and returns the
    // shown frmPortfolio found by name; a disabled item ends the run.
    frmPortfolio* openOverview() {
        QAction* item = main_->menuItem("mnuPortfolio");
        if (!item->isEnabled()) qFatal("mnuPortfolio is not enabled");
        item->trigger();
        return ShownWindow<frmPortfolio>("frmPortfolio");
    }

    // The raw file text, so tests can look for exact stored lines, CRLF included.
    std::string portfolioFile() const { return ReadFile(data_->data / "Portfolio.clx"); }

private slots:
    // The C locale makes the overview format numbers with a '.' decimal point, as in "2278.20",
    // whatever the machine's locale.
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    // QtTest calls this after each test function; the looping tests also call it themselves
    // between cases.
    void cleanup() {
        main_.reset();
        data_.reset();
    }

    // The expected figures come from the sample portfolio. An empty txtStock_6 shows that it has
    // six entries, in rows 0 to 5. Row 3 has no investment but still has a total, 12500.00.
    void overviewShowsTheSamplePortfolio() {
        start();
        frmPortfolio* w = openOverview();
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), QString("Portfolio"));
        QCOMPARE(text(w, "txtStock_0"), QString("Calderon Biotech"));
        QCOMPARE(text(w, "txtTotal_0"), QString("2278.20"));
        QCOMPARE(text(w, "txtReturn_0"), QString("-65.1%"));
        QVERIFY(isRed(child<QLineEdit>(w, "txtReturn_0")));
        QVERIFY(!isRed(child<QLineEdit>(w, "txtReturn_1")));
        QCOMPARE(text(w, "txtInvest_3"), QString(""));
        QCOMPARE(text(w, "txtTotal_3"), QString("12500.00"));
        QCOMPARE(text(w, "txtStock_6"), QString(""));
        QCOMPARE(label(w, "lblTotals_0"), QString("37818.62"));
        QCOMPARE(label(w, "lblTotals_1"), QString("530.75"));
        QCOMPARE(label(w, "lblTotals_2"), QString("49877.45"));
        QCOMPARE(label(w, "lblTotals_3"), QString("0.2%"));
        QCOMPARE(label(w, "lblTotalLabel_2"), QString("Total value of portfolio:"));
        QVERIFY(!label(w, "lblDate").isEmpty());
        // Six entries fit in the twenty rows, so the scroll bar has nowhere to go.
        QCOMPARE(child<QScrollBar>(w, "VScroll1")->maximum(), 0);
        QVERIFY(data_->ui->messages.empty());
    }

    // SetPrinterChoiceAnswer stands in for the print dialog: the lambda sends the job to a PDF and
    // answers true. Reading the result back needs the pdfinfo and pdftotext tools on the PATH.
    void printWritesTheOverviewToThePickedPdf() {
        start();
        frmPortfolio* w = openOverview();
        QTemporaryDir dir;
        const QString pdf = dir.filePath("portfolio.pdf");
        SetPrinterChoiceAnswer([&](QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            // The page break assumes A4: a printer set to Letter still gets A4.
            printer.setPageSize(QPageSize(QPageSize::Letter));
            return true;
        });
        child<QPushButton>(w, "cmdGen_3")->click();
        // Cleared at once, so a later click in this run does not reuse a lambda that captures this
        // test's locals.
        SetPrinterChoiceAnswer({});
        QVERIFY(data_->ui->messages.empty());
        // After printing, focus goes to cmdGen_2, the Close button.
        QCOMPARE(w->focusWidget(), child<QPushButton>(w, "cmdGen_2"));
        QProcess info;
        // pdfinfo reports the page size; "(A4)" shows that the Letter setting above was
        // overridden.
        info.start("pdfinfo", {pdf});
        QVERIFY(info.waitForFinished(30000));
        const QString pages = QString::fromUtf8(info.readAllStandardOutput());
        QVERIFY2(pages.contains("(A4)"), qPrintable(pages));
        QProcess extract;
        // -layout keeps the columns together, and "-" sends the text to standard output.
        extract.start("pdftotext", {"-layout", pdf, "-"});
        QVERIFY(extract.waitForFinished(30000));
        const QString printed = QString::fromUtf8(extract.readAllStandardOutput());
        for (const char* expected :
             {"Portfolio - Chartelion", "Printed on:", "Stock", "Investment", "Return", "Calderon Biotech",
              "Norvale Industries", "Tessaro Foods", "Savings account", "Lindqvist Global Equity Fund",
              "Oakhurst Brewery", "2278.20", "Total value of portfolio:", "49877.45"})
            QVERIFY2(printed.contains(expected), qPrintable(QString(expected) + " not in:\n" + printed));
    }

    // Without a portfolio to print nothing is printed: no print dialog, no
    // page of headings and zero totals, but message 534, and Close has the focus.
    void anAbsentOrEmptyPortfolioIsNotPrinted() {
        // In two cases the file goes away after the overview has loaded its entries, so the print
        // must read the file again rather than print what is shown. In the third case it is
        // missing before the main window starts.
        const struct {
            const char* what;
            std::function<void(const std::filesystem::path&)> beforePrint;
        } cases[] = {
            {"deleted after opening", [](const std::filesystem::path& d) { std::filesystem::remove(d / "Portfolio.clx"); }},
            {"emptied after opening", [](const std::filesystem::path& d) { WriteFile(d / "Portfolio.clx", ""); }},
            {"absent from the start", {}},
        };
        for (const auto& c : cases) {
            // The test is inverted on purpose: a case with a beforePrint step starts with the file
            // intact, and the case without one removes the file before loading.
            start(c.beforePrint ? std::function<void(const std::filesystem::path&)>{}
                                : [](const std::filesystem::path& d) { std::filesystem::remove(d / "Portfolio.clx"); });
            frmPortfolio* w = openOverview();
            if (c.beforePrint) c.beforePrint(data_->data);
            // Drops the "no portfolio" message that opening shows in the absent case, so only the
            // print's message is compared.
            data_->ui->messages.clear();
            bool asked = false;
            // Records whether the print dialog was reached; answering false would cancel if it
            // ever were.
            SetPrinterChoiceAnswer([&](QPrinter&) {
                asked = true;
                return false;
            });
            child<QPushButton>(w, "cmdGen_3")->click();
            SetPrinterChoiceAnswer({});
            QVERIFY2(!asked, c.what);
            QCOMPARE(data_->ui->messages, std::vector<std::string>{"Portfolio is empty. Nothing to print."});
            QCOMPARE(w->focusWidget(), child<QPushButton>(w, "cmdGen_2"));
            // Called here because QtTest's own cleanup runs only once this whole function ends.
            cleanup();
        }
    }

    // The rows show values: they look like text, not boxes to type in, and Tab
    // passes them by. The window keeps its size: a larger one would only spread the grid.
    void rowsAreShownValuesAndTheWindowKeepsItsSize() {
        start();
        frmPortfolio* w = openOverview();
        // Focus and Tab handling need a window that is really exposed.
        QVERIFY(QTest::qWaitForWindowExposed(w));
        for (const char* row : {"txtNote_0", "txtStock_0", "txtAmount_0", "txtReturn_19"}) {
            auto* box = child<QLineEdit>(w, row);
            QVERIFY2(!box->hasFrame(), row);
            // No frame and a fully transparent base colour are what make a box read as plain text.
            QVERIFY2(box->palette().color(QPalette::Base).alpha() == 0, row);
        }
        // Starts from whatever holds focus, or from the window if nothing does. None of the twelve
        // presses may land on a row box.
        for (int press = 0; press < 12; ++press) {
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : w, Qt::Key_Tab);
            QWidget* focus = w->focusWidget();
            QVERIFY2(focus && !qobject_cast<QLineEdit*>(focus),
                     qPrintable(focus ? focus->objectName() : QString("nothing")));
        }
        const QSize opened = w->size();
        // Growing the window by 300 by 200 must leave its size unchanged.
        w->resize(opened + QSize(300, 200));
        QCOMPARE(w->size(), opened);
    }

    void twentyOneEntriesScrollByPage() {
        // Writes 21 entries named A10 to A30, each with an investment of 0. With twenty rows the
        // scroll maximum is 21 - 20 = 1, and A30 starts off screen.
        start([](const std::filesystem::path& d) {
            std::string lines;
            for (int i = 0; i < 21; ++i) lines += "n,A" + std::to_string(10 + i) + ",1,0,0,S,\r\n";
            WriteFile(d / "Portfolio.clx", lines);
        });
        frmPortfolio* w = openOverview();
        auto* scroll = child<QScrollBar>(w, "VScroll1");
        QCOMPARE(scroll->maximum(), 1);
        QCOMPARE(text(w, "txtStock_19"), QString("A29"));
        // PageDown is clamped to the maximum of 1, so the rows become A11 to A30. PageUp goes back
        // to A10.
        QTest::keyClick(w, Qt::Key_PageDown);
        QCOMPARE(scroll->value(), 1);
        QCOMPARE(text(w, "txtStock_0"), QString("A11"));
        QCOMPARE(text(w, "txtStock_19"), QString("A30"));
        QTest::keyClick(w, Qt::Key_PageUp);
        QCOMPARE(text(w, "txtStock_0"), QString("A10"));
        // With nothing invested in any entry, the return total is left blank.
        QCOMPARE(label(w, "lblTotals_3"), QString(""));
    }

    void noPortfolioHidesChange() {
        // An empty file counts as no portfolio. Opening it gives the message, hides Change
        // (cmdGen_1) and removes the empty file.
        start([](const std::filesystem::path& d) { WriteFile(d / "Portfolio.clx", ""); });
        frmPortfolio* w = openOverview();
        QCOMPARE(data_->ui->messages,
                 std::vector<std::string>{"No portfolio defined yet. Please add items via 'Add' button."});
        QVERIFY(child<QPushButton>(w, "cmdGen_1")->isHidden());
        QVERIFY(!std::filesystem::exists(data_->data / "Portfolio.clx"));
    }

    void addChangeAndDeleteKeepTheOverviewUpToDate() {
        start();
        frmPortfolio* w = openOverview();
        onModal(child<QPushButton>(w, "cmdGen_0"), [&](QDialog* add) {
            QCOMPARE(add->objectName(), QString("frmPortfolioAdd"));
            // The comma in "Smith, Jones" is stored as a period, since commas separate the fields
            // of Portfolio.clx. A stock entry gets type B and a quote file named after it.
            child<QComboBox>(add, "cboSelectStock")->setEditText("Smith, Jones");
            child<QLineEdit>(add, "txtNote")->setText("broker");
            child<QLineEdit>(add, "txtQuantity")->setText("40");
            child<QLineEdit>(add, "txtInvestment")->setText("1000");
            child<QPushButton>(add, "cmdAdd")->click();
            // After a successful add the window stays open for another entry: Cancel becomes Close
            // and the fields are cleared.
            QCOMPARE(child<QPushButton>(add, "cmdCancel")->text(), QString("&Close"));
            QCOMPARE(text(add, "txtQuantity"), QString(""));

            // Ticking chkBox turns the entry into an account: the investment box is hidden and the
            // entry is stored with type S, a blank note as a space and no quote file.
            auto* account = child<QCheckBox>(add, "chkBox");
            account->setChecked(true);
            QVERIFY(child<QLineEdit>(add, "txtInvestment")->isHidden());
            child<QComboBox>(add, "cboSelectStock")->setEditText("Deposit");
            child<QLineEdit>(add, "txtQuantity")->setText("500");
            child<QPushButton>(add, "cmdAdd")->click();
        });
        QCOMPARE(data_->ui->messages, std::vector<std::string>(2, "Item successfully added."));
        QVERIFY(portfolioFile().find("broker,Smith. Jones,40,1000,0,B,Smith. Jones.prn\r\n") != std::string::npos);
        QVERIFY(portfolioFile().find(" ,Deposit,500,0,0,S,\r\n") != std::string::npos);
        QCOMPARE(text(w, "txtStock_0"), QString("Deposit"));
        // The overview total 49877.45 grows by 40 × 25 for the stock and 500 for the account,
        // giving 51377.45.
        QCOMPARE(label(w, "lblTotals_2"), QString("51377.45"));

        // Queues a yes for the question the Change window asks; the same is done before every
        // later change or delete.
        data_->ui->answers.push_back(true);
        onModal(child<QPushButton>(w, "cmdGen_1"), [&](QDialog* change) {
            // txtRegel_5 holds the quote, 25, and is shown for a stock entry. Typing 10 into the
            // calculator gives 40 + 10 = 50, and pcbUp carries it into the quantity box
            // txtRegel_2.
            choose(child<QComboBox>(change, "cboPortfolio"), "broker,Smith");
            QCOMPARE(text(change, "txtRegel_1"), QString("Smith. Jones"));
            QVERIFY(!child<QLineEdit>(change, "txtRegel_5")->isHidden());
            QCOMPARE(text(change, "txtRegel_5"), QString("25"));
            child<QToolButton>(change, "pcbDown_0")->click();
            child<QLineEdit>(change, "txtCalc2")->setText("10");
            QCOMPARE(text(change, "txtResult"), QString("50"));
            child<QToolButton>(change, "pcbUp")->click();
            QCOMPARE(text(change, "txtRegel_2"), QString("50"));
            child<QLineEdit>(change, "txtRegel_5")->setText("30");
            child<QPushButton>(change, "cmdAction_0")->click();
            QCOMPARE(child<QPushButton>(change, "cmdAction_2")->text(), QString("&Close"));
        });
        QVERIFY(portfolioFile().find("broker,Smith. Jones,50,1000,0,B,Smith. Jones.prn\r\n") != std::string::npos);
        // Saving a new quote appends a line to the stock's quote file, with 30 in the
        // closing-price column.
        QVERIFY(ReadFile(data_->data / "Quotes/Smith. Jones.prn").ends_with(",Open,Hoog,Laag,30,Volume\r\n"));
        QCOMPARE(text(w, "txtStock_3"), QString("Smith. Jones"));
        QCOMPARE(text(w, "txtTotal_3"), QString("1500.00"));
        // 50 × 30 = 1500.00 against 1000 invested, a return of 50.0%.
        QCOMPARE(text(w, "txtReturn_3"), QString("50.0%"));

        data_->ui->answers.push_back(true);
        onModal(child<QPushButton>(w, "cmdGen_1"), [&](QDialog* change) {
            // Harbour Bank is an account, so its investment box txtRegel_3 is hidden. cmdAction_1
            // deletes the entry.
            choose(child<QComboBox>(change, "cboPortfolio"), "Harbour Bank");
            QVERIFY(child<QLineEdit>(change, "txtRegel_3")->isHidden());
            child<QPushButton>(change, "cmdAction_1")->click();
        });
        QVERIFY(portfolioFile().find("Harbour Bank") == std::string::npos);
        // The total was 51877.45 after the change; removing the account's 12500.00 leaves
        // 39377.45. Eight entries less one fill rows 0 to 6, so row 7 is empty.
        QCOMPARE(label(w, "lblTotals_2"), QString("39377.45"));
        QCOMPARE(text(w, "txtStock_7"), QString(""));
    }

    void deletingTheLastEntryEmptiesTheOverview() {
        // A portfolio with a single account entry, so the change window's list starts on it.
        start([](const std::filesystem::path& d) { WriteFile(d / "Portfolio.clx", "bank,Cash,50,0,0,S,\r\n"); });
        frmPortfolio* w = openOverview();
        QCOMPARE(text(w, "txtStock_0"), QString("Cash"));
        data_->ui->answers.push_back(true);
        onModal(child<QPushButton>(w, "cmdGen_1"), [&](QDialog* change) {
            child<QPushButton>(change, "cmdAction_1")->click();
            QVERIFY(!change->isVisible());  // nothing left to change
        });
        QCOMPARE(text(w, "txtStock_0"), QString(""));
        // With no entries left the overview shows zeros and hides Change again.
        QCOMPARE(label(w, "lblTotals_2"), QString("0.00"));
        QVERIFY(child<QPushButton>(w, "cmdGen_1")->isHidden());
    }

    void invalidInputWritesNothing() {
        start();
        frmPortfolio* w = openOverview();
        const std::string before = portfolioFile();
        onModal(child<QPushButton>(w, "cmdGen_0"), [&](QDialog* add) {
            auto* name = child<QComboBox>(add, "cboSelectStock");
            // The box keeps at most 25 characters, but the add still warns about the over-long
            // name.
            name->setEditText(QString(30, 'N'));
            QCOMPARE(name->currentText(), QString(25, 'N'));
            // A zero quantity is refused. Both messages come from this one click, and nothing is
            // written.
            child<QLineEdit>(add, "txtQuantity")->setText("0");
            child<QLineEdit>(add, "txtInvestment")->setText("100");
            child<QPushButton>(add, "cmdAdd")->click();
        });
        QCOMPARE(data_->ui->messages, (std::vector<std::string>{"Max. 25 characters allowed in this field.",
                                                                "Please fill in a positive number in the 'Amount' field."}));
        data_->ui->messages.clear();
        data_->ui->answers.push_back(true);
        onModal(child<QPushButton>(w, "cmdGen_1"), [&](QDialog* change) {
            choose(child<QComboBox>(change, "cboPortfolio"), "Private,Oakhurst");
            // The keys x and / are refused one by one, so the stored quote 27.35 stays.
            QTest::keyClicks(child<QLineEdit>(change, "txtRegel_5"), "x/");
            QCOMPARE(text(change, "txtRegel_5"), QString("27.35"));  // refused keys
            // A pasted letter never reaches the box; a sign inside a number is no number.
            child<QLineEdit>(change, "txtRegel_5")->setText("2x");
            QCOMPARE(text(change, "txtRegel_5"), QString("2"));
            // "2-1" reaches the box but is no number, so saving refuses it and the file stays byte
            // for byte as it was.
            child<QLineEdit>(change, "txtRegel_5")->setText("2-1");
            child<QPushButton>(change, "cmdAction_0")->click();
        });
        QCOMPARE(data_->ui->messages, std::vector<std::string>{"Not a valid number in 'Quote' field."});
        QCOMPARE(portfolioFile(), before);
    }

    // The Add and Change windows as a user meets them, in both languages:
    // Help opens the portfolio's help page, the Cancel/Close button, Escape and
    // the title bar each take the window off the screen, and the controls fit.
    void addAndChangeWindowsHelpCloseAndFit() {
        // The three ways of closing a window that each run tries.
        enum class Way { Button, Escape, TitleBar };
        const struct {
            const char* opener;
            const char* window;
            const char* help;
            const char* close;
        } windows[] = {
            {"cmdGen_0", "frmPortfolioAdd", "cmdHelp", "cmdCancel"},
            {"cmdGen_1", "frmChangePortfolio", "cmdAction_3", "cmdAction_2"},
        };
        // Two languages × two windows × three ways gives twelve runs, each on a fresh data copy
        // and main window.
        for (const char* language : {"English", "Nederlands"}) {
            for (const auto& c : windows) {
                for (Way way : {Way::Button, Way::Escape, Way::TitleBar}) {
                    start();
                    // Set after loading but before the overview opens, so the windows opened from
                    // it take the language.
                    data_->st.sTaal = language;
                    frmPortfolio* w = openOverview();
                    const QString what = QString("%1 in %2, way %3").arg(c.window, language).arg(int(way));
                    onModal(child<QPushButton>(w, c.opener), [&](QDialog* modal) {
                        QCOMPARE(modal->objectName(), QString(c.window));
                        // LayoutProblems lists controls that do not fit; an empty list passes.
                        const QStringList problems = chartelion::testing::LayoutProblems(modal);
                        QVERIFY2(problems.isEmpty(), qPrintable(what + ": " + problems.join("; ")));
                        child<QPushButton>(modal, c.help)->click();
                        // The help window must appear while the modal window is still up.
                        QVERIFY2(chartelion::testing::ShownWindow<frmHelp>("frmHelp"), qPrintable(what));
                        QVERIFY2(chartelion::testing::ShownWindow<frmHelp>("frmHelp")->currentPage().endsWith("portfolio.html"),
                                 qPrintable(chartelion::testing::ShownWindow<frmHelp>("frmHelp")->currentPage()));
                        QVERIFY(modal->isVisible());
                        switch (way) {
                            case Way::Button: child<QPushButton>(modal, c.close)->click(); break;
                            case Way::Escape: QTest::keyClick(modal, Qt::Key_Escape); break;
                            case Way::TitleBar: modal->close(); break;
                        }
                        // None of these windows may stay visible, whichever way was used to close
                        // it.
                        QVERIFY2(VisibleWindows(c.window).isEmpty(), qPrintable(what));
                    });
                    QVERIFY(w->isVisible());
                    QVERIFY(data_->ui->messages.empty());
                    cleanup();
                }
            }
        }
    }

    // Another window changes the portfolio, renames a stock or writes a quote:
    // the open overview shows it at once.
    void openOverviewFollowsChangesMadeElsewhere() {
        using Change = std::function<void(SampleDataFolder&, ProgramEvents&)>;
        // Each case changes the files behind the overview's back and then emits the program event
        // other windows send, which is the only thing that tells the overview to refresh.
        const struct {
            const char* what;
            Change change;
            const char* box;
            QString shown;
        } cases[] = {
            {"a rename in the stock list",
             [](SampleDataFolder& d, ProgramEvents& events) {
                 std::string list = ReadFile(d.data / "Portfolio.clx");
                 // 13 is the length of "Tessaro Foods".
                 list.replace(list.find("Tessaro Foods"), 13, "Tessaro Group");
                 WriteFile(d.data / "Portfolio.clx", list);
                 emit events.stockListChanged("Tessaro Foods", "Tessaro Group");
             },
             "txtStock_2", "Tessaro Group"},
            {"an entry added elsewhere",
             [](SampleDataFolder& d, ProgramEvents& events) {
                 // The new entry is placed at the top of the file and should appear in row 0.
                 WriteFile(d.data / "Portfolio.clx", "Box,Cash,5,0,0,S,\r\n" + ReadFile(d.data / "Portfolio.clx"));
                 emit events.portfolioChanged();
             },
             "txtStock_0", "Cash"},
            {"a quote written",
             [](SampleDataFolder& d, ProgramEvents& events) {
                 // Appends a quote line with 30 in the closing-price column; the overview shows it
                 // as 30.00 in the row of that stock.
                 WriteFile(d.data / "Quotes/Oakhurst Brewery.prn", "12/01/26,Open,Hoog,Laag,30,Volume\r\n",
                           /*append=*/true);
                 emit events.quotesChanged("Oakhurst Brewery.prn");
             },
             "txtQuotes_5", "30.00"},
        };
        for (const auto& c : cases) {
            start();
            frmPortfolio* w = openOverview();
            QVERIFY(w);
            // The main window's events object is the one the open overview listens to.
            c.change(*data_, main_->events());
            // On failure, names the case and the twenty shown stock names.
            QVERIFY2(text(w, c.box) == c.shown, qPrintable(QString("%1: %2").arg(c.what, shownNames(w).join("|"))));
            cleanup();
        }
    }
};

// QTEST_MAIN supplies the QApplication and main. The .moc include is needed because a Q_OBJECT
// class is declared in this .cpp file.
QTEST_MAIN(TestPortfolio)
#include "tst_portfolio.moc"
