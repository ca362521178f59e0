/*
 * A modal dialog, opened from the import window, that edits the layout the import reads files
 * with: nine column types, delimiter, date format, add or replace, lines to skip and a fixed stock
 * code. The constructor builds the widgets, fills the column combos, loads the import window's
 * current settings string into the controls and only then sets loaded_, so change signals do
 * nothing during loading. The code chooser appears only while no column has the code type;
 * ShowCodeChoice switches it and codeListShown_, which CheckColumns, cboCode_Click and
 * layoutFromControls read. OK validates, then writes labels and settings back to the import
 * window.
 */
#include "gui/import/frmChangeImportSettings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

#include "gui/import/frmImportNewQuotes.h"
#include "core/shell/Catalog.h"
#include "core/shell/CatalogLines.h"
#include "gui/kit/Cp1252.h"
#include "core/shell/ErrorReport.h"
#include "core/shell/Settings.h"
#include "gui/kit/WindowColors.h"
#include "gui/kit/InputBoxes.h"
#include "core/store/FileRoutines.h"
#include "core/store/StockList.h"

namespace chartelion::gui {

namespace t = txt::changeImportSettings;

frmChangeImportSettings::frmChangeImportSettings(const WindowContext& ctx, frmImportNewQuotes& importWindow)
    : ProgramWindow(ctx, "frmChangeImportSettings", &importWindow), import_(importWindow) {
    setModal(true);

    auto* columns = new QGridLayout;
    // Each of the nine columns is a label above a combo whose item index is the column type; the
    // combos stay empty here and are filled by FillColumnCombos.
    for (int i = 0; i < 9; ++i) {
        auto* l = new QLabel(this);
        l->setObjectName(QString("lblColumnTekst_%1").arg(i));
        auto* c = new QComboBox(this);
        c->setObjectName(QString("cboColumn_%1").arg(i));
        columns->addWidget(l, 0, i);
        columns->addWidget(c, 1, i);
        lblColumnTekst[static_cast<std::size_t>(i)] = l;
        cboColumn[static_cast<std::size_t>(i)] = c;
        // The loaded_ guard stops GetCustomSettings from running ShowCodeChoice once per combo
        // while it sets nine indexes; it calls ShowCodeChoice once at its end instead.
        connect(c, &QComboBox::currentIndexChanged, this, [this] {
            if (loaded_) ShowCodeChoice();
        });
    }

    for (int i = 0; i < 2; ++i) {
        lblTekst[static_cast<std::size_t>(i)] = new QLabel(this);
        lblTekst[static_cast<std::size_t>(i)]->setObjectName(QString("lblTekst_%1").arg(i));
    }
    cboColumnDelimiter = new QComboBox(this);
    cboColumnDelimiter->setObjectName("cboColumnDelimiter");
    // Three delimiter entries; GetCustomSettings clamps a stored delimiter index to 2 to stay
    // inside them.
    for (int i = 0; i < 3; ++i) cboColumnDelimiter->addItem(DelimiterText(i));
    cboDateFormat = new QComboBox(this);
    cboDateFormat->setObjectName("cboDateFormat");
    for (int i = 0; i < kDateFormatCount; ++i) cboDateFormat->addItem(DateFormatText(i));

    auto* addReplace = new QGroupBox(this);
    addReplace->setObjectName("fraAddReplace");
    auto* addReplaceBox = new QVBoxLayout(addReplace);
    // Both radio buttons share one group box, so exactly one can be checked: index 0 is add, index
    // 1 is replace, matching layout.add ? 0 : 1.
    for (int i = 0; i < 2; ++i) {
        optAddReplace[static_cast<std::size_t>(i)] = new QRadioButton(addReplace);
        optAddReplace[static_cast<std::size_t>(i)]->setObjectName(QString("optAddReplace_%1").arg(i));
        addReplaceBox->addWidget(optAddReplace[static_cast<std::size_t>(i)]);
    }
    chkSkipFirstLine = new QCheckBox(this);
    chkSkipFirstLine->setObjectName("chkSkipFirstLine");
    chkSkipLastLine = new QCheckBox(this);
    chkSkipLastLine->setObjectName("chkSkipLastLine");

    lblCode = new QLabel(this);
    lblCode->setObjectName("lblCode");
    cboCode = new QComboBox(this);
    cboCode->setObjectName("cboCode");
    txtNewCode = new QLineEdit(this);
    txtNewCode->setObjectName("txtNewCode");
    // The code becomes a field of the comma-separated layout.
    MakeFreeTextBox(txtNewCode);
    // The filter selects the whole text on focus. The box stays hidden until "new code", item 1 of
    // cboCode, is chosen.
    txtNewCode->installEventFilter(this);
    txtNewCode->hide();

    chkSave = new QCheckBox("Opslaan", this);
    chkSave->setObjectName("chkSave");
    chkSave->setToolTip("Opslaan als standaardinstelling");

    // Buttons are not auto-default, so Enter does not press whichever button has focus; only
    // cmdCancel is default, so Enter closes without applying anything.
    auto button = [this](const char* name) {
        auto* b = new QPushButton(this);
        b->setObjectName(name);
        b->setAutoDefault(false);
        return b;
    };
    cmdOK = button("cmdOK");
    cmdCancel = button("cmdCancel");
    cmdDefaults = button("cmdDefaults");
    cmdCancel->setDefault(true);

    auto* formats = new QGridLayout;
    formats->addWidget(lblTekst[1], 0, 0);
    formats->addWidget(cboColumnDelimiter, 1, 0);
    formats->addWidget(lblTekst[0], 0, 1);
    formats->addWidget(cboDateFormat, 1, 1);
    auto* skips = new QVBoxLayout;
    skips->addWidget(chkSkipFirstLine);
    skips->addWidget(chkSkipLastLine);
    // Kept as a member because placeCodeLabel moves lblCode between row 0, beside the list, and
    // row 1, beside the new-code box.
    codeGrid_ = new QGridLayout;
    codeGrid_->addWidget(lblCode, 0, 0);
    codeGrid_->addWidget(cboCode, 0, 1);
    codeGrid_->addWidget(txtNewCode, 1, 1);
    auto* middle = new QHBoxLayout;
    middle->addLayout(formats);
    middle->addWidget(addReplace);
    middle->addLayout(skips);
    middle->addLayout(codeGrid_);
    middle->addStretch();
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(chkSave);
    buttons->addStretch();
    buttons->addWidget(cmdDefaults);
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    auto* all = new QVBoxLayout(this);
    all->addLayout(columns);
    all->addLayout(middle);
    all->addLayout(buttons);

    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    makeCloseButton(cmdCancel);
    connect(cmdDefaults, &QPushButton::clicked, this, [this] { cmdDefaults_Click(); });
    connect(cboCode, &QComboBox::activated, this, [this](int index) { cboCode_Click(index); });
    connect(txtNewCode, &QLineEdit::textChanged, this,
            [this](const QString& text) {
                // An empty new code disables OK, but only after loading and while the box is
                // visible, so loading a stored code or the language text does not change OK.
                if (loaded_ && !txtNewCode->isHidden()) cmdOK->setEnabled(!text.isEmpty());
            });

    // Order matters: combos need their items before GetCustomSettings sets indexes, and the
    // language text for txtNewCode must come first so a stored new code can overwrite it. If
    // anything throws, loaded_ stays false and the change handlers stay inert.
    try {
        FillColumnCombos();
        ApplyLanguageTexts();
        GetCustomSettings();
        ApplyWindowColors(this);
        loaded_ = true;
    } catch (const std::exception& e) {
        ReportError(state(), ui(), ErrorReportText("frmChangeImportSettings.Form_Load", err::PathFileAccess, e.what()));
    }
}

void frmChangeImportSettings::showEvent(QShowEvent* event) {
    ProgramWindow::showEvent(event);
    // Bottom edge on the import window's bottom edge, centred on it.
    const QRect outer = import_.frameGeometry();
    const QRect own = frameGeometry();
    move(outer.x() + (outer.width() - own.width()) / 2, outer.y() + outer.height() - own.height());
}

bool frmChangeImportSettings::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtNewCode && event->type() == QEvent::FocusIn)
        QTimer::singleShot(0, txtNewCode, [this] { txtNewCode->selectAll(); });
    return ProgramWindow::eventFilter(watched, event);
}

