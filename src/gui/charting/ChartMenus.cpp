#include "gui/charting/ChartMenus.h"

#include <QAction>

#include "gui/charting/ChartInteraction.h"
#include "core/shell/Catalog.h"
#include "core/shell/CatalogLines.h"
#include "gui/charting/frmSelectStock.h"
#include "gui/kit/Cp1252.h"
#include "gui/shell/frmMainChartelion.h"

namespace chartelion::gui {

namespace {

// A checked item whose handler inverts the check itself, as the menu
// handlers do: the automatic toggle of the click is taken back first.
template <typename Handler>
void connectChecked(QAction* item, Handler handler) {
    item->setCheckable(true);
    QObject::connect(item, &QAction::triggered, item, [item, handler](bool checked) {
        item->setChecked(!checked);
        handler();
    });
}

// The selection window asks, the main window does.
void connectSelection(frmMainChartelion& main, frmSelectStock& window) {
    QObject::connect(&window, &frmSelectStock::showRequested, &main, [&main, &window](const QString& name) {
        ProgramState& st = main.state();
        const std::string notFound = Catalog(st.sTaal).line(txt::selectStock::msgFileNotFound);
        window.stockShown(main.ShowStock(toCp1252(name), st.CheckDataSelect, notFound));
    });
    QObject::connect(&window, &frmSelectStock::compareRequested, &main, &frmMainChartelion::ShowComparison);
    QObject::connect(&window, &frmSelectStock::selectedStocksChanged, &main,
                     &frmMainChartelion::KeepComparisonNames);
    QObject::connect(&window, &frmSelectStock::splitRequested, &main, &frmMainChartelion::SplitStock);
    QObject::connect(&window, &frmSelectStock::closed, &main, &frmMainChartelion::SelectionClosed);
}

}  // namespace

void InstallChartMenus(frmMainChartelion& main) {
    using Purpose = frmSelectStock::Purpose;
    auto item = [&main](const char* name) { return main.menuItem(name); };
    const std::pair<const char*, Purpose> stockItems[] = {
        {"mnuSelectStock", Purpose::Select}, {"mnuCompare", Purpose::Compare}, {"mnuSplit", Purpose::Split}};
    for (const auto& [name, purpose] : stockItems) {
        item(name)->setEnabled(true);
        QObject::connect(item(name), &QAction::triggered, &main,
                         [&main, purpose = purpose] {
                             frmSelectStock::Open(main, purpose,
                                                  [&main](frmSelectStock& w) { connectSelection(main, w); });
                         });
    }

    for (int i = 0; i < 4; ++i) {
        QAction* line = main.menuItem(QString("mnuDrawLine_%1").arg(i));
        line->setEnabled(true);
        connectChecked(line, [&main, i] { main.mnuDrawLine_Click(i); });
    }
    QAction* drawMode = item("mnuDrawmodeOnOff");
    drawMode->setEnabled(false);  // until a line is chosen
    connectChecked(drawMode, [&main] { main.mnuDrawmodeOnOff_Click(); });

    QAction* quoteValue = item("mnuShowQuoteValue");
    quoteValue->setEnabled(true);
    connectChecked(quoteValue, [&main] { main.mnuShowQuoteValue_Click(); });

    main.interaction();
}

}  // namespace chartelion::gui
