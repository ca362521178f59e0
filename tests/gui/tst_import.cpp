// The import windows driven through their controls on a copy of the sample data.
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileSystemModel>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTreeView>
#include <QtTest>

#include <memory>

#include "gui/import/frmAddNewQuotes.h"
#include "gui/import/frmChangeImportSettings.h"
#include "gui/import/frmImportNewQuotes.h"
#include "LayoutCheck.h"
#include "core/shell/Settings.h"
#include "core/shell/Catalog.h"
#include "gui/shell/frmMainChartelion.h"

using namespace chartelion;
using namespace chartelion::gui;

namespace {

// Copies every entry of a folder, hidden ones included, into a new folder, descending into
// subfolders; the target is created first with any missing parents. It returns false at the first
// entry that fails and leaves what was already copied, and QFile::copy does not overwrite, so a
// target that already holds a file of the same name fails.
bool copyFolder(const QString& from, const QString& to) {
    QDir().mkpath(to);
    const QDir source(from);
    for (const QFileInfo& info : source.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)) {
        const QString target = to + "/" + info.fileName();
        // Folders recurse and files are copied; either one failing ends the whole copy.
        if (info.isDir() ? !copyFolder(info.absoluteFilePath(), target) : !QFile::copy(info.absoluteFilePath(), target))
            return false;
    }
    return true;
}

// A file that cannot be opened reads as an empty array, so a missing quote or settings file makes
// the content checks below fail instead of stopping the run.
QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

// Each test function runs on its own temporary copy of the sample data with a freshly loaded main
// window, built in init() and torn down in cleanup().
class TestImport : public QObject {
    Q_OBJECT

private:
    // Owns the temporary folder; resetting it removes the folder and everything the test wrote.
    std::unique_ptr<QTemporaryDir> dir_;
    // The copied Data folder, without a trailing slash; the tests add "/Temp/", "/Quotes/" and so
    // on.
    QString data_;
    std::unique_ptr<ProgramState> st_;
    std::unique_ptr<RecordingUiServices> ui_;
    std::unique_ptr<frmMainChartelion> main_;

    // A missing control stops the whole run with its name instead of failing one check, so a
    // renamed control is reported at once.
    template <class T>
    T* child(QWidget* w, const char* name) {
        T* found = w->findChild<T*>(name);
        if (!found) qFatal("no control %s", name);
        return found;
    }

private slots:
    // QtTest calls this before every test function, so no test sees files moved or settings stored
    // by an earlier one.
    void init() {
        dir_ = std::make_unique<QTemporaryDir>();
        QVERIFY(dir_->isValid());
        data_ = dir_->path() + "/Data";
        QVERIFY(copyFolder(CHARTELION_SAMPLE_DATA, data_));
        QDir().mkpath(dir_->path() + "/Docs");
        st_ = std::make_unique<ProgramState>();
        // The program state takes the data folder with a trailing slash.
        st_->setDataFolder(data_.toStdString() + "/");
        ui_ = std::make_unique<RecordingUiServices>((dir_->path() + "/Docs/").toStdString());
        main_ = std::make_unique<frmMainChartelion>(*st_, *ui_, /*showSplash=*/false);
        main_->Form_Load();
        // Messages from loading the main window are dropped, so each test only counts the messages
        // its own steps cause.
        ui_->messages.clear();
    }

    // Torn down in the reverse order of init: the main window was built on st_ and ui_, so it goes
    // first, and the folder goes last, after everything that used it is gone.
    void cleanup() {
        main_.reset();
        ui_.reset();
        st_.reset();
        dir_.reset();
    }

    void menusAreEnabled() {
        QVERIFY(main_->menuItem("mnuImport")->isEnabled());
        QVERIFY(main_->menuItem("mnuAddNewQuotes")->isEnabled());
    }

