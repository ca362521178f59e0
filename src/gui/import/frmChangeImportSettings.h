#pragma once
// "Change import settings": the layout of the files an import window reads
// (column types, delimiter, date format, add or replace, stock code, lines to
// skip). OK gives the import window the new layout; with "Opslaan" ticked it
// also becomes the stored default.

#include <array>
#include <string>

#include "core/import/ImportSettings.h"
#include "gui/kit/ProgramWindow.h"

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace chartelion::gui {

class frmImportNewQuotes;

class frmChangeImportSettings : public ProgramWindow {
    Q_OBJECT
public:
    frmChangeImportSettings(const WindowContext& ctx, frmImportNewQuotes& importWindow);

    void FillColumnCombos();
    void ApplyLanguageTexts();
    void GetCustomSettings();
    void FillComboboxWithCode();
    void ShowCodeChoice();
    bool CheckColumns();
    void ChangeTextInImportScreen();
    void SetCustomSetting();

    void cmdOK_Click();
    void cmdDefaults_Click();
    void cboCode_Click(int index);

    bool codeListShown() const { return codeListShown_; }
    bool valid() const { return valid_; }

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::array<QLabel*, 9> lblColumnTekst{};
    std::array<QComboBox*, 9> cboColumn{};
    std::array<QLabel*, 2> lblTekst{};  // "Date format", "Column delimiter"
    QComboBox* cboColumnDelimiter = nullptr;
    QComboBox* cboDateFormat = nullptr;
    std::array<QRadioButton*, 2> optAddReplace{};  // Add, Replace
    QCheckBox* chkSkipFirstLine = nullptr;
    QCheckBox* chkSkipLastLine = nullptr;
    QLabel* lblCode = nullptr;
    QComboBox* cboCode = nullptr;
    QLineEdit* txtNewCode = nullptr;
    QCheckBox* chkSave = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdDefaults = nullptr;

    ImportLayout layoutFromControls() const;
    void placeCodeLabel(bool besideNewCode);

    frmImportNewQuotes& import_;
    QGridLayout* codeGrid_ = nullptr;
    bool loaded_ = false;
    bool codesFilled_ = false;
    bool valid_ = false;
    bool codeListShown_ = false;
};

}  // namespace chartelion::gui
