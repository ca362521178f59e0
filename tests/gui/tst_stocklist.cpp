// Adding a stock and the two editors, driven through their controls on a copy
// of the sample data, with the main window showing the result.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalSpy>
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

QLineEdit* box(QWidget* w, const QString& name) { return Child<QLineEdit>(w, name); }
QPushButton* button(QWidget* w, const QString& name) { return Child<QPushButton>(w, name); }

// Runs `drive` on the modal window that the menu item opens.
void onModal(QAction* item, const std::function<void(QDialog*)>& drive) {
    bool driven = false;
    QTimer::singleShot(0, [&] {
        auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!modal) qFatal("no modal window");
        drive(modal);
        driven = true;
        modal->reject();
    });
    item->trigger();
    QVERIFY(driven);
}

}  // namespace

class TestStockList : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<SampleDataFolder> data_;
    std::unique_ptr<frmMainChartelion> main_;

    void start() {
        data_ = std::make_unique<SampleDataFolder>();
        main_ = std::make_unique<frmMainChartelion>(data_->st, *data_->ui, /*showSplash=*/false);
        main_->Form_Load();
        data_->ui->messages.clear();
    }

    frmEditStockList* openEditor(const char* item) {
        QAction* action = main_->menuItem(item);
        if (!action->isEnabled()) qFatal("%s is not enabled", item);
        action->trigger();
        return chartelion::testing::ShownWindow<frmEditStockList>("frmEditStockList");
    }

    // Selects the shown stock's line in the editor.
    void selectShownStock(frmEditStockList* w) {
        auto* list = Child<QComboBox>(w, "cboStockList");
        const QString name = fromCp1252(data_->st.Stock);
        for (int i = 0; i < list->count(); ++i)
            if (list->itemText(i).section(',', 1, 1) == name) return list->setCurrentIndex(i);
        qFatal("shown stock not listed");
    }

    QString stockNameLabel() { return Child<QLabel>(main_.get(), "lblStockName")->text(); }
    std::string file(const std::string& relative) const { return ReadFile(data_->data / relative); }