    // The sample Temp folder holds three files; Import stays disabled until a file has been moved
    // to the selected list.
    void importsASampleFileThroughTheWindow() {
        frmImportNewQuotes w(main_->context(), *main_);
        w.show();
        QCOMPARE(w.folderPath(), data_ + "/Temp/");
        auto* files = child<QListWidget>(&w, "flstNewQuotes");
        QCOMPARE(files->count(), 3);
        QVERIFY(!child<QPushButton>(&w, "cmdImport")->isEnabled());

        w.selectFiles({"history-SLVK.csv"});
        // cmdAddRemove_0 moves the chosen file onto lstSelectedFiles, which enables Import and
        // shows the file's first line and delimiter.
        child<QPushButton>(&w, "cmdAddRemove_0")->click();
        QCOMPARE(child<QListWidget>(&w, "lstSelectedFiles")->count(), 1);
        QVERIFY(child<QPushButton>(&w, "cmdImport")->isEnabled());
        QVERIFY(child<QLabel>(&w, "lblContent")->text().startsWith("Solvik Aerospace,SLVK,12/15/25,"));
        QCOMPARE(child<QLabel>(&w, "lblDelimiter")->text(), QString(","));

        child<QCheckBox>(&w, "chkMoveSelected2Backup")->setChecked(true);
        // The spies are made just before the click, so they count only the signals of this one
        // import.
        QSignalSpy quotesAnnounced(&main_->events(), &ProgramEvents::quotesChanged);
        QSignalSpy stocks(&main_->events(), &ProgramEvents::stockListChanged);
        child<QPushButton>(&w, "cmdImport")->click();

        QCOMPARE(w.result(), int(QDialog::Accepted));
        QCOMPARE(quotesAnnounced.size(), 1);
        QCOMPARE(stocks.size(), 1);  // a stock new to the list was added
        QVERIFY2(ui_->messages.empty(), ui_->messages.empty() ? "" : ui_->messages.front().c_str());
        const QByteArray list = readAll(data_ + "/StockList.clx");
        // The stock new to the list is appended after the last existing entry, with the type Other
        // and a quote file named after its code.
        QVERIFY(list.endsWith("Shares,Ardwick Telecom,ADWK,Ardwick Telecom.prn\r\nOther,Solvik Aerospace,SLVK,SLVK.prn\r\n"));
        const QByteArray quotes = readAll(data_ + "/Quotes/SLVK.prn");
        QVERIFY(quotes.startsWith("Solvik Aerospace,SLVK\r\n12/15/25,59.97,60.4,59.01,59.1,491200\r\n"));
        // 261 line ends: the header line with name and code, then 260 quote lines.
        QCOMPARE(quotes.count("\r\n"), 261);
        QVERIFY(QFile::exists(data_ + "/Backup/history-SLVK.csv"));
        QVERIFY(!QFile::exists(data_ + "/Temp/history-SLVK.csv"));
        // The ticked move choice is written to the settings file as well.
        QVERIFY(readAll(data_ + "/Chartelion.ini").contains("MoveSelImport2Backup=1\r\n"));
    }

    // The stock already has a quote file and a list entry: the new quotes are appended to that
    // file, no Other entry is added, and with the move box cleared the source file stays in Temp.
    void mergesIntoAnExistingQuoteFileAndKeepsTheFileWhenNotMoving() {
        const QByteArray before = readAll(data_ + "/Quotes/Norvale Industries.prn");
        frmImportNewQuotes w(main_->context(), *main_);
        w.show();
        child<QCheckBox>(&w, "chkMoveSelected2Backup")->setChecked(false);
        w.selectFiles({"history-NVI.csv"});
        child<QPushButton>(&w, "cmdAddRemove_0")->click();
        child<QPushButton>(&w, "cmdImport")->click();
        const QByteArray after = readAll(data_ + "/Quotes/Norvale Industries.prn");
        QVERIFY(after.endsWith("12/15/26,50.03,50.7,49.74,50.37,833200\r\n12/16/26,50.51,51.56,49.85,51.39,1662600\r\n"));
        QVERIFY(after.size() > before.size());
        QVERIFY(QFile::exists(data_ + "/Temp/history-NVI.csv"));
        QVERIFY(!readAll(data_ + "/StockList.clx").contains("Other,"));
    }

