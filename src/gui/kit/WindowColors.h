#pragma once
// The grey colour scheme that every window except the splash, help and
// readme windows applies when it loads.

class QWidget;

namespace chartelion {

// Window background RGB(217,217,215). Each named control is coloured by the
// first three letters of its object name, lower-cased: "lbl", "cbo", "lab",
// "txt", "upd" and "pro" keep their colours, "cmd" buttons get
// RGB(202,202,215), every other control RGB(217,217,215), except
// "pcbGraphQuotes", "pcbGraphIndicator" and "ShowColorDialog", which keep
// theirs. Widgets without an object name, Qt's own inner widgets ("qt_...")
// and controls that have no background of their own (menus, scroll bars)
// are left alone.
void ApplyWindowColors(QWidget* window);

}  // namespace chartelion
