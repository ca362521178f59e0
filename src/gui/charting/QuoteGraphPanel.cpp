/*
 * Builds the quote-graph controls, lays them out and turns the core graph routines' output into
 * them. Draw and DrawComparison open a ScreenSurface on the picture box, let the core code paint
 * and fill a QuoteGraphLabels, then copy those label updates to the QLabels. ensureLabels has to
 * run before graphLayout, because graphLayout reads the first price label's font; both draw calls
 * call it first. The core code works in twips, and sizes and places are converted here to and from
 * pixels. chart_ holds the state of the graph shown and is passed to each core call.
 */
#include "gui/charting/QuoteGraphPanel.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <QTransform>
#include <algorithm>

#include "core/indicators/IndicatorData.h"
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
// Wider than any screen: the client area clips the panel at its right edge.
constexpr int kReachPx = 20000;

int tw(int px) { return pxToTwips(px); }

// Each helper moves one coordinate and keeps the widget's other pixel position.
void setLeft(QWidget* w, int leftTwips) { w->move(twipsToPx(leftTwips), w->y()); }
void setTop(QWidget* w, int topTwips) { w->move(w->x(), twipsToPx(topTwips)); }

// A label's text, place and visibility as the graph routine returned them.
void apply(QLabel* label, const LabelUpdate& u) {
    // Each LabelUpdate field is optional and only the fields that are set are applied: a label
    // with only a new text keeps its place and visibility, and a move with only a left keeps the
    // current y.
    if (u.text) label->setText(fromCp1252(*u.text));
    if (u.left || u.top)
        label->move(u.left ? twipsToPx(*u.left) : label->x(), u.top ? twipsToPx(*u.top) : label->y());
    if (u.visible) label->setVisible(*u.visible);
}

// The same for the comparison graph, whose labels fit their new texts.
void applyFitted(QLabel* label, const LabelUpdate& u) {
    if (u.text) {
        label->setText(fromCp1252(*u.text));
        // The label is resized to its new text at once; apply leaves sizes alone.
        label->adjustSize();
    }
    if (u.left || u.top)
        label->move(u.left ? twipsToPx(*u.left) : label->x(), u.top ? twipsToPx(*u.top) : label->y());
    if (u.visible) label->setVisible(*u.visible);
}

QFont smallFont(const QWidget* w, double points) {
    QFont f = w->font();
    f.setPointSizeF(points);
    return f;
}

// The "UpArrow" and "DownArrow" pictures: a small green or red arrow.
QPixmap arrowPicture(bool up, qreal ratio) {
    // The arrow is drawn in a 16x14 logical box on a pixmap of that size times the ratio, e.g.
    // 32x28 device pixels at ratio 2, so it stays sharp.
    const QSize logical(16, 14);
    QPixmap pm(logical * ratio);
    pm.setDevicePixelRatio(ratio);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.moveTo(8, 1);
    path.lineTo(15, 8);
    path.lineTo(11, 8);
    path.lineTo(11, 13);
    path.lineTo(5, 13);
    path.lineTo(5, 8);
    path.lineTo(1, 8);
    path.closeSubpath();
    // The down arrow is the up arrow upside down.
    if (!up) path = QTransform(1, 0, 0, -1, 0, 14).map(path);
    p.fillPath(path, up ? QColor(0, 160, 0) : QColor(210, 0, 0));
    return pm;
}

}  // namespace

QuoteGraphPanel::QuoteGraphPanel(QWidget* client) : QWidget(client) {
    setObjectName("QuoteGraphPanel");
    // The starting height is 4400 twips; applyLayout later sets the height to where the indicator
    // area starts.
    setGeometry(0, 0, kReachPx, twipsToPx(4400));
    pcbGraphQuotes = new PictureBox("pcbGraphQuotes", this);
    pcbGraphQuotes->setGeometry(twipsToPx(500), twipsToPx(480), twipsToPx(9500), twipsToPx(3658));
    lblStockName = makeNamed<QLabel>(this, "lblStockName");
    lblStockName->move(twipsToPx(500), twipsToPx(60));
    picUpDown = makeNamed<QLabel>(this, "picUpDown");
    picUpDown->resize(twipsToPx(240), twipsToPx(240));
    lblDifference = makeNamed<QLabel>(this, "lblDifference");
    lblFirstClose = makeNamed<QLabel>(this, "lblFirstClose");
    // Only the date labels are made here; the price labels wait for ensureLabels.
    for (int i = 0; i < 5; ++i) lblXaxisQ[i] = makeNamed<QLabel>(this, QString("lblXaxisQ_%1").arg(i));
}

