#pragma once
// The settings window: start-up stock and period, language, indicator
// periods, options, and the graphs' colours and line widths. Colours and
// widths act on the main window at once and are taken back by Cancel; the
// rest is stored by "Set", which also writes the settings file.

#include <array>
#include <string>
#include <vector>

#include "core/shell/Catalog.h"
#include "core/shell/SettingsWindowRules.h"
#include "gui/kit/ProgramWindow.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace chartelion::gui {

// Tried colours and widths reach the graphs through the events' looksChanged;
// "Set" announces settingsSet. `host` is the window whose place and size the
// settings file keeps.
class frmSettings : public ProgramWindow {
    Q_OBJECT
public:
    frmSettings(const WindowContext& ctx, SettingsHost& host);

protected:
    // Colours and widths that were tried but not set go back, before anything can save them.
    void closing() override;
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
    void cmdAction_Click(int index);
    void pending();

    SettingsHost& host_;
    Catalog texts_;
    GraphLooks remembered_;
    StartupFund startup_;
    std::vector<std::string> stockLines_;
    bool filling_ = false;
    int panel_ = 0;  // the panel shown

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
    std::array<QSpinBox*, 4> UpDown{};
    std::array<QLabel*, 4> lblWidth{};
    std::array<QPushButton*, 3> cmdAction{};
};

}  // namespace chartelion::gui
