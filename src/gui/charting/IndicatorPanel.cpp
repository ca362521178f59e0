#include "gui/charting/IndicatorPanel.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>

#include "core/charting/IndicatorGraph.h"
#include "core/indicators/IndicatorData.h"
#include "core/indicators/IndicatorTable.h"
#include "core/shell/Catalog.h"
#include "core/shell/CatalogLines.h"
#include "core/shell/ProgramState.h"
#include "core/shell/UiServices.h"
#include "gui/charting/PictureBox.h"
#include "gui/charting/ScreenSurface.h"
#include "gui/kit/Cp1252.h"
#include "gui/kit/NamedChild.h"
#include "gui/kit/Twips.h"

namespace chartelion::gui {

namespace {

// The date labels are centred on their tick: 350 twips either side.
constexpr int kDateLabelWidth = 700;
// Wider and taller than any screen: the client area clips the panel.
constexpr int kReachPx = 20000;
// Where the area starts until the first layout.
constexpr int kFirstTopTwips = 4400;
// The comparison list as the layout rules see it; it opens wider than it stands.
constexpr int kRsListTwips = 1900;
constexpr int kRsPopupTwips = 3600;
// Between an option button's caption and the next button (its size hint has a margin of its own).
constexpr int kCaptionGapPx = 2;
// Captions are not made smaller than this to fit their room.
constexpr double kSmallestCaptionPoints = 6.0;
// What a combo box needs beside its text: frame, padding and the arrow.
constexpr int kComboChromePx = 34;

int widestItem(const QComboBox* box) {
    int widest = 0;
    for (int i = 0; i < box->count(); ++i) widest = std::max(widest, box->fontMetrics().horizontalAdvance(box->itemText(i)));
    return widest;
}

int tw(int px) { return pxToTwips(px); }

QFont smallFont(const QWidget* w, double points) {
    QFont f = w->font();
    f.setPointSizeF(points);
    return f;
}

}  // namespace

IndicatorPanel::IndicatorPanel(QWidget* client) : QWidget(client) {
    setObjectName("IndicatorPanel");
    setGeometry(0, twipsToPx(kFirstTopTwips), kReachPx, kReachPx);
    pcbGraphIndicator = new PictureBox("pcbGraphIndicator", this);
    pcbGraphIndicator->setGeometry(twipsToPx(500), twipsToPx(4900) - y(), twipsToPx(9500), twipsToPx(2000));

    for (const IndicatorRow& row : IndicatorTable()) {
        const int i = row.index;
        QRadioButton* button = makeNamed<QRadioButton>(this, QString("optIndicator_%1").arg(i));
        button->setProperty("Tag", QString::fromUtf8(row.tag));
        // An option button fills with the button colour by default, a lighter
        // patch on the window's colour that ApplyWindowColors sets.
        button->setBackgroundRole(QPalette::Window);
        connect(button, &QRadioButton::clicked, this, [this, i] { emit indicatorClicked(i); });
        optIndicator[static_cast<std::size_t>(i)] = button;
    }

    cmdIndicatorHelp = makeNamed<QPushButton>(this, "cmdIndicatorHelp");
    cmdIndicatorHelp->setText("?");
    connect(cmdIndicatorHelp, &QPushButton::clicked, this, &IndicatorPanel::indicatorHelpClicked);
    cboRS = makeNamed<QComboBox>(this, "cboRS");
    cboRS->resize(twipsToPx(2400), cboRS->sizeHint().height());
    connect(cboRS, qOverload<int>(&QComboBox::activated), this, [this](int) { emit comparisonChosen(); });

    lblMessage = makeNamed<QLabel>(this, "lblMessage");
    lblMessage->hide();
    for (int i = 0; i < 5; ++i) {
        lblIndicValue[static_cast<std::size_t>(i)] = makeNamed<QLabel>(this, QString("lblIndicValue_%1").arg(i));
        lblXaxisI[static_cast<std::size_t>(i)] = makeNamed<QLabel>(this, QString("lblXaxisI_%1").arg(i));
    }
}

void IndicatorPanel::ensureControls() {
    if (controlsReady_) return;
    controlsReady_ = true;
    const QFont axisFont = smallFont(this, 7.0);
    for (QLabel* l : lblXaxisI) {
        l->setFont(axisFont);
        l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        l->resize(twipsToPx(kDateLabelWidth), QFontMetrics(axisFont).height());
    }
    for (QLabel* l : lblIndicValue) {
        l->setFont(axisFont);
        l->hide();
    }

    // A small "?" and a comparison list that opens wider than it stands leave
    // room for the indicator buttons left of them.
    cmdIndicatorHelp->resize(twipsToPx(375), cmdIndicatorHelp->height());
    cboRS->resize(twipsToPx(kRsListTwips), cboRS->height());
    cboRS->view()->setMinimumWidth(twipsToPx(kRsPopupTwips));
}

void IndicatorPanel::applyLanguageTexts(const Catalog& cat) {
    namespace t = txt::main;
    auto text = [&cat](int line) { return fromCp1252(cat.line(line)); };
    for (const IndicatorRow& row : IndicatorTable()) {
        QRadioButton* button = optIndicator[static_cast<std::size_t>(row.index)];
        button->setText(fromCp1252(IndicatorCaption(row, cat)));
        button->setToolTip(fromCp1252(IndicatorToolTip(row, cat)));
    }
    lblMessage->setText(text(t::lblMessage));
    cmdIndicatorHelp->setToolTip(text(t::cmdIndicatorHelpToolTip));
}

void IndicatorPanel::describe(MainLayoutInput& in) const {
    auto size = [](const QWidget* w) { return TwipsSize{tw(w->width()), tw(w->height())}; };
    in.indicatorHelp = size(cmdIndicatorHelp);
    in.rsList = TwipsSize{kRsListTwips, tw(cboRS->height())};
    for (int i = 0; i < kIndicatorCount; ++i) {
        optIndicator[static_cast<std::size_t>(i)]->adjustSize();
        in.indicatorButtons[static_cast<std::size_t>(i)] = size(optIndicator[static_cast<std::size_t>(i)]);
    }
}

void IndicatorPanel::applyLayout(const MainLayout& l, int topPx) {
    setGeometry(0, topPx, kReachPx, kReachPx);
    // The rules give client positions; the panel starts lower.
    auto place = [topPx](QWidget* w, int leftTwips, int topTwips) {
        w->move(twipsToPx(leftTwips), twipsToPx(topTwips) - topPx);
    };
    const TwipsRect& r = l.indicatorGraph;
    pcbGraphIndicator->setGeometry(twipsToPx(r.left), twipsToPx(r.top) - topPx, std::max(1, twipsToPx(r.width)),
                                   r.height > 0 ? std::max(1, twipsToPx(r.height)) : pcbGraphIndicator->height());
    place(cmdIndicatorHelp, l.indicatorHelpLeft, l.indicatorHelpTop);
    for (int i = 0; i < kIndicatorCount; ++i)
        place(optIndicator[static_cast<std::size_t>(i)], l.buttonLeft[static_cast<std::size_t>(i)],
              l.buttonTop[static_cast<std::size_t>(i)]);
    place(cboRS, l.rsLeft, l.rsTop);
    cboRS->resize(twipsToPx(kRsListTwips), cboRS->height());
    fitCaptions();
    fitComparisonList();
    for (QLabel* date : lblXaxisI) date->move(date->x(), twipsToPx(l.indicatorDatesTop) - topPx);
    valueLabelsLeftPx_ = twipsToPx(l.valueLabelsLeft);
    for (QLabel* value : lblIndicValue) value->move(valueLabelsLeftPx_, value->y());
}

QRadioButton* IndicatorPanel::option(int index) const { return optIndicator[static_cast<std::size_t>(index)]; }

// The rules give each option button a fixed step (at least 870 twips), which
// in most fonts is too little for "Volume" or "Wm%R": the captions get the
// largest font, down to a readable minimum, at which every button fits its step.
void IndicatorPanel::fitCaptions() {
    const int step = option(1)->x() - option(0)->x();
    const int room = step - kCaptionGapPx;
    QFont caption = font();
    const double normal = caption.pointSizeF();
    auto widest = [this] {
        int w = 0;
        for (QRadioButton* b : optIndicator) w = std::max(w, b->sizeHint().width());
        return w;
    };
    for (double points = normal; points >= kSmallestCaptionPoints; points -= 0.5) {
        caption.setPointSizeF(points);
        for (QRadioButton* b : optIndicator) b->setFont(caption);
        if (widest() <= room) break;
    }
    for (QRadioButton* b : optIndicator) b->resize(std::min(b->sizeHint().width(), std::max(1, room)), b->sizeHint().height());
}

// "RS" stands directly left of the comparison list. Where the rules put the
// pair over other option buttons (a narrow window, or "V" one step after
// "Wm%R"), the list gives way to the right; where there is room left of them,
// the list grows to show its longest entry.
void IndicatorPanel::fitComparisonList() {
    QRadioButton* rs = option(indicator_id::RelativeStrength);
    const int needed = widestItem(cboRS) + kComboChromePx;
    cboRS->view()->setMinimumWidth(std::max(twipsToPx(kRsPopupTwips), needed));
    rs->move(cboRS->x() - rs->width(), rs->y());

    // The leftmost place for a control that must stay right of the buttons beside it.
    auto limitFor = [this, rs](const QWidget* w) {
        int limit = 0;
        for (QRadioButton* b : optIndicator) {
            const bool beside = b->y() < w->y() + w->height() && w->y() < b->y() + b->height();
            if (b != rs && beside && b->x() < w->x() + w->width()) limit = std::max(limit, b->x() + b->width() + kCaptionGapPx);
        }
        return limit;
    };
    const int rsLimit = limitFor(rs);
    const int listLimit = limitFor(cboRS);
    const int right = cboRS->x() + cboRS->width();
    const int giveWay = std::max({0, rsLimit - rs->x(), listLimit - cboRS->x()});
    const int slack = std::min(rs->x() - rsLimit, cboRS->x() - listLimit);
    const int grow = giveWay > 0 ? 0 : std::clamp(needed - cboRS->width(), 0, std::max(0, slack));
    const int left = cboRS->x() + giveWay - grow;
    cboRS->setGeometry(left, cboRS->y(), std::max(1, right - left), cboRS->height());
    rs->move(left - rs->width(), rs->y());
}

void IndicatorPanel::showDates(const std::array<LabelUpdate, 5>& dates, bool fitText) {
    for (std::size_t i = 0; i < dates.size(); ++i) {
        const LabelUpdate& u = dates[i];
        QLabel* label = lblXaxisI[i];
        if (u.text) {
            label->setText(fromCp1252(*u.text));
            if (fitText) label->adjustSize();
        }
        if (u.left) label->move(twipsToPx(*u.left), label->y());
        if (u.visible) label->setVisible(*u.visible);
    }
}

int IndicatorPanel::selectedIndicator() const {
    for (int i = 0; i < kIndicatorCount; ++i)
        if (optIndicator[static_cast<std::size_t>(i)]->isChecked()) return i;
    return indicator_id::None;
}

bool IndicatorPanel::isChecked(int index) const {
    return FindIndicator(index) && optIndicator[static_cast<std::size_t>(index)]->isChecked();
}

void IndicatorPanel::check(int index) {
    if (FindIndicator(index)) optIndicator[static_cast<std::size_t>(index)]->setChecked(true);
}

void IndicatorPanel::clear() { pcbGraphIndicator->clearPicture(); }

void IndicatorPanel::showMessage(const QString& text) {
    if (!text.isNull()) lblMessage->setText(text);
    lblMessage->adjustSize();
    lblMessage->move(pcbGraphIndicator->x() + (pcbGraphIndicator->width() - lblMessage->width()) / 2,
                     pcbGraphIndicator->y() + (pcbGraphIndicator->height() - lblMessage->height()) / 2);
    lblMessage->raise();
    lblMessage->show();
}

void IndicatorPanel::Draw(ProgramState& st, UiServices& ui, IndicatorData& ind, QuoteChart& chart, int index) {
    ensureControls();
    pcbGraphIndicator->clearPicture();
    for (QLabel* l : lblIndicValue) l->hide();
    if (st.Compare) {
        showMessage(QString::fromStdString(
            st.lang("Not possible when comparing stocks", "Niet mogelijk bij het vergelijken van fondsen")));
        return;
    }
    lblMessage->setText(QString::fromStdString(st.lang("Not possible with zero Volume", "Niet mogelijk met volume nul")));
    lblMessage->hide();
    if (!FindIndicator(index)) return;
    if (!isChecked(index)) check(index);

    IndicatorScreen screen;
    screen.graphTop = tw(y() + pcbGraphIndicator->y());
    screen.rsItem = toCp1252(cboRS->currentText());
    {
        ScreenSurface surface(pcbGraphIndicator);
        DrawPrintIndicator(st, ui, ind, chart, index, 0, tw(pcbGraphIndicator->height()),
                           tw(pcbGraphIndicator->width()), tw(pcbGraphIndicator->height()), surface, &screen);
    }
    for (std::size_t k = 0; k < lblIndicValue.size(); ++k) {
        QLabel* label = lblIndicValue[k];
        const LabelUpdate& u = screen.value[k];
        if (u.text) label->setText(fromCp1252(*u.text));
        if (u.top) label->move(label->x(), twipsToPx(*u.top) - y());
        if (u.visible) label->setVisible(*u.visible);
        label->adjustSize();
        label->move(valueLabelsLeftPx_, label->y());
    }
    if (screen.showMessage) showMessage(QString());
    if (screen.rs == RsOutcome::SameStock) {
        const QSignalBlocker block(cboRS);
        cboRS->setCurrentIndex(ind.RSindexPrev);
    }
    if (const int line = rsFailureLine(screen.rs); line >= 0) showEmptyGraph(fromCp1252(Catalog(st.sTaal).line(line)));
}

int IndicatorPanel::rsFailureLine(const std::optional<RsOutcome>& rs) {
    if (rs == RsOutcome::SameStock) return txt::main::msgRSNotPossible;
    if (rs == RsOutcome::NotEnoughData) return txt::main::msgNotEnoughDataRS;
    return -1;
}

// A scale without its line looks like a fault: the graph says why it is empty.
void IndicatorPanel::showEmptyGraph(const QString& why) {
    pcbGraphIndicator->clearPicture();
    for (QLabel* l : lblIndicValue) l->hide();
    showMessage(why);
}

void IndicatorPanel::setComparisonItems(const QStringList& items) {
    cboRS->clear();
    cboRS->addItems(items);
}

int IndicatorPanel::comparisonIndex() const { return cboRS->currentIndex(); }

void IndicatorPanel::setComparisonIndex(int index) { cboRS->setCurrentIndex(index); }

int IndicatorPanel::comparisonCount() const { return cboRS->count(); }

void IndicatorPanel::showComparisonChoice() { cboRS->setToolTip(cboRS->currentText()); }

}  // namespace chartelion::gui
