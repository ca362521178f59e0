/*
 * Keeps a widget's drawing in a pixmap sized to the widget at the screen's device pixel ratio.
 * Callers paint into picture(), and paintEvent copies it over the background colour. ensureSize
 * makes a new pixmap when the size or ratio changes, and that drops the old drawing.
 */
#include "gui/charting/PictureBox.h"

#include <QPainter>

namespace chartelion::gui {

PictureBox::PictureBox(const QString& objectName, QWidget* parent) : QWidget(parent) {
    setObjectName(objectName);
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureBox::setBackColor(const QColor& color) {
    backColor_ = color;
    clearPicture();
}

void PictureBox::ensureSize() {
    const qreal ratio = devicePixelRatioF();
    const QSize wanted = size() * ratio;
    if (picture_.size() != wanted || picture_.devicePixelRatio() != ratio) {
        // expandedTo keeps an empty widget from getting a null pixmap, so the size is at least
        // 1x1; a 200x100 widget at ratio 2 gets a 400x200 pixmap.
        picture_ = QPixmap(wanted.expandedTo(QSize(1, 1)));
        picture_.setDevicePixelRatio(ratio);
        picture_.fill(backColor_);
    }
}

void PictureBox::clearPicture() {
    ensureSize();
    picture_.fill(backColor_);
    update();
}

QPixmap& PictureBox::picture() {
    ensureSize();
    return picture_;
}

void PictureBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), backColor_);
    if (!picture_.isNull()) painter.drawPixmap(0, 0, picture_);
}

void PictureBox::resizeEvent(QResizeEvent*) { ensureSize(); }

}  // namespace chartelion::gui
