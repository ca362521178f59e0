/*
 * Turns the Qt mouse, key and drag events of the quote graph, the client area and the quote box
 * into the window's chart handlers, which work in twips. Pixel positions are multiplied by
 * kTwipsPerPixel on the way in and converted back for every widget move. The handlers share the
 * button flags, the active line and the four trend lines in Lijn; a transparent child layer over
 * the graph paints those lines from Lijn whenever linesChanged runs. A mouse-down also marks the
 * clicked quote and fills the quote box. Drags of the box carry a private MIME type, so that only
 * its own drops move it.
 */
#include "gui/charting/ChartInteraction.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QDrag>
#include <QDropEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

#include "core/shell/ErrorReport.h"
#include "core/shell/ProgramState.h"
#include "core/shell/UiServices.h"
#include "gui/charting/PictureBox.h"
#include "gui/charting/QuoteGraphPanel.h"
#include "gui/charting/ScreenSurface.h"
#include "gui/kit/Cp1252.h"
#include "gui/kit/Twips.h"

namespace chartelion::gui {

namespace {

// Colour of the dotted vertical marker through the quote last clicked while the quote box is
// shown.
constexpr Colour kMarkerColour = RGB(250, 80, 80);

const char* const kDrawingToolTip = "Click 'n Drag with Left/Right mouse button to move the line.";

Colour toColour(const QColor& c) { return RGB(c.red(), c.green(), c.blue()); }

// What a dragged quote box carries, so that the drop targets recognise it.
const char* const kQuoteBoxMime = "application/x-chartelion-quote-box";

// The flags add up, so left and right held together give both bits; the middle button adds 4.
int buttonsOf(Qt::MouseButtons buttons) {
    return (buttons & Qt::LeftButton ? mouse::Left : 0) | (buttons & Qt::RightButton ? mouse::Right : 0) |
           (buttons & Qt::MiddleButton ? 4 : 0);
}

// Every pixel position from Qt passes through here before a handler sees it; the handlers and the
// trend lines keep twips.
float twips(qreal px) { return static_cast<float>(px * kTwipsPerPixel); }

// The trend lines as line shapes inside the quote graph: painted over its
// picture, never in the way of the mouse.
class TrendLineLayer : public QWidget {
public:
    // Transparent to the mouse, so presses and moves reach the graph underneath. Without a system
    // background, the graph's picture shows through between the lines. The layer starts at the
    // graph's size, and linesChanged keeps it there.
    TrendLineLayer(QWidget* graph, const ChartInteraction& lines) : QWidget(graph), lines_(lines) {
        setObjectName("Lijn");
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        resize(graph->size());
        show();
    }

protected:
    // Lines are kept in twips and drawn in pixels, one pixel wide in the palette's text colour.
    // Hidden lines keep their ends but are skipped.
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setPen(QPen(palette().color(QPalette::WindowText), 1));
        for (const TrendLine& l : lines_.Lijn) {
            if (!l.Visible) continue;
            p.drawLine(QPointF(l.X1 / kTwipsPerPixel, l.Y1 / kTwipsPerPixel),
                       QPointF(l.X2 / kTwipsPerPixel, l.Y2 / kTwipsPerPixel));
        }
    }

private:
    const ChartInteraction& lines_;
};

}  // namespace

int ShiftState(Qt::KeyboardModifiers modifiers) {
    return (modifiers & Qt::ShiftModifier ? mouse::ShiftKey : 0) |
           (modifiers & Qt::ControlModifier ? mouse::CtrlKey : 0) | (modifiers & Qt::AltModifier ? mouse::AltKey : 0);
}

