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
#include "gui/shell/frmMainChartelion.h"

namespace chartelion::gui {

namespace {

constexpr int kRulesWindowWidth = 5235;  // twips, outer

QString shownText(const std::string& bytes) {
    QString text = fromCp1252(bytes);
    text.replace("\r\n", "\n");
    return text;
}

}  // namespace

frmIndicatorHelp::frmIndicatorHelp(frmMainChartelion& main)
    : QDialog(&main, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), main_(main) {
    setObjectName("frmIndicatorHelp");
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
    const ProgramState& st = main_.state();
    if (!st.CaptionHelp.empty()) setWindowTitle(fromCp1252(st.CaptionHelp));
    std::string text;
    if (st.clxHelpFile.empty() || !ReadRawFile(st.HelpS + st.clxHelpFile, text)) text = kTradingRulesNotFound;
    lblRules->setText(shownText(text));

    const QScreen* screen = main_.screen() ? main_.screen() : QApplication::primaryScreen();
    const int captionTwips = pxToTwips(style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this));
    const QRect mainFrame = main_.frameGeometry();
    const RulesWindowPlace p =
        PlaceRulesWindow(text, kRulesWindowWidth, captionTwips, pxToTwips(mainFrame.x()), pxToTwips(mainFrame.width()),
                         pxToTwips(screen->availableGeometry().width()), pxToTwips(screen->geometry().height()));
    resize(twipsToPx(kRulesWindowWidth), std::max(1, twipsToPx(p.height - captionTwips)));
    move(twipsToPx(p.left), twipsToPx(p.top));
}

void ShowTradingRules(frmMainChartelion& main, int button) {
    ProgramState& st = main.state();
    if (const auto rules = TradingRulesFor(button, Catalog(st.sTaal).line(txt::main::tradingRulesWord))) {
        st.clxHelpFile = rules->file;
        st.CaptionHelp = rules->caption;
    }
    frmIndicatorHelp window(main);
    window.exec();
}

}  // namespace chartelion::gui