void QuoteGraphPanel::ensureLabels() {
    // A first price label that is already set means the whole set exists, so later calls return at
    // once.
    if (lblYaxisNumbers[0]) return;
    const QFont axisFont = smallFont(this, 7.0);
    for (std::size_t i = 0; i < lblYaxisNumbers.size(); ++i) {
        QLabel* l = makeNamed<QLabel>(this, QString("lblYaxisNumbers_%1").arg(i));
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        l->setFont(axisFont);
        l->hide();
        lblYaxisNumbers[i] = l;
    }
    for (QLabel* l : lblXaxisQ) {
        l->setFont(axisFont);
        l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        // Each date label gets the fixed width and the height of one line of the axis font.
        l->resize(twipsToPx(kDateLabelWidth), QFontMetrics(axisFont).height());
    }
    lblFirstClose->setFont(smallFont(this, 5.0));
    // The separator comes from the locale, and anything other than a comma becomes a point.
    chart_.decimalSeparator = QLocale().decimalPoint().at(0).toLatin1();
    if (chart_.decimalSeparator != ',') chart_.decimalSeparator = '.';
}

QuoteGraphLayout QuoteGraphPanel::graphLayout() const {
    QuoteGraphLayout g;
    g.graphLeft = tw(pcbGraphQuotes->x());
    g.graphTop = tw(pcbGraphQuotes->y());
    g.graphHeight = tw(pcbGraphQuotes->height());
    g.innerWidth = tw(pcbGraphQuotes->width());
    // graphHeight and innerHeight are both the picture box's height here, and innerWidth is its
    // width.
    g.innerHeight = tw(pcbGraphQuotes->height());
    g.dateLabelTop = tw(lblXaxisQ[0]->y());
    const QFontMetrics fm(lblYaxisNumbers[0]->font());
    // The callback holds a copy of the metrics, so it measures with the font the first price label
    // had at this call; 2 pixels are added to the width before it is turned into twips.
    g.priceLabelSize = [fm](const std::string& text) {
        return std::pair<int, int>{tw(fm.horizontalAdvance(fromCp1252(text)) + 2), tw(fm.height())};
    };
    return g;
}

void QuoteGraphPanel::describe(MainLayoutInput& in) const {
    auto size = [](const QWidget* w) { return TwipsSize{tw(w->width()), tw(w->height())}; };
    // Both labels are fitted first, so the sizes handed to the layout rules match their current
    // texts.
    lblStockName->adjustSize();
    lblDifference->adjustSize();
    in.stockNameTop = tw(lblStockName->y());
    in.stockName = size(lblStockName);
    in.upDown = size(picUpDown);
    in.difference = size(lblDifference);
}

void QuoteGraphPanel::applyLayout(const MainLayout& l, int bottomPx) {
    resize(kReachPx, std::max(1, bottomPx));
    const TwipsRect& r = l.quoteGraph;
    // The width is at least one pixel; a height of zero or less keeps the box's current height.
    pcbGraphQuotes->setGeometry(twipsToPx(r.left), twipsToPx(r.top), std::max(1, twipsToPx(r.width)),
                                r.height > 0 ? std::max(1, twipsToPx(r.height)) : pcbGraphQuotes->height());
    setLeft(lblStockName, l.stockNameLeft);
    setLeft(picUpDown, l.upDownLeft);
    setLeft(lblDifference, l.differenceLeft);
    for (QLabel* date : lblXaxisQ) setTop(date, l.quoteDatesTop);
}

void QuoteGraphPanel::setStockNameCaption(const QString& text) {
    lblStockName->setText(text);
    lblStockName->adjustSize();
}

void QuoteGraphPanel::placeHeader() {
    lblStockName->adjustSize();
    lblDifference->adjustSize();
    const int right = pcbGraphQuotes->x() + pcbGraphQuotes->width();
    // The name, arrow and change are laid left to right with 40-twip gaps, so the change ends
    // twipsToPx(300) less two gaps, about 220 twips, short of the graph's right edge.
    lblStockName->move(right - lblDifference->width() - picUpDown->width() - lblStockName->width() - twipsToPx(300),
                       lblStockName->y());
    picUpDown->move(lblStockName->x() + lblStockName->width() + twipsToPx(40), lblStockName->y());
    lblDifference->move(picUpDown->x() + picUpDown->width() + twipsToPx(40), lblStockName->y());
}

