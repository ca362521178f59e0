#pragma once
// "Print Graphs": the quote graph shown in the main window and the ticked
// indicator graphs, on the printer or PDF file chosen in the print dialog.

#include <array>
#include <functional>

#include "core/charting/GraphsPrint.h"
#include "gui/kit/ProgramWindow.h"

class QCheckBox;
class QPushButton;

namespace chartelion::gui {

// What the main window shows at the moment of printing: the stock's name, the
// view's size and the trend lines (the window adds its ticks and captions),
// and the quote chart drawn.
struct ShownGraphs {
    std::function<GraphsPrintInput()> view;
    std::function<const QuoteChart&()> chart;
};

class frmPrintGraphs : public ProgramWindow {
    Q_OBJECT
public:
    frmPrintGraphs(const WindowContext& ctx, ShownGraphs shown);

private:
    GraphsPrintInput printInput() const;
    void ApplyLanguageTexts();
    void chkItem2Print_Click(int index);
    void cmdSelectAll_Click();
    void cmdDeselectAll_Click();
    void cmdPrint_Click();

    ShownGraphs shown_;
    std::array<QCheckBox*, kPrintItems> chkItem2Print{};
    QPushButton* cmdPrint = nullptr;
};

}  // namespace chartelion::gui
