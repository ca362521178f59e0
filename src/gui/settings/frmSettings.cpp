/*
 * A modeless window that stays on top, with three panels (general, indicators and colours) that
 * the tab buttons switch between. Form_Load fills in the language, the stock combo from the stock
 * list, the periods of the chosen startup stock, the period boxes and ticks from GetSettings, and
 * the colours and widths, then remembers the current looks. Colour and width changes go into
 * ProgramState at once and emit looksChanged. closing() puts the remembered looks back, and Set
 * remembers the new ones. The second action button refills only the panel shown, and Cancel's
 * caption shows whether anything is unsaved.
 */
#include "gui/settings/frmSettings.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QKeyEvent>
#include <QTimer>
#include <QVBoxLayout>

#include "core/shell/CatalogLines.h"
#include "core/shell/ErrorReport.h"
#include "core/shell/NumberText.h"
#include "core/stocklist/StockListEdit.h"
#include "gui/kit/Cp1252.h"
#include "gui/kit/InputBoxes.h"
#include "gui/kit/NamedChild.h"
#include "gui/kit/NamedTexts.h"
#include "gui/kit/ProgramEvents.h"
#include "gui/kit/Twips.h"
#include "gui/kit/WindowColors.h"

namespace chartelion::gui {

namespace t = txt::settings;

namespace {

// A colour is stored as an int with red in the low byte, green in the next and blue in the third.
// For example, 0x00FF8000 gives red 0, green 0x80 and blue 0xFF.
QColor fromColorRef(std::int32_t c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }
std::int32_t toColorRef(const QColor& c) { return c.red() | (c.green() << 8) | (c.blue() << 16); }

// The members behind the swatches and the width boxes, by index.
std::int32_t& colourMember(ProgramState& st, int i) {
    // The order here must match the swatches and their labels: index i is the i-th member.
    std::array<std::int32_t*, 5> members = {&st.KleurPicQ, &st.KleurPicI, &st.KleurIlijn, &st.KleurEVG1,
                                            &st.KleurEVG2};
    return *members[static_cast<std::size_t>(i)];
}
std::int16_t& widthMember(ProgramState& st, int i) {
    // These are the widths behind spin boxes 0 to 3, in this order.
    std::array<std::int16_t*, 4> members = {&st.iMacdWidth, &st.iIlijn, &st.iEVGdikte, &st.iVolWidth};
    return *members[static_cast<std::size_t>(i)];
}

// The names are in the order of periodBoxes and of the boxes in SettingsValues. The last entry,
// the Bollinger box, is laid out apart.
const std::array<const char*, kPeriodBoxCount> kBoxNames = {"txtAvgVol", "txtEVG1",     "txtEVG2", "txtMACD",
                                                            "txtRSI",    "txtADX",      "txtStochInd", "txtWmR",
                                                            "txtBollingerBand"};
constexpr int kDayBoxDigits = 4;  // up to kMaxSettingsPeriod

}  // namespace

frmSettings::frmSettings(const WindowContext& ctx, SettingsHost& host)
    : ProgramWindow(ctx, "frmSettings"), host_(host), texts_(ctx.st.sTaal) {
    // Being modeless, the main window stays usable while settings are open. Staying on top keeps
    // this window from hiding behind it.
    setModal(false);
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    createControls();
    Form_Load();
}

void frmSettings::createControls() {
    auto* tabs = new QHBoxLayout;
    // The three panels share one place; the tab buttons show one of them.
    auto* panels = new QGridLayout;
    for (int i = 0; i < 3; ++i) {
        const auto at = static_cast<std::size_t>(i);
        cmdTabs[at] = makeNamed<QPushButton>(this, QString("cmdTabs_%1").arg(i));
        cmdTabs[at]->setAutoDefault(false);
        // The button of the panel shown stays pressed.
        cmdTabs[at]->setCheckable(true);
        cmdTabs[at]->setAutoExclusive(true);
        connect(cmdTabs[at], &QPushButton::clicked, this, [this, i] { cmdTabs_Click(i); });
        tabs->addWidget(cmdTabs[at]);
        picFrame[at] = makeNamed<QFrame>(this, QString("picFrame_%1").arg(i));
        picFrame[at]->setFrameShape(QFrame::StyledPanel);
        // The largest panel sizes the window, whichever is shown.
        QSizePolicy keepRoom = picFrame[at]->sizePolicy();
        keepRoom.setRetainSizeWhenHidden(true);
        picFrame[at]->setSizePolicy(keepRoom);
        // All three panels share cell 0,0, so showing one panel hides nothing but the others.
        panels->addWidget(picFrame[at], 0, 0);
    }
    tabs->addStretch();
    // The 19 labels are created on the window and placed into the panel grids later.
    for (int i = 0; i < 19; ++i) Lbl[static_cast<std::size_t>(i)] = makeNamed<QLabel>(this, QString("Lbl_%1").arg(i));
    createGeneralPanel(picFrame[0]);
    createIndicatorsPanel(picFrame[1]);
    createColorsPanel(picFrame[2]);

    auto* actions = new QHBoxLayout;
    actions->addStretch();
    for (int i = 0; i < 3; ++i) {
        auto* b = makeNamed<QPushButton>(this, QString("cmdAction_%1").arg(i));
        cmdAction[static_cast<std::size_t>(i)] = b;
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, [this, i] { cmdAction_Click(i); });
        actions->addWidget(b);
    }
    // Set is the default button.
    cmdAction[0]->setDefault(true);
    auto* all = new QVBoxLayout(this);
    // Nothing in the window grows with it: it keeps the size its texts need.
    all->setSizeConstraint(QLayout::SetFixedSize);
    all->addLayout(tabs);
    all->addLayout(panels);
    all->addLayout(actions);
}

