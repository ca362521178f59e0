/*
 * Turns help context numbers into page files and shows them in the program's single help window.
 * Every path comes from HTMLHelpFilePath: its folder holds the topic map and the keyword index,
 * and HelpTopicPage maps a number through the topic map to a page file that must exist. Show opens
 * or reuses the frmHelp window through the open-window registry and ties it to any modal window
 * that is up. HelpKeyFilter, installed on the application, turns F1 into a helpRequested event
 * that carries the nearest context number.
 */
#include "gui/help/HelpService.h"

#include <QApplication>
#include <QKeyEvent>
#include <QVariant>
#include <QWidget>

#include "core/charting/HelpTopics.h"
#include "core/shell/Catalog.h"
#include "core/shell/CatalogLines.h"
#include "core/shell/ProgramState.h"
#include "core/shell/UiServices.h"
#include "core/store/FileRoutines.h"
#include "gui/help/frmHelp.h"
#include "gui/kit/OpenWindows.h"
#include "gui/kit/ProgramEvents.h"
#include "gui/kit/WindowContext.h"

namespace chartelion::gui {

namespace {

constexpr const char* kTopicMapName = "topics.txt";
constexpr const char* kIndexPageName = "keywords.html";

// Keeps everything up to and including the last '/': "a/b/c.html" gives "a/b/". A path without '/'
// gives an empty folder, and every lookup in it then fails.
std::string HelpFolder(const ProgramState& st) {
    const std::string& contents = st.HTMLHelpFilePath;
    const std::size_t slash = contents.find_last_of('/');
    return slash == std::string::npos ? std::string() : contents.substr(0, slash + 1);
}

// Strips the anchor so the file itself can be checked: "x.html#top" becomes "x.html".
std::string PageFile(const std::string& page) { return page.substr(0, page.find('#')); }

void TellNoHelpFile(const ProgramState& st, UiServices& ui) {
    ui.showMessage(Catalog(st.sTaal).line(txt::signalsOverview::msgNoHelpFile));
}

void TellNoTopic(const ProgramState& st, UiServices& ui, int contextId) {
    // This message is built in place in Dutch or English rather than taken from the catalog.
    ui.showMessage(st.isDutch() ? "Dit onderwerp staat niet in de help (nummer " + std::to_string(contextId) + ")."
                                : "This topic is not in the help (number " + std::to_string(contextId) + ").");
}

// Reuses the open help window when there is one; setPages runs each time, so the Contents and
// Index buttons follow the current paths. Always returns true.
bool Show(const WindowContext& ctx, const std::string& page) {
    const ProgramState& st = ctx.st;
    const QString contents = QString::fromLocal8Bit(st.HTMLHelpFilePath);
    const QString index = QString::fromLocal8Bit(HelpFolder(st) + kIndexPageName);
    frmHelp* window = ctx.windows.open<frmHelp>([&] { return new frmHelp(ctx, contents, index); });
    window->setPages(contents, index);
    // A modal window blocks every window but its own: the help becomes one of them while it is up.
    window->stayUsableBeside(QApplication::activeModalWidget());
    // The page keeps its "#anchor"; showPage turns it into the URL fragment.
    window->showPage(QString::fromLocal8Bit(page));
    return true;
}

// Walks from the focused widget out to its windows for a help context number.
int HelpContextOf(QWidget* widget) {
    for (QWidget* w = widget; w; w = w->parentWidget()) {
        const QVariant id = w->property("HelpContextID");
        // Only positive numbers count; a widget with 0 or no property passes the search on to its
        // parent. -1 means no widget in the chain has one.
        if (id.isValid() && id.toInt() > 0) return id.toInt();
    }
    return -1;
}

class HelpKeyFilter : public QObject {
public:
    HelpKeyFilter(QObject* owner, ProgramEvents& events) : QObject(owner), events_(events) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Both events are taken for F1: accepting ShortcutOverride keeps F1 from acting as a
        // shortcut, and only KeyPress emits, so one press gives one request. F1 with no context
        // number in the chain is left alone.
        if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress) return false;
        if (static_cast<QKeyEvent*>(event)->key() != Qt::Key_F1 || !watched->isWidgetType()) return false;
        auto* widget = static_cast<QWidget*>(watched);
        const int id = HelpContextOf(widget);
        if (id < 0) return false;
        if (event->type() == QEvent::KeyPress) emit events_.helpRequested(id, widget);
        event->accept();
        return true;
    }

private:
    ProgramEvents& events_;
};

}  // namespace

// Empty when there is no folder, no readable topic map, no entry for the number, or no page file.
// An entry "ind.html#rsi" gives folder + "ind.html#rsi" when folder + "ind.html" exists.
std::string HelpTopicPage(const ProgramState& st, int contextId) {
    const std::string folder = HelpFolder(st);
    std::string map;
    if (folder.empty() || !ReadRawFile(folder + kTopicMapName, map)) return {};
    const TopicMap topics = ParseTopicMap(map);
    const auto it = topics.find(contextId);
    if (it == topics.end()) return {};
    const std::string page = folder + it->second;
    return FileExists(PageFile(page)) ? page : std::string();
}

bool ShowHelpTopic(const WindowContext& ctx, int contextId) {
    const ProgramState& st = ctx.st;
    UiServices& ui = ctx.ui;
    // The contents file stands for the whole help, so it is checked before the topic map is read.
    if (!FileExists(st.HTMLHelpFilePath)) {
        TellNoHelpFile(st, ui);
        return false;
    }
    const std::string page = HelpTopicPage(st, contextId);
    if (page.empty()) {
        TellNoTopic(st, ui, contextId);
        return false;
    }
    return Show(ctx, page);
}

bool ShowHelpContents(const WindowContext& ctx) {
    if (!FileExists(ctx.st.HTMLHelpFilePath)) {
        TellNoHelpFile(ctx.st, ctx.ui);
        return false;
    }
    return Show(ctx, ctx.st.HTMLHelpFilePath);
}

bool ShowHelpIndex(const WindowContext& ctx) {
    const std::string index = HelpFolder(ctx.st) + kIndexPageName;
    // The index is checked by its own file, not by the contents file.
    if (!FileExists(index)) {
        TellNoHelpFile(ctx.st, ctx.ui);
        return false;
    }
    return Show(ctx, index);
}

void InstallHelpKey(QObject* owner, ProgramEvents& events) {
    // Deleted with its owner, which takes it off the application as well.
    if (qApp) qApp->installEventFilter(new HelpKeyFilter(owner, events));
}

}  // namespace chartelion::gui
