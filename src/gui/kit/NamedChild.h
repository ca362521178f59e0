#pragma once
// Controls are found by their object names (the names the program's texts and
// tests use), so every window creates them through this one helper.

#include <QString>
#include <QWidget>

namespace chartelion::gui {

template <class Widget>
Widget* makeNamed(QWidget* parent, const QString& objectName) {
    auto* w = new Widget(parent);
    w->setObjectName(objectName);
    return w;
}

}  // namespace chartelion::gui
