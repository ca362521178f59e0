#pragma once
// Most catalogue lines of a window belong to one control each, and the line's
// name is the control's object name. One routine applies them all, so that a
// window only spells out its texts that follow no name.

#include <span>
#include <string_view>

#include "core/shell/CatalogLines.h"

class QWidget;

namespace chartelion {
class Catalog;
}

namespace chartelion::gui {

// The control a catalogue name belongs to: the child of that object name, or
// for an indexed name (`cmdAction2`) the control of the array (`cmdAction_2`).
// Null when the window has none.
QWidget* NamedControl(const QWidget& window, std::string_view name);

// `caption` becomes the window's title, `<name>ToolTip` the tool tip of
// control `<name>`, and `<name>` its caption (a frame's title).
void ApplyNamedTexts(QWidget& window, std::span<const txt::NamedLine> lines, const Catalog& catalog);

}  // namespace chartelion::gui
