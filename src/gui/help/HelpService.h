#pragma once
// The help pages of the Help folder (Data/Help/html) in the one help window of
// the program. Windows ask for help through the events (ProgramWindow's help
// hook, F1); the Help menu and the events' listener call these.
//
// A missing help file or a topic the topic map does not know is told to the
// user; the window then stays as it was. Help asked for while a modal window
// is up opens above that window and can be used beside it.

#include <string>

class QObject;
class QWidget;

namespace chartelion {
struct ProgramState;
}  // namespace chartelion

namespace chartelion::gui {

struct WindowContext;
class ProgramEvents;

// The page of context number `contextId` (topic map Help/html/topics.txt).
bool ShowHelpTopic(const WindowContext& ctx, int contextId);
// The contents page (HTMLHelpFilePath).
bool ShowHelpContents(const WindowContext& ctx);
// The keyword index page.
bool ShowHelpIndex(const WindowContext& ctx);

// The page file and anchor of a topic, empty when the folder has no such
// topic. Relative to nothing: a full path, "#anchor" kept.
std::string HelpTopicPage(const ProgramState& st, int contextId);

// F1 in any window that carries a "HelpContextID" property (itself or a
// window it belongs to) asks `events` for that topic, for as long as `owner` lives.
void InstallHelpKey(QObject* owner, ProgramEvents& events);

}  // namespace chartelion::gui
