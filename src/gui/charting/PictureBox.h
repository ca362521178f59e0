#pragma once
// A picture box that keeps its drawing: everything is painted into a pixmap
// that is shown on every repaint, at the screen's device pixel ratio.

#include <QColor>
#include <QPixmap>
#include <QWidget>

namespace chartelion::gui {

class PictureBox : public QWidget {
    Q_OBJECT
public:
    explicit PictureBox(const QString& objectName, QWidget* parent = nullptr);

    void setBackColor(const QColor& color);
    QColor backColor() const { return backColor_; }
    // Clears the drawing to the background colour at the widget's current size.
    void clearPicture();
    // The pixmap to paint on; sized to the widget (device pixels).
    QPixmap& picture();
    void pictureChanged() { update(); }

signals:
    void mousePressed(QMouseEvent* event);
    void mouseMoved(QMouseEvent* event);
    void mouseReleased(QMouseEvent* event);

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void mousePressEvent(QMouseEvent* e) override { emit mousePressed(e); }
    void mouseMoveEvent(QMouseEvent* e) override { emit mouseMoved(e); }
    void mouseReleaseEvent(QMouseEvent* e) override { emit mouseReleased(e); }

private:
    void ensureSize();
    QPixmap picture_;
    QColor backColor_ = Qt::white;
};

}  // namespace chartelion::gui
