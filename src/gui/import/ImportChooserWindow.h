#pragma once
// The file chooser that the historical import window and the daily quotes
// window share: a drive (root) chooser, the folder list, the file list with
// its pattern, the ">>", "<<" and "All" buttons and the list of files to
// process, plus the date of the last quote shown in the main window.

#include <QString>
#include <QStringList>

#include <array>
#include <string>
#include <vector>

#include "core/shell/ProgramState.h"
#include "core/shell/UiServices.h"
#include "gui/kit/ProgramWindow.h"

class QComboBox;
class QFileSystemModel;
class QHBoxLayout;
class QTimer;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QTreeView;

namespace chartelion {
class SettingsHost;
}

namespace chartelion::gui {

// `host` is the window whose place and size the settings file keeps, written
// when a run stores its choices.
class ImportChooserWindow : public ProgramWindow {
    Q_OBJECT
public:
    ImportChooserWindow(const WindowContext& ctx, SettingsHost& host, const char* objectName);
    // Entries in the list of files to process.
    int selectedFileCount() const;
    // True while the chosen files are processed.
    bool running() const { return running_; }
    // Writes the settings file, as the main window does.
    void WriteSettingsNow();

    // The folder list's current path, ending in "/".
    QString folderPath() const;
    // Points the folder list at a folder, as a click in it does.
    void setFolder(const QString& path);
    // Selects the files of these names in the file list.
    void selectFiles(const QStringList& names);

    // The chooser's procedures.
    void SetDefaults();
    void KlikDirectoryBox();
    bool Add2List();             // false, after the message, when no file is selected
    bool RemoveSelectedFiles();  // false, after the message, when no entry is selected
    void SelectAll();
    void refreshFileList();
    // Full paths of the selected-files list, in order.
    std::vector<std::string> MakeFileList() const;

protected:
    // The button that starts the run, named `name`, and beside it Cancel, which
    // stops a run after the current file and otherwise closes the window.
    QPushButton* makeRunButtons(const char* name);
    // The help text, then the run and Cancel buttons at the right.
    QHBoxLayout* buttonRow() const;
    // The date of the last quote the main window shows, after its label.
    QHBoxLayout* lastDateRow() const;

    // While a run lets events through, the lists it works from (and `more`) must not change.
    void runStarted(const std::vector<QWidget*>& more);
    void runEnded();
    // Cancel, Escape or closing the window during a run asks it to stop.
    bool stopRequested() const { return stopRequested_; }
    void closing() override;
    void keyPressEvent(QKeyEvent* event) override;

    // Asks `question`, then deletes the files selected in the file list; false when none was deleted.
    bool deleteSelectedFiles(const std::string& question);

    // Controls shared by both windows (object names as the control names).
    QComboBox* Drive1 = nullptr;  // file-system roots and the home folder
    QTreeView* dirboxNewQuotes = nullptr;
    QListWidget* flstNewQuotes = nullptr;
    QComboBox* cboFileFilter = nullptr;
    std::array<QPushButton*, 4> cmdAddRemove{};  // ">>", "<<", "All", and "Del" on the daily window
    QListWidget* lstSelectedFiles = nullptr;
    QLabel* lblFolders = nullptr;
    QLabel* lblFiles = nullptr;
    QLabel* lblSelectedFiles = nullptr;
    QLabel* lblDateInProgram = nullptr;
    QLabel* lblLastDate = nullptr;
    QLabel* lblHelp = nullptr;
    QPushButton* cmdCancelButton = nullptr;

    // Hooks for the two windows; cmdAddRemove_Click is ">>", "<<", "All" or "Del" pressed.
    virtual void cmdAddRemove_Click(int index) = 0;
    virtual void folderChanged() {}
    virtual void fileListClicked() {}
    virtual void deleteKeyInFileList() {}

    // The message for ">>" or "<<" without a selection.
    QString msgNoFilesSelected;

    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

    // A list never narrower than its longest entry, within the window.
    static void fitListToItems(QListWidget* list);

private:
    void flstNewQuotes_Click(QListWidgetItem* item);
    void Drive1_Change(int index);
    void cboFileFilter_Click();

    SettingsHost& host_;
    QPushButton* runButton_ = nullptr;
    bool running_ = false;
    bool stopRequested_ = false;
    QFileSystemModel* dirModel_ = nullptr;
    std::vector<std::pair<QWidget*, bool>> lockedWidgets_;
    QString folder_;
    bool settingFolder_ = false;

    // Keeps the chosen folder in view while the model fills the tree.
    void showCurrentFolder();
    QTimer* followTimer_ = nullptr;
    bool followCurrentFolder_ = true;
};

}  // namespace chartelion::gui
