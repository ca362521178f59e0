#pragma once
// The stock-list editor (category, name and code of a stock, or its removal)
// and the quote editor (one line of a stock's quote file), one window in two
// modes chosen by the main window's flag EditData before it opens. Stays open
// for several edits.

#include <QDialog>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "core/shell/Catalog.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace chartelion::gui {

class frmMainChartelion;

class frmEditStockList : public QDialog {
    Q_OBJECT
public:
    // Opens the window in the mode `editData` (an open one of the other mode
    // is closed first) or brings the open one to the front.
    static frmEditStockList* Open(frmMainChartelion& main, bool editData,
                                  const std::function<void(frmEditStockList&)>& connectNew = {});
    static frmEditStockList* Find(frmMainChartelion& main);

    frmEditStockList(frmMainChartelion& main, bool editData);
    bool editsData() const { return editData_; }

signals:
    // A stock-list line was changed or deleted; `oldName` was the stock's name.
    void stockListChanged(const QString& oldName, const QString& newName);
    // A line of the quote file `fileName` was changed or deleted.
    void quotesChanged(const QString& fileName);

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createControls();
    void ApplyLanguageTexts();
    void FillTypes();
    void FillStockList(int select);
    void cboStockList_Click();
    void cboQuotes_Click();
    void cboType_Change();
    void cmdSearch_Click();
    void cmdChangeCancel_Click(int index);
    void changeQuote(bool isDelete);
    void changeStock(bool isDelete);

    frmMainChartelion& main_;
    Catalog texts_;
    bool editData_;
    bool closed_ = false;
    int searchPosition_ = 0;
    std::vector<std::string> stockLines_;
    std::vector<std::string> quoteLines_;
    std::string quoteFileName_;

    QComboBox* cboStockList = nullptr;
    QLineEdit* txtSearch = nullptr;
    QPushButton* cmdSearch = nullptr;
    std::array<QLabel*, 4> lblTekst{};
    QComboBox* cboType = nullptr;
    std::array<QLineEdit*, 3> txtNew{};  // 1 and 2 are used
    QComboBox* cboQuotes = nullptr;
    std::array<QLabel*, 7> lblQuote{};
    std::array<QLineEdit*, 6> txtQuote{};
    std::array<QPushButton*, 3> cmdChangeCancel{};
};

}  // namespace chartelion::gui