void frmSettings::createGeneralPanel(QFrame* panel) {
    cboStartUpFund = makeNamed<QComboBox>(panel, "cboStartUpFund");
    connect(cboStartUpFund, &QComboBox::currentIndexChanged, this, &frmSettings::cboStartUpFund_Click);
    cboDatePeriod = makeNamed<QComboBox>(panel, "cboDatePeriod");
    cboTaal = makeNamed<QComboBox>(panel, "cboTaal");
    cboTaal->addItems({"English", "Nederlands"});
    connect(cboTaal, &QComboBox::currentIndexChanged, this, &frmSettings::cboTaal_Click);
    chkCheckData = makeNamed<QCheckBox>(panel, "chkCheckData");
    chkOverwriteBackup = makeNamed<QCheckBox>(panel, "chkOverwriteBackup");
    chkCandleSticks = makeNamed<QCheckBox>(panel, "chkCandleSticks");
    auto* grid = new QGridLayout(panel);
    grid->addWidget(Lbl[0], 0, 0);
    grid->addWidget(cboStartUpFund, 0, 1);
    grid->addWidget(Lbl[1], 1, 0);
    grid->addWidget(cboDatePeriod, 1, 1);
    grid->addWidget(cboTaal, 2, 1);
    grid->addWidget(chkCheckData, 3, 1);
    grid->addWidget(chkOverwriteBackup, 4, 1);
    grid->addWidget(chkCandleSticks, 5, 1);
}

void frmSettings::createIndicatorsPanel(QFrame* panel) {
    auto* grid = new QGridLayout(panel);
    // Each box has a name label and a hint label with its default.
    const std::array<std::pair<int, int>, 8> labels = {
        {{15, 14}, {13, 12}, {11, 10}, {9, 8}, {7, 6}, {5, 4}, {3, 2}, {16, 17}}};
    for (std::size_t i = 0; i < periodBoxes.size(); ++i) {
        auto* box = makeNamed<QLineEdit>(panel, kBoxNames[i]);
        periodBoxes[i] = box;
        box->installEventFilter(this);
        MakeNumberBox(box);
        const int row = static_cast<int>(i);
        if (i < labels.size()) {
            box->setMaxLength(kDayBoxDigits);
            grid->addWidget(Lbl[static_cast<std::size_t>(labels[i].first)], row, 0);
            grid->addWidget(box, row, 1);
            grid->addWidget(Lbl[static_cast<std::size_t>(labels[i].second)], row, 2);
        } else {
            // The Bollinger row has Lbl[18], a label of its own, and no limit on digits.
            lblBollingeBand = makeNamed<QLabel>(panel, "lblBollingeBand");
            grid->addWidget(Lbl[18], row, 0);
            grid->addWidget(box, row, 1);
            grid->addWidget(lblBollingeBand, row, 2);
        }
    }
}

