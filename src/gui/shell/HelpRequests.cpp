#include "gui/shell/HelpRequests.h"

#include "gui/help/HelpService.h"
#include "gui/shell/frmMainChartelion.h"

namespace chartelion::gui {

// The import windows have no topic of their own in the help: they open its contents.
void RequestHelp(frmMainChartelion& main, HelpTopic) { ShowHelpContents(main.context()); }

}  // namespace chartelion::gui
