#include "gui/signals/SignalsMenus.h"

#include <QAction>
#include <QEvent>

#include "core/shell/Catalog.h"
#include "core/shell/CatalogLines.h"
#include "gui/kit/Cp1252.h"
#include "gui/shell/frmMainChartelion.h"
#include "gui/signals/frmSignalsEdit.h"
#include "gui/signals/frmSignalsOverview.h"

namespace chartelion::gui {

namespace {

void showStock(frmMainChartelion& main, const QString& name) {
    const Catalog c(main.state().sTaal);
    main.ShowStock(toCp1252(name), main.state().CheckDataSelect, c.line(txt::signalsOverview::msgFileNotFound));
}

// Windows are created on demand; each new one is wired once, when the menu
// opens it or another signals window does.
void connectShowRequests(frmMainChartelion& main) {
    for (auto* w : main.findChildren<frmSignalsOverview*>()) {
        if (w->property("showConnected").toBool()) continue;
        w->setProperty("showConnected", true);
        QObject::connect(w, &frmSignalsOverview::showRequested, &main,
                         [&main](const QString& name) { showStock(main, name); });
    }
    for (auto* w : main.findChildren<frmSignalsEdit*>()) {
        if (w->property("showConnected").toBool()) continue;
        w->setProperty("showConnected", true);
        QObject::connect(w, &frmSignalsEdit::showRequested, &main,
                         [&main](const QString& name) { showStock(main, name); });
    }
}

// Sees the signals windows that one opens from the other (Edit, Show overview).
class ChildWatcher : public QObject {
public:
    explicit ChildWatcher(frmMainChartelion& main) : QObject(&main), main_(main) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &main_ && event->type() == QEvent::ChildPolished) connectShowRequests(main_);
        return false;
    }

private:
    frmMainChartelion& main_;
};

}  // namespace

void InstallSignalsMenus(frmMainChartelion& main) {
    QAction* overview = main.menuItem("mnuSignalsOverview");
    QAction* edit = main.menuItem("mnuSignalsEdit");
    if (overview->property("signalsMenusInstalled").toBool()) return;
    overview->setProperty("signalsMenusInstalled", true);

    overview->setEnabled(true);
    QObject::connect(overview, &QAction::triggered, &main, [&main] {
        frmSignalsOverview::Open(main);
        connectShowRequests(main);
    });
    edit->setEnabled(true);
    QObject::connect(edit, &QAction::triggered, &main, [&main] {
        frmSignalsEdit::Open(main);
        connectShowRequests(main);
    });
    // A window opened by the other one (Edit, Show overview) is wired when it appears.
    main.installEventFilter(new ChildWatcher(main));
}

}  // namespace chartelion::gui
