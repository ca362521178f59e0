#pragma once
// What a user sees of a window's layout: every control inside the window, no
// two controls over each other, and no caption cut off. A control is a named
// widget (the windows name every control they make); unnamed widgets and Qt's
// own ("qt_...") belong to the named control around them.

#include <algorithm>

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QRect>
#include <QRegularExpression>
#include <QStringList>
#include <QWidget>

namespace chartelion::testing {

namespace layout_detail {

inline bool isControl(const QWidget* w) {
    const QString name = w->objectName();
    return !name.isEmpty() && !name.startsWith("qt_") && w->isVisible();
}

inline QRect onScreen(const QWidget* w) { return QRect(w->mapToGlobal(QPoint(0, 0)), w->size()); }

inline QString plainCaption(QString text) {
    text.replace("&&", "\x01");
    text.remove('&');
    text.replace("\x01", "&");
    return text;
}

// The widest line of a caption, as the control's font draws it.
inline int captionWidth(const QWidget* w, const QString& text) {
    const QFontMetrics fm(w->font());
    int widest = 0;
    for (const QString& line : plainCaption(text).split(QRegularExpression("\r\n|\n|\r")))
        widest = std::max(widest, fm.horizontalAdvance(line));
    return widest;
}

inline QString cutCaption(const QWidget* w) {
    if (const auto* label = qobject_cast<const QLabel*>(w)) {
        if (label->text().isEmpty() || label->textFormat() == Qt::RichText || !label->pixmap().isNull()) return {};
        const QRect room = label->contentsRect();
        if (label->wordWrap()) return label->heightForWidth(room.width()) > room.height() ? label->text() : QString();
        const int lines = int(plainCaption(label->text()).split(QRegularExpression("\r\n|\n|\r")).size());
        const bool tooWide = captionWidth(label, label->text()) > room.width();
        const bool tooLow = lines * QFontMetrics(label->font()).lineSpacing() > room.height() + 2;
        return tooWide || tooLow ? label->text() : QString();
    }
    if (const auto* box = qobject_cast<const QGroupBox*>(w))
        return captionWidth(box, box->title()) > box->width() ? box->title() : QString();
    if (const auto* button = qobject_cast<const QAbstractButton*>(w)) {
        if (button->text().isEmpty()) return {};
        const bool indicator = qobject_cast<const QCheckBox*>(w) || qobject_cast<const QRadioButton*>(w);
        const int needed = indicator ? button->sizeHint().width() : captionWidth(button, button->text()) + 4;
        return needed > button->width() ? button->text() : QString();
    }
    return {};
}

}  // namespace layout_detail

// Each problem as a line of text naming the controls; empty when the window is fine.
inline QStringList LayoutProblems(QWidget* window) {
    using namespace layout_detail;
    QStringList problems;
    const QRect inside = onScreen(window);
    QList<QWidget*> leaves;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!isControl(w) || w->isWindow()) continue;
        bool hidden = false;
        for (QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget()) hidden |= !p->isVisible();
        if (hidden) continue;
        if (!inside.contains(onScreen(w)))
            problems << QString("%1 lies outside the window").arg(w->objectName());
        if (const QString cut = cutCaption(w); !cut.isEmpty())
            problems << QString("%1 cuts its caption \"%2\"").arg(w->objectName(), cut);
        bool container = false;
        for (QWidget* c : w->findChildren<QWidget*>()) container |= isControl(c);
        if (!container) leaves << w;
    }
    for (int i = 0; i < leaves.size(); ++i)
        for (int j = i + 1; j < leaves.size(); ++j) {
            const QRect shared = onScreen(leaves[i]).intersected(onScreen(leaves[j]));
            if (shared.width() > 1 && shared.height() > 1)
                problems << QString("%1 and %2 overlap").arg(leaves[i]->objectName(), leaves[j]->objectName());
        }
    return problems;
}

}  // namespace chartelion::testing
