#include "gui/help/HelpMenus.h"

#include <QAction>
#include <functional>

#include "core/charting/HelpTopics.h"
#include "gui/help/HelpService.h"
#include "gui/help/frmAbout.h"
#include "gui/help/frmIndicatorHelp.h"
#include "gui/shell/frmMainChartelion.h"

namespace chartelion::gui {

namespace {

void connectItem(frmMainChartelion& main, const char* name, std::function<void()> handler) {
    QAction* item = main.menuItem(name);
    item->setEnabled(true);
    QObject::connect(item, &QAction::triggered, &main, std::move(handler));
}

}  // namespace

void InstallHelpMenus(frmMainChartelion& main) {
    QAction* contents = main.menuItem("mnuShowHelpFile");
    // Installing twice would open every window twice.
    if (contents->property("helpMenusInstalled").toBool()) return;
    contents->setProperty("helpMenusInstalled", true);

    connectItem(main, "mnuShowHelpFile", [&main] { ShowHelpContents(&main, main.state(), main.ui()); });
    connectItem(main, "mnuIndicators", [&main] { ShowHelpTopic(&main, main.state(), main.ui(), topic::Indicators); });
    connectItem(main, "mnuSelectedIndicator", [&main] {
        const int button = main.selectedIndicator();
        ShowHelpTopic(&main, main.state(), main.ui(), SelectedIndicatorTopic(button, main.state().Bollinger));
    });
    connectItem(main, "mnuIndex", [&main] { ShowHelpIndex(&main, main.state(), main.ui()); });
    connectItem(main, "mnuAbout", [&main] {
        frmAbout about(main);
        about.exec();
    });
    QObject::connect(&main, &frmMainChartelion::indicatorHelpRequested, &main,
                     [&main] { ShowTradingRules(main, main.selectedIndicator()); });
    // Help buttons of the other windows ask through the events; help opens beside the asking window.
    QObject::connect(&main.events(), &ProgramEvents::helpRequested, &main, [&main](int contextId, QWidget* from) {
        QWidget* owner = from ? from : &main;
        if (contextId == kHelpContents)
            ShowHelpContents(owner, main.state(), main.ui());
        else
            ShowHelpTopic(owner, main.state(), main.ui(), contextId);
    });
    InstallHelpKey(&main, main.state(), main.ui());
}

}  // namespace chartelion::gui
