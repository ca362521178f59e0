/*
 * Builds the gainers and losers window: period options and four type filters on the left, and two
 * result frames of kShownRows rows each on the right, all sized in pixels from twips and from the
 * window font. The constructor creates the controls, then Form_Load fills texts, colours and the
 * stored choices while loading_ keeps a period toggle from starting a ranking. A ranking goes
 * through calculateAndShow, which disables Show and the period options, hands the filters and
 * options to CalcAll and passes its sorted rows to ShowResults, where ChooseGainersAndLosers picks
 * each frame's rows. SaveSettings writes the choices back into ProgramState on closing. The name
 * labels are watched by eventFilter, so a left click asks the events to show that stock.
 */
#include "gui/gainers/frmGainersLosers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <cmath>

#include "core/shell/CatalogLines.h"
#include "core/shell/UiServices.h"
#include "gui/kit/Cp1252.h"
#include "gui/kit/NamedChild.h"
#include "gui/kit/Twips.h"
#include "gui/kit/WindowColors.h"
#include "core/shell/Settings.h"
#include "gui/kit/ProgramEvents.h"

namespace chartelion::gui {

namespace {

namespace tl = txt::gainersLosers;

// Builds the object name of one member of a control array, e.g. ("chkType", 2) gives "chkType_2",
// so each child can be found by its own name.
QString indexed(const char* name, std::size_t i) { return QString("%1_%2").arg(name).arg(i); }

// The choices on the left, in twips; the result frames beside them are sized
// for their rows' texts in the window's font.
constexpr int kLeftWidth = 3300;
// fraPeriod spans 120 to 3420 twips, so the frames begin one kMargin (120) to the right of it.
constexpr int kResultLeft = 3540;
// Used as the gap around the frames, between the two frames and before each row's first column.
constexpr int kMargin = 120;
// Offset of the first result row below a frame's top edge.
constexpr int kRowTop = 300;
// Minimum column widths; RowRoomFor widens any column that the font needs wider.
constexpr int kDateWidth = 2460, kNameWidth = 2940, kCloseWidth = 960, kPercentageWidth = 960;
constexpr int kButtonHeight = 420;

// The widest texts a row shows: a date pair, a 25-character name, a close, a change.
struct RowRoom {
    // All in pixels: the row height and the width of each of the four columns.
    int height, date, name, close, percentage;
};

// Each column takes the larger of its twip minimum in pixels and the advance of its widest sample
// text plus one average character. With a 7-pixel average character and a 150-pixel date sample,
// the date column is max(twipsToPx(2460), 157). The row height is the font height plus 2.
RowRoom RowRoomFor(const QFontMetrics& fm) {
    const int pad = fm.averageCharWidth();
    auto atLeast = [&](int twips, const QString& widest) {
        return std::max(twipsToPx(twips), fm.horizontalAdvance(widest) + pad);
    };
    return {fm.height() + 2, atLeast(kDateWidth, "00/00/00  -->  00/00/00"),
            atLeast(kNameWidth, "Lindqvist Global Equity Fund"), atLeast(kCloseWidth, "00000.00"),
            atLeast(kPercentageWidth, "-000.0 %")};
}

// The options from top to bottom: the quarter belongs between month and year.
constexpr std::array<std::size_t, kGainersPeriods.size()> kPeriodOrder = {0, 1, 2, 5, 3, 4};

// Pointers into ProgramState for the four tick states, index-matched with chkType, so LoadSettings
// and SaveSettings read and write them in one loop.
std::array<std::int16_t*, 4> typeTicks(ProgramState& st) {
    return {&st.chkHighLowType0, &st.chkHighLowType1, &st.chkHighLowType2, &st.chkHighLowType3};
}

// Same for the four combo indexes, matched with cboType.
std::array<std::int16_t*, 4> typeIndexes(ProgramState& st) {
    return {&st.cboHighLowType0, &st.cboHighLowType1, &st.cboHighLowType2, &st.cboHighLowType3};
}

// A label paints its Window palette colour only when autoFillBackground is on, so that is switched
// on before the colour is set.
void setBackground(QLabel* label, const QColor& colour) {
    label->setAutoFillBackground(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, colour);
    label->setPalette(palette);
}

}  // namespace

frmGainersLosers::frmGainersLosers(const WindowContext& ctx, SettingsHost& host)
    : ProgramWindow(ctx, "frmGainersLosers"), host_(host) {
    setModal(false);
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    // Controls must exist before makeCloseButton and Form_Load, which reach them through the
    // members.
    createControls();
    makeCloseButton(cmdClose);
    // A stock renamed in the list is shown by its new name, so that a click on it still finds it.
    connect(&events(), &ProgramEvents::stockListChanged, this, &frmGainersLosers::renameShownStock);
    // Form_Load does not rank; rankOnOpening does that once the window is on screen.
    Form_Load();
}

void frmGainersLosers::renameShownStock(const QString& oldName, const QString& newName) {
    // An unused row has an empty name, so an empty old name would match every blank label; empty
    // names are therefore ignored. Every matching label in both frames takes the new name.
    if (oldName.isEmpty() || newName.isEmpty()) return;
    for (auto* rows : {&gainerRows_, &loserRows_})
        for (const ResultRow& row : *rows)
            if (row.name->text() == oldName) row.name->setText(newName);
}

void frmGainersLosers::createControls() {
    // Options are placed by display row but stored by period index, so optNrOfDays[i] keeps i as
    // the stored period number. Through kPeriodOrder, period 5 sits in row 3.
    fraPeriod = makePlaced<QGroupBox>(this, "fraPeriod", 120, 120, kLeftWidth, 2280);
    for (std::size_t row = 0; row < kPeriodOrder.size(); ++row) {
        const std::size_t i = kPeriodOrder[row];
        optNrOfDays[i] = makePlaced<QRadioButton>(fraPeriod, indexed("optNrOfDays", i), 180,
                                                  300 + static_cast<int>(row) * 320, kLeftWidth - 300, 285);
        // Both the option switched off and the one switched on emit toggled; only the one switched
        // on leads to a ranking.
        connect(optNrOfDays[i], &QRadioButton::toggled, this, [this](bool on) {
            if (on) optNrOfDays_Click();
        });
    }

    fraType = makePlaced<QGroupBox>(this, "fraType", 120, 2520, kLeftWidth, 1860);
    for (std::size_t i = 0; i < chkType.size(); ++i) {
        // Rows are 380 twips apart. The 315-twip combo starts 15 twips higher, so its centre meets
        // that of the 285-twip check box.
        const int top = 320 + static_cast<int>(i) * 380;
        chkType[i] = makePlaced<QCheckBox>(fraType, indexed("chkType", i), 180, top, 285, 285);
        cboType[i] = makePlaced<QComboBox>(fraType, indexed("cboType", i), 540, top - 15, kLeftWidth - 720, 315);
    }

    chkCheckData = makePlaced<QCheckBox>(this, "chkCheckData", 180, 4540, kLeftWidth - 60, 285);
    chkCalcOnLoad = makePlaced<QCheckBox>(this, "chkCalcOnLoad", 180, 4900, kLeftWidth - 60, 285);

    // The frame size follows from the font: two margins plus the four columns across, and the
    // first-row offset plus kShownRows rows plus a margin down.
    const RowRoom room = RowRoomFor(fontMetrics());
    const int frameWidth = 2 * twipsToPx(kMargin) + room.date + room.name + room.close + room.percentage;
    const int frameHeight = twipsToPx(kRowTop) + static_cast<int>(kShownRows) * room.height + twipsToPx(kMargin);
    const int resultLeft = twipsToPx(kResultLeft);
    fraGainers = makeNamed<QGroupBox>(this, "fraGainers");
    fraGainers->setGeometry(resultLeft, twipsToPx(kMargin), frameWidth, frameHeight);
    createResultFrame(fraGainers, gainerRows_, "lblDateGainer", "lblGainers", "lblClosedGainer", "lblPercGain");
    fraLosers = makeNamed<QGroupBox>(this, "fraLosers");
    // bottom() is the last pixel row of the gainers frame, so bottom() + 1 is the first row below
    // it; the losers frame starts one margin lower.
    fraLosers->setGeometry(resultLeft, fraGainers->geometry().bottom() + 1 + twipsToPx(kMargin), frameWidth,
                           frameHeight);
    createResultFrame(fraLosers, loserRows_, "lblDateLoser", "lblLosers", "lblClosedLoser", "lblPercLost");
    const int clientHeight = fraLosers->geometry().bottom() + 1 + twipsToPx(kMargin);
    // The window is fixed to the two frames plus a right margin, with the height taken from the
    // losers frame.
    setFixedSize(resultLeft + frameWidth + twipsToPx(kMargin), clientHeight);

    // Show and Close stand at the bottom of the left side, level with the losers' last row.
    const int buttonTop = clientHeight - twipsToPx(kMargin) - twipsToPx(kButtonHeight);
    cmdCalc = makeNamed<QPushButton>(this, "cmdCalc");
    // Show is the default button, so Enter in the window ranks.
    cmdCalc->setDefault(true);
    cmdCalc->setAutoDefault(true);
    cmdCalc->setGeometry(twipsToPx(120), buttonTop, twipsToPx(1560), twipsToPx(kButtonHeight));
    connect(cmdCalc, &QPushButton::clicked, this, [this] { cmdCalc_Click(); });
    cmdClose = makeNamed<QPushButton>(this, "cmdClose");
    // Close never becomes the default when it has focus, so Enter still means Show after
    // cmdCalc_Click has moved focus to Close.
    cmdClose->setAutoDefault(false);
    cmdClose->setGeometry(twipsToPx(1860), buttonTop, twipsToPx(1560), twipsToPx(kButtonHeight));
}

// Lays out kShownRows rows of four labels, each named by its prefix and row index and as wide as
// RowRoomFor says, so the columns add up to the frame width computed in createControls. Only the
// name label gets the pointing cursor and this window's event filter, which makes it clickable.
void frmGainersLosers::createResultFrame(QGroupBox* frame, std::array<ResultRow, kShownRows>& rows,
                                         const char* dateName, const char* nameName, const char* closeName,
                                         const char* percentageName) {
    const RowRoom room = RowRoomFor(fontMetrics());
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const int top = twipsToPx(kRowTop) + static_cast<int>(r) * room.height;
        int left = twipsToPx(kMargin);
        // Each call advances left by the label's width, so the order of the four calls fixes the
        // column order.
        auto make = [&](const char* name, int width, Qt::Alignment alignment) {
            auto* label = makeNamed<QLabel>(frame, indexed(name, r));
            label->setAlignment(alignment | Qt::AlignVCenter);
            label->setGeometry(left, top, width, room.height);
            left += width;
            return label;
        };
        rows[r].dates = make(dateName, room.date, Qt::AlignLeft);
        rows[r].name = make(nameName, room.name, Qt::AlignLeft);
        rows[r].close = make(closeName, room.close, Qt::AlignRight);
        rows[r].percentage = make(percentageName, room.percentage, Qt::AlignRight);
        rows[r].name->setCursor(Qt::PointingHandCursor);
        rows[r].name->installEventFilter(this);
    }
}