void frmSettings::createColorsPanel(QFrame* panel) {
    auto* grid = new QGridLayout(panel);
    chkMacdColors = makeNamed<QCheckBox>(panel, "chkMacdColors");
    grid->addWidget(chkMacdColors, 0, 0, 1, 3);
    for (int i = 0; i < 5; ++i) {
        const auto at = static_cast<std::size_t>(i);
        picCol[at] = makeNamed<QPushButton>(panel, QString("picCol_%1").arg(i));
        picCol[at]->setAutoDefault(false);
        picCol[at]->setFixedSize(twipsToPx(500), twipsToPx(300));
        connect(picCol[at], &QPushButton::clicked, this, [this, i] { picCol_Click(i); });
        lblCol[at] = makeNamed<QLabel>(panel, QString("lblCol_%1").arg(i));
        grid->addWidget(picCol[at], i + 1, 0);
        grid->addWidget(lblCol[at], i + 1, 1);
    }
    // A spin box is both the number and its arrows: the width shows once.
    for (int i = 0; i < 4; ++i) {
        const auto at = static_cast<std::size_t>(i);
        UpDown[at] = makeNamed<QSpinBox>(panel, QString("UpDown_%1").arg(i));
        UpDown[at]->setRange(kMinLineWidth, kMaxLineWidth);
        UpDown[at]->setFixedWidth(twipsToPx(900));
        // A value change writes the width into the state at once. showLooks blocks this signal
        // while loading values.
        connect(UpDown[at], &QSpinBox::valueChanged, this, [this, i] { UpDown_Change(i); });
        lblWidth[at] = makeNamed<QLabel>(panel, QString("lblWidth_%1").arg(i));
        grid->addWidget(UpDown[at], i + 6, 0);
        grid->addWidget(lblWidth[at], i + 6, 1);
    }
}

void frmSettings::ApplyLanguageTexts() {
    ApplyNamedTexts(*this, t::byName, texts_);
    auto text = [this](int line) { return fromCp1252(texts_.line(line)); };
    for (int i = 0; i < 19; ++i) Lbl[static_cast<std::size_t>(i)]->setText(text(t::lbl(i)));
    const std::array<int, 5> colours = {t::picCol0Label, t::picCol1Label, t::picCol2Label, t::picCol3Label,
                                        t::picCol4Label};
    for (std::size_t i = 0; i < colours.size(); ++i) {
        lblCol[i]->setText(text(colours[i]));
        picCol[i]->setToolTip(text(t::picColToolTip));
    }
    const std::array<int, 4> widths = {t::txtWidth0Label, t::txtWidth1Label, t::txtWidth2Label, t::txtWidth3Label};
    for (std::size_t i = 0; i < widths.size(); ++i) lblWidth[i]->setText(text(widths[i]));
    // Every language change resets the caption to Cancel. cboTaal_Click then restores Close where
    // it was shown.
    cmdAction[2]->setText(text(t::cmdAction2Cancel));
}