ChartInteraction::ChartInteraction(Parts parts) : parts_(std::move(parts)) {
    PictureBox* graph = parts_.quotes.graph();
    lines_ = new TrendLineLayer(graph, *this);
    // With ClickFocus the graph receives key presses, and so pcbGraphQuotes_KeyDown, only after it
    // has been clicked.
    graph->setFocusPolicy(Qt::ClickFocus);
    graph->installEventFilter(this);
    // Only the left button takes the first end of a line; the middle one,
    // like the right, takes the second.
    connect(graph, &PictureBox::mousePressed, this, [this](QMouseEvent* e) {
        pcbGraphQuotes_MouseDown(buttonsOf(e->button()), ShiftState(e->modifiers()), twips(e->position().x()),
                                 twips(e->position().y()));
    });
    // A move passes e->buttons(), every button held, whereas a press or release passes
    // e->button(), the one button that changed.
    connect(graph, &PictureBox::mouseMoved, this, [this](QMouseEvent* e) {
        pcbGraphQuotes_MouseMove(buttonsOf(e->buttons()), ShiftState(e->modifiers()), twips(e->position().x()),
                                 twips(e->position().y()));
    });
    connect(graph, &PictureBox::mouseReleased, this, [this](QMouseEvent* e) {
        pcbGraphQuotes_MouseUp(buttonsOf(e->button()), ShiftState(e->modifiers()), twips(e->position().x()),
                               twips(e->position().y()));
    });

    // The price read-out right of the graph follows the mouse over the window.
    QWidget* client = parts_.client;
    // Mouse tracking makes the client report moves with no button held, which the read-out needs.
    client->setMouseTracking(true);
    client->installEventFilter(this);

    // The quote box: 1750 x 1375 with the field names and the values side by side.
    QFrame* box = parts_.quoteBox;
    box->resize(twipsToPx(1750), twipsToPx(1375));
    const QRect at = graphRect();
    // A box still at (0, 0) is taken as never placed and is put 200 twips inside the graph's
    // top-left corner; a box already moved keeps its place.
    if (box->pos().isNull()) box->move(at.x() + twipsToPx(200), at.y() + twipsToPx(200));
    parts_.quoteNames->move(twipsToPx(5), twipsToPx(120));
    fitQuoteBox();
    box->installEventFilter(this);
    // The graph, the box and its names label all accept the box's drop; dropQuoteBox tells them
    // apart, since each reports the point in its own coordinates.
    for (QWidget* target : std::initializer_list<QWidget*>{graph, box, parts_.quoteNames}) {
        target->setAcceptDrops(true);
        target->installEventFilter(this);
    }
}

// mapTo gives the graph's corner in client pixels, the coordinates in which the read-out and the
// quote box are placed.
QRect ChartInteraction::graphRect() const {
    const PictureBox* graph = parts_.quotes.graph();
    return QRect(graph->mapTo(parts_.client, QPoint(0, 0)), graph->size());
}

// The layer is resized in case the graph changed size, raised above any sibling shown later, and
// repainted.
void ChartInteraction::linesChanged() {
    lines_->resize(parts_.quotes.graph()->size());
    lines_->raise();
    lines_->update();
}

void ChartInteraction::SwitchOffLines() {
    for (TrendLine& l : Lijn) l.Visible = false;
    // The Draw menu items are looked up by name, and one that is not found is skipped.
    for (int i = 0; i < 4; ++i)
        if (QAction* line = parts_.menuItem(QString("mnuDrawLine_%1").arg(i))) line->setChecked(false);
    parts_.quotes.graph()->setToolTip(QString());
    parts_.st.bDrawNow = false;
    if (QAction* drawMode = parts_.menuItem("mnuDrawmodeOnOff")) {
        drawMode->setChecked(false);
        drawMode->setEnabled(false);
    }
    linesChanged();
}

void ChartInteraction::HideTrendLines() {
    for (TrendLine& l : Lijn) l.Visible = false;
    linesChanged();
}

// ---- read-outs and quote box ----------------------------------------------------

void ChartInteraction::mnuShowQuoteValue_Click() {
    QFrame* box = parts_.quoteBox;
    QLabel* readOut = parts_.readOut;
    const QuoteChart& chart = parts_.quotes.chart();
    bShowQuoteValue = !bShowQuoteValue;
    parts_.menuItem("mnuShowQuoteValue")->setChecked(bShowQuoteValue);
    box->setAutoFillBackground(true);
    QPalette p = box->palette();
    // The light 3-D edge colour is Qt's midlight (Qt's "light" is the white highlight).
    p.setColor(QPalette::Window, parts_.client->palette().color(QPalette::Midlight));
    box->setPalette(p);
    fitQuoteBox();
    box->setVisible(bShowQuoteValue);
    // Turning the read-out off hides it along with the box. Turning it on places it at half the
    // graph's height, showing the price there.
    if (!bShowQuoteValue) {
        readOut->hide();
        return;
    }
    box->raise();
    const QRect graph = graphRect();
    // Example: a graph 4000 twips high gives 2000, so the read-out shows PriceAtY(2000) with its
    // centre level with that height.
    const int middle = static_cast<int>(std::nearbyint(pxToTwips(graph.height()) / 2.0));
    readOut->setText(fromCp1252(PriceReadOut(PriceAtY(chart, static_cast<float>(middle)), chart.decimalSeparator)));
    readOut->adjustSize();
    readOut->move(graph.x() + graph.width(), graph.y() + twipsToPx(middle) - readOut->height() / 2);
    readOut->show();
}

