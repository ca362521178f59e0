/*
 * Holds the folder tree, file list, pattern box, add and remove buttons and the list of files to
 * process that both import windows share, with their add, remove and select rules. Subclasses
 * build the layout from these controls and react through the virtual hooks: cmdAddRemove_Click for
 * the four buttons, folderChanged after each relisting, fileListClicked and deleteKeyInFileList. A
 * click in the tree or a drive choice goes through setFolder or the currentChanged handler to
 * KlikDirectoryBox, which relists the files and records the folder for the next chooser of this
 * run. During a run, runStarted and runEnded must be paired: they lock the controls and then
 * restore each one's earlier enabled state. Cancel, Escape and closing only set stopRequested_,
 * which the run polls.
 */
#include "gui/import/ImportChooserWindow.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileSystemModel>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QTreeView>
#include <algorithm>

#include "core/import/AddImportNewQuotes.h"
#include "core/shell/Catalog.h"
#include "gui/kit/Cp1252.h"
#include "core/shell/ErrorReport.h"
#include "gui/kit/NamedChild.h"
#include "gui/kit/Twips.h"
#include "core/shell/Settings.h"
#include "core/store/Dates.h"
#include "core/store/FileRoutines.h"

namespace chartelion::gui {

namespace {

// Adds a slash only when missing, so "C:/" stays "C:/" and "/data" becomes "/data/".
QString withSlash(QString path) {
    if (!path.endsWith('/')) path += '/';
    return path;
}

// The folder the user last listed, for the next chooser of this run: the
// Temp folder of the data folder it belongs to is where a first chooser opens.
struct LastFolder {
    // TempS at the time of the last listing; a changed data folder makes the remembered folder
    // unused.
    QString temp;
    QString folder;
};
// Function-local static: one shared value for every chooser of the process, created on first use.
LastFolder& lastFolder() {
    static LastFolder last;
    return last;
}

// A list never narrower than its longest entry, up to this width.
constexpr int kWidestListTwips = 4800;
// The folder tree keeps room for a few levels of names beside wide file lists.
constexpr int kNarrowestTreeTwips = 2200;

}  // namespace

// Widest item text plus the frame on both sides, the scroll bar (unless always off) and 12 pixels
// of margin. For example, 200 + 2×1 + 16 + 12 = 230 pixels, capped at kWidestListTwips.
void ImportChooserWindow::fitListToItems(QListWidget* list) {
    int widest = 0;
    for (int i = 0; i < list->count(); ++i)
        widest = std::max(widest, list->fontMetrics().horizontalAdvance(list->item(i)->text()));
    const bool scrollBar = list->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff;
    const int chrome = 2 * list->frameWidth() + (scrollBar ? list->verticalScrollBar()->sizeHint().width() : 0) + 12;
    list->setMinimumWidth(std::min(widest + chrome, twipsToPx(kWidestListTwips)));
}

// The base class handles the show first, then a pending follow is re-armed.
void ImportChooserWindow::showEvent(QShowEvent* event) {
    ProgramWindow::showEvent(event);
    // Before the first layout the tree has no size to scroll in.
    if (followCurrentFolder_) followTimer_->start();
}

void ImportChooserWindow::showCurrentFolder() {
    // Nothing to show when setFolder found no index for the path.
    const QModelIndex current = dirboxNewQuotes->currentIndex();
    if (!current.isValid()) return;
    dirboxNewQuotes->scrollTo(current, QAbstractItemView::PositionAtCenter);
    // A deep folder is indented beyond the tree's width: its name starts at the left edge.
    QScrollBar* across = dirboxNewQuotes->horizontalScrollBar();
    // The item's left edge minus one indentation step, added to the current scroll value. With the
    // scroll at 0, the rect at 300 and indentation 20, it scrolls to 280, keeping the expand arrow
    // just in view.
    const int nameStart = dirboxNewQuotes->visualRect(current).left() - dirboxNewQuotes->indentation();
    across->setValue(across->value() + nameStart);
}

ImportChooserWindow::ImportChooserWindow(const WindowContext& ctx, SettingsHost& host, const char* objectName)
    : ProgramWindow(ctx, objectName), host_(host) {
    // Modal, so the main window is blocked while files are chosen or processed.
    setModal(true);

    Drive1 = new QComboBox(this);
    Drive1->setObjectName("Drive1");
    for (const QFileInfo& drive : QDir::drives()) Drive1->addItem(drive.absoluteFilePath());
    // The home folder is listed after the drives, so on a single-root system both "/" and the home
    // path appear.
    Drive1->addItem(QDir::homePath());

    dirModel_ = new QFileSystemModel(this);
    // Folders and drives only; files are listed by refreshFileList in the QListWidget instead.
    dirModel_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
    // An empty root path makes the model start from the drives themselves.
    dirModel_->setRootPath(QString());
    dirboxNewQuotes = new QTreeView(this);
    dirboxNewQuotes->setObjectName("dirboxNewQuotes");
    dirboxNewQuotes->setModel(dirModel_);
    // Only the name column is kept; size, type and date are hidden along with the header.
    for (int column = 1; column < dirModel_->columnCount(); ++column) dirboxNewQuotes->hideColumn(column);
    dirboxNewQuotes->header()->hide();

    flstNewQuotes = new QListWidget(this);
    flstNewQuotes->setObjectName("flstNewQuotes");
    flstNewQuotes->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // The filter catches the Delete key for deleteKeyInFileList.
    flstNewQuotes->installEventFilter(this);

    cboFileFilter = new QComboBox(this);
    cboFileFilter->setObjectName("cboFileFilter");

    const char* captions[] = {">>", "<<", "", "Del"};
    // cmdAddRemove index i is passed to cmdAddRemove_Click: 0 ">>", 1 "<<", 2 "All", 3 "Del".
    for (int i = 0; i < 4; ++i) {
        auto* button = makeNamed<QPushButton>(this, QString("cmdAddRemove_%1").arg(i));
        button->setText(captions[i]);
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, [this, i] { cmdAddRemove_Click(i); });
        cmdAddRemove[static_cast<std::size_t>(i)] = button;
    }

