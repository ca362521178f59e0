// Adding a stock and the two editors, driven through their controls on a copy
// of the sample data, with the main window showing the result.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

#include "GuiTestSupport.h"
#include "gui/kit/Cp1252.h"
#include "gui/shell/frmMainChartelion.h"
#include "gui/stocklist/frmEditStockList.h"

using namespace chartelion;
using namespace chartelion::gui;
using chartelion::testing::Child;
using chartelion::testing::ReadFile;
using chartelion::testing::SampleDataFolder;
using Messages = std::vector<std::string>;

namespace {

// Shorthands for the two control kinds the tests touch most, found by object name through Child.
QLineEdit* box(QWidget* w, const QString& name) { return Child<QLineEdit>(w, name); }
QPushButton* button(QWidget* w, const QString& name) { return Child<QPushButton>(w, name); }

// Runs `drive` on the modal window that the menu item opens.
void onModal(QAction* item, const std::function<void(QDialog*)>& drive) {
    // Set only inside the timer callback, so the check at the end fails when the menu item returns
    // without ever running a modal loop.
    bool driven = false;
    // The zero-delay timer is queued before the trigger, so it fires inside the dialog's own event
    // loop, while exec() is blocking trigger().
    QTimer::singleShot(0, [&] {
        auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!modal) qFatal("no modal window");
        drive(modal);
        driven = true;
        // Closing the dialog ends its exec(), which lets trigger() return to the test.
        modal->reject();
    });
    item->trigger();
    QVERIFY(driven);
}

}  // namespace

class TestStockList : public QObject {
    Q_OBJECT

private:
    // The main window holds references into data_->st and data_->ui, so main_ must be destroyed
    // before data_.
    std::unique_ptr<SampleDataFolder> data_;
    std::unique_ptr<frmMainChartelion> main_;

    // Each test calls this itself: a fresh copy of the sample data, a main window without splash,
    // and an empty message log, so tests compare only the messages their own clicks produce.
    void start() {
        data_ = std::make_unique<SampleDataFolder>();
        main_ = std::make_unique<frmMainChartelion>(data_->st, *data_->ui, /*showSplash=*/false);
        main_->Form_Load();
        data_->ui->messages.clear();
    }

    // Aborts the whole run if the menu item is disabled; the editor stays open after trigger()
    // returns, so Find can locate it. The rename test checks the result for null.
    frmEditStockList* openEditor(const char* item) {
        QAction* action = main_->menuItem(item);
        if (!action->isEnabled()) qFatal("%s is not enabled", item);
        action->trigger();
        return frmEditStockList::Find(*main_);
    }

    // Selects the shown stock's line in the editor.
    void selectShownStock(frmEditStockList* w) {
        // Each entry is a stock list line, and field 1 is the name: "Mining,Orbis Mining Holdings
        // Lim,ORB,ORB.prn" gives "Orbis Mining Holdings Lim".
        auto* list = Child<QComboBox>(w, "cboStockList");
        const QString name = fromCp1252(data_->st.Stock);
        for (int i = 0; i < list->count(); ++i)
            if (list->itemText(i).section(',', 1, 1) == name) return list->setCurrentIndex(i);
        qFatal("shown stock not listed");
    }

    QString stockNameLabel() { return Child<QLabel>(main_.get(), "lblStockName")->text(); }
    std::string file(const std::string& relative) const { return ReadFile(data_->data / relative); }

private slots:
    // Fixes the default locale to C, so numbers appear with a decimal point on any machine, as the
    // quote test expects when it swaps '.' for ','.
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    // Reset order matters: the window first, because it refers to the data folder's state.
    void cleanup() {
        main_.reset();
        data_.reset();
    }

    void addStockWritesListAndQuoteFile() {
        start();
        onModal(main_->menuItem("mnuAddDelete"), [this](QDialog* w) {
            QCOMPARE(w->windowTitle(), QString("Add a stock to the Stock List"));
            QCOMPARE(box(w, "Text_0")->text(), QString("Fill in name (free)"));
            auto* add = button(w, "cmdAdd");
            // The name box keeps only 25 characters, so the cut also shows up as the first message
            // after Add.
            box(w, "Text_0")->setText("Orbis Mining Holdings Limited");  // 29 characters
            QCOMPARE(box(w, "Text_0")->text(), QString("Orbis Mining Holdings Lim"));
            box(w, "Text_1")->setText("ORB");
            // Typing the code fills in the quote file name as code plus ".prn".
            QCOMPARE(box(w, "Text_2")->text(), QString("ORB.prn"));
            // Add stays disabled while the category box is empty.
            box(w, "Text_3")->clear();
            QVERIFY(!add->isEnabled());
            box(w, "Text_3")->setText("Mining");
            QVERIFY(add->isEnabled());
            add->click();
            QCOMPARE(data_->ui->messages,
                     (Messages{"Max. 25 characters allowed in this field", "   Done!"}));
            // After a successful add, Cancel turns into Close and the new category joins the list.
            QCOMPARE(button(w, "cmdCancel")->text(), QString("&Close"));
            auto* categories = Child<QComboBox>(w, "cboIndexType");
            QVERIFY(categories->findText("Mining") >= 0);
            // The same code again, in another case, is refused.
            box(w, "Text_1")->setText("orb");
            box(w, "Text_2")->setText("Other.prn");
            data_->ui->messages.clear();
            add->click();
            QCOMPARE(data_->ui->messages,
                     (Messages{"Code is already present in the StockList. See Orbis Mining Holdings Lim"}));
        });
        // The new line is appended as category,name,code,file with CRLF endings, and the quote
        // file starts with a name,code header.
        QVERIFY(file("StockList.clx").ends_with("\r\nMining,Orbis Mining Holdings Lim,ORB,ORB.prn\r\n"));
        QCOMPARE(file("Quotes/ORB.prn"), std::string("Orbis Mining Holdings Lim,ORB\r\n"));
        QVERIFY(!std::filesystem::exists(data_->data / "Quotes/orb.prn"));
    }

