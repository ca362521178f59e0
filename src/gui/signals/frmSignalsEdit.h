#pragma once
// The editor of the watch list Signals.ini: five synchronised lists (name,
// last close and the three levels), boxes to change the selected entry, arrows
// to move it, and a part to add a new entry. Every change of the file is
// announced with signalsListChanged(), so that an open overview refreshes.

#include <QDialog>
#include <QString>
#include <array>
#include <string>
#include <vector>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace chartelion::gui {

class frmMainChartelion;
class PictureBox;

class frmSignalsEdit : public QDialog {
    Q_OBJECT
public:
    static frmSignalsEdit* Find(frmMainChartelion& main);
    static frmSignalsEdit* Open(frmMainChartelion& main);

    explicit frmSignalsEdit(frmMainChartelion& main);

    void Form_Load();
    // The overview asks whether the editor is open.
    bool bSignalsEditActive() const { return active_; }

signals:
    void signalsListChanged();
    void showRequested(const QString& stockName);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;  // Escape unloads the window like Close

private:
    void createControls();
    void ApplyLanguageTexts();
    void FillCurrentSignalList();
    void Add2ListBoxes(const std::string& name, const std::string& file, const QString& support,
                       const QString& resistance, const QString& stopLoss);
    void cmdAdd_Click();
    void cmdChange_Click();
    void cmdDelete_Click();
    void picUp_Click();
    void picDown_Click();
    void cboSelectType_Click();
    void cmdShowGraph_Click();
    void chkCheckData_Click();
    void listClicked(int row);
    void listScrolled(int top);
    void listChanged();  // tells an open overview
    int selectedRow() const;
    void scrollTo(int top);
    void selectRow(int row);
    std::vector<QListWidget*> lists() const;

    frmMainChartelion& main_;
    bool active_ = false;
    bool unloaded_ = false;
    bool syncing_ = false;
    std::string SelectedType;
    char decimalSeparator_ = '.';

    QGroupBox* framSignalsList = nullptr;
    QListWidget* lstStock = nullptr;
    QListWidget* lstQuote = nullptr;
    QListWidget* lstSupport = nullptr;
    QListWidget* lstResistance = nullptr;
    QListWidget* lstStopLoss = nullptr;
    QLineEdit* txtSupportChange = nullptr;
    QLineEdit* txtResistanceChange = nullptr;
    QLineEdit* txtStopLossChange = nullptr;
    PictureBox* picUp = nullptr;
    PictureBox* picDown = nullptr;
    QPushButton* cmdChange = nullptr;
    QPushButton* cmdDelete = nullptr;
    QPushButton* cmdShowOverview = nullptr;
    QGroupBox* framNew = nullptr;
    QComboBox* cboSelectType = nullptr;
    QComboBox* cboSelectStock = nullptr;
    QLineEdit* txtSupportNew = nullptr;
    QLineEdit* txtResistanceNew = nullptr;
    QLineEdit* txtStopLossNew = nullptr;
    QPushButton* cmdAdd = nullptr;
    QCheckBox* chkCheckData = nullptr;
    QPushButton* cmdShowGraph = nullptr;
    QPushButton* cmdClose = nullptr;
    std::array<QLabel*, 6> lblTekst{};
    std::array<QLabel*, 8> lblHeader{};

    std::string msgSelectFromList_, msgEmptyLevel_, msgSelectFund_, msgFileNotFound_, msgErrorReading_;
};

}  // namespace chartelion::gui
