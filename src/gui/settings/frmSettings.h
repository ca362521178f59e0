#pragma once
// The settings window: start-up stock and period, language, indicator
// periods, options, and the graphs' colours and line widths. Colours and
// widths act on the main window at once and are taken back by Cancel; the
// rest is stored by "Set", which also writes the settings file.

#include <QDialog>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "core/shell/Catalog.h"
#include "core/shell/SettingsWindowRules.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace chartelion::gui {

class frmMainChartelion;

class frmSettings : public QDialog {
    Q_OBJECT
public:
    static frmSettings* Open(frmMainChartelion& main, const std::function<void(frmSettings&)>& connectNew = {});
    static frmSettings* Find(frmMainChartelion& main);

    explicit frmSettings(frmMainChartelion& main);

signals:
    // A colour or width changed in the members: the graphs are to be drawn again.
    void looksChanged();
    // "Set" stored the values; `languageChanged` when the main window needs its texts again.
    void settingsSet(bool languageChanged);

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createControls();
    void createGeneralPanel(QFrame* panel);
    void createIndicatorsPanel(QFrame* panel);
    void createColorsPanel(QFrame* panel);
    void ApplyLanguageTexts();
    void Form_Load();
    void showValues(const SettingsValues& v);
    SettingsValues typedValues() const;
    void showLooks();
    void cmdTabs_Click(int index);
    void cboTaal_Click();
    void cboStartUpFund_Click();
    void picCol_Click(int index);
    void UpDown_Change(int index);
    void txtWidth_Change(int index);
    void cmdAction_Click(int index);
    void pending();

    frmMainChartelion& main_;
    Catalog texts_;
    GraphLooks remembered_;
    StartupFund startup_;
    std::vector<std::string> stockLines_;
    bool filling_ = false;
    int panel_ = 0;  // the panel shown
    bool closed_ = false;

    std::array<QPushButton*, 3> cmdTabs{};
    std::array<QFrame*, 3> picFrame{};
    std::array<QLabel*, 19> Lbl{};
    QComboBox* cboStartUpFund = nullptr;
    QComboBox* cboDatePeriod = nullptr;
    QComboBox* cboTaal = nullptr;
    QCheckBox* chkCheckData = nullptr;
    QCheckBox* chkOverwriteBackup = nullptr;
    QCheckBox* chkCandleSticks = nullptr;
    QCheckBox* chkMacdColors = nullptr;
    std::array<QLineEdit*, kPeriodBoxCount> periodBoxes{};
    QLabel* lblBollingeBand = nullptr;
    std::array<QPushButton*, 5> picCol{};
    std::array<QLabel*, 5> lblCol{};
    std::array<QLineEdit*, 4> txtWidth{};
    std::array<QSpinBox*, 4> UpDown{};
    std::array<QLabel*, 4> lblWidth{};
    std::array<QPushButton*, 3> cmdAction{};
};

}  // namespace chartelion::gui
