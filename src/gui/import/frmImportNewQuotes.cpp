/*
 * The window that imports historical quote files: the chooser inherited from ImportChooserWindow
 * picks files, labels show the layout they will be read with, and a fixed-width box previews the
 * first lines of the first selected file. The layout is held twice, as strCustomImportSettings,
 * which is passed to the import, and sLabels, the display text; frmChangeImportSettings replaces
 * both through their setters. Import writes the settings, runs RunHistoricalImport, takes each
 * finished file off the top of the selected list, then announces stock list or quote changes. The
 * window then closes, unless the run was stopped.
 */
#include "gui/import/frmImportNewQuotes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

#include <stdexcept>

#include "gui/import/frmChangeImportSettings.h"
#include "core/import/HistoricalImport.h"
#include "core/import/ImportSettings.h"
#include "core/shell/Catalog.h"
#include "core/shell/CatalogLines.h"
#include "gui/kit/Cp1252.h"
#include "core/shell/ErrorReport.h"
#include "core/shell/NumberText.h"
#include "core/shell/Settings.h"
#include "gui/kit/Twips.h"
#include "gui/kit/WindowColors.h"
#include "gui/kit/NamedChild.h"
#include "core/store/FileRoutines.h"
#include "core/store/StockList.h"

namespace chartelion::gui {

namespace t = txt::importNewQuotes;

frmImportNewQuotes::frmImportNewQuotes(const WindowContext& ctx, SettingsHost& host)
    : ImportChooserWindow(ctx, host, "frmImportNewQuotes") {
    // The widgets must exist before the texts, the labels and the stored settings are applied to
    // them.
    createLayout();
    try {
        ApplyLanguageTexts();
        SetDefaults();
        chkMoveSelected2Backup->setChecked(state().MoveSelImport2Backup != 0);
        strCustomImportSettings = state().sImportSettings;
        // Shows the stored labels, or the default ones for the language.
        SetImportScreen();
        ProgBar->hide();
        // Import stays disabled until files are added to the selected list.
        cmdImport->setEnabled(false);
        ApplyWindowColors(this);
    } catch (const std::exception& e) {
        ReportError(state(), ui(), ErrorReportText("frmImportNewQuotes.Form_Load", err::PathFileAccess, e.what()));
    }
}

void frmImportNewQuotes::createLayout() {
    auto label = [](const QString& name, QWidget* parent) { return makeNamed<QLabel>(parent, name); };

    chkMoveSelected2Backup = new QCheckBox(this);
    chkMoveSelected2Backup->setObjectName("chkMoveSelected2Backup");
    cmdChangeSettings = makeNamed<QPushButton>(this, "cmdChangeSettings");
    cmdChangeSettings->setAutoDefault(false);
    // The run button is Import; "select all", cmdAddRemove[2], is the default button.
    cmdImport = makeRunButtons("cmdImport");
    cmdAddRemove[2]->setDefault(true);
    ProgBar = new QProgressBar(this);
    ProgBar->setObjectName("ProgBar");
    ProgBar->setTextVisible(false);
    cmdAddRemove[3]->hide();  // only the daily window deletes files

    // Chooser row.
    auto* chooser = new QGridLayout;
    chooser->addWidget(lblFolders, 0, 0);
    chooser->addWidget(Drive1, 1, 0);
    chooser->addWidget(dirboxNewQuotes, 2, 0, 2, 1);
    chooser->addWidget(lblFiles, 0, 1);
    chooser->addWidget(flstNewQuotes, 1, 1, 2, 1);
    chooser->addWidget(cboFileFilter, 3, 1);
    auto* buttons = new QVBoxLayout;
    buttons->addStretch();
    for (int i = 0; i < 3; ++i) buttons->addWidget(cmdAddRemove[static_cast<std::size_t>(i)]);
    buttons->addStretch();
    chooser->addLayout(buttons, 1, 2, 3, 1);
    chooser->addWidget(lblSelectedFiles, 0, 3);
    chooser->addWidget(lstSelectedFiles, 1, 3, 3, 1);
    chooser->setRowStretch(2, 1);
    chooser->setColumnStretch(0, 3);
    chooser->setColumnStretch(1, 3);
    chooser->setColumnStretch(3, 3);

    // "Settings": the layout the files will be read with.
    const std::array<QLabel*, 2> lblSettingsHeader = {label("lblSettingsHeader_0", this),
                                                      label("lblSettingsHeader_1", this)};
    auto* columns = new QHBoxLayout;
    // One framed label per column, showing the type that column is read as.
    for (int i = 0; i < 9; ++i) {
        auto* frame = new QGroupBox(this);
        frame->setObjectName(QString("framColumn_%1").arg(i));
        auto* box = new QVBoxLayout(frame);
        lblColSetting[static_cast<std::size_t>(i)] = label(QString("lblColSetting_%1").arg(i), frame);
        box->addWidget(lblColSetting[static_cast<std::size_t>(i)]);
        columns->addWidget(frame);
    }
    framFormat = new QGroupBox(this);
    framFormat->setObjectName("framFormat");
    auto* other = new QGridLayout(framFormat);
    lblDateFormat = label("lblDateFormat", framFormat);
    lblDelimiter = label("lblDelimiter", framFormat);
    lblAdd = label("lblAdd", framFormat);
    lblSkipFirsLine = label("lblSkipFirsLine", framFormat);
    lblStockCode = label("lblStockCode", framFormat);
    lblSkipLastLine = label("lblSkipLastLine", framFormat);
    QLabel* values[6] = {lblDateFormat, lblDelimiter, lblAdd, lblSkipFirsLine, lblStockCode, lblSkipLastLine};
    for (int i = 0; i < 6; ++i) {
        lblOtherSetting[static_cast<std::size_t>(i)] = label(QString("lblOtherSetting_%1").arg(i), framFormat);
        // Three rows, each holding two caption and value pairs: row i % 3, caption in column (i /
        // 3) * 2. Example: i = 4 gives row 1, caption in column 2 and lblStockCode in column 3.
        other->addWidget(lblOtherSetting[static_cast<std::size_t>(i)], i % 3, (i / 3) * 2);
        other->addWidget(values[i], i % 3, (i / 3) * 2 + 1);
    }
    auto* settingsRow = new QHBoxLayout;
    settingsRow->addWidget(framFormat, 1);
    settingsRow->addWidget(cmdChangeSettings, 0, Qt::AlignBottom);

    lblContent = label("lblContent", this);
    // A fixed-width font keeps the columns of the previewed lines aligned; the minimum height fits
    // seven lines.
    lblContent->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    lblContent->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblContent->setMinimumHeight(lblContent->fontMetrics().lineSpacing() * 7);
    lblContent->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* all = new QVBoxLayout(this);
    all->addLayout(chooser, 3);
    all->addLayout(lastDateRow());
    all->addWidget(chkMoveSelected2Backup);
    all->addWidget(lblSettingsHeader[0]);
    all->addLayout(columns);
    all->addLayout(settingsRow);
    all->addWidget(lblSettingsHeader[1]);
    all->addWidget(lblContent, 1);
    all->addWidget(ProgBar);
    all->addLayout(buttonRow());
    resize(twipsToPx(11500), twipsToPx(9000));

    connect(cmdChangeSettings, &QPushButton::clicked, this, [this] { cmdChangeSettings_Click(); });
    connect(cmdImport, &QPushButton::clicked, this, [this] { cmdImport_Click(); });
}

void frmImportNewQuotes::ApplyLanguageTexts() {
    applyNamedTexts(t::byName);
    msgNoFilesSelected = text(t::msgNoFilesSelected);
}

bool frmImportNewQuotes::ShowLabels(const std::string& labels) {
    // Field layout: 0 to 8 column texts, 9 and 11 "True" flags for the stock code caption and
    // value, 10 the code, 12 add or replace, 13 delimiter, 14 date format, 15 and 16 the skip
    // texts.
    const auto f = SplitFields(labels);
    int pos = 1;
    try {
        auto field = [&f](std::size_t i) -> const std::string& {
            // A missing field throws, so a short string is reported with pos naming the last step
            // reached; labels set before that keep their new text.
            if (i >= f.size()) throw std::out_of_range("Subscript out of range");
            return f[i];
        };
        for (std::size_t i = 0; i < 9; ++i) lblColSetting[i]->setText(fromCp1252(field(i)));
        pos = 5;
        lblOtherSetting[4]->setVisible(field(9) == "True");
        pos = 10;
        lblStockCode->setText(fromCp1252(field(10)));
        pos = 15;
        lblStockCode->setVisible(field(11) == "True");
        pos = 20;
        lblAdd->setText(fromCp1252(field(12)));
        pos = 25;
        const std::string& delimiter = field(13);
        // The field text "84" is shown as TAB; any other is read as a number whose low eight bits
        // become one character, so 300 gives 300 & 0xFF = 44.
        lblDelimiter->setText(delimiter == "84"
                                  ? QString("TAB")
                                  : fromCp1252(std::string(1, static_cast<char>(static_cast<unsigned char>(
                                                                  static_cast<int>(Val(delimiter)) & 0xFF)))));
        pos = 30;
        lblDateFormat->setText(fromCp1252(field(14)));
        pos = 35;
        lblSkipFirsLine->setText(fromCp1252(field(15)));
        pos = 40;
        lblSkipLastLine->setText(fromCp1252(field(16)));
        return true;
    } catch (const std::exception& e) {
        ReportError(state(), ui(), ErrorReportText("frmImportNewQuotes.SetImportScreen", err::SubscriptOutOfRange, e.what(),
                                            {{"Pos ", " " + std::to_string(pos)}}));
        return false;
    }
}

void frmImportNewQuotes::setImportLabels(const std::string& labels) {
    // The string is stored even when ShowLabels fails, so a later save writes it as given.
    ShowLabels(labels);
    sLabels = labels;
}

void frmImportNewQuotes::SetImportScreen() {
    sLabels = LabelsOrDefault(state().sImportLabels, state().sTaal);
    ShowLabels(sLabels);
}

void frmImportNewQuotes::ShowFirstLinesOfFirstSelectedFile() {
    try {
        // An empty selection clears the preview; otherwise the preview is only replaced when the
        // file gave lines, so an empty file leaves the old text.
        if (lstSelectedFiles->count() == 0) {
            lblContent->clear();
            return;
        }
        const std::vector<std::string> lines = chartelion::ShowFirstLinesOfFirstSelectedFile(state(), ui(), MakeFileList().front());
        QStringList shown;
        for (const auto& line : lines) shown << fromCp1252(line);
        if (!lines.empty()) lblContent->setText(shown.join('\n'));
    } catch (const std::exception& e) {
        ReportError(state(), ui(), ErrorReportText("frmImportNewQuotes.ShowFirstLinesOfFirstSelectedFile",
                                            err::PathFileAccess, e.what()));
    }
}

// Index 0 adds, 1 removes, 2 selects all; Import is enabled only while files are selected, and the
// preview is refreshed only when the list changed.
void frmImportNewQuotes::cmdAddRemove_Click(int index) {
    bool done = false;
    if (index == 0) {
        done = Add2List();
        if (done) cmdImport->setEnabled(true);
    } else if (index == 1) {
        done = RemoveSelectedFiles();
        if (done) cmdImport->setEnabled(lstSelectedFiles->count() > 0);
    } else if (index == 2) {
        SelectAll();
        cmdImport->setEnabled(lstSelectedFiles->count() > 0);
        done = true;
    }
    if (done) ShowFirstLinesOfFirstSelectedFile();
    cmdChangeSettings->setFocus();
}

void frmImportNewQuotes::fileListClicked() {}

void frmImportNewQuotes::deleteKeyInFileList() {
    // After a confirmed delete the folder is re-read so the file list drops the deleted files.
    if (deleteSelectedFiles(textBytes(t::msgDeleteFiles))) KlikDirectoryBox();
}

void frmImportNewQuotes::cmdChangeSettings_Click() {
    // The dialog lives on the stack for the exec call only; what it changes comes back through
    // setImportLabels and setCustomImportSettings.
    frmChangeImportSettings settings(context(), *this);
    settings.exec();
}

void frmImportNewQuotes::cmdImport_Click() {
    // A second click during a run is ignored; positie records the last stage reached for the error
    // report.
    if (running()) return;
    int positie = 10;
    try {
        const BusyPointer busy(ui());
        cmdImport->setEnabled(false);
        state().MoveSelImport2Backup = chkMoveSelected2Backup->isChecked() ? 1 : 0;
        // The backup choice is saved before the run, so it stays stored even if the import fails.
        WriteSettingsNow();
        positie = 20;
        const std::vector<std::string> paths = MakeFileList();
        const int files = static_cast<int>(paths.size());
        // Two steps per file, with at least one file counted: 3 files give a maximum of 6,
        // starting at 1 and reaching 6 when the third file is done.
        ProgBar->setMaximum(2 * std::max(files, 1));
        ProgBar->setValue(1);
        ProgBar->show();
        positie = 30;

        runStarted({cmdChangeSettings, chkMoveSelected2Backup});
        ImportProgress progress;
        progress.fileDone = [this](int done) {
            // Each finished file is removed from the top of the selected list, so the list keeps
            // the files not yet imported; processEvents keeps the window and its stop request
            // responsive.
            if (lstSelectedFiles->count() > 0) delete lstSelectedFiles->takeItem(0);
            ProgBar->setValue(2 * done);
            ui().processEvents();
        };
        progress.stopRequested = [this] { return stopRequested(); };
        const ImportRunResult result = RunHistoricalImport(state(), ui(), paths, strCustomImportSettings,
                                                           chkMoveSelected2Backup->isChecked(), progress);
        runEnded();
        positie = 40;
        // A changed stock list reloads the stock types before the change is announced.
        if (result.stockListChanged) {
            GetStockTypes(state(), ui());
            emit events().stockListChanged({}, {});
        }
        if (result.filesMerged > 0) emit events().quotesChanged({});
        // After a stop the window stays open with the remaining files, and Import is enabled if
        // any are left.
        if (result.stopped) {
            KlikDirectoryBox();
            cmdImport->setEnabled(lstSelectedFiles->count() > 0);
            ProgBar->hide();
            return;
        }
        positie = 50;
        accept();
    } catch (const std::exception& e) {
        // Ends the run on an exception so the controls disabled by runStarted come back.
        if (running()) runEnded();
        ReportError(state(), ui(), ErrorReportText("frmImportNewQuotes.cmdImport_Click", err::PathFileAccess, e.what(),
                                            {{"Positie ", " " + std::to_string(positie)}}));
    }
}

}  // namespace chartelion::gui
