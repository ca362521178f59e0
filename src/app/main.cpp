// Start-up: folders, the main window, and the event loop until it closes.
#include <QApplication>
#include <QCommandLineParser>
#include <QTimer>
#include <clocale>
#include <cstdio>

#include "core/shell/FirstStart.h"
#include "core/shell/ProgramState.h"
#include "gui/shell/AppPaths.h"
#include "gui/kit/MessageBoxes.h"
#include "gui/kit/ProgramIcon.h"
#include "gui/shell/frmMainChartelion.h"

namespace {

// Scripts that check an installation start the program with --check-start:
// it starts as usual and ends as Exit does once the last shown stock is
// loaded, saying on stdout which stock that was.
void EndAfterStart(chartelion::gui::frmMainChartelion& main, const chartelion::ProgramState& st) {
    QTimer::singleShot(0, &main, [&main, &st] {
        std::printf("data folder: %s\nstock: %s\nquotes: %d\n", st.Pad.c_str(), st.Stock.c_str(),
                    st.NrOfRecords + 1);
        std::fflush(stdout);
        main.close();
    });
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // Qt takes the user's locale for the C library too; the files of the
    // program always use "." as decimal point.
    std::setlocale(LC_NUMERIC, "C");
    QApplication::setApplicationName("Chartelion");
    QApplication::setApplicationVersion(CHARTELION_VERSION_TEXT);

    QCommandLineParser options;
    options.setApplicationDescription(
        "End-of-day technical analysis of stocks.\nData folder: " + chartelion::gui::DataFolder() +
        "\n(CHARTELION_DATA, else Data beside the program, else the per-user data folder)");
    options.addHelpOption();
    options.addVersionOption();
    const QCommandLineOption checkStart("check-start",
                                        "Start, load the last shown stock, tell which on stdout, and exit.");
    options.addOption(checkStart);
    options.process(app);
    chartelion::gui::UseProgramIcon();

    chartelion::ProgramState st;
    st.setDataFolder(chartelion::gui::DataFolder().toStdString());
    chartelion::gui::GuiUiServices ui(st);
    const std::string share = chartelion::gui::ShareFolder();
    if (PrepareFirstStart(st, ui, chartelion::SampleCollectionFolder(share)).result ==
        chartelion::FirstStartResult::Failed)
        return 1;
    UseInstalledHelpWhenMissing(st, chartelion::InstalledHelpFolder(share));

    chartelion::gui::frmMainChartelion main(st, ui);
    // Shown once laid out and drawn: no empty window before the splash.
    main.Form_Load();
    main.show();
    if (options.isSet(checkStart)) EndAfterStart(main, st);
    return app.exec();
}
