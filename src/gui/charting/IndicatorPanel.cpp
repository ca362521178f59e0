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
#include "core/shell/Catalog.h"
#include "core/shell/CatalogLines.h"
#include "core/shell/ProgramState.h"
#include "core/shell/UiServices.h"
#include "gui/charting/PictureBox.h"
#include "gui/charting/ScreenSurface.h"
#include "gui/shell/Cp1252.h"
#include "gui/shell/NamedChild.h"
#include "gui/shell/Twips.h"

namespace chartelion::gui {

namespace {

// The date labels are centred on their tick: 350 twips either side.
constexpr int kDateLabelWidth = 700;
// Wider and taller than any screen: the client area clips the panel.
constexpr int kReachPx = 20000;
// Where the area starts until the first layout.
constexpr int kFirstTopTwips = 4400;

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

    for (int i = 0; i < 11; ++i) {
        QRadioButton* button = makeNamed<QRadioButton>(this, QString("optIndicator_%1").arg(i));
        button->setProperty("Tag", i);
        connect(button, &QRadioButton::clicked, this, [this, i] { emit indicatorClicked(i); });
        optIndicator[static_cast<std::size_t>(i)] = button;
    }
    optIndicator[10]->setText("V");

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
    for (int i = 0; i < kIndicatorCount; ++i)
        optIndicator[static_cast<std::size_t>(i)]->setProperty("Tag", QString::fromStdString(IndicatorTag(i)));
    // The V button has no catalogue texts: its design tool tip shows in both languages.
    optIndicator[10]->setToolTip("Volatiliteit");

    // A small "?" and a comparison list that opens wider than it stands leave
    // room for the indicator buttons left of them.
    cmdIndicatorHelp->resize(twipsToPx(375), cmdIndicatorHelp->height());
    cboRS->resize(twipsToPx(1900), cboRS->height());
    cboRS->view()->setMinimumWidth(twipsToPx(3600));
}

void IndicatorPanel::applyLanguageTexts(const Catalog& cat) {
    namespace t = txt::main;
    auto text = [&cat](int line) { return fromCp1252(cat.line(line)); };
    for (int i = 0; i < 10; ++i) {
        optIndicator[static_cast<std::size_t>(i)]->setText(text(t::optIndicatorCaption(i)));
        optIndicator[static_cast<std::size_t>(i)]->setToolTip(text(t::optIndicatorToolTip(i)));
    }
    lblMessage->setText(text(t::lblMessage));
    cmdIndicatorHelp->setToolTip(text(t::cmdIndicatorHelpToolTip));
}

void IndicatorPanel::describe(MainLayoutInput& in) const {
    auto size = [](const QWidget* w) { return TwipsSize{tw(w->width()), tw(w->height())}; };
    in.indicatorHelp = size(cmdIndicatorHelp);
    in.rsList = size(cboRS);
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
    for (QLabel* date : lblXaxisI) date->move(date->x(), twipsToPx(l.indicatorDatesTop) - topPx);
    valueLabelsLeftPx_ = twipsToPx(l.valueLabelsLeft);
    for (QLabel* value : lblIndicValue) value->move(valueLabelsLeftPx_, value->y());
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
    return 11;
}

bool IndicatorPanel::isChecked(int index) const {
    return index >= 0 && index < kIndicatorCount && optIndicator[static_cast<std::size_t>(index)]->isChecked();
}

void IndicatorPanel::check(int index) {
    if (index >= 0 && index < kIndicatorCount) optIndicator[static_cast<std::size_t>(index)]->setChecked(true);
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
    if (index < 0 || index >= kIndicatorCount) return;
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
