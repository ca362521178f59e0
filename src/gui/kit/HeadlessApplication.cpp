#include "gui/kit/HeadlessApplication.h"

#include <cstdio>

namespace chartelion::gui {

// Drawing needs a GUI platform, not a display.
std::unique_ptr<QApplication> HeadlessApplication() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt's notes about the headless platform are no messages of ours: stderr
    // keeps only what the program itself says, and Qt's real failures.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type == QtCriticalMsg || type == QtFatalMsg) std::fprintf(stderr, "%s\n", qPrintable(text));
    });
    static int argc = 1;
    static char name[] = "chartelion-cli";
    static char* argv[] = {name, nullptr};
    return std::make_unique<QApplication>(argc, argv);
}

}  // namespace chartelion::gui
