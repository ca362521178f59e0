#pragma once
// The help pages of the Help folder (Data/Help/html) in a help window of the
// program's own. Every window asks for help through these calls:
//
//     ShowHelpTopic(this, main.state(), main.ui(), topic::Portfolio);
//
// A missing help file or a topic the topic map does not know is told to the
// user; the window then stays as it was.

#include <string>

class QObject;
class QWidget;

namespace chartelion {
struct ProgramState;
class UiServices;
}  // namespace chartelion

namespace chartelion::gui {

// The page of context number `contextId` (topic map Help/html/topics.txt).
bool ShowHelpTopic(QWidget* owner, const ProgramState& st, UiServices& ui, int contextId);
// The contents page (HTMLHelpFilePath).
bool ShowHelpContents(QWidget* owner, const ProgramState& st, UiServices& ui);
// The keyword index page.
bool ShowHelpIndex(QWidget* owner, const ProgramState& st, UiServices& ui);

// The page file and anchor of a topic, empty when the folder has no such
// topic. Relative to nothing: a full path, "#anchor" kept.
std::string HelpTopicPage(const ProgramState& st, int contextId);

// F1 in any window that carries a "HelpContextID" property (itself or a
// window it belongs to) opens that topic, for as long as `owner` lives.
void InstallHelpKey(QObject* owner, const ProgramState& st, UiServices& ui);

}  // namespace chartelion::gui
