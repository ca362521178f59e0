// Every window as a user meets it: opened from its menu it appears once, a
// second opening brings back the same window, and its Close or Cancel
// button, Escape and the title bar's close box all take it off the screen.
// In English and in Dutch its controls fit: inside the window, none over
// another, no caption cut; every catalogue text named for a control finds it.
// One table holds the windows.
#include <QAction>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

#include "GuiTestSupport.h"
#include "LayoutCheck.h"
#include "core/shell/CatalogLines.h"
#include "gui/import/frmChangeImportSettings.h"
#include "gui/import/frmImportNewQuotes.h"
#include "gui/kit/NamedTexts.h"
#include "gui/portfolio/frmChangePortfolio.h"
#include "gui/portfolio/frmPortfolioAdd.h"
#include "gui/shell/frmMainChartelion.h"

using namespace chartelion;
using namespace chartelion::gui;
using chartelion::testing::SampleDataFolder;
using chartelion::testing::VisibleWindows;

namespace {

struct WindowCase {
    const char* menuItem;     // opens the window
    const char* window;       // its object name
    const char* closeButton;  // its Close or Cancel button
    bool modal;
};

const WindowCase kWindows[] = {
    {"mnuSettings", "frmSettings", "cmdAction_2", false},
    {"mnuAddDelete", "frmAddStock2List", "cmdCancel", true},
    {"mnuEditStockList", "frmEditStockList", "cmdChangeCancel_1", false},
    {"mnuEditData", "frmEditStockList", "cmdChangeCancel_1", false},
    {"mnuPrintStockList", "frmPrintStockList", "cmdCancel", true},
    {"mnuPrint", "frmPrintGraphs", "cmdCancelButton", true},
    {"mnuImport", "frmImportNewQuotes", "cmdCancelButton", true},
    {"mnuAddNewQuotes", "frmAddNewQuotes", "cmdCancelButton", true},
    {"mnuSelectStock", "frmSelectStock", "cmdCancelButton", false},
    {"mnuCompare", "frmSelectStock", "cmdCancelButton", false},
    {"mnuSplit", "frmSelectStock", "cmdCloseSelectStock", false},
    {"mnuShowHelpFile", "frmHelp", "cmdClose", false},
    {"mnuAbout", "frmAbout", "cmdOK", true},
    {"mnuSignalsEdit", "frmSignalsEdit", "cmdClose", false},
    {"mnuSignalsOverview", "frmSignalsOverview", "cmdClose", false},
    {"mnuPortfolio", "frmPortfolio", "cmdGen_2", false},
    {"mnuGainersLosers", "frmGainersLosers", "cmdClose", false},
};

enum class Way { Button, Escape, TitleBar };
const std::pair<Way, const char*> kWays[] = {
    {Way::Button, "its button"}, {Way::Escape, "Escape"}, {Way::TitleBar, "the title bar"}};

QWidget* shown(const WindowCase& c) {
    const QList<QWidget*> windows = VisibleWindows(c.window);
    return windows.size() == 1 ? windows.first() : nullptr;
}

void closeThe(QWidget* window, const WindowCase& c, Way way) {
    switch (way) {
        case Way::Button: chartelion::testing::Child<QPushButton>(window, c.closeButton)->click(); break;
        case Way::Escape: QTest::keyClick(window, Qt::Key_Escape); break;
        case Way::TitleBar: window->close(); break;
    }
}

// The catalogue lines a window applies by name that no control of it bears:
// each of them would be a caption or tool tip the user never sees.
QStringList NamesWithoutControl(QWidget* window) {
    QStringList missing;
    for (const txt::WindowLines& w : txt::allWindows) {
        if (QString::fromLatin1(w.window.data(), static_cast<qsizetype>(w.window.size())) != window->objectName())
            continue;
        for (const txt::NamedLine& named : w.byName) {
            std::string_view name = named.name;
            if (name == "caption") continue;
            if (name.ends_with("ToolTip")) name.remove_suffix(std::string_view("ToolTip").size());
            if (!NamedControl(*window, name)) missing << QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
        }
    }
    return missing;
}

}  // namespace

