#pragma once
// The help window: the HTML pages of the help folder, with Contents, Index,
// Back and Forward. Pages are stored in Windows-1252; links between them are
// followed here, web and mail links go to the desktop's programs.

#include <QPointer>
#include <QTextBrowser>

#include "gui/kit/ProgramWindow.h"

class QPushButton;

namespace chartelion::gui {

// Reads the help pages as Windows-1252 text whatever their meta tag says.
class HelpBrowser : public QTextBrowser {
    Q_OBJECT
public:
    explicit HelpBrowser(QWidget* parent);
    QVariant loadResource(int type, const QUrl& name) override;
};

class frmHelp : public ProgramWindow {
    Q_OBJECT
public:
    frmHelp(const WindowContext& ctx, const QString& contentsPage, const QString& indexPage);

    void setPages(const QString& contentsPage, const QString& indexPage);
    // Shows a page (a file path, "#anchor" allowed) and brings the window up.
    void showPage(const QString& page);
    QString currentPage() const;
    // While `modal` is up the help belongs to it, above it and not blocked by
    // it; when it goes, the help goes back to the main window and stays open.
    void stayUsableBeside(QWidget* modal);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void belongTo(QWidget* owner);

    HelpBrowser* txtHelp = nullptr;
    QPushButton* cmdContents = nullptr;
    QPushButton* cmdIndex = nullptr;
    QPushButton* cmdBack = nullptr;
    QPushButton* cmdForward = nullptr;
    QPushButton* cmdClose = nullptr;
    QString contents_, index_;
    QPointer<QWidget> modal_;
};

}  // namespace chartelion::gui
