#include "gui/stocklist/StockListMenus.h"

#include <QCursor>

#include "core/shell/ProgramState.h"
#include "gui/kit/Twips.h"
#include "gui/shell/frmMainChartelion.h"
#include "gui/stocklist/frmAddStock2List.h"
#include "gui/stocklist/frmEditStockList.h"

namespace chartelion::gui {

namespace {

// One editor at a time: an open one of the other mode makes way for the one asked for.
void openEditor(frmMainChartelion& main, bool editData) {
    OpenWindows& windows = main.openWindows();
    if (frmEditStockList* open = windows.find<frmEditStockList>(); open && open->editsData() != editData)
        open->close();
    bool made = false;
    frmEditStockList* window = windows.open<frmEditStockList>([&] {
        made = true;
        main.state().EditData = editData;
        return new frmEditStockList(main.context(), editData);
    });
    // Onto the stock list, where the user starts.
    if (made) QCursor::setPos(window->mapToGlobal(QPoint(twipsToPx(3200), twipsToPx(550))));
}

}  // namespace

void InstallStockListMenus(frmMainChartelion& main) {
    main.onMenuItem("mnuAddDelete", [&main] {
        frmAddStock2List window(main.context());
        window.exec();
    });
    main.onMenuItem("mnuEditStockList", [&main] { openEditor(main, false); });
    main.onMenuItem("mnuEditData", [&main] { openEditor(main, true); });
}

}  // namespace chartelion::gui
