/*
 * Shows one trading-rules file in a small tool window with the tooltip colours, sized and placed
 * beside the main window by PlaceRulesWindow. ShowTradingRules first stores the file name and
 * caption for the pressed button in the program state. The constructor then builds the scrolled
 * plain-text label, and LeesPrintHelp reads both values back from the state to fill and place it.
 * The window then runs modally.
 */
#include "gui/help/frmIndicatorHelp.h"

#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>

#include "core/charting/HelpTopics.h"
#include "core/shell/Catalog.h"
#include "core/shell/CatalogLines.h"
#include "core/store/FileRoutines.h"
#include "gui/kit/Cp1252.h"
#include "gui/kit/NamedChild.h"
#include "gui/kit/Twips.h"
#include "core/shell/ProgramState.h"

namespace chartelion::gui {

namespace {

// PlaceRulesWindow gets this as the outer width, and the resize below uses it as the width too.
constexpr int kRulesWindowWidth = 5235;  // twips, outer

// The file holds Windows-1252 bytes. CRLF becomes LF so the plain-text label shows no stray
// carriage returns.
QString shownText(const std::string& bytes) {
    QString text = fromCp1252(bytes);
    text.replace("\r\n", "\n");
    return text;
}

}  // namespace

frmIndicatorHelp::frmIndicatorHelp(const WindowContext& ctx) : ProgramWindow(ctx, "frmIndicatorHelp") {
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowTitle("Trading rules");
    setSizeGripEnabled(true);
    QPalette tip = palette();
    tip.setColor(QPalette::Window, QApplication::palette().color(QPalette::ToolTipBase));
    tip.setColor(QPalette::WindowText, QApplication::palette().color(QPalette::ToolTipText));
    setPalette(tip);
    setAutoFillBackground(true);

    scrRules = makeNamed<QScrollArea>(this, "scrRules");
    scrRules->setFrameShape(QFrame::NoFrame);
    scrRules->setWidgetResizable(true);
    lblRules = makeNamed<QLabel>(scrRules, "lblRules");
    lblRules->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblRules->setTextFormat(Qt::PlainText);
    lblRules->setTextInteractionFlags(Qt::TextSelectableByMouse);
    lblRules->setPalette(tip);
    lblRules->setAutoFillBackground(true);
    scrRules->setWidget(lblRules);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scrRules);
    LeesPrintHelp();
}

QString frmIndicatorHelp::rulesText() const { return lblRules->text(); }

void frmIndicatorHelp::LeesPrintHelp() {
    const ProgramState& st = state();
    if (!st.CaptionHelp.empty()) setWindowTitle(fromCp1252(st.CaptionHelp));
    std::string text;
    // An empty file name or a failed read shows kTradingRulesNotFound instead. That same text goes
    // to PlaceRulesWindow, so the height fits what is shown.
    if (st.clxHelpFile.empty() || !ReadRawFile(st.HelpS + st.clxHelpFile, text)) text = kTradingRulesNotFound;
    lblRules->setText(shownText(text));

    const QWidget* main = context().owner;
    // A main window not yet on a screen falls back to the primary screen.
    const QScreen* screen = main->screen() ? main->screen() : QApplication::primaryScreen();
    const int captionTwips = pxToTwips(style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this));
    const QRect mainFrame = main->frameGeometry();
    const RulesWindowPlace p =
        PlaceRulesWindow(text, kRulesWindowWidth, captionTwips, pxToTwips(mainFrame.x()), pxToTwips(mainFrame.width()),
                         pxToTwips(screen->availableGeometry().width()), pxToTwips(screen->geometry().height()));
    // p.height includes the caption, so captionTwips is taken off for the client height. std::max
    // keeps the height at least one pixel when the result is tiny or negative.
    resize(twipsToPx(kRulesWindowWidth), std::max(1, twipsToPx(p.height - captionTwips)));
    move(twipsToPx(p.left), twipsToPx(p.top));
}

void ShowTradingRules(const WindowContext& ctx, int button) {
    ProgramState& st = ctx.st;
    // A button with no rules leaves clxHelpFile and CaptionHelp as they were, so the previous
    // rules show again.
    if (const auto rules = TradingRulesFor(button, Catalog(st.sTaal).line(txt::main::tradingRulesWord))) {
        st.clxHelpFile = rules->file;
        st.CaptionHelp = rules->caption;
    }
    frmIndicatorHelp window(ctx);
    window.exec();
}

}  // namespace chartelion::gui