void frmGainersLosers::Form_Load() {
    // LoadSettings checks the stored period option, which emits toggled; loading_ makes
    // optNrOfDays_Click ignore it instead of ranking.
    loading_ = true;
    ApplyLanguageTexts();
    ApplyWindowColors(this);
    LoadSettings();
    SetColorsOfLabels();
    loading_ = false;
}

void frmGainersLosers::rankOnOpening() {
    // Unlike a click on Show, no message is shown when no filter counts; the window just opens
    // without a ranking.
    if (!CheckTypeSelected(typeFilters()) || !chkCalcOnLoad->isChecked()) return;
    // The data check is left for a ranking the user asks for.
    loading_ = true;
    // calculateAndShow reads loading_ to turn options.checkData off.
    calculateAndShow();
    loading_ = false;
}

void frmGainersLosers::ApplyLanguageTexts() {
    applyNamedTexts(tl::byName);
    // The messages are kept as raw bytes for ui().showMessage.
    msgMakeSelection_ = textBytes(tl::msgMakeSelection);
    msgFileNotFound_ = textBytes(tl::msgFileNotFound);
}

void frmGainersLosers::LoadSettings() {
    ProgramState& st = state();
    QStringList items;
    // Every combo gets the same filter items, converted from Windows-1252.
    for (const auto& item : TypeFilterItems(st)) items << fromCp1252(item);
    const auto ticks = typeTicks(st);
    const auto indexes = typeIndexes(st);
    for (std::size_t i = 0; i < cboType.size(); ++i) {
        cboType[i]->clear();
        cboType[i]->addItems(items);
        const int index = *indexes[i];
        // A stored index outside the list, such as -1 or one left over from a longer list, leaves
        // the combo with no selection.
        cboType[i]->setCurrentIndex(index >= 0 && index < items.size() ? index : -1);
        chkType[i]->setChecked(*ticks[i] != 0);
    }
    chkCalcOnLoad->setChecked(st.chkCalcOnLoad != 0);
    const bool known = st.optNrOfDays >= 0 && st.optNrOfDays < static_cast<int>(optNrOfDays.size());
    // An unknown stored period falls back to kDefaultGainersPeriod.
    optNrOfDays[static_cast<std::size_t>(known ? st.optNrOfDays : kDefaultGainersPeriod)]->setChecked(true);
}