void frmChangeImportSettings::FillColumnCombos() {
    for (QComboBox* c : cboColumn) {
        // The blocker keeps clear and addItem from firing currentIndexChanged, so ShowCodeChoice
        // does not run on a half-filled combo.
        const QSignalBlocker block(c);
        c->clear();
        for (int type = 0; type < kColumnTypeCount; ++type) c->addItem(fromCp1252(ColumnTypeText(type, state().isDutch())));
    }
}

void frmChangeImportSettings::ApplyLanguageTexts() {
    applyNamedTexts(t::byName);
    for (int i = 0; i < 9; ++i) lblColumnTekst[static_cast<std::size_t>(i)]->setText(text(t::lblColumnTekst(i)));
    txtNewCode->setText(text(t::txtNewCode));
}

// A settings string that does not parse is reported and replaced by a default ImportLayout, so the
// dialog still opens with usable values.
void frmChangeImportSettings::GetCustomSettings() {
    ImportLayout layout;
    std::string why;
    if (!ParseImportSettings(import_.customImportSettings(), layout, &why)) {
        ReportError(state(), ui(),
                    ErrorReportText("frmChangeImportSettings.GetCustomSettings", err::TypeMismatch, why,
                                    {{"frmImportNewQuotes.strCustomImportSettings", import_.customImportSettings()}}));
        layout = ImportLayout{};
    }
    for (int i = 0; i < 9; ++i) cboColumn[static_cast<std::size_t>(i)]->setCurrentIndex(layout.columns[static_cast<std::size_t>(i)]);
    cboColumnDelimiter->setCurrentIndex(std::min(layout.delimiterIndex, 2));
    cboDateFormat->setCurrentIndex(layout.dateFormat);
    optAddReplace[layout.add ? 0 : 1]->setChecked(true);
    // The code list is filled before codeSource is applied, since codeSource 2 and up is an index
    // into that list: 1 means a typed new code, 0 leaves the list at "select code".
    FillComboboxWithCode();
    if (layout.codeSource == 1) {
        cboCode->setCurrentIndex(1);
        txtNewCode->setText(fromCp1252(layout.code));
        txtNewCode->show();
        placeCodeLabel(true);
    } else if (layout.codeSource >= 2) {
        // A stored index past the end of the current list is reported and the list stays at item
        // 0.
        if (layout.codeSource < cboCode->count()) {
            cboCode->setCurrentIndex(layout.codeSource);
        } else {
            ReportError(state(), ui(), ErrorReportText("frmChangeImportSettings.GetCustomSettings", err::SubscriptOutOfRange,
                                                "Subscript out of range",
                                                {{"i", std::to_string(layout.codeSource)},
                                                 {"frmImportNewQuotes.strCustomImportSettings",
                                                  import_.customImportSettings()}}));
        }
    }
    chkSkipFirstLine->setChecked(layout.skipFirstLine);
    chkSkipLastLine->setChecked(layout.skipLastLine);
    // Run once, after all controls are set, to decide what the code chooser shows and whether OK
    // is enabled.
    ShowCodeChoice();
}