    void renamingTheShownStockRenamesItOnScreen() {
        start();
        // Copied before editing, because the rename overwrites st.Stock.
        const std::string oldName = data_->st.Stock;
        frmEditStockList* w = openEditor("mnuEditStockList");
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), QString("Edit Stock List"));
        QVERIFY(!Child<QComboBox>(w, "cboQuotes")->isVisible());
        selectShownStock(w);
        QCOMPARE(box(w, "txtNew_1")->text(), fromCp1252(oldName));
        box(w, "txtNew_1")->setText("Renamed Stock");
        // Queued reply for the "Save changes?" question; true means yes.
        data_->ui->answers = {true};
        button(w, "cmdChangeCancel_0")->click();
        QCOMPARE(data_->ui->questions, (Messages{"Save changes?"}));
        QCOMPARE(data_->ui->messages.back(), std::string("Done!"));
        QCOMPARE(button(w, "cmdChangeCancel_1")->text(), QString("&Close"));
        // The rename must reach memory, the name label and the stock list file, and the old name
        // must be gone from the file.
        QCOMPARE(data_->st.Stock, std::string("Renamed Stock"));
        QVERIFY(stockNameLabel().startsWith("Renamed Stock     Close="));
        QVERIFY(file("StockList.clx").find(",Renamed Stock,") != std::string::npos);
        QVERIFY(file("StockList.clx").find("," + oldName + ",") == std::string::npos);
        // Close shuts the editor and clears the EditData flag.
        button(w, "cmdChangeCancel_1")->click();
        QVERIFY(!frmEditStockList::Find(*main_));
        QVERIFY(!data_->st.EditData);
    }

    void searchFindsTheNextStockAndWraps() {
        start();
        frmEditStockList* w = openEditor("mnuEditStockList");
        auto* list = Child<QComboBox>(w, "cboStockList");
        // Lower case still finds "Meridian", so the search ignores case.
        box(w, "txtSearch")->setText("meridian");
        QList<int> found;
        for (int i = 0; i < 3; ++i) {
            button(w, "cmdSearch")->click();
            found << list->currentIndex();
        }
        QVERIFY(list->itemText(found[0]).contains("Meridian"));
        QVERIFY(found[1] > found[0]);
        // The third click lands back on the first hit, so the search wraps past the end, and the
        // sample data has two matching lines.
        QCOMPARE(found[2], found[0]);
        box(w, "txtSearch")->setText("no such stock");
        button(w, "cmdSearch")->click();
        QCOMPARE(data_->ui->messages, (Messages{"String not found."}));
    }

    void editingAQuoteRedrawsTheShownStock() {
        start();
        frmEditStockList* w = openEditor("mnuEditData");
        QCOMPARE(w->windowTitle(), QString("Edit Data"));
        selectShownStock(w);
        auto* quotes = Child<QComboBox>(w, "cboQuotes");
        // Selecting a stock puts the quote list on its newest line.
        QCOMPARE(quotes->currentIndex(), quotes->count() - 1);
        const QString low = box(w, "txtQuote_3")->text();
        QVERIFY(!low.isEmpty());
        // The newest close becomes the low, typed with a decimal comma.
        box(w, "txtQuote_4")->setText(QString(low).replace('.', ','));
        // One yes reply for each question the save asks.
        data_->ui->answers = {true, true};
        button(w, "cmdChangeCancel_0")->click();
        QCOMPARE(data_->ui->messages, (Messages{"Done!"}));
        const std::string quoteFile = file("Quotes/" + data_->st.FileNameQuotes);
        // The low and the close now stand side by side in the file with a decimal point, so the
        // comma was read as a decimal separator.
        QVERIFY(quoteFile.find("," + low.toStdString() + "," + low.toStdString() + ",") != std::string::npos);
        QCOMPARE(data_->st.QuoteClose.back(), low.toFloat());

        // The header is not a quote: its boxes stay empty and it cannot go.
        quotes->setCurrentIndex(0);
        QVERIFY(box(w, "txtQuote_0")->text().isEmpty());
        data_->ui->messages.clear();
        // The delete button refuses the header line and leaves the file byte for byte as it was.
        button(w, "cmdChangeCancel_2")->click();
        QCOMPARE(data_->ui->messages, (Messages{"The first line is the header of the file, not a quote."}));
        QCOMPARE(file("Quotes/" + data_->st.FileNameQuotes), quoteFile);
    }
};

// Creates the application and runs each private slot in turn, with cleanup after each test.
QTEST_MAIN(TestStockList)
#include "tst_stocklist.moc"
