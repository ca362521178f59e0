/*
 * Builds the modal About dialog at fixed pixel places, and the Readme window it opens. Form_Load
 * fills the captions from the language catalog and the version macros. eventFilter watches the two
 * link labels and hands them to the desktop's browser or mail program. frmReadme shows the data
 * folder's Readme.txt read-only in a resizable tool window.
 */
#include "gui/help/frmAbout.h"

#include <QDesktopServices>
#include <QEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

#include "core/shell/CatalogLines.h"
#include "core/shell/ProgramState.h"
#include "core/store/FileRoutines.h"
#include "gui/charting/PrinterSurface.h"
#include "gui/kit/Cp1252.h"
#include "gui/kit/NamedChild.h"
#include "gui/kit/WindowColors.h"

namespace chartelion::gui {

namespace tl = txt::about;

namespace {

// A named child at an absolute pixel place, with no layout.
QLabel* label(QWidget* parent, const char* name, int x, int y, int w, int h) {
    auto* l = makeNamed<QLabel>(parent, name);
    l->setGeometry(x, y, w, h);
    return l;
}

// Styled and given a cursor to look like a hyperlink; eventFilter supplies the action.
QLabel* link(QWidget* parent, const char* name, const QString& text, int x, int y, int w) {
    QLabel* l = label(parent, name, x, y, w, 20);
    l->setText(text);
    l->setStyleSheet("color: blue; text-decoration: underline;");
    l->setCursor(Qt::PointingHandCursor);
    return l;
}

}  // namespace

frmAbout::frmAbout(const WindowContext& ctx) : ProgramWindow(ctx, "frmAbout") {
    setModal(true);
    setFixedSize(420, 330);
    lblTitle = label(this, "lblTitle", 20, 14, 380, 26);
    QFont title = lblTitle->font();
    title.setPointSize(12);
    title.setBold(true);
    lblTitle->setFont(title);
    lblVersion = label(this, "lblVersion", 20, 46, 380, 20);
    lblDescription = label(this, "lblDescription", 20, 68, 380, 20);
    lblTekst1 = label(this, "lblTekst_1", 20, 100, 100, 20);
    lblWebsite = link(this, "lblWebsite", kHomepage, 120, 100, 280);
    lblTekst0 = label(this, "lblTekst_0", 20, 122, 100, 20);
    lblEmail = link(this, "lblEmail", kEmail, 120, 122, 280);
    // These three lines are fixed English in both languages.
    label(this, "lblOwnership_0", 20, 154, 380, 18)->setText("Chartelion is free software for private investors.");
    label(this, "lblOwnership_1", 20, 172, 380, 18)->setText("It comes with no warranty; see the readme.");
    label(this, "lblOwnership_2", 20, 190, 380, 18)->setText("All trademarks belong to their owners.");
    lblDisclaimer = label(this, "lblDisclaimer", 20, 214, 380, 56);
    lblDisclaimer->setFont(QFont(InstalledFontFamily("Tahoma"), 9, QFont::Bold));
    lblDisclaimer->setWordWrap(true);
    cmdReadme = makeNamed<QPushButton>(this, "cmdReadme");
    cmdReadme->setText("Readme");
    cmdReadme->setToolTip("Read about warranty");
    cmdReadme->setGeometry(80, 284, 110, 30);
    // Readme is the default button, so Enter opens the readme.
    cmdReadme->setDefault(true);
    cmdOK = makeNamed<QPushButton>(this, "cmdOK");
    cmdOK->setText("OK");
    cmdOK->setGeometry(230, 284, 110, 30);
    // Both links report their mouse events to this dialog's eventFilter.
    for (QLabel* l : {lblEmail, lblWebsite}) l->installEventFilter(this);
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdReadme, &QPushButton::clicked, this, [this] {
        // The readme runs modally over About, and focus goes back to OK when it closes.
        frmReadme readme(context(), this);
        readme.exec();
        cmdOK->setFocus();
    });
    Form_Load();
}

void frmAbout::Form_Load() {
    setWindowTitle("About Chartelion");
    lblTitle->setText("Chartelion");
    // One language's caption ends in a space and the other's does not: the value gets one of its own.
    lblVersion->setText(QString("%1 %2.%3.%4")
                            .arg(text(tl::lblVersion).trimmed())
                            .arg(CHARTELION_VERSION_MAJOR)
                            .arg(CHARTELION_VERSION_MINOR)
                            .arg(CHARTELION_VERSION_REVISION));
    // The release month follows the trimmed caption after one space, e.g. a caption "Released "
    // gives "Released " + the month.
    lblDescription->setText(QString("%1 %2").arg(text(tl::lblDescription).trimmed(), CHARTELION_RELEASE_MONTH));
    lblTekst1->setText(text(tl::lblTekst1));
    lblTekst0->setText(text(tl::lblTekst0));
    // pick chooses the English or the Dutch heading; the notice sits between that heading and a
    // trailing newline.
    lblDisclaimer->setText(pick("NOTE:", "OPMERKING:") + "\n" + text(tl::lblDisclaimer) + "\n");
    ApplyWindowColors(this);
}

bool frmAbout::eventFilter(QObject* watched, QEvent* event) {
    // A release on either link opens it, and the event still goes on to ProgramWindow.
    if (event->type() == QEvent::MouseButtonRelease) {
        if (watched == lblWebsite) QDesktopServices::openUrl(QUrl(kHomepage));
        if (watched == lblEmail) QDesktopServices::openUrl(QUrl(QString("mailto:") + kEmail));
    }
    return ProgramWindow::eventFilter(watched, event);
}

frmReadme::frmReadme(const WindowContext& ctx, QWidget* owner) : ProgramWindow(ctx, "frmReadme", owner) {
    // A tool window with only a title and a close button.
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowTitle("Readme");
    setSizeGripEnabled(true);
    resize(560, 420);
    auto* txtReadMe = makeNamed<QPlainTextEdit>(this, "txtReadMe");
    txtReadMe->setReadOnly(true);
    txtReadMe->setLineWrapMode(QPlainTextEdit::NoWrap);
    txtReadMe->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtReadMe->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFont font(InstalledFontFamily("Arial"));
    font.setPointSizeF(9.75);
    txtReadMe->setFont(font);
    std::string text;
    // A missing file shows a one-line notice instead of an empty pane.
    if (!ReadRawFile(state().Pad + "Readme.txt", text)) text = "Readme.txt not found.";
    QString shown = fromCp1252(text);
    // Windows line ends become single newlines for the text edit.
    shown.replace("\r\n", "\n");
    txtReadMe->setPlainText(shown);
    auto* cmdOK = makeNamed<QPushButton>(this, "cmdOK");
    cmdOK->setText("OK");
    cmdOK->setToolTip("Accept");
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    // The layout lets the text fill the resizable window, with OK centred below it.
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(txtReadMe);
    layout->addWidget(cmdOK, 0, Qt::AlignHCenter);
}

}  // namespace chartelion::gui
