/*
 * Binds the main window's Help menu items to the help service and the About dialog, and routes
 * help requests from the indicator's help signal and from the program events to the matching page.
 */
#include "gui/help/HelpMenus.h"

#include "core/charting/HelpTopics.h"
#include "gui/help/HelpService.h"
#include "gui/help/frmAbout.h"
#include "gui/help/frmIndicatorHelp.h"
#include "gui/shell/frmMainChartelion.h"

namespace chartelion::gui {

void InstallHelpMenus(frmMainChartelion& main) {
    main.onMenuItem("mnuShowHelpFile", [&main] { ShowHelpContents(main.context()); });
    main.onMenuItem("mnuIndicators", [&main] { ShowHelpTopic(main.context(), topic::Indicators); });
    main.onMenuItem("mnuSelectedIndicator", [&main] {
        // The selected indicator and the Bollinger setting together pick the topic through
        // SelectedIndicatorTopic.
        const int button = main.selectedIndicator();
        ShowHelpTopic(main.context(), SelectedIndicatorTopic(button, main.state().Bollinger));
    });
    main.onMenuItem("mnuIndex", [&main] { ShowHelpIndex(main.context()); });
    main.onMenuItem("mnuAbout", [&main] {
        // About runs modally on the stack, so it is gone when the menu action returns.
        frmAbout about(main.context());
        about.exec();
    });
    QObject::connect(&main, &frmMainChartelion::indicatorHelpRequested, &main,
                     [&main] { ShowTradingRules(main.context(), main.selectedIndicator()); });
    // Help buttons and F1 of every window ask through the events.
    QObject::connect(&main.events(), &ProgramEvents::helpRequested, &main, [&main](int contextId, QWidget*) {
        // kHelpContents stands for the contents page; every other number is looked up in the topic
        // map.
        if (contextId == kHelpContents)
            ShowHelpContents(main.context());
        else
            ShowHelpTopic(main.context(), contextId);
    });
    // The F1 filter is owned by the main window and lives as long as it does.
    InstallHelpKey(&main, main.events());
}

}  // namespace chartelion::gui