    void aFileWithoutLineEndsStopsTheRunAndKeepsTheWindowOpen() {
        {
            QFile bad(data_ + "/Temp/bad.csv");
            QVERIFY(bad.open(QIODevice::WriteOnly));
            bad.write("Norvale Industries,NVI,12/17/26,1,2,0.5,1.5,10,0");
        }
        const QByteArray before = readAll(data_ + "/Quotes/Norvale Industries.prn");
        frmImportNewQuotes w(main_->context(), *main_);
        w.show();
        // The bad file comes first: the error ends the run before the good file is merged, which
        // is why the Norvale quotes stay as they were.
        w.selectFiles({"bad.csv", "history-NVI.csv"});
        child<QPushButton>(&w, "cmdAddRemove_0")->click();
        child<QPushButton>(&w, "cmdImport")->click();
        QVERIFY(w.isVisible());
        QCOMPARE(child<QListWidget>(&w, "lstSelectedFiles")->count(), 2);
        QVERIFY(child<QPushButton>(&w, "cmdImport")->isEnabled());
        QVERIFY(child<QListWidget>(&w, "flstNewQuotes")->isEnabled());
        // The error message names the file by its full path in the Temp folder.
        QCOMPARE(QString::fromStdString(ui_->messages.back()), "Error in file " + data_ + "/Temp/bad.csv");
        QCOMPARE(readAll(data_ + "/Quotes/Norvale Industries.prn"), before);
        QVERIFY(QFile::exists(data_ + "/Temp/bad.csv"));
    }

    // OK refuses each invalid layout with a message and keeps the layout window open.
    void layoutWindowRefusesInvalidLayouts() {
        frmImportNewQuotes w(main_->context(), *main_);
        w.show();
        frmChangeImportSettings s(main_->context(), w);
        s.show();
        auto* ok = child<QPushButton>(&s, "cmdOK");
        auto column = [&](int i) { return child<QComboBox>(&s, QString("cboColumn_%1").arg(i).toLatin1()); };

        // Giving cboColumn_8 the Volume field makes two columns alike.
        column(8)->setCurrentIndex(colVolume);
        ok->click();
        QCOMPARE(ui_->messages.back(), std::string("Column 8 and 9 are the same. This is not allowed."));
        QVERIFY(s.isVisible());

        // Emptying column 5 leaves the layout without a Low column; it is put back before the next
        // case.
        column(8)->setCurrentIndex(colEmpty);
        column(5)->setCurrentIndex(colEmpty);
        ok->click();
        QCOMPARE(ui_->messages.back(), std::string("Low is missing."));
        column(5)->setCurrentIndex(colLow);

        // Without a Code column a code must be chosen, and then only one file may be imported.
        column(1)->setCurrentIndex(colEmpty);
        auto* codes = child<QComboBox>(&s, "cboCode");
        QVERIFY(s.codeListShown());
        QVERIFY(!ok->isEnabled());
        QCOMPARE(codes->itemText(0), QString("  Select code"));
        QCOMPARE(codes->itemText(1), QString(" New code"));
        QCOMPARE(codes->itemText(2), QString("ADWK"));

        // With every file selected in the import window, choosing a code is refused with one more
        // message and OK stays disabled.
        w.SelectAll();
        const std::size_t before = ui_->messages.size();
        s.cboCode_Click(2);
        QCOMPARE(ui_->messages.size(), before + 1);
        QCOMPARE(ui_->messages.back(),
                 std::string("You can not import more then one file without a stock code in each file."));
        QVERIFY(!ok->isEnabled());
        QVERIFY(s.isVisible());
        // A refused layout never reaches the import window: it still holds the stored layout.
        QCOMPARE(w.customImportSettings(), st_->sImportSettings);
    }

