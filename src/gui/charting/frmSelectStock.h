#pragma once
// The stock selection window in its three purposes: show a stock, compare two
// stocks, or correct a stock's history for a split. The shared flags
// SelectStock, Compare and SplitS say which one it is open for.
//
// The window never reaches into the main window: it asks for a stock, a
// comparison or a split through the program's events.

#include <array>
#include <string>

#include "gui/charting/ChartPlaces.h"
#include "gui/kit/ProgramWindow.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace chartelion {
class SettingsHost;
}

namespace chartelion::gui {

class frmSelectStock : public ProgramWindow {
    Q_OBJECT
public:
    enum class Purpose { Select, Compare, Split };

    // Sets the shared flags for `purpose` and opens left of the main window,
    // beside the graph it acts on (`places`). `host` keeps the settings file.
    frmSelectStock(const WindowContext& ctx, Purpose purpose, const ChartPlaces& places, SettingsHost& host);

    Purpose purpose() const { return purpose_; }

    void cboSelectType_Click();
    void cmdShow_Click();
    void cmdSelect_Click(int Index);
    void cmdSplit_Click();
    void chkCheckData_Click();
    void chkOnTop_Click();
    // Fills cboDatum with the dates of the loaded stock, newest first; `n`
    // (the number of older dates) is limited to the data.
    void FillComboBox_Datum(int& n);

protected:
    // A comparison ends with the window; the main window decides what that means.
    void closing() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Controls, by their object names.
    QLabel* lblSelectedStock = nullptr;
    QLabel* lblSplitRatio = nullptr;
    QLabel* lblDateOfSplit = nullptr;
    QLabel* lblPunt = nullptr;
    QComboBox* cboSelectType = nullptr;
    QComboBox* cboSelectStock = nullptr;
    QComboBox* cboDatum = nullptr;
    QPushButton* cmdShow = nullptr;
    QPushButton* cmdCloseSelectStock = nullptr;
    QPushButton* cmdCancelButton = nullptr;
    QPushButton* cmdSplit = nullptr;
    std::array<QPushButton*, 2> cmdSelect{};
    QCheckBox* chkCheckData = nullptr;
    QCheckBox* chkOnTop = nullptr;
    QLineEdit* txtSelectedStock = nullptr;
    QLineEdit* txtStock2 = nullptr;
    QLineEdit* txtSplit1 = nullptr;
    QLineEdit* txtSplit2 = nullptr;

    void createControls();
    void Form_Load(const ChartPlaces& places);
    void SetSplitLayout();
    void SetCompareLayout();
    void setTopMost(bool topMost);
    void setOuterHeight(int twips);
    bool showChosenStock();  // cmdShow_Click, true when the stock was loaded
    void splitSelectedStock();

    SettingsHost& host_;
    Purpose purpose_;
    std::string lastType_;       // the type the name list was last filled for
    std::string datesFileName_;  // the quote file the date list was filled from
};

}  // namespace chartelion::gui