    lstSelectedFiles = new QListWidget(this);
    lstSelectedFiles->setObjectName("lstSelectedFiles");
    lstSelectedFiles->setSelectionMode(QAbstractItemView::ExtendedSelection);

    lblFolders = makeNamed<QLabel>(this, "lblFolders");
    lblFiles = makeNamed<QLabel>(this, "lblFiles");
    lblSelectedFiles = makeNamed<QLabel>(this, "lblSelectedFiles");
    lblDateInProgram = makeNamed<QLabel>(this, "lblDateInProgram");
    lblLastDate = makeNamed<QLabel>(this, "lblLastDate");
    lblHelp = makeNamed<QLabel>(this, "lblHelp");

    connect(dirboxNewQuotes->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) {
                // setFolder sets settingFolder_ and calls KlikDirectoryBox itself; without this
                // guard its setCurrentIndex would list the folder twice.
                if (settingFolder_ || !current.isValid()) return;
                folder_ = dirModel_->filePath(current);
                KlikDirectoryBox();
            });
    // The column is as wide as its deepest name, so a deep folder can be scrolled to, not cut off.
    dirboxNewQuotes->header()->setStretchLastSection(false);
    dirboxNewQuotes->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    dirboxNewQuotes->setMinimumWidth(twipsToPx(kNarrowestTreeTwips));
    // Both the viewport (mouse, wheel) and the view (keys) are watched, so any hand on the tree
    // stops the follow.
    dirboxNewQuotes->viewport()->installEventFilter(this);
    dirboxNewQuotes->installEventFilter(this);

    // The model reads folders in the background: the chosen one stays in view
    // as its parents fill, until the user takes the tree in hand.
    followTimer_ = new QTimer(this);
    followTimer_->setSingleShot(true);
    // Single-shot and restarted by each signal, so a burst of loaded rows gives one scroll 30 ms
    // after the last one.
    followTimer_->setInterval(30);
    connect(followTimer_, &QTimer::timeout, this, &ImportChooserWindow::showCurrentFolder);
    auto follow = [this] {
        if (followCurrentFolder_) followTimer_->start();
    };
    connect(dirModel_, &QFileSystemModel::directoryLoaded, this, follow);
    connect(dirModel_, &QFileSystemModel::rowsInserted, this, follow);
    connect(Drive1, &QComboBox::activated, this, &ImportChooserWindow::Drive1_Change);
    connect(cboFileFilter, &QComboBox::activated, this, [this] { cboFileFilter_Click(); });
    connect(flstNewQuotes, &QListWidget::itemClicked, this, &ImportChooserWindow::flstNewQuotes_Click);

    // lblHelp says "Press F1 for help."; the help has no page of the import windows' own.
    setHelpTopic(kHelpContents);
}

