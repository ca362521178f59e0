#include "gui/kit/MessageBoxes.h"

#include <QApplication>
#include <QDir>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <algorithm>

#include "gui/kit/Cp1252.h"
#include "gui/kit/Twips.h"
#include "gui/kit/WindowColors.h"

namespace chartelion::gui {

namespace {

QLabel* makeMessageLabel(QWidget* parent, const QString& text) {
    auto* label = new QLabel(text, parent);
    label->setObjectName("lblMsgBox");
    label->setAlignment(Qt::AlignCenter);
    label->adjustSize();
    return label;
}

// Without the customize hint the window manager is told the window's usual
// buttons, minimise and maximise included, which a fixed box cannot use.
void fixedDialog(QDialog* dialog) {
    dialog->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                           Qt::MSWindowsFixedSizeDialogHint);
    dialog->setModal(true);
}

// Room for a title bar's caption and its close button: a box sized to a short
// text would otherwise cut its own caption to "M...".
int widthForTitle(const QDialog* dialog) {
    QFont titleFont = QApplication::font();
    titleFont.setBold(true);
    constexpr int kCloseButtonAndMargins = 96;
    return QFontMetrics(titleFont).horizontalAdvance(dialog->windowTitle()) + kCloseButtonAndMargins;
}

// A message box stands in the middle of the screen, whichever window is active.
void centreOnScreen(QDialog* dialog, const QWidget* parent) {
    const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    QRect box(QPoint(0, 0), dialog->size());
    box.moveCenter(screen->availableGeometry().center());
    dialog->move(box.topLeft());
}

// The box's twips size, widened for its title, in the centre of the screen.
void sizeAndPlace(QDialog* dialog, int widthTwips, int heightTwips, QWidget* parent) {
    const int width = std::max(twipsToPx(widthTwips), widthForTitle(dialog));
    dialog->setFixedSize(width, twipsToPx(heightTwips) - 30);
    centreOnScreen(dialog, parent);
}

// What widening the box adds on each side, so that the label and buttons keep the middle.
int extraLeft(const QDialog* dialog, int widthTwips) { return (dialog->width() - twipsToPx(widthTwips)) / 2; }

}  // namespace

MyMsgbox::MyMsgbox(const QString& text, bool dutch, QWidget* parent) : QDialog(parent) {
    setObjectName("MyMsgbox");
    fixedDialog(this);
    setWindowTitle(dutch ? "Bericht" : "Message");
    lblMsgBox = makeMessageLabel(this, text);
    cmdOK = new QPushButton("OK", this);
    cmdOK->setObjectName("cmdOK");
    cmdOK->setDefault(true);
    cmdOK->resize(twipsToPx(1095), twipsToPx(375));
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);

    // The window frame of the original box is part of its twips size: keep the
    // client area a little smaller than the outer size.
    const auto g = OkBoxGeometry(pxToTwips(lblMsgBox->width()), pxToTwips(lblMsgBox->height()),
                                 pxToTwips(cmdOK->width()));
    sizeAndPlace(this, g.width, g.height, parent);
    const int dx = extraLeft(this, g.width);
    lblMsgBox->move(dx + twipsToPx(g.labelLeft), twipsToPx(300));
    cmdOK->move(dx + twipsToPx(g.buttonLeft), twipsToPx(g.buttonTop));
    ApplyWindowColors(this);
}

MyMsgYesNobox::MyMsgYesNobox(const QString& question, bool dutch, QWidget* parent) : QDialog(parent) {
    setObjectName("MyMsgYesNobox");
    fixedDialog(this);
    setWindowTitle("Message");
    lblMsgBox = makeMessageLabel(this, question);
    cmdYes = new QPushButton(dutch ? "Ja" : "Yes", this);
    cmdYes->setObjectName("cmdYes");
    cmdYes->setDefault(true);
    cmdNo = new QPushButton(dutch ? "Nee" : "No", this);
    cmdNo->setObjectName("cmdNo");
    for (auto* b : {cmdYes, cmdNo}) b->resize(twipsToPx(1095), twipsToPx(375));
    connect(cmdYes, &QPushButton::clicked, this, [this] {
        answer_ = true;
        accept();
    });
    connect(cmdNo, &QPushButton::clicked, this, [this] {
        answer_ = false;
        reject();
    });
    const auto g = YesNoBoxGeometry(pxToTwips(lblMsgBox->width()), pxToTwips(lblMsgBox->height()));
    sizeAndPlace(this, g.width, g.height, parent);
    const int dx = extraLeft(this, g.width);
    lblMsgBox->move(dx + twipsToPx(g.labelLeft), twipsToPx(300));
    cmdYes->move(dx + twipsToPx(g.yesLeft), twipsToPx(g.buttonTop));
    cmdNo->move(dx + twipsToPx(g.noLeft), twipsToPx(g.buttonTop));
    ApplyWindowColors(this);
}

void ShowMessage(const ProgramState& st, const QString& text, QWidget* parent) {
    while (QGuiApplication::overrideCursor()) QGuiApplication::restoreOverrideCursor();
    MyMsgbox box(text, st.isDutch(), parent ? parent : QApplication::activeWindow());
    box.exec();
}

bool AskYesNo(const ProgramState& st, const QString& question, QWidget* parent) {
    while (QGuiApplication::overrideCursor()) QGuiApplication::restoreOverrideCursor();
    MyMsgYesNobox box(question, st.isDutch(), parent ? parent : QApplication::activeWindow());
    box.exec();
    return box.answer();
}

void GuiUiServices::showMessage(const std::string& text) { ShowMessage(st_, fromCp1252(text)); }

bool GuiUiServices::askYesNo(const std::string& question) { return AskYesNo(st_, fromCp1252(question)); }

void GuiUiServices::setBusy(bool busy) {
    if (busy)
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    else
        while (QGuiApplication::overrideCursor()) QGuiApplication::restoreOverrideCursor();
}

void GuiUiServices::processEvents() { QApplication::processEvents(); }

std::string GuiUiServices::documentsFolder() {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty()) folder = QDir::homePath();
    QDir().mkpath(folder);
    return QDir(folder).absolutePath().toStdString() + "/";
}

}  // namespace chartelion::gui
