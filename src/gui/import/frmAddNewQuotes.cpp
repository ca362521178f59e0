/*
 * Adds daily quote files to the program's data through RunDailyQuotes. It builds on
 * ImportChooserWindow with a file-size column kept row for row beside the file list, a refresh
 * button, three option boxes stored in the program state, and two progress bars. The constructor
 * builds the layout first, then texts, chooser defaults and saved options. A run saves the
 * options, locks the controls, passes callbacks that move the bars and drop finished files from
 * the queue, then closes the window, unless it was stopped, when it stays open with what is left.
 */
#include "gui/import/frmAddNewQuotes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>

#include "core/import/AddImportNewQuotes.h"
#include "core/import/DailyQuotes.h"
#include "core/shell/Catalog.h"
#include "core/shell/CatalogLines.h"
#include "gui/kit/Cp1252.h"
#include "core/shell/ErrorReport.h"
#include "core/shell/Settings.h"
#include "gui/kit/Twips.h"
#include "gui/kit/WindowColors.h"
#include "gui/kit/NamedChild.h"

namespace chartelion::gui {

namespace t = txt::addNewQuotes;

namespace {
// How often a run lets the window repaint and react.
constexpr int kEventIntervalMs = 40;
}  // namespace

frmAddNewQuotes::frmAddNewQuotes(const WindowContext& ctx, SettingsHost& host)
    : ImportChooserWindow(ctx, host, "frmAddNewQuotes") {
    // SetDefaults lists the folder before FillFileSizeList so the sizes match its files.
    createLayout();
    try {
        ApplyLanguageTexts();
        SetDefaults();
        for (QProgressBar* bar : ProgBar) bar->hide();
        FillFileSizeList();
        LeesBewaarSettings("Read");
        // Off until something is queued by ">>", "All" or a run that stopped with files left.
        cmdAddQuotes->setEnabled(false);
        ApplyWindowColors(this);
    } catch (const std::exception& e) {
        ReportError(state(), ui(), ErrorReportText("frmAddNewQuotes.AddNewQuotes_Load", err::PathFileAccess, e.what()));
    }
}

void frmAddNewQuotes::createLayout() {
    auto label = [this](const char* name) { return makeNamed<QLabel>(this, name); };
    auto check = [this](const char* name) { return makeNamed<QCheckBox>(this, name); };
    lstSize = new QListWidget(this);
    lstSize->setObjectName("lstSize");
    lstSize->setFocusPolicy(Qt::NoFocus);
    lstSize->setSelectionMode(QAbstractItemView::MultiSelection);
    // Not clickable and without focus; fileListClicked mirrors the file list's selection into it.
    lstSize->setAttribute(Qt::WA_TransparentForMouseEvents);
    // No scroll bar of its own; it follows the file list's scroll bar, connected below.
    lstSize->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* lblSize = label("lblSize");
    lblSize->setText("Grootte:");
    picRefresh = new QToolButton(this);
    picRefresh->setObjectName("picRefresh");
    picRefresh->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
    cmdAddRemove[3]->setToolTip("Verwijder de geselecteerde bestanden");
    auto* lblOldest = label("lblOldest");
    auto* lblNewest = label("lblNewest");
    auto* lblControleer = label("lblControleer");
    lblControleer->setWordWrap(true);
    chkMoveSelected2Backup = check("chkMoveSelected2Backup");
    chkMoveAll2Backup = check("chkMoveAll2Backup");
    chkAppendInsert = check("chkAppendInsert");
    cmdAddQuotes = makeRunButtons("cmdAddQuotes");
    // ProgBar[0] counts files, ProgBar[1] the stock lines of the current file.
    for (int i = 0; i < 2; ++i) {
        ProgBar[static_cast<std::size_t>(i)] = new QProgressBar(this);
        ProgBar[static_cast<std::size_t>(i)]->setObjectName(QString("ProgBar_%1").arg(i));
        ProgBar[static_cast<std::size_t>(i)]->setTextVisible(false);
    }

    // Columns: 0 folders, 1 files and pattern, 2 sizes and refresh, 3 the four buttons, 4 the
    // queue with the check text, 5 the oldest and newest labels.
    auto* chooser = new QGridLayout;
    chooser->addWidget(lblFolders, 0, 0);
    chooser->addWidget(Drive1, 1, 0);
    chooser->addWidget(dirboxNewQuotes, 2, 0, 3, 1);
    chooser->addWidget(lblFiles, 0, 1);
    chooser->addWidget(flstNewQuotes, 1, 1, 3, 1);
    chooser->addWidget(cboFileFilter, 4, 1);
    chooser->addWidget(lblSize, 0, 2);
    chooser->addWidget(lstSize, 1, 2, 3, 1);
    chooser->addWidget(picRefresh, 4, 2, Qt::AlignLeft);
    auto* buttons = new QVBoxLayout;
    buttons->addStretch();
    for (QPushButton* b : cmdAddRemove) buttons->addWidget(b);
    buttons->addStretch();
    chooser->addLayout(buttons, 1, 3, 4, 1);
    chooser->addWidget(lblSelectedFiles, 0, 4);
    chooser->addWidget(lstSelectedFiles, 1, 4, 3, 1);
    auto* ends = new QVBoxLayout;
    ends->addWidget(lblOldest);
    ends->addStretch();
    ends->addWidget(lblNewest);
    chooser->addLayout(ends, 1, 5, 3, 1);
    chooser->addWidget(lblControleer, 4, 4, 1, 2);
    chooser->setRowStretch(2, 1);
    chooser->setColumnStretch(0, 3);
    chooser->setColumnStretch(1, 3);
    chooser->setColumnStretch(4, 3);

    auto* all = new QVBoxLayout(this);
    all->addLayout(chooser, 1);
    all->addLayout(lastDateRow());
    all->addWidget(chkMoveSelected2Backup);
    all->addWidget(chkMoveAll2Backup);
    all->addWidget(chkAppendInsert);
    all->addWidget(ProgBar[0]);
    all->addWidget(ProgBar[1]);
    all->addLayout(buttonRow());
    resize(twipsToPx(11000), twipsToPx(6500));

    connect(picRefresh, &QToolButton::clicked, this, [this] { picRefresh_Click(); });
    connect(cmdAddQuotes, &QPushButton::clicked, this, [this] { cmdAddQuotes_Click(); });
    // The size list scrolls with the file list.
    connect(flstNewQuotes->verticalScrollBar(), &QScrollBar::valueChanged, this,
            [this](int value) { lstSize->verticalScrollBar()->setValue(value); });
    connect(flstNewQuotes, &QListWidget::itemSelectionChanged, this, [this] { fileListClicked(); });
}

void frmAddNewQuotes::ApplyLanguageTexts() {
    applyNamedTexts(t::byName);
    msgNoFilesSelected = text(t::msgNoFilesSelected);
    msgDeleteFiles_ = textBytes(t::msgDeleteFiles);
}

void frmAddNewQuotes::LeesBewaarSettings(const std::string& mode) {
    // "Read" copies the state into the boxes; any other mode stores them as 0 or 1 and writes the
    // settings file.
    try {
        if (mode == "Read") {
            chkMoveSelected2Backup->setChecked(state().MoveSelected2Backup != 0);
            chkMoveAll2Backup->setChecked(state().MoveAll2Backup != 0);
            chkAppendInsert->setChecked(state().chkAppendInsert != 0);
        } else {
            state().MoveSelected2Backup = chkMoveSelected2Backup->isChecked() ? 1 : 0;
            state().MoveAll2Backup = chkMoveAll2Backup->isChecked() ? 1 : 0;
            state().chkAppendInsert = chkAppendInsert->isChecked() ? 1 : 0;
            WriteSettingsNow();
        }
    } catch (const std::exception& e) {
        ReportError(state(), ui(), ErrorReportText("frmAddNewQuotes.LeesBewaarSettings", err::PathFileAccess, e.what()));
    }
}

void frmAddNewQuotes::FillFileSizeList() {
    // One size per listed file in the same order, so rows line up; it must follow each
    // refreshFileList.
    lstSize->clear();
    for (int i = 0; i < flstNewQuotes->count(); ++i) {
        const QFileInfo info(folderPath() + flstNewQuotes->item(i)->text());
        lstSize->addItem(QString::fromStdString(FileSizeText(info.size())));
    }
    fitListToItems(lstSize);
    lstSize->setMaximumWidth(lstSize->minimumWidth());  // the file lists take the room left
}

void frmAddNewQuotes::folderChanged() {
    FillFileSizeList();
    cmdAddRemove[3]->setEnabled(false);
}

void frmAddNewQuotes::fileListClicked() {
    // Mirrored only while both lists have the same count, so a stale size list is left alone.
    if (lstSize->count() == flstNewQuotes->count())
        for (int i = 0; i < flstNewQuotes->count(); ++i)
            lstSize->item(i)->setSelected(flstNewQuotes->item(i)->isSelected());
    // "Del" needs a selected file.
    cmdAddRemove[3]->setEnabled(!flstNewQuotes->selectedItems().isEmpty());
}

void frmAddNewQuotes::picRefresh_Click() {
    refreshFileList();
    FillFileSizeList();
    // An empty folder leaves ">>" and "All" as they were.
    if (flstNewQuotes->count() > 0) {
        cmdAddRemove[0]->setEnabled(true);
        cmdAddRemove[2]->setEnabled(true);
    }
}

void frmAddNewQuotes::DeleteSelectedFiles() {
    // Nothing happens when no file was selected or the user answered no.
    if (!deleteSelectedFiles(msgDeleteFiles_)) return;
    refreshFileList();
    FillFileSizeList();
    cmdAddRemove[3]->setEnabled(false);
}

void frmAddNewQuotes::cmdAddRemove_Click(int index) {
    switch (index) {
        case 0:
            if (Add2List()) cmdAddQuotes->setEnabled(true);
            break;
        case 1:
            if (RemoveSelectedFiles()) cmdAddQuotes->setEnabled(lstSelectedFiles->count() > 0);
            break;
        case 2:
            SelectAll();
            cmdAddQuotes->setEnabled(true);
            cmdAddQuotes->setFocus();
            break;
        // Index 3, "Del".
        default:
            DeleteSelectedFiles();
            break;
    }
}

void frmAddNewQuotes::cmdAddQuotes_Click() {
    // processEvents during a run can deliver another click; running() turns it away.
    if (running()) return;
    LeesBewaarSettings("Save");
    const BusyPointer busy(ui());
    cmdAddQuotes->setEnabled(false);
    const std::vector<std::string> paths = MakeFileList();

    // One more than the file count: for 3 files the maximum is 4, and fileDone sets the value to
    // the files done.
    ProgBar[0]->setMaximum(static_cast<int>(paths.size()) + 1);
    ProgBar[0]->setValue(0);
    ProgBar[1]->setValue(0);
    for (QProgressBar* bar : ProgBar) bar->show();

    QElapsedTimer sinceEvents;
    sinceEvents.start();
    DailyProgress progress;
    // stockLines − 1, but at least 1, so a file of one line does not give a zero maximum.
    progress.started = [this](int stockLines) { ProgBar[1]->setMaximum(std::max(stockLines - 1, 1)); };
    progress.stockDone = [this, &sinceEvents](int index) {
        ProgBar[1]->setValue(index);
        // Events are let through at most every 40 ms. That is where Cancel, Escape and a close
        // reach stopRequested.
        if (sinceEvents.elapsed() >= kEventIntervalMs) {
            ui().processEvents();
            sinceEvents.restart();
        }
    };
    // After each file the folder is relisted and the head of the queue, taken as the file just
    // done, is removed.
    progress.fileDone = [this](int done) {
        refreshFileList();
        if (lstSelectedFiles->count() > 0) delete lstSelectedFiles->takeItem(0);
        FillFileSizeList();
        ProgBar[0]->setValue(done);
    };
    progress.stopRequested = [this] { return stopRequested(); };

    DailyOptions options;
    options.checkDate = chkAppendInsert->isChecked();
    options.moveSelected = chkMoveSelected2Backup->isChecked();
    options.moveAll = chkMoveAll2Backup->isChecked();
    options.moveAllFolder = state().TempS;
    // The option boxes and refresh are locked too; runEnded restores their earlier states.
    runStarted({picRefresh, chkMoveSelected2Backup, chkMoveAll2Backup, chkAppendInsert});
    const DailyRunResult result = RunDailyQuotes(state(), ui(), paths, options, progress);
    runEnded();

    // The main window is told about new quotes even when the run was stopped.
    if (result.quotesAdded > 0) emit events().quotesChanged({});
    // A stopped run leaves the window open: the folder is relisted, the run button follows what is
    // left in the queue, and the bars are hidden.
    if (result.stopped) {
        KlikDirectoryBox();
        cmdAddQuotes->setEnabled(lstSelectedFiles->count() > 0);
        for (QProgressBar* bar : ProgBar) bar->hide();
        return;
    }
    accept();
}

}  // namespace chartelion::gui