std::array<LabelUpdate, 5> QuoteGraphPanel::Draw(ProgramState& st, UiServices& ui) {
    ensureLabels();
    QuoteGraphLabels labels;
    const QuoteGraphLayout layout = graphLayout();
    {
        // The surface lives only in this block: its destructor ends the painting and asks the box
        // to repaint before the labels are applied.
        ScreenSurface surface(pcbGraphQuotes);
        chartelion::MakeQuotesGraph(st, ui, chart_, surface, layout, labels);
    }
    applyLabels(labels, layout);
    return labels.date;
}

void QuoteGraphPanel::applyLabels(const QuoteGraphLabels& labels, const QuoteGraphLayout& layout) {
    for (std::size_t i = 0; i < lblYaxisNumbers.size(); ++i) {
        QLabel* l = lblYaxisNumbers[i];
        if (labels.price[i].text) {
            // A price label is sized to its measured text before apply, which only sets text,
            // place and visibility.
            const auto size = layout.priceLabelSize(*labels.price[i].text);
            l->resize(twipsToPx(size.first), twipsToPx(size.second));
        }
        apply(l, labels.price[i]);
    }
    for (std::size_t i = 0; i < lblXaxisQ.size(); ++i) apply(lblXaxisQ[i], labels.date[i]);
    if (labels.arrow) {
        // An arrow of 0 clears the picture, a positive one shows the up arrow and a negative one
        // the down arrow; no value leaves the picture as it was.
        if (*labels.arrow == 0)
            picUpDown->clear();
        else
            picUpDown->setPixmap(arrowPicture(*labels.arrow > 0, devicePixelRatioF()));
    }
    apply(lblDifference, labels.difference);
    apply(lblStockName, labels.stockName);
    // The first-close label is placed at x 0 just above the graph, with y clamped at 0, and is
    // shown only when a new text comes; without a text it is left as it was.
    if (labels.closeStart.text) {
        apply(lblFirstClose, labels.closeStart);
        lblFirstClose->adjustSize();
        lblFirstClose->move(0, std::max(0, pcbGraphQuotes->y() - lblFirstClose->height()));
        lblFirstClose->show();
    }
    // A new name or change keeps the header right-aligned over the graph.
    if (labels.stockName.text || labels.difference.text) placeHeader();
}

std::array<LabelUpdate, 5> QuoteGraphPanel::DrawComparison(ProgramState& st, UiServices& ui, CompareSeries& c,
                                                           std::int32_t points, float GraphMax, float GraphMin,
                                                           const std::string& Stock1, const std::string& Stock2) {
    ensureLabels();
    QuoteGraphLabels labels;
    {
        ScreenSurface surface(pcbGraphQuotes);
        DrawCompareGraph(st, ui, chart_, c, points, GraphMax, GraphMin, surface, graphLayout(), labels, Stock1,
                         Stock2);
    }
    applyComparisonLabels(labels);
    return labels.date;
}

void QuoteGraphPanel::applyComparisonLabels(const QuoteGraphLabels& labels) {
    // The comparison path fits each label to its text and indexes the controls by the sizes of the
    // label arrays.
    for (std::size_t i = 0; i < labels.price.size(); ++i) applyFitted(lblYaxisNumbers[i], labels.price[i]);
    for (std::size_t i = 0; i < labels.date.size(); ++i) applyFitted(lblXaxisQ[i], labels.date[i]);
    applyFitted(lblFirstClose, labels.closeStart);
    applyFitted(lblStockName, labels.stockName);
    // The header stays right-aligned over the graph.
    lblStockName->move(pcbGraphQuotes->x() + pcbGraphQuotes->width() - lblDifference->width() - picUpDown->width() -
                           lblStockName->width() - twipsToPx(300),
                       lblStockName->y());
}

void QuoteGraphPanel::DrawBollingerBands(ProgramState& st, UiServices& ui, IndicatorData& ind) {
    ScreenSurface surface(pcbGraphQuotes);
    // The bands are drawn over the picture already there; the box's size goes to the core code in
    // twips.
    chartelion::DrawBollingerBands(st, ui, ind, chart_, surface, tw(pcbGraphQuotes->width()),
                                   tw(pcbGraphQuotes->height()));
}

QString QuoteGraphPanel::stockName() const { return lblStockName->text(); }

}  // namespace chartelion::gui
