#include "gui/shell/HelpRequests.h"

#include <QAction>

#include "gui/shell/frmMainChartelion.h"

namespace chartelion::gui {

void RequestHelp(frmMainChartelion& main, HelpTopic) {
    ProgramState& st = main.state();
    main.ui().showMessage(st.lang("The help is not installed.", "De help is niet ge\xEFnstalleerd."));
}

void InstallHelpRequests(frmMainChartelion& main) {
    QAction* contents = main.menuItem("mnuShowHelpFile");
    if (!contents) return;
    contents->setEnabled(true);
    QObject::connect(contents, &QAction::triggered, &main, [&main] { RequestHelp(main, HelpTopic::Contents); });
}

}  // namespace chartelion::gui