void frmChangeImportSettings::FillComboboxWithCode() {
    // The list is built only once per dialog; if reading the stock list throws, codesFilled_ stays
    // false and the next call tries again.
    if (codesFilled_) return;
    try {
        QStringList codes;
        for (const auto& line : ReadStockListLines(state(), ui())) {
            const auto fields = SplitFields(line);
            // The code is the third field of a stock list line; a line with fewer fields adds an
            // empty entry.
            codes << (fields.size() > 2 ? fromCp1252(fields[2]) : QString());
        }
        codes << QString(state().isDutch() ? "  Selecteer code" : "  Select code")
              << QString(state().isDutch() ? " Nieuwe code" : " New code");
        // A sorted list: the leading blanks keep the two choices on top.
        std::stable_sort(codes.begin(), codes.end(),
                         [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
        const QSignalBlocker block(cboCode);
        cboCode->clear();
        cboCode->addItems(codes);
        cboCode->setCurrentIndex(0);
        cboCode->show();
        codesFilled_ = true;
    } catch (const std::exception& e) {
        ReportError(state(), ui(), ErrorReportText("frmChangeImportSettings.FillComboboxWithCode", err::PathFileAccess,
                                            e.what()));
    }
}

void frmChangeImportSettings::placeCodeLabel(bool besideNewCode) {
    codeGrid_->removeWidget(lblCode);
    codeGrid_->addWidget(lblCode, besideNewCode ? 1 : 0, 0);
}

void frmChangeImportSettings::ShowCodeChoice() {
    bool codeColumn = false;
    // With a code column the code comes from each file line, so the chooser is hidden and nothing
    // blocks OK.
    for (QComboBox* c : cboColumn) codeColumn = codeColumn || c->currentIndex() == colCode;
    if (codeColumn) {
        lblCode->hide();
        cboCode->hide();
        txtNewCode->hide();
        codeListShown_ = false;
        cmdOK->setEnabled(true);
        return;
    }
    FillComboboxWithCode();
    lblCode->show();
    cboCode->show();
    txtNewCode->setVisible(cboCode->currentIndex() == 1);
    codeListShown_ = true;
    // OK needs a choice other than item 0, "select code".
    cmdOK->setEnabled(cboCode->currentIndex() > 0);
}

void frmChangeImportSettings::cboCode_Click(int index) {
    if (index == 1) {
        txtNewCode->show();
        placeCodeLabel(true);
        cmdOK->setEnabled(!txtNewCode->text().isEmpty());
    } else if (index <= 0) {
        if (codeListShown_) cmdOK->setEnabled(false);
    } else {
        txtNewCode->hide();
        placeCodeLabel(false);
        cmdOK->setEnabled(true);
    }
    // A fixed code from the list is refused when more than one file is selected: the message is
    // shown and valid_ and OK are cleared.
    if (codeListShown_ && import_.selectedFileCount() > 1) {
        ui().showMessage(textBytes(t::msgTooManyFiles));
        valid_ = false;
        cmdOK->setEnabled(false);
    }
}

bool frmChangeImportSettings::CheckColumns() {
    std::array<int, kImportColumns> columns{};
    for (int i = 0; i < 9; ++i) columns[static_cast<std::size_t>(i)] = cboColumn[static_cast<std::size_t>(i)]->currentIndex();
    // The chosen code index is passed only while the list is shown; otherwise 0, so a hidden
    // list's leftover choice does not count.
    const LayoutProblem problem = chartelion::CheckColumns(
        columns, codeListShown_, codeListShown_ ? cboCode->currentIndex() : 0, import_.selectedFileCount());
    valid_ = problem.ok();
    // On failure the dialog stays open with the message; cmdOK_Click returns before writing
    // anything.
    if (!valid_) ui().showMessage(LayoutProblemText(problem, state().sTaal));
    return valid_;
}

ImportLayout frmChangeImportSettings::layoutFromControls() const {
    ImportLayout layout;
    for (int i = 0; i < 9; ++i)
        layout.columns[static_cast<std::size_t>(i)] = cboColumn[static_cast<std::size_t>(i)]->currentIndex();
    layout.delimiterIndex = cboColumnDelimiter->currentIndex();
    layout.dateFormat = cboDateFormat->currentIndex();
    layout.add = optAddReplace[0]->isChecked();
    // With the list hidden or at item 0, codeSource and code keep ImportLayout's defaults. A
    // listed code stores its index and text, a new code 1 and the typed text, both as Cp1252
    // bytes.
    if (codeListShown_ && cboCode->currentIndex() >= 2) {
        layout.codeSource = cboCode->currentIndex();
        layout.code = toCp1252(cboCode->currentText());
    } else if (codeListShown_ && cboCode->currentIndex() == 1) {
        layout.codeSource = 1;
        layout.code = toCp1252(txtNewCode->text());
    }
    layout.skipFirstLine = chkSkipFirstLine->isChecked();
    layout.skipLastLine = chkSkipLastLine->isChecked();
    return layout;
}

void frmChangeImportSettings::ChangeTextInImportScreen() {
    // Labels and settings string are built from one layout, so the import window shows what it
    // will import with.
    const std::string labels = BuildImportLabels(layoutFromControls(), state().sTaal);
    import_.setImportLabels(labels);
}

void frmChangeImportSettings::SetCustomSetting() {
    import_.setCustomImportSettings(BuildImportSettings(layoutFromControls()));
}

void frmChangeImportSettings::cmdOK_Click() {
    try {
        if (!CheckColumns()) return;
        ChangeTextInImportScreen();
        SetCustomSetting();
        // Only with the box ticked do the import window's new strings go to the program state and
        // get written; otherwise they last until that window closes.
        if (chkSave->isChecked()) {
            state().sImportSettings = import_.customImportSettings();
            state().sImportLabels = import_.importLabels();
            import_.WriteSettingsNow();
        }
        // Closes the dialog, ending the exec call in the import window.
        accept();
    } catch (const std::exception& e) {
        ReportError(state(), ui(), ErrorReportText("frmChangeImportSettings.cmdOK_Click", err::PathFileAccess, e.what()));
    }
}

void frmChangeImportSettings::cmdDefaults_Click() {
    // Default layout: column i gets type i, replace, first delimiter and date format, no skipped
    // lines. The stock code choice is not reset.
    for (int i = 0; i < 9; ++i) cboColumn[static_cast<std::size_t>(i)]->setCurrentIndex(i);
    optAddReplace[1]->setChecked(true);
    cboColumnDelimiter->setCurrentIndex(0);
    cboDateFormat->setCurrentIndex(0);
    chkSkipFirstLine->setChecked(false);
    chkSkipLastLine->setChecked(false);
    ShowCodeChoice();
    cmdOK->setEnabled(true);
}

}  // namespace chartelion::gui