void frmSettings::Form_Load() {
    ProgramState& st = state();
    // While filling_ is set, a startup stock without a quote file shows no message.
    filling_ = true;
    {
        // The signal is blocked so that cboTaal_Click does not rebuild texts_ before the real
        // language is known.
        const QSignalBlocker quiet(cboTaal);
        cboTaal->setCurrentIndex(1);  // "Nederlands" unless the language is found below
    }
    ApplyLanguageTexts();
    stockLines_ = FillComboBox(st, ui(), "StockList.clx");
    // The stock lines are sorted by plain byte order.
    std::stable_sort(stockLines_.begin(), stockLines_.end());
    if (stockLines_.empty())
        ReportError(st, ui(), ErrorReportText("frmSettings.FillComboBox", err::FileNotFound, "File not found"));
    {
        const QSignalBlocker quiet(cboStartUpFund);
        for (const auto& line : stockLines_) cboStartUpFund->addItem(fromCp1252(line));
        // Signals are blocked here so that cboStartUpFund_Click runs exactly once, on the next
        // line.
        cboStartUpFund->setCurrentIndex(stockLines_.empty() ? -1 : StartupStockIndex(stockLines_, st.Stock));
    }
    cboStartUpFund_Click();
    filling_ = false;
    if (cboDatePeriod->count() > 0)
        cboDatePeriod->setCurrentIndex(PeriodIndexFor(st.DataPeriod, cboDatePeriod->count()));
    showValues(GetSettings(st));
    const int language = cboTaal->findText(fromCp1252(st.sTaal));
    // Setting the found index is not blocked, so cboTaal_Click loads that language's texts. An
    // unknown language is reported and leaves Nederlands selected.
    if (language >= 0) {
        cboTaal->setCurrentIndex(language);
    } else {
        ReportError(st, ui(),
                    ErrorReportText("frmSettings.GetSettings", err::TypeMismatch, "Invalid property value",
                                    {{"Positie", st.sTaal}}));
    }
    cmdTabs_Click(0);
    ApplyWindowColors(this);
    showLooks();
    // This is the snapshot of the colours and widths that closing() restores unless Set replaces
    // it.
    remembered_ = CurrentLooks(st);
}

void frmSettings::showValues(const SettingsValues& v) {
    for (std::size_t i = 0; i < periodBoxes.size(); ++i) periodBoxes[i]->setText(fromCp1252(v.boxes[i]));
    chkCheckData->setChecked(v.checkData);
    chkOverwriteBackup->setChecked(v.overwriteBackup);
    chkCandleSticks->setChecked(v.candleSticks);
    chkMacdColors->setChecked(v.macdColors);
}

SettingsValues frmSettings::typedValues() const {
    SettingsValues v;
    for (std::size_t i = 0; i < periodBoxes.size(); ++i) v.boxes[i] = toCp1252(periodBoxes[i]->text());
    v.checkData = chkCheckData->isChecked();
    v.overwriteBackup = chkOverwriteBackup->isChecked();
    v.candleSticks = chkCandleSticks->isChecked();
    v.macdColors = chkMacdColors->isChecked();
    v.language = toCp1252(cboTaal->currentText());
    return v;
}

void frmSettings::showLooks() {
    ProgramState& st = state();
    for (int i = 0; i < 5; ++i)
        picCol[static_cast<std::size_t>(i)]->setStyleSheet(
            QString("background-color: %1;").arg(fromColorRef(colourMember(st, i)).name()));
    for (int i = 0; i < 4; ++i) {
        const auto at = static_cast<std::size_t>(i);
        const QSignalBlocker quiet(UpDown[at]);
        UpDown[at]->setValue(widthMember(st, i));
    }
}

void frmSettings::cmdTabs_Click(int index) {
    panel_ = index;
    // The hidden panels keep their room, so the window does not change size.
    for (int i = 0; i < 3; ++i) picFrame[static_cast<std::size_t>(i)]->setVisible(i == index);
    cmdTabs[static_cast<std::size_t>(index)]->setChecked(true);
}

void frmSettings::cboTaal_Click() {
    // texts_ follows the combo for this window only. The state's language changes only on Set.
    texts_ = Catalog(toCp1252(cboTaal->currentText()));
    // The caption is read before ApplyLanguageTexts overwrites it, so a Close in the old language
    // becomes Close in the new one.
    const QString cancel = cmdAction[2]->text();
    ApplyLanguageTexts();
    // The caption says what Cancel would do, in either language.
    if (cancel == fromCp1252(Catalog(state().sTaal).line(t::cmdAction2Close)))
        cmdAction[2]->setText(fromCp1252(texts_.line(t::cmdAction2Close)));
}

