// Start-up: folders, the main window, and the event loop until it closes.
#include <QApplication>
#include <clocale>

#include "gui/shell/AppPaths.h"
#include "gui/kit/MessageBoxes.h"
#include "gui/kit/ProgramIcon.h"
#include "core/shell/ProgramState.h"
#include "gui/shell/frmMainChartelion.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // Qt takes the user's locale for the C library too; the files of the
    // program always use "." as decimal point.
    std::setlocale(LC_NUMERIC, "C");
    QApplication::setApplicationName("Chartelion");
    chartelion::gui::UseProgramIcon();

    chartelion::ProgramState st;
    st.setDataFolder(chartelion::gui::DataFolder().toStdString());
    chartelion::gui::GuiUiServices ui(st);

    chartelion::gui::frmMainChartelion main(st, ui);
    // Shown once laid out and drawn: no empty window before the splash.
    main.Form_Load();
    main.show();
    return app.exec();
}