// Ticks are stored as 0 or 1, and combo indexes as they are, -1 for none; the file is then written
// through host_.
void frmGainersLosers::SaveSettings() {
    ProgramState& st = state();
    const auto ticks = typeTicks(st);
    const auto indexes = typeIndexes(st);
    for (std::size_t i = 0; i < cboType.size(); ++i) {
        *ticks[i] = chkType[i]->isChecked() ? 1 : 0;
        *indexes[i] = static_cast<std::int16_t>(cboType[i]->currentIndex());
    }
    st.chkCalcOnLoad = chkCalcOnLoad->isChecked() ? 1 : 0;
    // selectedPeriod returns the array index, which is the same number LoadSettings reads back.
    st.optNrOfDays = static_cast<std::int16_t>(selectedPeriod());
    WriteSettings(state(), ui(), host_);
}

// Gainer rows are tinted green and loser rows red by lowering the other two channels to v; each
// row of a frame shares its shade across all four labels.
void frmGainersLosers::SetColorsOfLabels() {
    for (std::size_t r = 0; r < kShownRows; ++r) {
        // 165, 166, 168, 170, ... 194: each row a shade lighter.
        const int v = static_cast<int>(std::nearbyint(165.0f + 1.5f * static_cast<float>(r)));
        for (QLabel* label : {gainerRows_[r].dates, gainerRows_[r].name, gainerRows_[r].close,
                              gainerRows_[r].percentage})
            setBackground(label, QColor(v, 255, v));
        for (QLabel* label : {loserRows_[r].dates, loserRows_[r].name, loserRows_[r].close, loserRows_[r].percentage})
            setBackground(label, QColor(255, v, v));
    }
}

