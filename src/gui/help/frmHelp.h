#pragma once
// The help window: the HTML pages of the help folder, with Contents, Index,
// Back and Forward. Pages are stored in Windows-1252; links between them are
// followed here, web and mail links go to the desktop's programs.

#include <QDialog>
#include <QTextBrowser>

class QPushButton;

namespace chartelion::gui {

// Reads the help pages as Windows-1252 text whatever their meta tag says.
class HelpBrowser : public QTextBrowser {
    Q_OBJECT
public:
    explicit HelpBrowser(QWidget* parent);
    QVariant loadResource(int type, const QUrl& name) override;
};

class frmHelp : public QDialog {
    Q_OBJECT
public:
    // The open help window, if any; Open makes one when there is none.
    static frmHelp* Find();
    static frmHelp* Open(QWidget* owner, const QString& contentsPage, const QString& indexPage, bool dutch);

    // Shows a page (a file path, "#anchor" allowed) and brings the window up.
    void showPage(const QString& page);
    QString currentPage() const;

private:
    frmHelp(QWidget* owner, const QString& contentsPage, const QString& indexPage, bool dutch);

    HelpBrowser* txtHelp = nullptr;
    QPushButton* cmdContents = nullptr;
    QPushButton* cmdIndex = nullptr;
    QPushButton* cmdBack = nullptr;
    QPushButton* cmdForward = nullptr;
    QString contents_, index_;
};

}  // namespace chartelion::gui
