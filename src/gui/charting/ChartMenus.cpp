#include "gui/charting/ChartMenus.h"

#include <QAction>

#include "gui/charting/ChartInteraction.h"
#include "gui/charting/frmSelectStock.h"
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

// One selection window at a time: one open for another purpose goes first,
// while the flags still say what it was doing (a comparison ends with it).
void openSelection(frmMainChartelion& main, frmSelectStock::Purpose purpose) {
    OpenWindows& windows = main.openWindows();
    if (frmSelectStock* open = windows.find<frmSelectStock>(); open && open->purpose() != purpose) open->close();
    windows.open<frmSelectStock>(
        [&main, purpose] { return new frmSelectStock(main.context(), purpose, main.chartPlacesOnScreen(), main); });
}

}  // namespace

void InstallChartMenus(frmMainChartelion& main) {
    using Purpose = frmSelectStock::Purpose;
    auto item = [&main](const char* name) { return main.menuItem(name); };
    const std::pair<const char*, Purpose> stockItems[] = {
        {"mnuSelectStock", Purpose::Select}, {"mnuCompare", Purpose::Compare}, {"mnuSplit", Purpose::Split}};
    for (const auto& [name, purpose] : stockItems)
        main.onMenuItem(name, [&main, purpose = purpose] { openSelection(main, purpose); });

    for (int i = 0; i < 4; ++i) {
        QAction* line = main.menuItem(QString("mnuDrawLine_%1").arg(i));
        line->setEnabled(true);
        connectChecked(line, [&main, i] { main.interaction().mnuDrawLine_Click(i); });
    }
    QAction* drawMode = item("mnuDrawmodeOnOff");
    drawMode->setEnabled(false);  // until a line is chosen
    connectChecked(drawMode, [&main] { main.interaction().mnuDrawmodeOnOff_Click(); });

    QAction* quoteValue = item("mnuShowQuoteValue");
    quoteValue->setEnabled(true);
    connectChecked(quoteValue, [&main] { main.interaction().mnuShowQuoteValue_Click(); });

    main.interaction();
}

}  // namespace chartelion::gui