// One filter per check box and combo pair, ticked or not, with the combo text in Windows-1252;
// CheckTypeSelected and CalcAll get the whole list.
std::vector<TypeFilter> frmGainersLosers::typeFilters() const {
    std::vector<TypeFilter> filters;
    for (std::size_t i = 0; i < chkType.size(); ++i)
        filters.push_back({chkType[i]->isChecked(), toCp1252(cboType[i]->currentText())});
    return filters;
}

// Returns the index of the checked option, or kDefaultGainersPeriod when none is checked.
int frmGainersLosers::selectedPeriod() const {
    for (std::size_t i = 0; i < optNrOfDays.size(); ++i)
        if (optNrOfDays[i]->isChecked()) return static_cast<int>(i);
    return kDefaultGainersPeriod;
}

void frmGainersLosers::cmdCalc_Click() {
    // A click while a ranking is running is ignored.
    if (running_) return;
    if (!CheckTypeSelected(typeFilters())) {
        ui().showMessage(msgMakeSelection_);
        return;
    }
    calculateAndShow();
    // Focus is not moved once the window is closing.
    if (!isClosing()) cmdClose->setFocus();
}

void frmGainersLosers::optNrOfDays_Click() {
    // A period change ranks only when Show directly is ticked, and never during loading or a
    // running ranking.
    if (loading_ || running_ || !chkCalcOnLoad->isChecked()) return;
    if (!CheckTypeSelected(typeFilters())) {
        ui().showMessage(msgMakeSelection_);
        return;
    }
    calculateAndShow();
}

