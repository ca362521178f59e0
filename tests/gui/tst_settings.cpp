// The settings window driven through its controls on a copy of the sample data.
#include <QAction>
#include <QApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

#include "GuiTestSupport.h"
#include "core/shell/Settings.h"
#include "gui/settings/frmSettings.h"
#include "gui/kit/Cp1252.h"
#include "gui/shell/frmMainChartelion.h"

using namespace chartelion;
using namespace chartelion::gui;
using chartelion::testing::Child;
using chartelion::testing::ReadFile;
using chartelion::testing::SampleDataFolder;
using Messages = std::vector<std::string>;

namespace {

// Shorthand for Child<QPushButton>, so the many button lookups in these tests stay on one line.
QPushButton* button(QWidget* w, const QString& name) { return Child<QPushButton>(w, name); }

// Clicks a swatch and picks `colour` in the colour dialog it opens.
void pickColour(QPushButton* swatch, const QColor& colour) {
    bool picked = false;
    // The timer can only fire once an event loop runs, and the first one to run is the colour
    // dialog's own modal loop started by click() below; so the callback finds the dialog as the
    // active modal widget, sets the colour and accepts it, which ends that loop and lets click()
    // return. If no colour dialog is active, qFatal ends the run instead of leaving it waiting on
    // a window nobody answers.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
        if (!dialog) qFatal("no colour dialog");
        dialog->setCurrentColor(colour);
        dialog->accept();
        picked = true;
    });
    swatch->click();
    // picked is still false if click() came back without the callback having run, for example when
    // the swatch opened no modal dialog.
    QVERIFY(picked);
}

}  // namespace

class TestSettings : public QObject {
    Q_OBJECT

private:
    // data_ owns the copied sample folder and main_ the main window built on its state. Members
    // are destroyed in reverse order, so main_ goes before data_, whose state it refers to.
    std::unique_ptr<SampleDataFolder> data_;
    std::unique_ptr<frmMainChartelion> main_;

    // Each call builds a new folder copy and a new main window, replacing any left from before,
    // then opens the settings window through its menu item. A disabled menu item stops the run
    // with qFatal rather than letting the test go on without a window.
    frmSettings* open() {
        data_ = std::make_unique<SampleDataFolder>();
        // The window is given data_->st and *data_->ui by reference, so data_ must outlive main_.
        main_ = std::make_unique<frmMainChartelion>(data_->st, *data_->ui, /*showSplash=*/false);
        main_->Form_Load();
        // Cleared after Form_Load so that later checks of messages see only what the settings
        // window reported.
        data_->ui->messages.clear();
        QAction* item = main_->menuItem("mnuSettings");
        if (!item->isEnabled()) qFatal("mnuSettings is not enabled");
        item->trigger();
        return shown();
    }
    // Returns the frmSettings window now shown; the tests use !shown() to check that the window
    // has gone from the screen.
    static frmSettings* shown() { return chartelion::testing::ShownWindow<frmSettings>("frmSettings"); }
    ProgramState& st() { return data_->st; }
    // The file is read whole so tests can look for a complete line, including its "\r\n" ending.
    std::string settingsFile() const { return ReadFile(data_->data / kSettingsFileName); }

private slots:
    // Fixes the default locale so text the controls format through the locale reads the same on
    // every machine.
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    // Runs after each test: main_ is reset first because it holds references into data_.
    void cleanup() {
        main_.reset();
        data_.reset();
    }