void frmSettings::cboStartUpFund_Click() {
    const int at = cboStartUpFund->currentIndex();
    // With no selection, or an index beyond the stock lines, the startup fund is an empty
    // StartupFund.
    startup_ = at >= 0 && at < static_cast<int>(stockLines_.size())
                   ? ChooseStartupStock(state(), ui(), stockLines_[static_cast<std::size_t>(at)])
                   : StartupFund{};
    // The periods are cleared on each change and refilled only when the quote file is found. Set
    // and the second action button stay disabled until then.
    cboDatePeriod->clear();
    const bool found = startup_.fileFound;
    cmdAction[0]->setEnabled(found);
    cmdAction[1]->setEnabled(found);
    if (!found) {
        // The message is shown only when the user chooses a stock, not while loading and not when
        // nothing is selected.
        if (!filling_ && at >= 0) {
            ui().showMessage(QuoteFileMissingMessage(state(), texts_, startup_.fileName));
        }
        return;
    }
    for (const auto& entry : startup_.periods) cboDatePeriod->addItem(fromCp1252(entry));
    cboDatePeriod->setCurrentIndex(startup_.selectedPeriod);
}

bool frmSettings::eventFilter(QObject* watched, QEvent* event) {
    auto* box = qobject_cast<QLineEdit*>(watched);
    if (!box) return QDialog::eventFilter(watched, event);
    if (event->type() == QEvent::FocusIn && box != periodBoxes[BollingerBand]) {
        // Every box but the Bollinger box selects its first three characters on focus. The
        // selection is queued to the event loop, so it runs after the focus change.
        QTimer::singleShot(0, box, [box] { box->setSelection(0, 3); });
    }
    return QDialog::eventFilter(watched, event);
}

// A Cancel caption means there are unsaved changes to drop.
void frmSettings::pending() { cmdAction[2]->setText(fromCp1252(texts_.line(t::cmdAction2Cancel))); }

void frmSettings::picCol_Click(int index) {
    std::int32_t& member = colourMember(state(), index);
    QColorDialog dialog(fromColorRef(member), this);
    dialog.setObjectName("ShowColorDialog");
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    if (dialog.exec() != QDialog::Accepted) return;
    const std::int32_t chosen = toColorRef(dialog.selectedColor());
    // Choosing the same colour changes nothing and does not mark the window as pending.
    if (chosen == member) return;
    pending();
    // The colour goes into the state at once. closing() undoes it unless Set is pressed first.
    member = chosen;
    showLooks();
    emit events().looksChanged();
}

void frmSettings::UpDown_Change(int index) {
    const auto at = static_cast<std::size_t>(index);
    // The spin box range keeps the value within the int16 width.
    widthMember(state(), index) = static_cast<std::int16_t>(UpDown[at]->value());
    pending();
    emit events().looksChanged();
}

void frmSettings::cmdAction_Click(int index) {
    ProgramState& st = state();
    if (index == 2) {
        reject();
        return;
    }
    if (index == 0) {
        // The old language is kept so the signal can tell whether Set changed it.
        const std::string language = st.sTaal;
        // A false result from SaveNewSettings leaves the window and its caption as they are.
        if (!SaveNewSettings(st, ui(), host_, texts_, typedValues(), startup_, cboDatePeriod->currentIndex()))
            return;
        remembered_ = CurrentLooks(st);
        emit events().settingsSet(st.sTaal != language);
        cmdAction[2]->setText(fromCp1252(texts_.line(t::cmdAction2Close)));
        cmdAction[2]->setFocus();
        return;
    }
    const BusyPointer busy(ui());
    // This flag is set only while the defaults are applied.
    st.bActivatingSettings = true;
    SettingsValues v = typedValues();
    if (panel_ == 0) {
        // A negative result keeps the current period.
        const int period = GeneralDefaults(v, cboDatePeriod->count());
        if (period >= 0) cboDatePeriod->setCurrentIndex(period);
    } else if (panel_ == 1) {
        IndicatorDefaults(st, v);
    } else {
        ColorDefaults(st);
        showLooks();
    }
    showValues(v);
    st.bActivatingSettings = false;
    emit events().looksChanged();
    pending();
    cmdAction[0]->setFocus();
}

void frmSettings::closing() {
    // The comparison must happen before the restore, or nothing would ever count as changed.
    const bool changed = !(CurrentLooks(state()) == remembered_);
    RestoreLooks(state(), remembered_);
    if (changed) emit events().looksChanged();
}

}  // namespace chartelion::gui
