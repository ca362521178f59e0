#pragma once
// "Add a stock to the Stock List": a stock typed by hand gets a stock-list
// line and a quote file holding only its header; the quotes come later through
// the import windows. Stays open, ready for the next stock.

#include <array>

#include "gui/kit/ProgramWindow.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace chartelion::gui {

class frmAddStock2List : public ProgramWindow {
    Q_OBJECT
public:
    explicit frmAddStock2List(const WindowContext& ctx);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createControls();
    void ApplyLanguageTexts();
    void FillCategories();
    void Text_Change(int index);
    void cboIndexType_Click();
    void updateAddButton();
    void cmdAdd_Click();

    bool filling_ = false;

    std::array<QLineEdit*, 4> Text{};
    QGroupBox* frmStockType = nullptr;
    QComboBox* cboIndexType = nullptr;
    QPushButton* cmdAdd = nullptr;
    QPushButton* cmdCancel = nullptr;
};

}  // namespace chartelion::gui
