#pragma once
// The stock-list editor (category, name and code of a stock, or its removal)
// and the quote editor (one line of a stock's quote file), one window in two
// modes chosen when it opens. Stays open for several edits and follows the
// changes other windows make to the stock list and the quote files.

#include <array>
#include <string>
#include <vector>

#include "gui/kit/ProgramWindow.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace chartelion::gui {

class frmEditStockList : public ProgramWindow {
    Q_OBJECT
public:
    frmEditStockList(const WindowContext& ctx, bool editData);
    bool editsData() const { return editData_; }

protected:
    void closing() override;

private:
    void createControls();
    void ApplyLanguageTexts();
    void listenToOtherWindows();
    void FillTypes();
    void FillStockList(int select);
    void FillQuotes(int select);
    void cboStockList_Click();
    void cboQuotes_Click();
    void cboType_Change();
    void cmdSearch_Click();
    void cmdChangeCancel_Click(int index);
    void changeQuote(bool isDelete);
    void changeStock(bool isDelete);
    bool listChangedOnDisk() const;
    void stockListChangedElsewhere();
    void quotesChangedElsewhere(const QString& fileName);

    bool editData_;
    bool announcing_ = false;  // this window's own change comes back through the events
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