    // The layout window, opened from the import window, goes with its Cancel
    // button, Escape and the close box, and its controls fit in both languages.
    void layoutWindowClosesAndFits() {
        // Every language is tried with each of the three ways of closing, on fresh windows; the
        // language is set before the windows are built, so their captions are in that language.
        for (const char* language : {"English", "Nederlands"}) {
            st_->sTaal = language;
            for (int way = 0; way < 3; ++way) {
                frmImportNewQuotes w(main_->context(), *main_);
                w.show();
                frmChangeImportSettings s(main_->context(), w);
                s.show();
                // The layout check compares screen positions, so the window must be exposed before
                // it is measured.
                QVERIFY(QTest::qWaitForWindowExposed(&s));
                const QStringList problems = chartelion::testing::LayoutProblems(&s);
                QVERIFY2(problems.isEmpty(), qPrintable(language + (": " + problems.join("; "))));
                if (way == 0) child<QPushButton>(&s, "cmdCancel")->click();
                if (way == 1) QTest::keyClick(&s, Qt::Key_Escape);
                if (way == 2) s.close();
                QVERIFY(!s.isVisible());
                // Closing the layout window in any of the three ways leaves the import window
                // open.
                QVERIFY(w.isVisible());
            }
        }
    }

    // Both windows work here without being shown. An emptied column is written as 9, as both
    // layout strings show, and delimiter index 2 becomes the tenth field 2, shown as TAB.
    void okStoresTheLayoutOnlyWithOpslaan() {
        const std::string stored = st_->sImportSettings;
        QString storedFirstLabel;
        {
            frmImportNewQuotes w(main_->context(), *main_);
            storedFirstLabel = child<QLabel>(&w, "lblColSetting_0")->text();
            frmChangeImportSettings s(main_->context(), w);
            child<QComboBox>(&s, "cboColumn_0")->setCurrentIndex(colEmpty);
            child<QComboBox>(&s, "cboColumnDelimiter")->setCurrentIndex(2);
            child<QPushButton>(&s, "cmdOK")->click();
            QCOMPARE(s.result(), int(QDialog::Accepted));
            QCOMPARE(w.customImportSettings(), std::string("9,1,2,3,4,5,6,7,8,2,0,False,0,,0,0"));
            QCOMPARE(child<QLabel>(&w, "lblDelimiter")->text(), QString("TAB"));
            QCOMPARE(child<QLabel>(&w, "lblColSetting_0")->text(), QString("Empty"));
            // Without Opslaan ticked only the import window takes the layout; the stored one is
            // unchanged.
            QCOMPARE(st_->sImportSettings, stored);
        }
        {
            frmImportNewQuotes w(main_->context(), *main_);  // a new import window shows the stored layout again
            QCOMPARE(w.customImportSettings(), stored);
            QCOMPARE(child<QLabel>(&w, "lblColSetting_0")->text(), storedFirstLabel);
            w.selectFiles({"history-NVI.csv"});
            // Exactly one file is on the selected list, so choosing a code without a Code column
            // is allowed.
            w.Add2List();
            frmChangeImportSettings s(main_->context(), w);
            child<QComboBox>(&s, "cboColumn_1")->setCurrentIndex(colEmpty);
            // Index 1 is " New code"; the click handler is called as well as setting the index,
            // and the code typed into txtNewCode becomes the fourteenth field of the layout.
            child<QComboBox>(&s, "cboCode")->setCurrentIndex(1);
            s.cboCode_Click(1);
            child<QLineEdit>(&s, "txtNewCode")->setText("NEWC");
            child<QRadioButton>(&s, "optAddReplace_0")->setChecked(true);
            // With Opslaan ticked the layout goes to the program state and to the settings file
            // too.
            child<QCheckBox>(&s, "chkSave")->setChecked(true);
            QVERIFY(child<QPushButton>(&s, "cmdOK")->isEnabled());
            child<QPushButton>(&s, "cmdOK")->click();
            QCOMPARE(s.result(), int(QDialog::Accepted));
            const std::string layout = "0,9,2,3,4,5,6,7,8,0,0,True,1,NEWC,0,0";
            QCOMPARE(w.customImportSettings(), layout);
            QCOMPARE(st_->sImportSettings, layout);
            // The same layout again, written out as column names and choices.
            QCOMPARE(st_->sImportLabels,
                     std::string("Name,Empty,Date,Open,High,Low,Close,Volume,O.I.,True,NEWC,True,Add,44,mm/dd/yy,No,No"));
            const QByteArray ini = readAll(data_ + "/Chartelion.ini");
            QVERIFY(ini.contains("ImportSettings=0,9,2,3,4,5,6,7,8,0,0,True,1,NEWC,0,0\r\n"));
            QVERIFY(child<QLabel>(&w, "lblStockCode")->text() == "NEWC");
        }
        {
            // Reopened, the layout window shows the stored code; Defaults then OK without Opslaan
            // changes the import window only.
            frmImportNewQuotes w(main_->context(), *main_);
            // The third window opens on the layout stored by the second block, code list included;
            // Defaults hides the code list again.
            frmChangeImportSettings s(main_->context(), w);
            QCOMPARE(child<QComboBox>(&s, "cboCode")->currentIndex(), 1);
            QCOMPARE(child<QLineEdit>(&s, "txtNewCode")->text(), QString("NEWC"));
            child<QPushButton>(&s, "cmdDefaults")->click();
            QVERIFY(!s.codeListShown());
            child<QPushButton>(&s, "cmdOK")->click();
            QCOMPARE(w.customImportSettings(), std::string(kDefaultImportSettings));
            // The stored layout is still the one saved by the second block, since Opslaan was not
            // ticked.
            QCOMPARE(st_->sImportSettings, std::string("0,9,2,3,4,5,6,7,8,0,0,True,1,NEWC,0,0"));
        }
    }

