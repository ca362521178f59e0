#pragma once
// "Import historical quotes": choose files, look at the layout they will be
// read with (and change it), and merge them into the quote files.

#include <array>
#include <string>

#include "gui/import/ImportChooserWindow.h"

class QCheckBox;
class QGroupBox;
class QProgressBar;

namespace chartelion::gui {

class frmImportNewQuotes : public ImportChooserWindow {
    Q_OBJECT
public:
    frmImportNewQuotes(const WindowContext& ctx, SettingsHost& host);

    // The working layout and its display texts; the layout window changes them.
    const std::string& customImportSettings() const { return strCustomImportSettings; }
    const std::string& importLabels() const { return sLabels; }
    void setCustomImportSettings(const std::string& settings) { strCustomImportSettings = settings; }
    // Shows a label string in "Settings" and keeps it.
    void setImportLabels(const std::string& labels);

    void ApplyLanguageTexts();
    // Shows the stored label string (or the language's default) in "Settings".
    void SetImportScreen();
    // Shows a label string in "Settings"; false (after a report) when it has too few fields.
    bool ShowLabels(const std::string& labels);
    void ShowFirstLinesOfFirstSelectedFile();
    void cmdImport_Click();
    void cmdChangeSettings_Click();

protected:
    void fileListClicked() override;
    void deleteKeyInFileList() override;

private:
    std::string strCustomImportSettings;
    std::string sLabels;

    QCheckBox* chkMoveSelected2Backup = nullptr;
    QLabel* lblContent = nullptr;
    std::array<QLabel*, 9> lblColSetting{};
    QGroupBox* framFormat = nullptr;
    std::array<QLabel*, 6> lblOtherSetting{};
    QLabel* lblDateFormat = nullptr;
    QLabel* lblDelimiter = nullptr;
    QLabel* lblAdd = nullptr;
    QLabel* lblSkipFirsLine = nullptr;
    QLabel* lblSkipLastLine = nullptr;
    QLabel* lblStockCode = nullptr;
    QPushButton* cmdChangeSettings = nullptr;
    QPushButton* cmdImport = nullptr;
    QProgressBar* ProgBar = nullptr;

    void createLayout();
    void cmdAddRemove_Click(int index) override;
};

}  // namespace chartelion::gui
