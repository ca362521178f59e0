#pragma once
// F1 in the import windows, which promise "Press F1 for help.": the help
// window on its contents, or a message when the help is not installed.

namespace chartelion::gui {

class frmMainChartelion;

enum class HelpTopic {
    HistoricalImport,
    DailyQuotes,
};

void RequestHelp(frmMainChartelion& main, HelpTopic topic);

}  // namespace chartelion::gui
