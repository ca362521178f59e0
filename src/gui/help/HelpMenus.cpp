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
    connectItem(main, "mnuShowHelpFile", [&main] { ShowHelpContents(main.context()); });
    connectItem(main, "mnuIndicators", [&main] { ShowHelpTopic(main.context(), topic::Indicators); });
    connectItem(main, "mnuSelectedIndicator", [&main] {
        const int button = main.selectedIndicator();
        ShowHelpTopic(main.context(), SelectedIndicatorTopic(button, main.state().Bollinger));
    });
    connectItem(main, "mnuIndex", [&main] { ShowHelpIndex(main.context()); });
    connectItem(main, "mnuAbout", [&main] {
        frmAbout about(main.context());
        about.exec();
    });
    QObject::connect(&main, &frmMainChartelion::indicatorHelpRequested, &main,
                     [&main] { ShowTradingRules(main.context(), main.selectedIndicator()); });
    // Help buttons and F1 of every window ask through the events.
    QObject::connect(&main.events(), &ProgramEvents::helpRequested, &main, [&main](int contextId, QWidget*) {
        if (contextId == kHelpContents)
            ShowHelpContents(main.context());
        else
            ShowHelpTopic(main.context(), contextId);
    });
    InstallHelpKey(&main, main.events());
}

}  // namespace chartelion::gui