QString ImportChooserWindow::folderPath() const { return withSlash(folder_); }

int ImportChooserWindow::selectedFileCount() const { return lstSelectedFiles->count(); }

void ImportChooserWindow::WriteSettingsNow() { WriteSettings(state(), ui(), host_); }

void ImportChooserWindow::setFolder(const QString& path) {
    // Stored even when the model has no index for it, so the file list still reads the folder.
    folder_ = QDir(path).absolutePath();
    const QModelIndex index = dirModel_->index(folder_);
    if (index.isValid()) {
        settingFolder_ = true;
        // Every ancestor is expanded first; the model fills them in the background, and the follow
        // timer keeps the folder centred as they grow.
        for (QModelIndex parent = index.parent(); parent.isValid(); parent = parent.parent())
            dirboxNewQuotes->expand(parent);
        dirboxNewQuotes->expand(index);
        dirboxNewQuotes->setCurrentIndex(index);
        // A new folder resumes following even after the user scrolled the tree earlier.
        followCurrentFolder_ = true;
        showCurrentFolder();
        settingFolder_ = false;
    }
    KlikDirectoryBox();
}

void ImportChooserWindow::selectFiles(const QStringList& names) {
    // Every item is set, so files not named in the list lose any earlier selection.
    for (int i = 0; i < flstNewQuotes->count(); ++i)
        flstNewQuotes->item(i)->setSelected(names.contains(flstNewQuotes->item(i)->text()));
}

