#pragma once
// The application object of the command-line programs that draw through the
// windows (render, print): a GUI platform without a display.

#include <QApplication>
#include <memory>

namespace chartelion::gui {

std::unique_ptr<QApplication> HeadlessApplication();

}  // namespace chartelion::gui
