#pragma once
// Every modeless window exists at most once. Opening it again brings the open
// one to the front instead of adding a second one on top.
//
//     auto* w = ctx.windows.open<frmPortfolio>([&] { return new frmPortfolio(ctx); });
//
// A window leaves the list the moment it is closed, even when it is deleted
// only later, so that the next opening makes a fresh one.

#include <QDialog>
#include <QHash>
#include <QPointer>
#include <functional>

namespace chartelion::gui {

class OpenWindows {
public:
    template <class Window>
    Window* find() const {
        const QPointer<QDialog> w = windows_.value(&Window::staticMetaObject);
        return qobject_cast<Window*>(w.data());
    }

    // `make` builds the window and, where its opener needs to, wires it once.
    template <class Window, class Make>
    Window* open(Make make) {
        if (Window* w = find<Window>()) {
            bringToFront(w);
            return w;
        }
        Window* w = make();
        add(&Window::staticMetaObject, w);
        w->show();
        return w;
    }

    // Closes every open window the way its user would (program exit).
    void closeAll();

private:
    void add(const QMetaObject* type, QDialog* window);
    static void bringToFront(QDialog* window);

    QHash<const QMetaObject*, QPointer<QDialog>> windows_;
};

}  // namespace chartelion::gui
