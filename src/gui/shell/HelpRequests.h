#pragma once
// Every request for help goes through here: F1 and the Help menu's
// "Contents" in the main window, the "?" beside the indicator buttons, and
// F1 in the import windows that promise "Press F1 for help.". Until the help
// pages are installed the answer is a message saying so; the help window
// replaces the body of RequestHelp and nothing else.

namespace chartelion::gui {

class frmMainChartelion;

enum class HelpTopic {
    Contents,
    SelectedIndicator,
    HistoricalImport,
    DailyQuotes,
};

void RequestHelp(frmMainChartelion& main, HelpTopic topic);

// Enables "Contents" (F1) in the Help menu.
void InstallHelpRequests(frmMainChartelion& main);

}  // namespace chartelion::gui