void frmGainersLosers::calculateAndShow() {
    ProgramState& st = state();
    UiServices& ui = this->ui();
    running_ = true;
    // A close during the ranking must not delete the window under the loop's feet.
    const bool deleteOnClose = testAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_DeleteOnClose, false);
    // With Show and the period options disabled, no second ranking can start inside the first.
    cmdCalc->setEnabled(false);
    for (auto* option : optNrOfDays) option->setEnabled(false);
    // run is declared outside the block so its rows outlive the busy pointer.
    RankingRun run;
    {
        // The busy pointer lasts only for CalcAll and ends before the controls are enabled again.
        BusyPointer busy(ui);
        RankingOptions options;
        options.period = selectedPeriod();
        options.checkData = chkCheckData->isChecked() && !loading_;
        // CalcAll gets callbacks rather than the window: one writes the settings file, the other
        // reports true once the window has started closing.
        options.writeSettings = [this] { WriteSettings(state(), this->ui(), host_); };
        options.stopRequested = [this] { return isClosing(); };
        run = CalcAll(st, ui, typeFilters(), options);
    }
    running_ = false;
    cmdCalc->setEnabled(true);
    for (auto* option : optNrOfDays) option->setEnabled(true);
    // The saved attribute is restored before the closing check, so deleteLater below only follows
    // an attribute that was set.
    setAttribute(Qt::WA_DeleteOnClose, deleteOnClose);
    if (isClosing()) {
        // Closed while ranking: the window goes now that the loop has ended.
        if (deleteOnClose) deleteLater();
        return;
    }
    // Results are shown only when the window stays open.
    ShowResults(run.rows);
}

// Empties every label of both frames, so rows that a new result does not fill show nothing.
void frmGainersLosers::ClearGainersLosersList() {
    for (auto* rows : {&gainerRows_, &loserRows_})
        for (const ResultRow& row : *rows)
            for (QLabel* label : {row.dates, row.name, row.close, row.percentage}) label->clear();
}

// The frames are hidden while they are cleared and refilled, then shown once.
// ChooseGainersAndLosers picks each frame's rows from the sorted list.
void frmGainersLosers::ShowResults(const std::vector<GainersRow>& sortedRows) {
    fraGainers->hide();
    fraLosers->hide();
    ClearGainersLosersList();
    const GainersLosersChoice choice = ChooseGainersAndLosers(sortedRows);
    const auto fill = [](const std::vector<GainersRow>& chosen, std::array<ResultRow, kShownRows>& rows) {
        // rows holds kShownRows entries, so each chosen list must be no longer than that. Rows are
        // filled from the top, the dates joined by an arrow and the change followed by " %".
        for (std::size_t i = 0; i < chosen.size(); ++i) {
            const GainersRow& r = chosen[i];
            rows[i].dates->setText(fromCp1252(r.comparisonDate + "  -->  " + r.lastDate));
            rows[i].name->setText(fromCp1252(r.name));
            rows[i].close->setText(fromCp1252(r.close));
            rows[i].percentage->setText(fromCp1252(r.change + " %"));
        }
    };
    fill(choice.gainers, gainerRows_);
    fill(choice.losers, loserRows_);
    fraGainers->show();
    fraLosers->show();
}

void frmGainersLosers::nameClicked(const QLabel* label) {
    // An unused row has an empty name, and a click on it does nothing.
    if (label->text().isEmpty()) return;
    // The CheckDataSelect flag, reduced to 0 or 1, goes to showStock with the name and the
    // file-not-found message.
    const int checkData = state().CheckDataSelect != 0 ? 1 : 0;
    events().showStock(label->text(), checkData, msgFileNotFound_);
}

bool frmGainersLosers::eventFilter(QObject* watched, QEvent* event) {
    // In this window only the name labels get this filter, so a QLabel seen here is a name. A
    // left-button release on it is consumed; every other event goes to ProgramWindow.
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        if (auto* label = qobject_cast<QLabel*>(watched)) {
            nameClicked(label);
            return true;
        }
    }
    return ProgramWindow::eventFilter(watched, event);
}

// The choices are stored on every close, including a close during a ranking.
void frmGainersLosers::closing() { SaveSettings(); }

}  // namespace chartelion::gui
