// A new user's first start: the data folder the program picks, the question
// about the sample collection, and a main window that opens on the new
// collection without any message or error report.
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QAction>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>
#include <filesystem>

#include "GuiTestSupport.h"
#include "core/shell/DataFolder.h"
#include "core/shell/FirstStart.h"
#include "core/store/FileRoutines.h"
#include "gui/help/frmHelp.h"
#include "gui/shell/AppPaths.h"
#include "gui/shell/frmMainChartelion.h"

using namespace chartelion;
using namespace chartelion::gui;
namespace fs = std::filesystem;

class TestFirstStart : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void perUserFolderIsTheDesktopsDataFolder_data();
    void perUserFolderIsTheDesktopsDataFolder();
    void newCollectionOpensWithoutMessages_data();
    void newCollectionOpensWithoutMessages();
};

void TestFirstStart::initTestCase() {
    // The name the program runs under, which the desktop's data folder is named after.
    QCoreApplication::setApplicationName("Chartelion");
    qunsetenv("CHARTELION_DATA");
}

void TestFirstStart::perUserFolderIsTheDesktopsDataFolder_data() {
    QTest::addColumn<QString>("xdgDataHome");
    QTest::newRow("unset") << QString();
    QTest::newRow("absolute") << QString("/var/tmp/chartelion-xdg-data");
}

// The command-line tool computes the folder without Qt; both programs must land on the same one.
void TestFirstStart::perUserFolderIsTheDesktopsDataFolder() {
    QFETCH(QString, xdgDataHome);
    QTemporaryDir home;
    const QByteArray oldHome = qgetenv("HOME");
    qputenv("HOME", home.path().toLocal8Bit());
    if (xdgDataHome.isEmpty())
        qunsetenv("XDG_DATA_HOME");
    else
        qputenv("XDG_DATA_HOME", xdgDataHome.toLocal8Bit());

    const QString desktops = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/";
    const std::string withoutQt = ChooseDataFolder(ProcessDataFolderSources()).folder;
    const QString chosen = DataFolder();  // no Data folder beside the test program
    qunsetenv("XDG_DATA_HOME");
    qputenv("HOME", oldHome);

    QCOMPARE(QString::fromStdString(withoutQt), desktops);
    QCOMPARE(chosen, desktops);
}

void TestFirstStart::newCollectionOpensWithoutMessages_data() {
    QTest::addColumn<bool>("withSample");
    QTest::newRow("sample") << true;
    QTest::newRow("empty") << false;
}

void TestFirstStart::newCollectionOpensWithoutMessages() {
    QFETCH(bool, withSample);
    QTemporaryDir dir;
    const fs::path root = dir.path().toStdString();
    fs::create_directories(root / "Docs");
    ProgramState st;
    st.setDataFolder((root / "Data").string());
    RecordingUiServices ui((root / "Docs").string() + "/");
    ui.answers = {withSample};

    const FirstStartOutcome made = PrepareFirstStart(st, ui, CHARTELION_SAMPLE_DATA "/");
    QCOMPARE(int(made.result), int(withSample ? FirstStartResult::MadeWithSample : FirstStartResult::MadeEmpty));
    QCOMPARE(ui.questions.size(), size_t(1));

    frmMainChartelion w(st, ui, false);
    w.Form_Load();
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    if (withSample)
        QVERIFY(chartelion::testing::Child<QLabel>(&w, "lblStockName")->text().startsWith("Norvale Industries"));
    QCOMPARE(chartelion::testing::Child<QComboBox>(&w, "cboRS")->count() > 0, withSample);

    // A new collection holds no help pages of its own: the installed ones open.
    UseInstalledHelpWhenMissing(st, CHARTELION_SAMPLE_DATA "/Help/");
    w.menuItem("mnuShowHelpFile")->trigger();
    QVERIFY(chartelion::testing::ShownWindow<frmHelp>("frmHelp"));
    w.close();

    QVERIFY2(ui.messages.empty(), ui.messages.empty() ? "" : ui.messages.front().c_str());
    QVERIFY(!fs::exists(root / "Docs/ErrorChartelion.log"));
    QVERIFY(fs::exists(root / "Data/Chartelion.ini"));
}

QTEST_MAIN(TestFirstStart)
#include "tst_firststart.moc"
