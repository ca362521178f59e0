#include "gui/shell/frmSplash.h"

#include <QFont>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

#include "gui/kit/NamedChild.h"
#include "gui/kit/ProgramIcon.h"

namespace chartelion::gui {

namespace {

// Each label is parented to the dialog, so Qt deletes it with the dialog; it also gets an object
// name so it can be found by name later.
QLabel* label(QWidget* parent, const char* name, const QString& text, double pointSize = 9, bool bold = false) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    QFont f("Arial");
    f.setPointSizeF(pointSize);
    f.setBold(bold);
    l->setFont(f);
    l->setAlignment(Qt::AlignCenter);
    return l;
}

}  // namespace

frmSplash::frmSplash(QWidget* parent) : QDialog(parent) {
    setObjectName("frmSplash");
    setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint);
    // Without an auto-filled background the palette's Window colour would not be painted behind
    // the labels.
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(99, 174, 241));
    setPalette(p);

    const QString release = CHARTELION_RELEASE_MONTH;
    const QString version = QString("%1.%2.%3")
                                .arg(CHARTELION_VERSION_MAJOR)
                                .arg(CHARTELION_VERSION_MINOR)
                                .arg(CHARTELION_VERSION_REVISION);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(40, 30, 40, 30);
    auto* icon = makeNamed<QLabel>(this, "imgIcon");
    icon->setPixmap(ProgramIcon().pixmap(64, 64));
    icon->setAlignment(Qt::AlignCenter);
    layout->addWidget(icon);
    layout->addWidget(label(this, "lblProductName", "Chartelion", 21.75, true));
    layout->addWidget(label(this, "lblSubTitle", "Technical Analysis", 12, true));
    layout->addWidget(label(this, "lblPlatform", "Linux / Qt 6"));
    layout->addWidget(label(this, "lblVersion", "Version " + version));
    layout->addWidget(label(this, "lblReleaseDate", "Release date: " + release));
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(label(this, "lblCopyrightSign", QString(QChar(169)), 10));
    // Only the last four characters of the release text are used as the end of the year range, so
    // that text is expected to end in a four-digit year.
    row->addWidget(label(this, "lblCopyright", "The Chartelion developers 2003-" + release.right(4)));
    row->addStretch();
    layout->addLayout(row);
    // This runs last: adjustSize in centreOnScreen can only measure the finished layout once every
    // label has been added.
    centreOnScreen();
}

// Its owner is not on the screen yet while the splash shows: the splash takes
// the middle of the screen, not of the owner's first place.
void frmSplash::centreOnScreen() {
    const QScreen* screen = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen();
    // With no screen to measure, the dialog stays wherever Qt places it.
    if (!screen) return;
    // adjustSize makes size() match the layout before the rectangle is centred, so the whole
    // dialog is centred and not just its old size.
    adjustSize();
    QRect place(QPoint(0, 0), size());
    place.moveCenter(screen->availableGeometry().center());
    move(place.topLeft());
}

}  // namespace chartelion::gui
