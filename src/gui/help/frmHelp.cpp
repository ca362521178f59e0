/*
 * Provides the help window: HelpBrowser, a QTextBrowser that reads local pages as Windows-1252 and
 * handles links itself, under a row of Contents, Index, Back, Forward and Close buttons. Pages
 * arrive as file paths with an optional "#anchor" and are turned into file URLs. The window is not
 * modal, but while a modal window is up stayUsableBeside reparents it to that window and watches
 * for its Hide event to return to the main window.
 */
#include "gui/help/frmHelp.h"

#include <QDesktopServices>
#include <QEvent>
#include <QFile>
#include <QHBoxLayout>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

#include "gui/kit/Cp1252.h"
#include "gui/kit/NamedChild.h"

namespace chartelion::gui {

namespace {

// "page.html#topic" gives a file URL for page.html with the fragment "topic"; without '#', the
// whole string is the file.
QUrl pageUrl(const QString& page) {
    const int hash = page.indexOf('#');
    QUrl url = QUrl::fromLocalFile(hash < 0 ? page : page.left(hash));
    if (hash >= 0) url.setFragment(page.mid(hash + 1));
    return url;
}

// A URL without a scheme counts as local, so it is loaded in the help window.
bool isLocal(const QUrl& url) { return url.isLocalFile() || url.scheme().isEmpty(); }

}  // namespace

HelpBrowser::HelpBrowser(QWidget* parent) : QTextBrowser(parent) {
    // Links inside the help are followed here; the rest go to the desktop.
    setOpenLinks(false);
    connect(this, &QTextBrowser::anchorClicked, this, [this](const QUrl& link) {
        // The link is resolved against the current page first, so a relative link lands in the
        // help folder; what goes to the desktop is the link as written.
        const QUrl target = source().resolved(link);
        if (isLocal(target)) setSource(target);
        else QDesktopServices::openUrl(link);
    });
}

QVariant HelpBrowser::loadResource(int type, const QUrl& name) {
    // Only HTML from local files is read here; images and other resources go to the base loader. A
    // file that cannot be opened yields an empty QVariant.
    if (type != QTextDocument::HtmlResource || !name.isLocalFile()) return QTextBrowser::loadResource(type, name);
    QFile file(name.toLocalFile());
    if (!file.open(QIODevice::ReadOnly)) return {};
    return fromCp1252(file.readAll().toStdString());
}

frmHelp::frmHelp(const WindowContext& ctx, const QString& contentsPage, const QString& indexPage)
    : ProgramWindow(ctx, "frmHelp"), contents_(contentsPage), index_(indexPage) {
    setWindowFlags(Qt::Window);
    setModal(false);
    setWindowTitle("Chartelion Help");
    resize(720, 560);
    cmdContents = makeNamed<QPushButton>(this, "cmdContents");
    cmdContents->setText(pick("&Contents", "&Inhoud"));
    cmdIndex = makeNamed<QPushButton>(this, "cmdIndex");
    cmdIndex->setText("In&dex");
    cmdBack = makeNamed<QPushButton>(this, "cmdBack");
    cmdBack->setText(pick("&Back", "&Terug"));
    cmdForward = makeNamed<QPushButton>(this, "cmdForward");
    cmdForward->setText(pick("&Forward", "&Vooruit"));
    cmdClose = makeNamed<QPushButton>(this, "cmdClose");
    cmdClose->setText(pick("C&lose", "&Sluiten"));
    makeCloseButton(cmdClose);
    txtHelp = makeNamed<HelpBrowser>(this, "txtHelp");

    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {cmdContents, cmdIndex, cmdBack, cmdForward}) {
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    buttons->addStretch();
    cmdClose->setAutoDefault(false);
    buttons->addWidget(cmdClose);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(txtHelp);

    // Both start disabled, and the browser's history signals enable them as pages are visited.
    cmdBack->setEnabled(false);
    cmdForward->setEnabled(false);
    connect(txtHelp, &QTextBrowser::backwardAvailable, cmdBack, &QWidget::setEnabled);
    connect(txtHelp, &QTextBrowser::forwardAvailable, cmdForward, &QWidget::setEnabled);
    connect(cmdBack, &QPushButton::clicked, txtHelp, &QTextBrowser::backward);
    connect(cmdForward, &QPushButton::clicked, txtHelp, &QTextBrowser::forward);
    connect(cmdContents, &QPushButton::clicked, this, [this] { showPage(contents_); });
    connect(cmdIndex, &QPushButton::clicked, this, [this] { showPage(index_); });
}

void frmHelp::showPage(const QString& page) {
    // Each call brings the window to the front, even when it is already shown.
    txtHelp->setSource(pageUrl(page));
    show();
    raise();
    activateWindow();
}

QString frmHelp::currentPage() const {
    const QUrl url = txtHelp->source();
    // Rebuilds the "path#anchor" form that showPage accepts.
    return url.toLocalFile() + (url.hasFragment() ? "#" + url.fragment() : QString());
}

void frmHelp::setPages(const QString& contentsPage, const QString& indexPage) {
    contents_ = contentsPage;
    index_ = indexPage;
}

void frmHelp::stayUsableBeside(QWidget* modal) {
    // The help window is never tied to itself.
    if (modal == this) return;
    // The previous modal window stops being watched before the new one takes its place; a null
    // modal only clears it.
    if (modal_ && modal_ != modal) modal_->removeEventFilter(this);
    modal_ = modal;
    if (!modal) return;
    modal->installEventFilter(this);
    belongTo(modal);
}

// Reparenting hides a window; one that was on screen shows again where it was.
void frmHelp::belongTo(QWidget* owner) {
    if (parentWidget() == owner) return;
    const bool shown = isVisible();
    const QRect place = geometry();
    // windowFlags are passed again so the window stays a top-level window under its new parent
    // rather than becoming an embedded child.
    setParent(owner, windowFlags());
    setGeometry(place);
    if (shown) show();
}

// The modal window hides before it is deleted, and its help with it: the help
// goes back to the main window first.
bool frmHelp::eventFilter(QObject* watched, QEvent* event) {
    if (watched == modal_ && event->type() == QEvent::Hide) {
        modal_->removeEventFilter(this);
        modal_ = nullptr;
        // context().owner is the window the help goes back to.
        belongTo(context().owner);
        raise();
    }
    return ProgramWindow::eventFilter(watched, event);
}

}  // namespace chartelion::gui
