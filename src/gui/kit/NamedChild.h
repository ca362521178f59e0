#pragma once
// Controls are found by their object names (the names the program's texts and
// tests use), so every window creates them through this one helper.

#include <QString>
#include <QWidget>

#include "gui/kit/Twips.h"

namespace chartelion::gui {

template <class Widget>
Widget* makeNamed(QWidget* parent, const QString& objectName) {
    auto* w = new Widget(parent);
    w->setObjectName(objectName);
    return w;
}

// A control made and placed at once, in twips from its parent's top left corner,
// for the windows laid out by coordinates.
template <class Widget>
Widget* makePlaced(QWidget* parent, const QString& objectName, int left, int top, int width, int height) {
    auto* w = makeNamed<Widget>(parent, objectName);
    w->setGeometry(twipsToPx(left), twipsToPx(top), twipsToPx(width), twipsToPx(height));
    return w;
}

}  // namespace chartelion::gui