// X and Y are client twips, so the graph's top is subtracted before PriceAtY. The 30 twips match
// pcbGraphQuotes_MouseMove, which shows the price at Y but centres the label at Y + 30; either
// way, the price at graph height p has its label centred at p + 30. Outside the strip right of the
// graph, the read-out is parked at the graph's right edge with empty text rather than hidden.
void ChartInteraction::Form_MouseMove(int, int, float X, float Y) {
    if (!bShowQuoteValue) return;
    QLabel* readOut = parts_.readOut;
    const QuoteChart& chart = parts_.quotes.chart();
    const QRect graph = graphRect();
    const float left = static_cast<float>(pxToTwips(graph.x()));
    const float top = static_cast<float>(pxToTwips(graph.y()));
    const float right = left + static_cast<float>(pxToTwips(graph.width()));
    const float bottom = top + static_cast<float>(pxToTwips(graph.height()));
    if (X > right && Y > top && Y < bottom) {
        readOut->setText(fromCp1252(PriceReadOut(PriceAtY(chart, Y - top - 30.0f), chart.decimalSeparator)));
        readOut->adjustSize();
        readOut->move(readOut->x(), twipsToPx(Y) - readOut->height() / 2);
    } else {
        readOut->move(graph.x() + graph.width(), readOut->y());
        readOut->setText(QString());
    }
}

void ChartInteraction::pcbGraphQuotes_MouseMove(int, int Shift, float X, float Y) {
    QLabel* readOut = parts_.readOut;
    const QuoteChart& chart = parts_.quotes.chart();
    const QRect graph = graphRect();
    // While drawing, the tool tip gives the prices at the active line's two ends as they stood
    // before this move. MoveLineEnd then moves an end chosen by the button flags and Shift.
    if (parts_.st.bDrawNow) {
        TrendLine& line = Lijn[static_cast<std::size_t>(ActiveLine)];
        parts_.quotes.graph()->setToolTip(fromCp1252(
            DrawingToolTip(ActiveLine, PriceAtY(chart, line.Y1), PriceAtY(chart, line.Y2), chart.decimalSeparator)));
        MoveLineEnd(line, bLeftDown, bRightDown, Shift, X, Y);
        linesChanged();
    }
    // A read-out left elsewhere by Form_MouseMove is pulled back to the graph's right edge.
    if (!readOut->text().isEmpty()) readOut->move(graph.x() + graph.width(), readOut->y());
    if (bShowQuoteValue) {
        readOut->setText(fromCp1252(PriceReadOut(PriceAtY(chart, Y), chart.decimalSeparator)));
        readOut->adjustSize();
        // The arrow points at the mouse's height.
        readOut->move(readOut->x(), graph.y() + twipsToPx(Y + 30.0f) - readOut->height() / 2);
    }
}

void ChartInteraction::pcbGraphQuotes_MouseDown(int Button, int Shift, float X, float Y) {
    // The move handler runs first, with the button flags as they stood before this press. Any
    // button other than left counts as right.
    pcbGraphQuotes_MouseMove(Button, Shift, X, Y);
    if (Button == mouse::Left)
        bLeftDown = true;
    else
        bRightDown = true;
    // With the quote box hidden, no marker is drawn and no values are filled in.
    if (parts_.quoteBox->isHidden()) return;

    PictureBox* graph = parts_.quotes.graph();
    const QuoteChart& chart = parts_.quotes.chart();
    ScreenSurface surface(graph);
    const auto height = static_cast<float>(chart.QuotesScaleHeight);
    // The previous marker goes first, drawn over in the background colour.
    surface.line(MarkerX, height, MarkerX, 0.0f, Pen{toColour(graph->backColor()), 1, LineStyle::Dot});
    // The column is searched among the quotes shown, NrOfRecords minus TellerStart of them, and
    // the box gets that quote's values.
    const std::int32_t k =
        FindQuoteColumn(chart.quoteTable, parts_.st.NrOfRecords - chart.view.TellerStart, X);
    if (k < 0) return;  // right of the last quote
    QString values = fromCp1252(QuoteBoxValues(parts_.st, parts_.ui, chart.quoteTable, k));
    // QLabel breaks lines at LF, so the CR LF of the value text becomes LF.
    values.replace("\r\n", "\n");
    parts_.quoteValues->setText(values);
    parts_.quoteValues->adjustSize();
    fitQuoteBox();
    surface.line(X, height, X, 0.0f, Pen{kMarkerColour, 1, LineStyle::Dot});
    // Kept so that the next press can erase this marker. After a press right of the last quote,
    // the old marker is erased but MarkerX keeps its value.
    MarkerX = X;
}