class TestWindowKit : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<SampleDataFolder> data_;
    std::unique_ptr<frmMainChartelion> main_;

    void start(const char* language = nullptr) {
        data_ = std::make_unique<SampleDataFolder>();
        main_ = std::make_unique<frmMainChartelion>(data_->st, *data_->ui, /*showSplash=*/false);
        main_->Form_Load();
        if (language) {
            data_->st.sTaal = language;
            main_->ApplyLanguageTexts();
        }
        main_->show();
        data_->ui->messages.clear();
    }

    // A modal window runs its own loop: `whileOpen` acts in it, then the window must have gone.
    void open(const WindowCase& c, const std::function<void(QWidget*)>& whileOpen) {
        QAction* item = main_->menuItem(c.menuItem);
        QVERIFY2(item && item->isEnabled(), c.menuItem);
        if (!c.modal) {
            item->trigger();
            whileOpen(shown(c));
            return;
        }
        bool acted = false;
        QTimer::singleShot(0, this, [&] {
            acted = true;
            QWidget* w = shown(c);
            whileOpen(w);
            // A window the action left open is closed here, so that the test goes on.
            if (w && w->isVisible()) w->close();
        });
        item->trigger();
        QVERIFY2(acted, c.window);
    }

private slots:
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    void cleanup() {
        main_.reset();
        data_.reset();
    }

    void eachWayOfClosingTakesTheWindowOffTheScreen() {
        for (const WindowCase& c : kWindows) {
            for (const auto& [way, wayName] : kWays) {
                start();
                const QByteArray what = QByteArray(c.window) + " closed by " + wayName;
                open(c, [&](QWidget* w) {
                    QVERIFY2(w, what);
                    if (!c.modal) {
                        main_->menuItem(c.menuItem)->trigger();
                        QCOMPARE(VisibleWindows(c.window).size(), 1);
                    }
                    closeThe(w, c, way);
                    QVERIFY2(!w->isVisible(), what);
                });
                QVERIFY2(VisibleWindows(c.window).isEmpty(), what);
                // Opened again, it is one window again.
                open(c, [&](QWidget* w) {
                    QVERIFY2(w, what);
                    QCOMPARE(VisibleWindows(c.window).size(), 1);
                    closeThe(w, c, Way::Button);
                });
                QVERIFY2(VisibleWindows(c.window).isEmpty(), what);
                cleanup();
            }
        }
    }

    void everyTextNamedForAControlFindsIt() {
        for (const WindowCase& c : kWindows) {
            start();
            open(c, [&](QWidget* w) {
                QVERIFY2(w, c.window);
                const QStringList missing = NamesWithoutControl(w);
                QVERIFY2(missing.isEmpty(), qPrintable(QString("%1: %2").arg(c.window, missing.join(", "))));
                closeThe(w, c, Way::Button);
            });
            cleanup();
        }
        // The windows that open from another window's button.
        start();
        frmImportNewQuotes import(main_->context(), *main_);
        frmChangeImportSettings layout(main_->context(), import);
        frmPortfolioAdd add(main_->context(), main_.get());
        frmChangePortfolio change(main_->context(), main_.get());
        for (QWidget* w : std::initializer_list<QWidget*>{&layout, &add, &change})
            QVERIFY2(NamesWithoutControl(w).isEmpty(), qPrintable(w->objectName() + ": " + NamesWithoutControl(w).join(", ")));
    }

    void controlsFitInEnglishAndDutch() {
        for (const char* language : {"English", "Nederlands"}) {
            for (const WindowCase& c : kWindows) {
                start(language);
                open(c, [&](QWidget* w) {
                    QVERIFY2(w, c.window);
                    const QStringList problems = chartelion::testing::LayoutProblems(w);
                    QVERIFY2(problems.isEmpty(),
                             qPrintable(QString("%1 in %2: %3").arg(c.window, language, problems.join("; "))));
                    closeThe(w, c, Way::Button);
                });
                cleanup();
            }
        }
    }
};

QTEST_MAIN(TestWindowKit)
#include "tst_windowkit.moc"
