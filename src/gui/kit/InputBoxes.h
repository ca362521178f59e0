#pragma once
// Text boxes whose content goes into the data files. Whatever way text
// arrives (typed, pasted, dropped, set by the program), a number box holds
// only what the numeric key filter lets through, and a free-text box holds no
// field separator and no line end, so no box can split a line of a file.

class QLineEdit;

namespace chartelion::gui {

struct NumberBoxRules {
    bool noSign = false;           // "+" and "-" are refused (counts, widths)
    bool oneDecimalPoint = false;  // a second "." removes the earlier one
};

void MakeNumberBox(QLineEdit* box, NumberBoxRules rules = {});
void MakeFreeTextBox(QLineEdit* box);

}  // namespace chartelion::gui
