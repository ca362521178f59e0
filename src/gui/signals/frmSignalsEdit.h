#pragma once
// The editor of the watch list Signals.ini: five synchronised lists (name,
// last close and the three levels), boxes to change the chosen entry, arrows
// to move it, and a part to add a new entry. Every change of the file is
// announced through the events, and the window follows changes made
// elsewhere (a renamed stock, new quotes, a list changed by another window).

#include <QString>
#include <QStringList>
#include <array>
#include <string>
#include <vector>

#include "gui/kit/ProgramWindow.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QToolButton;

namespace chartelion::gui {

class frmSignalsEdit : public ProgramWindow {
    Q_OBJECT
public:
    explicit frmSignalsEdit(const WindowContext& ctx);

private:
    void createControls();
    void placeControls();
    void Form_Load();
    void listenToProgramEvents();
    void FillCurrentSignalList();
    void Add2ListBoxes(const std::string& name, const std::string& file, const QString& support,
                       const QString& resistance, const QString& stopLoss);
    void cmdAdd_Click();
    void cmdChange_Click();
    void cmdDelete_Click();
    void picUp_Click();
    void picDown_Click();
    void cboSelectType_Click();
    void fillStockChooser(const std::string& type);
    void cmdShowGraph_Click();
    void chkCheckData_Click();
    void listClicked(QListWidget* list);
    void listScrolled(int top);
    // Tells the other windows, and refreshes this one only when another window changed the list.
    void listChanged();
    // The row the user chose; -1 when none is (a row Qt only made current is not chosen).
    int selectedRow() const;
    void scrollTo(int top);
    void selectRow(int row);
    bool levelsAreNumbers(const std::array<QLineEdit*, 3>& boxes);
    std::vector<QListWidget*> lists() const;

    bool syncing_ = false;
    bool announcing_ = false;
    std::string SelectedType;
    QStringList shownFiles_;  // the quote files behind the last closes shown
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
    QToolButton* picUp = nullptr;
    QToolButton* picDown = nullptr;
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
};

}  // namespace chartelion::gui
