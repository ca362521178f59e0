#pragma once
// "Add new daily quotes": choose daily quote files (oldest first) and add
// each stock's line to its quote file.

#include <array>
#include <string>

#include "gui/import/ImportChooserWindow.h"

class QCheckBox;
class QProgressBar;
class QToolButton;

namespace chartelion::gui {

class frmAddNewQuotes : public ImportChooserWindow {
    Q_OBJECT
public:
    frmAddNewQuotes(const WindowContext& ctx, SettingsHost& host);

    void ApplyLanguageTexts();
    void LeesBewaarSettings(const std::string& mode);  // "Read" or "Save"
    void FillFileSizeList();
    void DeleteSelectedFiles();
    void cmdAddQuotes_Click();

protected:
    void folderChanged() override;
    void fileListClicked() override;
    void deleteKeyInFileList() override { DeleteSelectedFiles(); }

private:
    QListWidget* lstSize = nullptr;
    QToolButton* picRefresh = nullptr;
    QCheckBox* chkMoveSelected2Backup = nullptr;
    QCheckBox* chkMoveAll2Backup = nullptr;
    QCheckBox* chkAppendInsert = nullptr;
    QPushButton* cmdAddQuotes = nullptr;
    std::array<QProgressBar*, 2> ProgBar{};

    void createLayout();
    void cmdAddRemove_Click(int index) override;
    void picRefresh_Click();

    std::string msgDeleteFiles_;
};

}  // namespace chartelion::gui
