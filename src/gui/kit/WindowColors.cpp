#include "gui/kit/WindowColors.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QColor>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPalette>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>
#include <QWidget>

namespace chartelion {

namespace {

const QColor kWindowGrey(217, 217, 215);
const QColor kButtonGrey(202, 202, 215);

void setRole(QWidget* w, QPalette::ColorRole role, const QColor& colour)
{
    QPalette p = w->palette();
    p.setColor(role, colour);
    w->setPalette(p);
}

// A control's own background is a different palette role depending on what
// Qt draws there: the button face, the white field of an edit or list, or
// the widget's plain background (check boxes, option buttons, frames,
// picture boxes).
void setBackground(QWidget* w, const QColor& colour)
{
    if (qobject_cast<QPushButton*>(w) || qobject_cast<QToolButton*>(w)) {
        setRole(w, QPalette::Button, colour);
    } else if (qobject_cast<QAbstractScrollArea*>(w) || qobject_cast<QLineEdit*>(w) ||
               qobject_cast<QAbstractSpinBox*>(w)) {
        setRole(w, QPalette::Base, colour);
    } else if (qobject_cast<QComboBox*>(w)) {
        setRole(w, QPalette::Button, colour);
        setRole(w, QPalette::Base, colour);
    } else {
        setRole(w, QPalette::Window, colour);
        w->setAutoFillBackground(true);
    }
}

// Like line shapes, a widget that paints only its own strokes over what lies
// beneath (no system background) has no background colour to set.
bool hasNoBackground(const QWidget* w)
{
    return qobject_cast<const QMenu*>(w) || qobject_cast<const QMenuBar*>(w) ||
           qobject_cast<const QScrollBar*>(w) || w->testAttribute(Qt::WA_NoSystemBackground);
}

}  // namespace

void ApplyWindowColors(QWidget* window)
{
    if (!window) return;
    setRole(window, QPalette::Window, kWindowGrey);
    window->setAutoFillBackground(true);

    const auto controls = window->findChildren<QWidget*>();
    for (QWidget* w : controls) {
        const QString name = w->objectName();
        if (name.isEmpty() || name.startsWith(QLatin1String("qt_")) || hasNoBackground(w)) continue;
        const QString prefix = name.left(3).toLower();
        if (prefix == u"lbl" || prefix == u"cbo" || prefix == u"lab" || prefix == u"txt" ||
            prefix == u"upd" || prefix == u"pro") {
            continue;
        }
        if (prefix == u"cmd") {
            setBackground(w, kButtonGrey);
        } else if (name != u"pcbGraphQuotes" && name != u"pcbGraphIndicator" &&
                   name != u"ShowColorDialog") {
            setBackground(w, kWindowGrey);
        }
    }
}

}  // namespace chartelion
