#pragma once
// The key filter of the portfolio windows' number boxes: digits, signs and
// one kind of decimal point; a typed "," becomes ".".

class QEvent;
class QLineEdit;

namespace chartelion::gui {

// True when the key press was handled here (refused or replaced).
bool FilterNumberBoxKey(QLineEdit* box, QEvent* event);

}  // namespace chartelion::gui