void ChartInteraction::pcbGraphQuotes_MouseUp(int, int, float, float) {
    // Releasing any button clears both flags.
    bLeftDown = false;
    bRightDown = false;
}

void ChartInteraction::pcbGraphQuotes_KeyDown(int, int Shift) {
    // The key code is not used; the snap is given the active line, the shift state and the button
    // flags.
    SnapLineHorizontal(Lijn[static_cast<std::size_t>(ActiveLine)], Shift, bLeftDown, bRightDown);
    linesChanged();
}

// ---- trend lines -------------------------------------------------------------------

void ChartInteraction::mnuDrawLine_Click(int Index) {
    ProgramState& st = parts_.st;
    // Only indices 0 to 3 name one of the four lines in Lijn and in the Draw menu.
    if (Index < 0 || Index > 3) {
        ReportError(st, parts_.ui,
                    ErrorReportText("frmMainChartelion.mnuDrawLine_Click.", err::SubscriptOutOfRange,
                                    "Subscript out of range", {{"Index", std::to_string(Index)}}));
        return;
    }
    QAction* item = parts_.menuItem(QString("mnuDrawLine_%1").arg(Index));
    const bool check = !item->isChecked();
    item->setChecked(check);
    // A line shown again keeps the ends it had.
    Lijn[static_cast<std::size_t>(Index)].Visible = check;
    // Drawing mode follows the line just toggled. Checking a line turns drawing on; unchecking one
    // turns it off, even while other lines stay shown. ActiveLine is set either way.
    st.bDrawNow = check;
    QAction* drawMode = parts_.menuItem("mnuDrawmodeOnOff");
    drawMode->setChecked(check);
    drawMode->setEnabled(st.bDrawNow);
    ActiveLine = static_cast<std::int16_t>(Index);
    parts_.quotes.graph()->setToolTip(st.bDrawNow ? QString(kDrawingToolTip) : QString());
    linesChanged();
}

void ChartInteraction::mnuDrawmodeOnOff_Click() {
    ProgramState& st = parts_.st;
    QAction* drawMode = parts_.menuItem("mnuDrawmodeOnOff");
    // The new mode is the opposite of the menu's check mark. Switching it on leaves the tool tip
    // as it is, since only mnuDrawLine_Click sets it.
    st.bDrawNow = !drawMode->isChecked();
    drawMode->setChecked(st.bDrawNow);
    if (!st.bDrawNow) parts_.quotes.graph()->setToolTip(QString());
}

void ChartInteraction::startQuoteBoxDrag() {
    QFrame* box = parts_.quoteBox;
    auto* drag = new QDrag(box);
    auto* data = new QMimeData;
    // The drag carries no data, only the MIME type that marks it.
    data->setData(kQuoteBoxMime, QByteArray());
    drag->setMimeData(data);
    drag->setPixmap(box->grab());
    // Hot spot (0, 0) puts the top-left of the box picture at the pointer; exec returns after the
    // drop or a cancel.
    drag->setHotSpot(QPoint(0, 0));
    drag->exec(Qt::MoveAction);
}

bool ChartInteraction::dropQuoteBox(QWidget* target, QDropEvent* event) {
    // A drag of another kind returns false and goes on to Qt.
    if (!event->mimeData()->hasFormat(kQuoteBoxMime)) return false;
    QFrame* box = parts_.quoteBox;
    const QPoint at = event->position().toPoint();
    const int X = pxToTwips(at.x());
    const int Y = pxToTwips(at.y());
    // DropPosition is given the target kind, the target's origin in client twips and the point.
    // The origin is the graph's rectangle for the graph, and the box's position for both the box
    // and its label. moveQuoteBox then clamps the result.
    DropPoint to{};
    if (target == parts_.quotes.graph()) {
        const QRect graph = graphRect();
        to = DropPosition(DropTarget::QuoteGraph, pxToTwips(graph.x()), pxToTwips(graph.y()), X, Y);
    } else if (target == box)
        to = DropPosition(DropTarget::QuoteBox, pxToTwips(box->x()), pxToTwips(box->y()), X, Y);
    else
        to = DropPosition(DropTarget::QuoteBoxLabel, pxToTwips(box->x()), pxToTwips(box->y()), X, Y);
    moveQuoteBox(QPoint(twipsToPx(to.left), twipsToPx(to.top)));
    event->acceptProposedAction();
    return true;
}

