/*
 * Applies a window's catalogue lines to its controls, matching each line's name to an object name.
 * ApplyNamedTexts converts each line from the code page and sends it by name to the window title,
 * a control's tool tip, or a control's caption. NamedControl looks up the exact object name first
 * and then the indexed array form.
 */
#include "gui/kit/NamedTexts.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QWidget>

#include "core/shell/Catalog.h"
#include "gui/kit/Cp1252.h"

namespace chartelion::gui {

namespace {

constexpr std::string_view kToolTip = "ToolTip";
constexpr std::string_view kCaption = "caption";

QString qtName(std::string_view name) { return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())); }

// `cmdAction2` -> `cmdAction_2`; a name without an index stays as it is.
QString arrayElementName(std::string_view name) {
    // Walks back over trailing digits. For "cmdAction12" it stops at 9, giving "cmdAction_12"; a
    // name with no digits, or only digits, has no array form and gives empty.
    std::size_t digits = name.size();
    while (digits > 0 && name[digits - 1] >= '0' && name[digits - 1] <= '9') --digits;
    if (digits == 0 || digits == name.size()) return {};
    return qtName(name.substr(0, digits)) + '_' + qtName(name.substr(digits));
}

void setCaption(QWidget* control, const QString& text) {
    // A group box is tested first, so it gets its title set; a control of none of the three types
    // keeps its text.
    if (auto* frame = qobject_cast<QGroupBox*>(control))
        frame->setTitle(text);
    else if (auto* button = qobject_cast<QAbstractButton*>(control))
        button->setText(text);
    else if (auto* label = qobject_cast<QLabel*>(control))
        label->setText(text);
}

}  // namespace

QWidget* NamedControl(const QWidget& window, std::string_view name) {
    // An exact match wins, so a child actually named "cmdAction2" is taken before "cmdAction_2".
    if (auto* control = window.findChild<QWidget*>(qtName(name))) return control;
    const QString element = arrayElementName(name);
    return element.isEmpty() ? nullptr : window.findChild<QWidget*>(element);
}

void ApplyNamedTexts(QWidget& window, std::span<const txt::NamedLine> lines, const Catalog& catalog) {
    for (const txt::NamedLine& named : lines) {
        const QString text = fromCp1252(catalog.line(named.line));
        if (named.name == kCaption) {
            window.setWindowTitle(text);
        } else if (named.name.ends_with(kToolTip)) {
            // Strips the suffix, so "cmdOKToolTip" sets the tool tip of "cmdOK".
            if (QWidget* control = NamedControl(window, named.name.substr(0, named.name.size() - kToolTip.size())))
                control->setToolTip(text);
        } else if (QWidget* control = NamedControl(window, named.name)) {
            setCaption(control, text);
        }
    }
}

}  // namespace chartelion::gui
