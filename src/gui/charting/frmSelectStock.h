#pragma once
// The stock selection window in its three purposes: show a stock, compare two
// stocks, or correct a stock's history for a split. The main window's flags
// SelectStock, Compare and SplitS say which one it is opened for.
//
// The window never reaches into the main window's controls: it asks for a
// stock, a comparison or a split by signal, and the connections are made
// where the menu items are installed (gui/charting/ChartMenus.cpp).

#include <QDialog>
#include <array>
#include <functional>
#include <string>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace chartelion::gui {

class frmMainChartelion;

class frmSelectStock : public QDialog {
    Q_OBJECT
public:
    enum class Purpose { Select, Compare, Split };

    // Opens the window for the purpose named by `purpose`: an open window of
    // another purpose is unloaded first (leaving comparison mode when it was
    // comparing), then the main window's flags are set and the window shows.
    // An open window of the same purpose is brought to the front.
    // `connectNew` wires a newly made window's signals before it loads.
    static frmSelectStock* Open(frmMainChartelion& main, Purpose purpose,
                                const std::function<void(frmSelectStock&)>& connectNew = {});
    // The open window, if any.
    static frmSelectStock* Find(frmMainChartelion& main);

    explicit frmSelectStock(frmMainChartelion& main);

    Purpose purpose() const { return purpose_; }

    void Form_Load();
    void SetSplitLayout();
    void SetCompareLayout();
    void cboSelectType_Click();
    void cmdShow_Click();
    void cmdSelect_Click(int Index);
    void cmdSplit_Click();
    void chkCheckData_Click();
    void chkOnTop_Click();
    void cmdCloseSelectStock_Click();
    void cmdCancelButton_Click();
    // Fills cboDatum with the dates of the loaded stock, newest first; `n`
    // (the number of older dates) is limited to the data.
    void FillComboBox_Datum(int& n);

    // The answer to showRequested: whether the stock was loaded.
    void stockShown(bool shown) { lastShowSucceeded_ = shown; }

signals:
    // Show this stock (the check-data choice is in the shared state already);
    // answered through stockShown.
    void showRequested(const QString& stockName);
    void compareRequested(const QString& first, const QString& second);
    // Correct the loaded series: prices before quote TotRegel from the end times Ratio.
    void splitRequested(float Ratio, int TotRegel);
    // The names in "Stock 1" and "Stock 2", whenever either changes.
    void selectedStocksChanged(const QString& first, const QString& second);
    // The window has gone (not sent while the program ends).
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;  // Escape: the Close button is the cancel button
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Controls, by their object names.
    QLabel* lblType = nullptr;
    QLabel* lblSelectStock = nullptr;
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
    void ApplyLanguageTexts();
    void Form_Unload();
    void setTopMost(bool topMost);
    void setOuterHeight(int twips);
    bool showChosenStock();  // cmdShow_Click, true when the stock was loaded
    void splitSelectedStock();

    frmMainChartelion& main_;
    Purpose purpose_ = Purpose::Select;
    bool unloaded_ = false;
    bool lastShowSucceeded_ = false;
    std::string lastType_;       // the type the name list was last filled for
    std::string datesFileName_;  // the quote file the date list was filled from
    // Texts kept from the catalogue for the messages shown later.
    std::string msgPortfolioChanged_, msgSplitReady_, msgErrorReading_, msgContinueSplit_;
    QString captionCompare_;
};

}  // namespace chartelion::gui