    // The daily window lists the three Temp files with their sizes in lstSize, one size row for
    // each file row; cmdAddRemove_3 stays disabled until a file is selected.
    void dailyWindowAddsTheSelectedFile() {
        frmAddNewQuotes w(main_->context(), *main_);
        w.show();
        auto* sizes = child<QListWidget>(&w, "lstSize");
        QCOMPARE(sizes->count(), 3);
        QCOMPARE(sizes->item(0)->text(), QString("0.96 KB"));
        QVERIFY(!child<QPushButton>(&w, "cmdAddRemove_3")->isEnabled());
        w.selectFiles({"daily-20261214.csv"});
        QVERIFY(child<QPushButton>(&w, "cmdAddRemove_3")->isEnabled());
        // Selecting a file selects its size row as well.
        QVERIFY(sizes->item(0)->isSelected());
        child<QPushButton>(&w, "cmdAddRemove_0")->click();
        // Only the added file is moved to Backup; with chkMoveAll2Backup cleared the other Temp
        // files stay, and that choice is stored.
        child<QCheckBox>(&w, "chkAppendInsert")->setChecked(true);
        child<QCheckBox>(&w, "chkMoveSelected2Backup")->setChecked(true);
        child<QCheckBox>(&w, "chkMoveAll2Backup")->setChecked(false);
        QSignalSpy quotesAnnounced(&main_->events(), &ProgramEvents::quotesChanged);
        child<QPushButton>(&w, "cmdAddQuotes")->click();
        QCOMPARE(w.result(), int(QDialog::Accepted));
        QCOMPARE(quotesAnnounced.size(), 1);
        QVERIFY(readAll(data_ + "/Quotes/Veltrona Energy.prn").endsWith("12/14/26,50.14,51.35,49.68,51.04,3433200\r\n"));
        QVERIFY(QFile::exists(data_ + "/Backup/daily-20261214.csv"));
        QVERIFY(QFile::exists(data_ + "/Temp/history-NVI.csv"));
        QVERIFY(readAll(data_ + "/Chartelion.ini").contains("MoveAll2Backup=0\r\n"));
    }

