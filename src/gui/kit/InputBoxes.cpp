#include "gui/kit/InputBoxes.h"

#include <QLineEdit>
#include <QValidator>
#include <string>

#include "core/shell/ErrorReport.h"

namespace chartelion::gui {

namespace {

// A validator may rewrite what is inserted, and the line edit runs it for
// every change, which is what makes pasted and dropped text go through the
// same filter as keys.
class NumberBoxValidator : public QValidator {
public:
    NumberBoxValidator(NumberBoxRules rules, QObject* parent) : QValidator(parent), rules_(rules) {}

    State validate(QString& input, int& pos) const override {
        std::string kept;
        int keptBeforeCursor = 0;
        for (int i = 0; i < input.size(); ++i) {
            const char16_t c = input[i].unicode();
            // Backspace and Tab are keys, not text: they never belong in a box.
            const int filtered = c >= 32 && c < 128 ? FilterNumericKey(c, rules_.noSign) : 0;
            if (filtered == 0) continue;
            kept.push_back(static_cast<char>(filtered));
            if (i < pos) ++keptBeforeCursor;
        }
        if (rules_.oneDecimalPoint && KeepOneDecimalPoint(kept)) keptBeforeCursor = static_cast<int>(kept.size());
        input = QString::fromLatin1(kept.data(), static_cast<qsizetype>(kept.size()));
        pos = keptBeforeCursor;
        return Acceptable;
    }

private:
    NumberBoxRules rules_;
};

class FreeTextValidator : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& input, int& pos) const override {
        QString kept;
        int keptBeforeCursor = 0;
        for (int i = 0; i < input.size(); ++i) {
            const QChar c = input[i];
            if (c == QLatin1Char(',') || c.category() == QChar::Other_Control) continue;
            kept.append(c);
            if (i < pos) ++keptBeforeCursor;
        }
        input = kept;
        pos = keptBeforeCursor;
        return Acceptable;
    }
};

}  // namespace

void MakeNumberBox(QLineEdit* box, NumberBoxRules rules) { box->setValidator(new NumberBoxValidator(rules, box)); }

void MakeFreeTextBox(QLineEdit* box) { box->setValidator(new FreeTextValidator(box)); }

}  // namespace chartelion::gui