    void opensOnTheShownStockWithTheCurrentValues() {
        frmSettings* w = open();
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), QString("Settings"));
        // The start-up fund entry is compared by its second comma-separated field; section(',', 1,
        // 1) takes the text between the first and second commas.
        QCOMPARE(Child<QComboBox>(w, "cboStartUpFund")->currentText().section(',', 1, 1), fromCp1252(st().Stock));
        QVERIFY(Child<QComboBox>(w, "cboDatePeriod")->count() > 0);
        QCOMPARE(Child<QLineEdit>(w, "txtEVG2")->text(), QString::number(st().EvgPeriod2));
        QCOMPARE(Child<QComboBox>(w, "cboTaal")->currentText(), fromCp1252(st().sTaal));
        QCOMPARE(Child<QSpinBox>(w, "UpDown_3")->value(), int(st().iVolWidth));
        QVERIFY(button(w, "cmdAction_0")->isEnabled());
        // Opening the window must report nothing to the user.
        QVERIFY(data_->ui->messages.empty());
    }

    // Going from panel to panel the window keeps its size and its buttons say
    // which panel is shown; pulled at its corner it does not stretch.
    void panelsShareOneFixedSizeAndTheShownOneIsMarked() {
        frmSettings* w = open();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        const QSize size = w->size();
        // Panel 2 is visited again after panel 0, so a size change on returning to a panel already
        // shown is caught as well.
        for (int panel : {1, 2, 0, 2}) {
            button(w, QString("cmdTabs_%1").arg(panel))->click();
            QCoreApplication::processEvents();
            QCOMPARE(w->size(), size);
            // Exactly one of the three panel buttons is checked: the one just clicked.
            for (int i = 0; i < 3; ++i)
                QCOMPARE(button(w, QString("cmdTabs_%1").arg(i))->isChecked(), i == panel);
        }
        // A request for a window 300 by 200 pixels larger must leave the size unchanged.
        w->resize(size + QSize(300, 200));
        QCoreApplication::processEvents();
        QCOMPARE(w->size(), size);
    }

    // Each line width is shown once, in the box beside its name.
    void eachWidthRowShowsItsNumberOnce() {
        frmSettings* w = open();
        button(w, "cmdTabs_2")->click();
        QWidget* panel = Child<QWidget>(w, "picFrame_2");
        for (int i = 0; i < 4; ++i) {
            const QLabel* name = Child<QLabel>(panel, QString("lblWidth_%1").arg(i));
            const QString number = QString::number(Child<QSpinBox>(panel, QString("UpDown_%1").arg(i))->value());
            int shown = 0;
            // A QSpinBox holds a QLineEdit of its own, and findChildren searches recursively, so
            // the spin box's own box is one of those counted. A second visible box in the same row
            // showing the same number makes the count 2. A box counts for a row when its vertical
            // centre, mapped into panel coordinates, lies within 8 pixels of the label's centre,
            // which geometry() gives in its parent's coordinates.
            for (const QLineEdit* box : panel->findChildren<QLineEdit*>()) {
                const int middle = box->mapTo(panel, box->rect().center()).y();
                if (box->isVisibleTo(w) && box->text() == number && std::abs(middle - name->geometry().center().y()) < 8)
                    ++shown;
            }
            QVERIFY2(shown == 1, qPrintable(QString("width row %1 shows %2 %3 times").arg(i).arg(number).arg(shown)));
        }
    }

    void cancelTakesBackTriedColoursAndWidths() {
        frmSettings* w = open();
        // Kept before anything is tried so that the values after Cancel can be compared with them.
        const std::int32_t shortAverage = st().KleurEVG1, background = st().KleurPicQ;
        const std::int16_t volume = st().iVolWidth;
        button(w, "cmdTabs_2")->click();
        pickColour(button(w, "picCol_3"), QColor(255, 0, 0));
        // Colours reach st at once, before any Set. Red (255, 0, 0) is stored as 255 and blue (0,
        // 0, 255) as 0xFF0000, so the stored value has red in its low byte and blue in its high
        // byte.
        QCOMPARE(st().KleurEVG1, 255);
        pickColour(button(w, "picCol_0"), QColor(0, 0, 255));
        QCOMPARE(st().KleurPicQ, 0xFF0000);
        Child<QSpinBox>(w, "UpDown_3")->setValue(volume + 3);
        QCOMPARE(st().iVolWidth, std::int16_t(volume + 3));
        QCOMPARE(Child<QSpinBox>(w, "UpDown_3")->text(), QString::number(volume + 3));
        // While there are only tried changes, the third action button reads "&Cancel"; after a Set
        // it reads "&Close".
        QCOMPARE(button(w, "cmdAction_2")->text(), QString("&Cancel"));
        button(w, "cmdAction_2")->click();
        QVERIFY(!shown());
        QCOMPARE(st().KleurEVG1, shortAverage);
        QCOMPARE(st().KleurPicQ, background);
        QCOMPARE(st().iVolWidth, volume);
    }

    // Every way a user closes the window takes it off the screen and takes back
    // what was only tried; the menu then opens one window, not a second.
    void closesAsUsersCloseWindowsAndTakesBackTriedWidths() {
        // The three ways: the Cancel button, the Escape key, and close(), which is what closing
        // from the title bar calls.
        const std::vector<std::pair<const char*, std::function<void(frmSettings*)>>> ways = {
            {"Cancel", [](frmSettings* w) { button(w, "cmdAction_2")->click(); }},
            {"Escape", [](frmSettings* w) { QTest::keyClick(w, Qt::Key_Escape); }},
            {"title bar", [](frmSettings* w) { w->close(); }},
        };
        // Each pass opens its own copy and ends with cleanup(), so no pass sees another's state.
        for (const auto& [way, closeIt] : ways) {
            frmSettings* w = open();
            const std::int16_t volume = st().iVolWidth;
            button(w, "cmdTabs_2")->click();
            Child<QSpinBox>(w, "UpDown_3")->setValue(volume + 2);
            closeIt(w);
            QVERIFY2(!shown(), way);
            QCOMPARE(st().iVolWidth, volume);
            // Triggered twice to check that the menu brings back one window and does not open a
            // second.
            main_->menuItem("mnuSettings")->trigger();
            main_->menuItem("mnuSettings")->trigger();
            QCOMPARE(chartelion::testing::VisibleWindows("frmSettings").size(), 1);
            // Closing the main window writes the settings file; it must hold the width from before
            // the tried +2.
            main_->close();
            QVERIFY2(settingsFile().find("Volume Width=" + std::to_string(volume) + "\r\n") != std::string::npos, way);
            // Starts the next pass afresh; the framework's own cleanup after the test then finds
            // both pointers empty, and reset() on an empty pointer does nothing.
            cleanup();
        }
    }

    void closingTheProgramSavesNoTriedColour() {
        frmSettings* w = open();
        const std::int32_t shortAverage = st().KleurEVG1;
        // The colour is tried but never set, and the settings window is still open when the main
        // window closes.
        pickColour(button(w, "picCol_3"), QColor(255, 0, 0));
        main_->close();
        QVERIFY(settingsFile().find("Kleur korte EVG=" + std::to_string(shortAverage) + "\r\n") !=
                std::string::npos);
    }

    void setStoresAndTheMainWindowShowsThePeriod() {
        frmSettings* w = open();
        auto* period = Child<QComboBox>(w, "cboDatePeriod");
        // Index 2 is stored as the value 3 in both DataPeriodSetting and DataPeriod, and the main
        // window's period box moves to the same index 2.
        period->setCurrentIndex(2);  // three months
        Child<QLineEdit>(w, "txtRSI")->setText("9");
        button(w, "cmdAction_0")->click();
        QVERIFY(data_->ui->messages.empty());
        QCOMPARE(st().RSIperiod, std::int16_t(9));
        QCOMPARE(st().DataPeriodSetting, std::int16_t(3));
        QCOMPARE(st().DataPeriod, std::int16_t(3));
        QCOMPARE(Child<QComboBox>(main_.get(), "cboDataPeriod")->currentIndex(), 2);
        QVERIFY(settingsFile().find("RSI=9\r\n") != std::string::npos);
        // After a Set the third action button reads "&Close" instead of "&Cancel".
        QCOMPARE(button(w, "cmdAction_2")->text(), QString("&Close"));
    }

    void setRefusesAShortAverageBelowOne() {
        frmSettings* w = open();
        const std::string before = settingsFile();
        // One bad value refuses the whole Set: the valid RSI period typed beside it is not stored
        // either, and the file stays the same, byte for byte.
        Child<QLineEdit>(w, "txtEVG1")->setText("0");
        Child<QLineEdit>(w, "txtRSI")->setText("9");
        button(w, "cmdAction_0")->click();
        QCOMPARE(data_->ui->messages, (Messages{"Values must be >0"}));
        QVERIFY(st().RSIperiod != 9);
        QCOMPARE(settingsFile(), before);
    }

    void colourDefaultsAreSetInTheirOwnMembers() {
        frmSettings* w = open();
        button(w, "cmdTabs_2")->click();
        // cmdAction_1 on the colour panel puts in the default colours and cmdAction_0 sets them.
        // Each member is checked on its own, so a default landing in the wrong member fails.
        button(w, "cmdAction_1")->click();
        button(w, "cmdAction_0")->click();
        QCOMPARE(st().KleurEVG1, 16742400);
        QCOMPARE(st().KleurEVG2, 16711830);
        QCOMPARE(st().KleurIlijn, 16711680);
        QCOMPARE(st().KleurPicQ, 16777215);
        // Set keeps them: closing no longer takes them back.
        button(w, "cmdAction_2")->click();
        QCOMPARE(st().KleurEVG1, 16742400);
    }
};

// QTEST_MAIN builds the application and runs the slots; the included moc file supplies the code
// for Q_OBJECT.
QTEST_MAIN(TestSettings)
#include "tst_settings.moc"
