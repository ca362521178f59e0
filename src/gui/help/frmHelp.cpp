#include "gui/help/frmHelp.h"

#include <QDesktopServices>
#include <QFile>
#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

#include "gui/kit/Cp1252.h"
#include "gui/kit/NamedChild.h"

namespace chartelion::gui {

namespace {

QPointer<frmHelp>& openWindow() {
    static QPointer<frmHelp> window;
    return window;
}

QUrl pageUrl(const QString& page) {
    const int hash = page.indexOf('#');
    QUrl url = QUrl::fromLocalFile(hash < 0 ? page : page.left(hash));
    if (hash >= 0) url.setFragment(page.mid(hash + 1));
    return url;
}

bool isLocal(const QUrl& url) { return url.isLocalFile() || url.scheme().isEmpty(); }

}  // namespace

HelpBrowser::HelpBrowser(QWidget* parent) : QTextBrowser(parent) {
    // Links inside the help are followed here; the rest go to the desktop.
    setOpenLinks(false);
    connect(this, &QTextBrowser::anchorClicked, this, [this](const QUrl& link) {
        const QUrl target = source().resolved(link);
        if (isLocal(target)) setSource(target);
        else QDesktopServices::openUrl(link);
    });
}

QVariant HelpBrowser::loadResource(int type, const QUrl& name) {
    if (type != QTextDocument::HtmlResource || !name.isLocalFile()) return QTextBrowser::loadResource(type, name);
    QFile file(name.toLocalFile());
    if (!file.open(QIODevice::ReadOnly)) return {};
    return fromCp1252(file.readAll().toStdString());
}

frmHelp* frmHelp::Find() { return openWindow(); }

frmHelp* frmHelp::Open(QWidget* owner, const QString& contentsPage, const QString& indexPage, bool dutch) {
    frmHelp* window = Find();
    if (!window) {
        window = new frmHelp(owner ? owner->window() : nullptr, contentsPage, indexPage, dutch);
        openWindow() = window;
    }
    window->contents_ = contentsPage;
    window->index_ = indexPage;
    return window;
}

frmHelp::frmHelp(QWidget* owner, const QString& contentsPage, const QString& indexPage, bool dutch)
    : QDialog(owner, Qt::Window), contents_(contentsPage), index_(indexPage) {
    setObjectName("frmHelp");
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle("Chartelion Help");
    resize(720, 560);
    cmdContents = makeNamed<QPushButton>(this, "cmdContents");
    cmdContents->setText(dutch ? "&Inhoud" : "&Contents");
    cmdIndex = makeNamed<QPushButton>(this, "cmdIndex");
    cmdIndex->setText("In&dex");
    cmdBack = makeNamed<QPushButton>(this, "cmdBack");
    cmdBack->setText(dutch ? "&Terug" : "&Back");
    cmdForward = makeNamed<QPushButton>(this, "cmdForward");
    cmdForward->setText(dutch ? "&Vooruit" : "&Forward");
    txtHelp = makeNamed<HelpBrowser>(this, "txtHelp");

    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {cmdContents, cmdIndex, cmdBack, cmdForward}) {
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(txtHelp);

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
    txtHelp->setSource(pageUrl(page));
    show();
    raise();
    activateWindow();
}

QString frmHelp::currentPage() const {
    const QUrl url = txtHelp->source();
    return url.toLocalFile() + (url.hasFragment() ? "#" + url.fragment() : QString());
}

}  // namespace chartelion::gui