private slots:
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    void cleanup() {
        main_.reset();
        data_.reset();
    }

    void addStockWritesListAndQuoteFile() {
        start();
        onModal(main_->menuItem("mnuAddDelete"), [this](QDialog* w) {
            QCOMPARE(w->windowTitle(), QString("Add a stock to the Stock List"));
            // The hints are no values: a category alone does not make a stock.
            QVERIFY(box(w, "Text_0")->text().isEmpty());
            QCOMPARE(box(w, "Text_0")->placeholderText(), QString("Fill in name (free)"));
            auto* add = button(w, "cmdAdd");
            Child<QComboBox>(w, "cboIndexType")->setCurrentIndex(0);
            QVERIFY(!add->isEnabled());
            Child<QComboBox>(w, "cboIndexType")->setCurrentIndex(-1);
            box(w, "Text_0")->setText("Orbis Mining Holdings Limited");  // 29 characters
            QCOMPARE(box(w, "Text_0")->text(), QString("Orbis Mining Holdings Lim"));
            box(w, "Text_1")->setText("ORB");
            QCOMPARE(box(w, "Text_2")->text(), QString("ORB.prn"));
            box(w, "Text_3")->clear();
            QVERIFY(!add->isEnabled());
            box(w, "Text_3")->setText("Mining");
            QVERIFY(add->isEnabled());
            add->click();
            QCOMPARE(data_->ui->messages,
                     (Messages{"Max. 25 characters allowed in this field", "   Done!"}));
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
        QVERIFY(file("StockList.clx").ends_with("\r\nMining,Orbis Mining Holdings Lim,ORB,ORB.prn\r\n"));
        QCOMPARE(file("Quotes/ORB.prn"), std::string("Orbis Mining Holdings Lim,ORB\r\n"));
        QVERIFY(!std::filesystem::exists(data_->data / "Quotes/orb.prn"));
    }

    void renamingTheShownStockRenamesItOnScreen() {
        start();
        const std::string oldName = data_->st.Stock;
        frmEditStockList* w = openEditor("mnuEditStockList");
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), QString("Edit Stock List"));
        QVERIFY(!Child<QComboBox>(w, "cboQuotes")->isVisible());
        selectShownStock(w);
        QCOMPARE(box(w, "txtNew_1")->text(), fromCp1252(oldName));
        box(w, "txtNew_1")->setText("Renamed Stock");
        data_->ui->answers = {true};
        button(w, "cmdChangeCancel_0")->click();
        QCOMPARE(data_->ui->questions, (Messages{"Save changes?"}));
        QCOMPARE(data_->ui->messages.back(), std::string("Done!"));
        QCOMPARE(button(w, "cmdChangeCancel_1")->text(), QString("&Close"));
        QCOMPARE(data_->st.Stock, std::string("Renamed Stock"));
        QVERIFY(stockNameLabel().startsWith("Renamed Stock     Close="));
        QVERIFY(file("StockList.clx").find(",Renamed Stock,") != std::string::npos);
        QVERIFY(file("StockList.clx").find("," + oldName + ",") == std::string::npos);
        button(w, "cmdChangeCancel_1")->click();
        QVERIFY(chartelion::testing::VisibleWindows("frmEditStockList").isEmpty());
        QVERIFY(!data_->st.EditData);
    }

    // The open editor shows what another window adds, and its own rename reaches
    // every window through the program's events; the other menu item turns the
    // one editor into the other mode instead of adding a second window.
    void theOpenEditorFollowsOtherWindowsAndAnnouncesItsChanges() {
        start();
        QSignalSpy renames(&main_->events(), &ProgramEvents::stockListChanged);
        frmEditStockList* w = openEditor("mnuEditStockList");
        auto* list = Child<QComboBox>(w, "cboStockList");
        const int listed = list->count();
        onModal(main_->menuItem("mnuAddDelete"), [](QDialog* add) {
            box(add, "Text_0")->setText("Orbis Mining");
            box(add, "Text_1")->setText("ORB");
            box(add, "Text_3")->setText("Mining");
            button(add, "cmdAdd")->click();
        });
        QCOMPARE(list->count(), listed + 1);
        QVERIFY(list->findText("Mining,Orbis Mining,ORB,ORB.prn") >= 0);

        selectShownStock(w);
        const QString oldName = fromCp1252(data_->st.Stock);
        box(w, "txtNew_1")->setText("Renamed Stock");
        data_->ui->answers = {true};
        renames.clear();
        button(w, "cmdChangeCancel_0")->click();
        QCOMPARE(renames.size(), 1);
        QCOMPARE(renames.front(), (QList<QVariant>{oldName, QString("Renamed Stock")}));

        openEditor("mnuEditData");
        QCOMPARE(chartelion::testing::VisibleWindows("frmEditStockList").size(), 1);
        QCOMPARE(chartelion::testing::ShownWindow<QWidget>("frmEditStockList")->windowTitle(), QString("Edit Data"));
    }

    // "No" to the question changes nothing: the typed text stays to be mended and
    // Cancel stays Cancel. A Yes to a line the add window would refuse writes nothing.
    void noOrARefusedEntryKeepsWhatWasTyped() {
        start();
        frmEditStockList* w = openEditor("mnuEditStockList");
        selectShownStock(w);
        const std::string list = file("StockList.clx");
        const struct {
            const char* name;
            bool answer;
            Messages messages;
        } cases[] = {
            {"Renamed Stock", false, {}},
            {"", true, {"Please fill in the required fields."}},
        };
        for (const auto& c : cases) {
            box(w, "txtNew_1")->setText(c.name);
            data_->ui->answers.push_back(c.answer);
            data_->ui->messages.clear();
            button(w, "cmdChangeCancel_0")->click();
            QCOMPARE(data_->ui->messages, c.messages);
            QCOMPARE(box(w, "txtNew_1")->text(), QString(c.name));
            QCOMPARE(button(w, "cmdChangeCancel_1")->text(), QString("&Cancel"));
            QCOMPARE(file("StockList.clx"), list);
        }
    }

    // A rename of the shown stock, or an edited quote of it, keeps the view the
    // user had: where it was scrolled to, the period and the indicator.
    void theShownStockKeepsItsViewThroughAnEdit() {
        start();
        main_->show();
        Child<QRadioButton>(main_.get(), "optIndicator_1")->click();
        auto* scroll = Child<QScrollBar>(main_.get(), "HScrollTime");
        scroll->setValue(scroll->maximum() - 10);
        const int viewEnd = data_->st.NrOfRecords;
        const int period = data_->st.DataPeriod;
        auto viewKept = [&](const char* after) {
            QVERIFY2(data_->st.NrOfRecords == viewEnd, after);
            QVERIFY2(data_->st.DataPeriod == period, after);
            QVERIFY2(Child<QRadioButton>(main_.get(), "optIndicator_1")->isChecked(), after);
        };

        frmEditStockList* w = openEditor("mnuEditStockList");
        selectShownStock(w);
        box(w, "txtNew_1")->setText("Renamed Stock");
        data_->ui->answers = {true};
        button(w, "cmdChangeCancel_0")->click();
        QVERIFY(stockNameLabel().startsWith("Renamed Stock     Close="));
        viewKept("a rename");

        w = openEditor("mnuEditData");
        selectShownStock(w);
        auto* quotes = Child<QComboBox>(w, "cboQuotes");
        quotes->setCurrentIndex(quotes->count() - 1);
        box(w, "txtQuote_5")->setText("123456");
        data_->ui->answers.push_back(true);
        button(w, "cmdChangeCancel_0")->click();
        QCOMPARE(data_->ui->messages.back(), std::string("Done!"));
        QCOMPARE(data_->st.QuoteVolume.back(), 123456.0f);
        viewKept("an edited quote");
    }

    void searchFindsTheNextStockAndWraps() {
        start();
        frmEditStockList* w = openEditor("mnuEditStockList");
        auto* list = Child<QComboBox>(w, "cboStockList");
        box(w, "txtSearch")->setText("meridian");
        QList<int> found;
        for (int i = 0; i < 3; ++i) {
            button(w, "cmdSearch")->click();
            found << list->currentIndex();
        }
        QVERIFY(list->itemText(found[0]).contains("Meridian"));
        QVERIFY(found[1] > found[0]);
        QCOMPARE(found[2], found[0]);
        box(w, "txtSearch")->setText("no such stock");
        button(w, "cmdSearch")->click();
        QCOMPARE(data_->ui->messages, (Messages{"String not found."}));
    }

    void editingAQuoteRedrawsTheShownStock() {
        start();
        frmEditStockList* w = openEditor("mnuEditData");
        QCOMPARE(w->windowTitle(), QString("Edit Data"));
        QCOMPARE(Child<QLabel>(w, "lblQuote_0")->text(), QString("mm/dd/yy"));  // as the file and its message write dates
        selectShownStock(w);
        auto* quotes = Child<QComboBox>(w, "cboQuotes");
        QCOMPARE(quotes->currentIndex(), quotes->count() - 1);
        const QString low = box(w, "txtQuote_3")->text();
        QVERIFY(!low.isEmpty());
        // The newest close becomes the low, typed with a decimal comma.
        box(w, "txtQuote_4")->setText(QString(low).replace('.', ','));
        data_->ui->answers = {true, true};
        button(w, "cmdChangeCancel_0")->click();
        QCOMPARE(data_->ui->messages, (Messages{"Done!"}));
        const std::string quoteFile = file("Quotes/" + data_->st.FileNameQuotes);
        QVERIFY(quoteFile.find("," + low.toStdString() + "," + low.toStdString() + ",") != std::string::npos);
        QCOMPARE(data_->st.QuoteClose.back(), low.toFloat());

        // The header is not a quote: its boxes stay empty and it cannot go.
        quotes->setCurrentIndex(0);
        QVERIFY(box(w, "txtQuote_0")->text().isEmpty());
        data_->ui->messages.clear();
        button(w, "cmdChangeCancel_2")->click();
        QCOMPARE(data_->ui->messages, (Messages{"The first line is the header of the file, not a quote."}));
        QCOMPARE(file("Quotes/" + data_->st.FileNameQuotes), quoteFile);
    }
};

QTEST_MAIN(TestStockList)
#include "tst_stocklist.moc"
