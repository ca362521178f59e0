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

#include "gui/charting/PictureBox.h"
#include "core/shell/ErrorReport.h"
#include "gui/shell/Twips.h"
#include "gui/shell/frmMainChartelion.h"

namespace chartelion::gui {

namespace {

// What a dragged quote box carries, so that the drop targets recognise it.
const char* const kQuoteBoxMime = "application/x-chartelion-quote-box";

int buttonsOf(Qt::MouseButtons buttons) {
    return (buttons & Qt::LeftButton ? mouse::Left : 0) | (buttons & Qt::RightButton ? mouse::Right : 0) |
           (buttons & Qt::MiddleButton ? 4 : 0);
}

float twips(qreal px) { return static_cast<float>(px * kTwipsPerPixel); }

// The trend lines as line shapes inside the quote graph: painted over its
// picture, never in the way of the mouse.
class TrendLineLayer : public QWidget {
public:
    TrendLineLayer(QWidget* graph, const ChartInteraction& lines) : QWidget(graph), lines_(lines) {
        setObjectName("Lijn");
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        resize(graph->size());
        show();
    }

protected:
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

ChartInteraction::ChartInteraction(frmMainChartelion& main) : main_(main) {
    PictureBox* graph = main.pcbGraphQuotes;
    lines_ = new TrendLineLayer(graph, *this);
    graph->setFocusPolicy(Qt::ClickFocus);
    graph->installEventFilter(this);
    // Only the left button takes the first end of a line; the middle one,
    // like the right, takes the second.
    connect(graph, &PictureBox::mousePressed, this, [this](QMouseEvent* e) {
        main_.pcbGraphQuotes_MouseDown(buttonsOf(e->button()),
                                       ShiftState(e->modifiers()), twips(e->position().x()),
                                       twips(e->position().y()));
    });
    connect(graph, &PictureBox::mouseMoved, this, [this](QMouseEvent* e) {
        main_.pcbGraphQuotes_MouseMove(buttonsOf(e->buttons()), ShiftState(e->modifiers()), twips(e->position().x()),
                                       twips(e->position().y()));
    });
    connect(graph, &PictureBox::mouseReleased, this, [this](QMouseEvent* e) {
        main_.pcbGraphQuotes_MouseUp(buttonsOf(e->button()),
                                     ShiftState(e->modifiers()), twips(e->position().x()), twips(e->position().y()));
    });

    // The price read-out right of the graph follows the mouse over the window.
    QWidget* client = main.centralWidget();
    client->setMouseTracking(true);
    client->installEventFilter(this);

    // The quote box: 1750 x 1375 with the field names and the values side by side.
    QFrame* box = main.picQuotes;
    box->resize(twipsToPx(1750), twipsToPx(1375));
    if (box->pos().isNull())
        box->move(main.pcbGraphQuotes->x() + twipsToPx(200), main.pcbGraphQuotes->y() + twipsToPx(200));
    main.lblQuotes1->move(twipsToPx(5), twipsToPx(120));
    main.lblQuotes2->move(twipsToPx(650), twipsToPx(120));
    box->installEventFilter(this);
    for (QWidget* target : std::initializer_list<QWidget*>{graph, box, main.lblQuotes1}) {
        target->setAcceptDrops(true);
        target->installEventFilter(this);
    }
}

void ChartInteraction::linesChanged() {
    lines_->resize(main_.pcbGraphQuotes->size());
    lines_->raise();
    lines_->update();
}

void ChartInteraction::SwitchOffLines() {
    for (TrendLine& l : Lijn) l.Visible = false;
    for (int i = 0; i < 4; ++i)
        if (auto it = main_.menuItems.find(QString("mnuDrawLine_%1").arg(i)); it != main_.menuItems.end())
            it->second->setChecked(false);
    main_.pcbGraphQuotes->setToolTip(QString());
    main_.state().bDrawNow = false;
    if (auto it = main_.menuItems.find("mnuDrawmodeOnOff"); it != main_.menuItems.end()) {
        it->second->setChecked(false);
        it->second->setEnabled(false);
    }
    linesChanged();
}

void ChartInteraction::startQuoteBoxDrag() {
    QFrame* box = main_.picQuotes;
    auto* drag = new QDrag(box);
    auto* data = new QMimeData;
    data->setData(kQuoteBoxMime, QByteArray());
    drag->setMimeData(data);
    drag->setPixmap(box->grab());
    drag->setHotSpot(QPoint(0, 0));
    drag->exec(Qt::MoveAction);
}

bool ChartInteraction::dropQuoteBox(QWidget* target, QDropEvent* event) {
    if (!event->mimeData()->hasFormat(kQuoteBoxMime)) return false;
    QFrame* box = main_.picQuotes;
    const QPoint at = event->position().toPoint();
    const int X = pxToTwips(at.x());
    const int Y = pxToTwips(at.y());
    DropPoint to{};
    if (target == main_.pcbGraphQuotes)
        to = DropPosition(DropTarget::QuoteGraph, pxToTwips(target->x()), pxToTwips(target->y()), X, Y);
    else if (target == box)
        to = DropPosition(DropTarget::QuoteBox, pxToTwips(box->x()), pxToTwips(box->y()), X, Y);
    else
        to = DropPosition(DropTarget::QuoteBoxLabel, pxToTwips(box->x()), pxToTwips(box->y()), X, Y);
    box->move(twipsToPx(to.left), twipsToPx(to.top));
    event->acceptProposedAction();
    return true;
}

bool ChartInteraction::eventFilter(QObject* watched, QEvent* event) {
    auto* widget = qobject_cast<QWidget*>(watched);
    switch (event->type()) {
        case QEvent::KeyPress:
            if (watched == main_.pcbGraphQuotes) {
                auto* e = static_cast<QKeyEvent*>(event);
                int shift = ShiftState(e->modifiers());
                // Some platforms report the Shift key's own press without its modifier.
                if (e->key() == Qt::Key_Shift) shift |= mouse::ShiftKey;
                main_.pcbGraphQuotes_KeyDown(e->key(), shift);
            }
            break;
        case QEvent::Resize:
            if (watched == main_.pcbGraphQuotes) linesChanged();
            break;
        case QEvent::MouseMove:
            if (watched == main_.centralWidget()) {
                auto* e = static_cast<QMouseEvent*>(event);
                main_.Form_MouseMove(buttonsOf(e->buttons()), ShiftState(e->modifiers()), twips(e->position().x()),
                                     twips(e->position().y()));
            }
            break;
        case QEvent::MouseButtonPress:
            if (watched == main_.picQuotes && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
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
    const QRect outer = Formulier->frameGeometry();
    const auto [x, y] = PointerPixel(pxToTwips(outer.left()), pxToTwips(outer.top()), Xoffset, Yoffset,
                                     static_cast<float>(kTwipsPerPixel), static_cast<float>(kTwipsPerPixel));
    QCursor::setPos(x, y);
}

}  // namespace chartelion::gui