// The values stand right of the longest field name ("Volume: " is wider than
// the 650 twips the design gives the names in most fonts); the box grows from
// its 1750 x 1375 twips to hold both.
void ChartInteraction::fitQuoteBox() {
    QFrame* box = parts_.quoteBox;
    QLabel* names = parts_.quoteNames;
    QLabel* values = parts_.quoteValues;
    names->adjustSize();
    values->adjustSize();
    const int gap = twipsToPx(60);
    // Example in twips, ignoring rounding to pixels: names at 5 and 800 wide end at 805, so the
    // values go to 865, past the 650 minimum.
    values->move(std::max(twipsToPx(650), names->x() + names->width() + gap), names->y());
    const int width = std::max(twipsToPx(1750), values->x() + values->width() + gap);
    const int height = std::max(twipsToPx(1375), names->y() + std::max(names->height(), values->height()) + gap);
    box->resize(width, height);
}

void ChartInteraction::moveQuoteBox(QPoint topLeft) {
    QFrame* box = parts_.quoteBox;
    // A box larger than the client gets a range of 0 on that axis and stays against the top or
    // left edge.
    const QSize room = parts_.client->size() - box->size();
    box->move(std::clamp(topLeft.x(), 0, std::max(0, room.width())), std::clamp(topLeft.y(), 0, std::max(0, room.height())));
}

bool ChartInteraction::eventFilter(QObject* watched, QEvent* event) {
    auto* widget = qobject_cast<QWidget*>(watched);
    // Keys count only on the graph. A left press on the box starts its drag and is consumed.
    // DragEnter and DragMove must be accepted for the box's MIME type, or Qt delivers no Drop.
    // Everything else goes on to QObject::eventFilter.
    switch (event->type()) {
        case QEvent::KeyPress:
            if (watched == parts_.quotes.graph()) {
                auto* e = static_cast<QKeyEvent*>(event);
                int shift = ShiftState(e->modifiers());
                // Some platforms report the Shift key's own press without its modifier.
                if (e->key() == Qt::Key_Shift) shift |= mouse::ShiftKey;
                pcbGraphQuotes_KeyDown(e->key(), shift);
            }
            break;
        case QEvent::Resize:
            if (watched == parts_.quotes.graph()) linesChanged();
            break;
        case QEvent::MouseMove:
            if (watched == parts_.client) {
                auto* e = static_cast<QMouseEvent*>(event);
                Form_MouseMove(buttonsOf(e->buttons()), ShiftState(e->modifiers()), twips(e->position().x()),
                               twips(e->position().y()));
            }
            break;
        case QEvent::MouseButtonPress:
            if (watched == parts_.quoteBox && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
                startQuoteBoxDrag();
                return true;
            }
            break;
        case QEvent::DragEnter:
        case QEvent::DragMove:
            if (widget && static_cast<QDropEvent*>(event)->mimeData()->hasFormat(kQuoteBoxMime)) {
                static_cast<QDropEvent*>(event)->acceptProposedAction();
                return true;
            }
            break;
        case QEvent::Drop:
            if (widget && dropQuoteBox(widget, static_cast<QDropEvent*>(event))) return true;
            break;
        default:
            break;
    }
    return QObject::eventFilter(watched, event);
}

void PosMuis(QWidget* Formulier, int Xoffset, int Yoffset) {
    // frameGeometry includes the window frame, so the offsets count from the outer corner;
    // PointerPixel turns the twips back into pixels, using the same ratio on both axes.
    const QRect outer = Formulier->frameGeometry();
    const auto [x, y] = PointerPixel(pxToTwips(outer.left()), pxToTwips(outer.top()), Xoffset, Yoffset,
                                     static_cast<float>(kTwipsPerPixel), static_cast<float>(kTwipsPerPixel));
    QCursor::setPos(x, y);
}

}  // namespace chartelion::gui