    // Both choosers: the folder tree opens expanded at the folder whose files
    // are listed (Temp first, the last one listed afterwards), the lists are
    // as wide as their entries, and F1 answers as "Press F1 for help." promises.
    void choosersOpenAtTheListedFolder_data() {
        // The same checks run once on each of the two chooser windows.
        QTest::addColumn<bool>("daily");
        QTest::newRow("historical import") << false;
        QTest::newRow("daily quotes") << true;
    }

    void choosersOpenAtTheListedFolder() {
        QFETCH(bool, daily);
        // Both windows are ImportChooserWindow, and each call builds a new one on the main window.
        auto open = [&]() -> std::unique_ptr<ImportChooserWindow> {
            if (daily) return std::make_unique<frmAddNewQuotes>(main_->context(), *main_);
            return std::make_unique<frmImportNewQuotes>(main_->context(), *main_);
        };
        // True only when the current tree entry is the folder and it and every folder above it are
        // expanded; comparing as QDir ignores a trailing slash.
        auto treeShows = [](ImportChooserWindow& w, const QString& folder) {
            auto* tree = w.findChild<QTreeView*>("dirboxNewQuotes");
            const auto* model = static_cast<const QFileSystemModel*>(tree->model());
            if (QDir(model->filePath(tree->currentIndex())) != QDir(folder)) return false;
            for (QModelIndex i = tree->currentIndex(); i.isValid(); i = i.parent())
                if (!tree->isExpanded(i)) return false;
            return true;
        };
        // A large daily file has the longest size text (sparse: no disk space taken).
        QFile big(data_ + "/Temp/daily-20261215.csv");
        QVERIFY(big.open(QIODevice::WriteOnly) && big.resize(123456789012LL));
        big.close();
        auto w = open();
        w->show();
        QCOMPARE(w->folderPath(), data_ + "/Temp/");
        QVERIFY(treeShows(*w, data_ + "/Temp"));
        auto* tree = w->findChild<QTreeView*>("dirboxNewQuotes");
        // A point just inside the left edge of the current entry's name; QTRY waits while the tree
        // scrolls after it is shown.
        auto nameStart = [tree] {
            const QRect name = tree->visualRect(tree->currentIndex());
            return QPoint(name.left() + 1, name.center().y());
        };
        QTRY_VERIFY2(tree->viewport()->rect().contains(nameStart()), "the chosen folder is scrolled into view");
        // True only when each entry's text is narrower than the list's visible area.
        auto fitsItsItems = [](QListWidget* list) {
            for (int i = 0; i < list->count(); ++i)
                if (list->fontMetrics().horizontalAdvance(list->item(i)->text()) >= list->viewport()->width())
                    return false;
            return true;
        };
        QVERIFY(child<QListWidget>(w.get(), "flstNewQuotes")->count() > 0);
        QVERIFY(fitsItsItems(child<QListWidget>(w.get(), "flstNewQuotes")));
        if (daily) {
            auto* sizes = child<QListWidget>(w.get(), "lstSize");
            QVERIFY(sizes->findItems("123456789.01 KB", Qt::MatchExactly).size() == 1);
            QVERIFY(fitsItsItems(sizes));
        }

        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        st_->HTMLHelpFilePath = st_->Pad + "no such help.html";
        QTest::keyClick(w.get(), Qt::Key_F1);
        QCOMPARE(ui_->messages, std::vector<std::string>{Catalog(st_->sTaal).line(566)});

        // After the folder is changed, the next window opened lists Quotes and shows it expanded
        // in the tree.
        w->setFolder(data_ + "/Quotes");
        w.reset();
        w = open();
        QCOMPARE(w->folderPath(), data_ + "/Quotes/");
        QVERIFY(treeShows(*w, data_ + "/Quotes"));
    }
};

// Builds the application and runs every private slot above; the moc include is needed because the
// Q_OBJECT class lives in this source file.
QTEST_MAIN(TestImport)
#include "tst_import.moc"