void ImportChooserWindow::refreshFileList() {
    QString pattern = cboFileFilter->currentText();
    if (pattern.isEmpty() || pattern == "*.*") pattern = "*";  // every file, with or without a dot
    const QStringList names =
        QDir(folder_).entryList({pattern}, QDir::Files | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    // The list is cleared, so its selection is lost; the size lists of subclasses must be rebuilt
    // after this.
    flstNewQuotes->clear();
    flstNewQuotes->addItems(names);
    fitListToItems(flstNewQuotes);
}

void ImportChooserWindow::SetDefaults() {
    try {
        {
            // Signals are blocked while the pattern list is rebuilt; "*.csv" becomes the current
            // pattern.
            const QSignalBlocker block(cboFileFilter);
            cboFileFilter->clear();
            cboFileFilter->addItems({"*.csv", "*.*"});
            cboFileFilter->setCurrentIndex(0);
        }
        const QString temp = QFile::decodeName(state().TempS.c_str());
        // Every matching root is chosen in turn, so the last match wins. With temp
        // "/home/u/data/Temp", "/" matches first and then the home entry, which is last in the
        // box.
        for (int i = 0; i < Drive1->count(); ++i)
            if (temp.startsWith(Drive1->itemText(i))) Drive1->setCurrentIndex(i);
        const LastFolder& listedBefore = lastFolder();
        // The remembered folder is used only for the same Temp folder and only while it still
        // exists; otherwise the chooser opens at Temp.
        const bool usedBefore = listedBefore.temp == temp && QDir(listedBefore.folder).exists();
        setFolder(usedBefore ? listedBefore.folder : temp);
        // The files-to-process list starts empty, so "<<" is off.
        cmdAddRemove[1]->setEnabled(false);

        std::string last = GetLastQuote(state(), ui(), state().FileNameQuotes, 5);
        // Only the text after the first CRLF is kept; text without one is used whole.
        if (const auto crlf = last.find("\r\n"); crlf != std::string::npos) last = last.substr(crlf + 2);
        lblLastDate->setText(fromCp1252(ConvertDate(state(), ui(), last)));
        cmdAddRemove[3]->setEnabled(false);
    } catch (const std::exception& e) {
        // Any failure in the steps above is reported, and the window keeps whatever was set before
        // it.
        ReportError(state(), ui(), ErrorReportText("AddImportNewQuotes.bas.SetDefaults", err::PathFileAccess, e.what()));
    }
}

void ImportChooserWindow::KlikDirectoryBox() {
    // Recorded on every listing, whether by a tree click, a drive choice or setFolder.
    lastFolder() = {QFile::decodeName(state().TempS.c_str()), folder_};
    refreshFileList();
    const bool any = flstNewQuotes->count() > 0;
    // ">>" and "All" need at least one file in the folder.
    cmdAddRemove[0]->setEnabled(any);
    cmdAddRemove[2]->setEnabled(any);
    folderChanged();
}

void ImportChooserWindow::Drive1_Change(int index) {
    // activated can report -1; that is ignored.
    if (index < 0) return;
    setFolder(Drive1->itemText(index));
}

void ImportChooserWindow::cboFileFilter_Click() {
    refreshFileList();
    const bool any = flstNewQuotes->count() > 0;
    cmdAddRemove[0]->setEnabled(any);
    cmdAddRemove[2]->setEnabled(any);
    // Changing the pattern keeps the files-to-process list, so "<<" follows its own count.
    cmdAddRemove[1]->setEnabled(lstSelectedFiles->count() > 0);
    folderChanged();
}

bool ImportChooserWindow::Add2List() {
    if (flstNewQuotes->selectedItems().isEmpty()) {
        ui().showMessage(toCp1252(msgNoFilesSelected));
        return false;
    }
    for (int i = 0; i < flstNewQuotes->count(); ++i) {
        QListWidgetItem* item = flstNewQuotes->item(i);
        if (!item->isSelected()) continue;
        // A file listed twice would be processed twice.
        if (lstSelectedFiles->findItems(item->text(), Qt::MatchExactly).isEmpty())
            lstSelectedFiles->addItem(item->text());
        // Added files are deselected in the file list.
        item->setSelected(false);
    }
    fitListToItems(lstSelectedFiles);
    cmdAddRemove[1]->setEnabled(true);
    // When the list to process has as many entries as the file list, ">>" is turned off.
    if (lstSelectedFiles->count() == flstNewQuotes->count()) cmdAddRemove[0]->setEnabled(false);
    return true;
}

bool ImportChooserWindow::RemoveSelectedFiles() {
    if (lstSelectedFiles->selectedItems().isEmpty()) {
        ui().showMessage(toCp1252(msgNoFilesSelected));
        return false;
    }
    // Walking back to front keeps takeItem from shifting rows not yet visited; takeItem hands over
    // ownership, hence the delete.
    for (int i = lstSelectedFiles->count() - 1; i >= 0; --i)
        if (lstSelectedFiles->item(i)->isSelected()) delete lstSelectedFiles->takeItem(i);
    cmdAddRemove[0]->setEnabled(true);
    // An emptied list turns ">>" and "All" back on and "<<" off.
    if (lstSelectedFiles->count() == 0) {
        cmdAddRemove[0]->setEnabled(true);
        cmdAddRemove[2]->setEnabled(true);
        cmdAddRemove[1]->setEnabled(false);
    }
    return true;
}

void ImportChooserWindow::SelectAll() {
    // Earlier entries, from this or other folders, are replaced by exactly the files now listed.
    lstSelectedFiles->clear();
    for (int i = 0; i < flstNewQuotes->count(); ++i) lstSelectedFiles->addItem(flstNewQuotes->item(i)->text());
    fitListToItems(lstSelectedFiles);
    cmdAddRemove[1]->setEnabled(true);
    cmdAddRemove[2]->setEnabled(false);
    cmdAddRemove[0]->setEnabled(false);
}

std::vector<std::string> ImportChooserWindow::MakeFileList() const {
    std::vector<std::string> names;
    for (int i = 0; i < lstSelectedFiles->count(); ++i)
        names.push_back(QFile::encodeName(lstSelectedFiles->item(i)->text()).toStdString());
    // The names go through the file-system encoding, and CreateFileListArray joins them to the
    // folder with its slash.
    return CreateFileListArray(QFile::encodeName(folderPath()).toStdString(), names);
}

QPushButton* ImportChooserWindow::makeRunButtons(const char* name) {
    runButton_ = makeNamed<QPushButton>(this, name);
    cmdCancelButton = makeNamed<QPushButton>(this, "cmdCancelButton");
    for (QPushButton* b : {runButton_, cmdCancelButton}) b->setAutoDefault(false);
    // During a run Cancel only asks to stop, since the run is still on the call stack; otherwise
    // it rejects the dialog.
    connect(cmdCancelButton, &QPushButton::clicked, this, [this] {
        if (running_)
            stopRequested_ = true;
        else
            reject();
    });
    // A list of files to process can be run; a changed pattern does not empty it.
    connect(cboFileFilter, &QComboBox::activated, this,
            [this] { runButton_->setEnabled(lstSelectedFiles->count() > 0); });
    return runButton_;
}

QHBoxLayout* ImportChooserWindow::buttonRow() const {
    auto* row = new QHBoxLayout;
    row->addWidget(lblHelp);
    row->addStretch();
    row->addWidget(runButton_);
    row->addWidget(cmdCancelButton);
    return row;
}

QHBoxLayout* ImportChooserWindow::lastDateRow() const {
    auto* row = new QHBoxLayout;
    row->setSpacing(twipsToPx(40));
    row->addWidget(lblDateInProgram);
    row->addWidget(lblLastDate);
    row->addStretch();
    return row;
}

void ImportChooserWindow::runStarted(const std::vector<QWidget*>& more) {
    running_ = true;
    stopRequested_ = false;
    std::vector<QWidget*> widgets{Drive1, dirboxNewQuotes, flstNewQuotes, cboFileFilter, lstSelectedFiles};
    widgets.insert(widgets.end(), cmdAddRemove.begin(), cmdAddRemove.end());
    widgets.insert(widgets.end(), more.begin(), more.end());
    lockedWidgets_.clear();
    for (QWidget* w : widgets) {
        // Each widget's earlier enabled state is saved so runEnded restores it rather than turning
        // everything on.
        lockedWidgets_.emplace_back(w, w->isEnabled());
        w->setEnabled(false);
    }
}

void ImportChooserWindow::runEnded() {
    running_ = false;
    for (const auto& [w, enabled] : lockedWidgets_) w->setEnabled(enabled);
    lockedWidgets_.clear();
}

// Closed during a run (the close box, the program's exit), the run ends after the current file.
void ImportChooserWindow::closing() {
    if (running_) stopRequested_ = true;
}

void ImportChooserWindow::keyPressEvent(QKeyEvent* event) {
    // Escape during a run is consumed here as a stop request instead of being passed on.
    if (event->key() == Qt::Key_Escape && running_) {
        stopRequested_ = true;
        return;
    }
    ProgramWindow::keyPressEvent(event);
}

bool ImportChooserWindow::deleteSelectedFiles(const std::string& question) {
    // No selection returns false without asking.
    if (flstNewQuotes->selectedItems().isEmpty()) return false;
    if (!ui().askYesNo(question)) return false;
    // The list is not refreshed here; callers relist the folder afterwards.
    for (QListWidgetItem* item : flstNewQuotes->selectedItems()) QFile::remove(folderPath() + item->text());
    return true;
}

void ImportChooserWindow::flstNewQuotes_Click(QListWidgetItem* item) {
    if (!item) return;
    const auto already = lstSelectedFiles->findItems(item->text(), Qt::MatchExactly);
    // A file already queued selects its entry on the right, with the left cleared, ready for "<<".
    if (!already.isEmpty()) {
        flstNewQuotes->clearSelection();
        lstSelectedFiles->clearSelection();
        already.front()->setSelected(true);
    }
    fileListClicked();
}

bool ImportChooserWindow::eventFilter(QObject* watched, QEvent* event) {
    // A mouse press, wheel or key on the tree stops the follow for this folder; the event still
    // goes on.
    if ((watched == dirboxNewQuotes || watched == dirboxNewQuotes->viewport()) &&
        (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::Wheel ||
         event->type() == QEvent::KeyPress))
        followCurrentFolder_ = false;
    // Delete in the file list is consumed and goes to the subclass hook.
    if (watched == flstNewQuotes && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
        deleteKeyInFileList();
        return true;
    }
    return ProgramWindow::eventFilter(watched, event);
}

}  // namespace chartelion::gui
