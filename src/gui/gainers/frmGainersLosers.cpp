#include "gui/gainers/frmGainersLosers.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <cmath>

#include "core/shell/Catalog.h"
#include "core/shell/CatalogLines.h"
#include "core/shell/UiServices.h"
#include "gui/kit/Cp1252.h"
#include "gui/kit/NamedChild.h"
#include "gui/kit/Twips.h"
#include "gui/kit/WindowColors.h"
#include "gui/shell/frmMainChartelion.h"

namespace chartelion::gui {

namespace {

namespace tl = txt::gainersLosers;

void place(QWidget* w, int left, int top, int width, int height) {
    w->setGeometry(twipsToPx(left), twipsToPx(top), twipsToPx(width), twipsToPx(height));
}

QString indexed(const char* name, std::size_t i) { return QString("%1_%2").arg(name).arg(i); }

// Window layout, in twips.
constexpr int kClientWidth = 11160;
constexpr int kClientHeight = 8280;
constexpr int kLeftWidth = 3300;
constexpr int kResultLeft = 3540;
constexpr int kResultWidth = 7500;
constexpr int kFrameHeight = 3960;
constexpr int kRowTop = 300;
constexpr int kRowHeight = 180;
constexpr int kDateWidth = 2460, kNameWidth = 2940, kCloseWidth = 960, kPercentageWidth = 960;

// Caption line of each period option, by option index.
constexpr std::array<int, kGainersPeriods.size()> kPeriodCaption = {tl::optNrOfDays0, tl::optNrOfDays1,
                                                                    tl::optNrOfDays2, tl::optNrOfDays3,
                                                                    tl::optNrOfDays4, tl::optNrOfDays5};
// The options from top to bottom: the quarter belongs between month and year.
constexpr std::array<std::size_t, kGainersPeriods.size()> kPeriodOrder = {0, 1, 2, 5, 3, 4};

std::array<std::int16_t*, 4> typeTicks(ProgramState& st) {
    return {&st.chkHighLowType0, &st.chkHighLowType1, &st.chkHighLowType2, &st.chkHighLowType3};
}

std::array<std::int16_t*, 4> typeIndexes(ProgramState& st) {
    return {&st.cboHighLowType0, &st.cboHighLowType1, &st.cboHighLowType2, &st.cboHighLowType3};
}

void setBackground(QLabel* label, const QColor& colour) {
    label->setAutoFillBackground(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, colour);
    label->setPalette(palette);
}

}  // namespace

frmGainersLosers* frmGainersLosers::Find(frmMainChartelion& main) {
    for (auto* w : main.findChildren<frmGainersLosers*>())
        if (!w->unloaded_) return w;
    return nullptr;
}

frmGainersLosers* frmGainersLosers::Open(frmMainChartelion& main) {
    if (frmGainersLosers* open = Find(main)) {
        open->show();
        open->raise();
        open->activateWindow();
        return open;
    }
    auto* window = new frmGainersLosers(main);
    window->show();
    window->Form_Load();
    return window;
}

frmGainersLosers::frmGainersLosers(frmMainChartelion& main) : QDialog(&main), main_(main) {
    setObjectName("frmGainersLosers");
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    setFixedSize(twipsToPx(kClientWidth), twipsToPx(kClientHeight));
    createControls();
}

void frmGainersLosers::createControls() {
    fraPeriod = makeNamed<QGroupBox>(this, "fraPeriod");
    place(fraPeriod, 120, 120, kLeftWidth, 2280);
    for (std::size_t row = 0; row < kPeriodOrder.size(); ++row) {
        const std::size_t i = kPeriodOrder[row];
        optNrOfDays[i] = makeNamed<QRadioButton>(fraPeriod, indexed("optNrOfDays", i));
        place(optNrOfDays[i], 180, 300 + static_cast<int>(row) * 320, kLeftWidth - 300, 285);
        connect(optNrOfDays[i], &QRadioButton::toggled, this, [this](bool on) {
            if (on) optNrOfDays_Click();
        });
    }

    fraType = makeNamed<QGroupBox>(this, "fraType");
    place(fraType, 120, 2520, kLeftWidth, 1860);
    for (std::size_t i = 0; i < chkType.size(); ++i) {
        const int top = 320 + static_cast<int>(i) * 380;
        chkType[i] = makeNamed<QCheckBox>(fraType, indexed("chkType", i));
        place(chkType[i], 180, top, 285, 285);
        cboType[i] = makeNamed<QComboBox>(fraType, indexed("cboType", i));
        place(cboType[i], 540, top - 15, kLeftWidth - 720, 315);
    }

    chkCheckData = makeNamed<QCheckBox>(this, "chkCheckData");
    place(chkCheckData, 180, 4540, kLeftWidth - 60, 285);
    chkCalcOnLoad = makeNamed<QCheckBox>(this, "chkCalcOnLoad");
    place(chkCalcOnLoad, 180, 4900, kLeftWidth - 60, 285);

    cmdCalc = makeNamed<QPushButton>(this, "cmdCalc");
    cmdCalc->setDefault(true);
    cmdCalc->setAutoDefault(true);
    place(cmdCalc, 120, 7620, 1560, 420);
    connect(cmdCalc, &QPushButton::clicked, this, [this] { cmdCalc_Click(); });
    cmdClose = makeNamed<QPushButton>(this, "cmdClose");
    cmdClose->setAutoDefault(false);
    place(cmdClose, 1860, 7620, 1560, 420);
    connect(cmdClose, &QPushButton::clicked, this, [this] { cmdClose_Click(); });

    fraGainers = makeNamed<QGroupBox>(this, "fraGainers");
    place(fraGainers, kResultLeft, 120, kResultWidth, kFrameHeight);
    createResultFrame(fraGainers, gainerRows_, "lblDateGainer", "lblGainers", "lblClosedGainer", "lblPercGain");
    fraLosers = makeNamed<QGroupBox>(this, "fraLosers");
    place(fraLosers, kResultLeft, 120 + kFrameHeight + 120, kResultWidth, kFrameHeight);
    createResultFrame(fraLosers, loserRows_, "lblDateLoser", "lblLosers", "lblClosedLoser", "lblPercLost");
}

void frmGainersLosers::createResultFrame(QGroupBox* frame, std::array<ResultRow, kShownRows>& rows,
                                         const char* dateName, const char* nameName, const char* closeName,
                                         const char* percentageName) {
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const int top = kRowTop + static_cast<int>(r) * kRowHeight;
        int left = 120;
        auto make = [&](const char* name, int width, Qt::Alignment alignment) {
            auto* label = makeNamed<QLabel>(frame, indexed(name, r));
            label->setAlignment(alignment | Qt::AlignVCenter);
            place(label, left, top, width, kRowHeight);
            left += width;
            return label;
        };
        rows[r].dates = make(dateName, kDateWidth, Qt::AlignLeft);
        rows[r].name = make(nameName, kNameWidth, Qt::AlignLeft);
        rows[r].close = make(closeName, kCloseWidth, Qt::AlignRight);
        rows[r].percentage = make(percentageName, kPercentageWidth, Qt::AlignRight);
        rows[r].name->setCursor(Qt::PointingHandCursor);
        rows[r].name->installEventFilter(this);
    }
}

void frmGainersLosers::Form_Load() {
    loading_ = true;
    ApplyLanguageTexts();
    ApplyWindowColors(this);
    LoadSettings();
    SetColorsOfLabels();
    if (CheckTypeSelected(typeFilters()) && chkCalcOnLoad->isChecked()) calculateAndShow();
    loading_ = false;
}

void frmGainersLosers::ApplyLanguageTexts() {
    const Catalog cat(main_.state().sTaal);
    auto text = [&cat](int line) { return fromCp1252(cat.line(line)); };
    setWindowTitle(text(tl::caption));
    chkCheckData->setText(text(tl::chkCheckData));
    chkCheckData->setToolTip(text(tl::chkCheckDataToolTip));
    fraPeriod->setTitle(text(tl::periodFrame));
    for (std::size_t i = 0; i < optNrOfDays.size(); ++i) optNrOfDays[i]->setText(text(kPeriodCaption[i]));
    optNrOfDays[3]->setToolTip(text(tl::optNrOfDays3ToolTip));
    optNrOfDays[4]->setToolTip(text(tl::optNrOfDays4ToolTip));
    optNrOfDays[5]->setToolTip(text(tl::optNrOfDays5ToolTip));
    fraType->setTitle(text(tl::typeFrame));
    fraLosers->setTitle(text(tl::fraLosers));
    fraGainers->setTitle(text(tl::fraGainers));
    chkCalcOnLoad->setText(text(tl::chkCalcOnLoad));
    chkCalcOnLoad->setToolTip(text(tl::chkCalcOnLoadToolTip));
    cmdClose->setText(text(tl::cmdClose));
    cmdCalc->setText(text(tl::cmdCalc));
    msgMakeSelection_ = cat.line(tl::msgMakeSelection);
    msgFileNotFound_ = cat.line(tl::msgFileNotFound);
}

void frmGainersLosers::LoadSettings() {
    ProgramState& st = main_.state();
    QStringList items;
    for (const auto& item : TypeFilterItems(st)) items << fromCp1252(item);
    const auto ticks = typeTicks(st);
    const auto indexes = typeIndexes(st);
    for (std::size_t i = 0; i < cboType.size(); ++i) {
        cboType[i]->clear();
        cboType[i]->addItems(items);
        const int index = *indexes[i];
        cboType[i]->setCurrentIndex(index >= 0 && index < items.size() ? index : -1);
        chkType[i]->setChecked(*ticks[i] != 0);
    }
    chkCalcOnLoad->setChecked(st.chkCalcOnLoad != 0);
    const bool known = st.optNrOfDays >= 0 && st.optNrOfDays < static_cast<int>(optNrOfDays.size());
    optNrOfDays[static_cast<std::size_t>(known ? st.optNrOfDays : kDefaultGainersPeriod)]->setChecked(true);
}

void frmGainersLosers::SaveSettings() {
    ProgramState& st = main_.state();
    const auto ticks = typeTicks(st);
    const auto indexes = typeIndexes(st);
    for (std::size_t i = 0; i < cboType.size(); ++i) {
        *ticks[i] = chkType[i]->isChecked() ? 1 : 0;
        *indexes[i] = static_cast<std::int16_t>(cboType[i]->currentIndex());
    }
    st.chkCalcOnLoad = chkCalcOnLoad->isChecked() ? 1 : 0;
    st.optNrOfDays = static_cast<std::int16_t>(selectedPeriod());
    main_.WriteSettingsNow();
}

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

std::vector<TypeFilter> frmGainersLosers::typeFilters() const {
    std::vector<TypeFilter> filters;
    for (std::size_t i = 0; i < chkType.size(); ++i)
        filters.push_back({chkType[i]->isChecked(), toCp1252(cboType[i]->currentText())});
    return filters;
}

int frmGainersLosers::selectedPeriod() const {
    for (std::size_t i = 0; i < optNrOfDays.size(); ++i)
        if (optNrOfDays[i]->isChecked()) return static_cast<int>(i);
    return kDefaultGainersPeriod;
}

void frmGainersLosers::cmdCalc_Click() {
    if (running_) return;
    if (!CheckTypeSelected(typeFilters())) {
        main_.ui().showMessage(msgMakeSelection_);
        return;
    }
    calculateAndShow();
    if (!unloaded_) cmdClose->setFocus();
}

void frmGainersLosers::optNrOfDays_Click() {
    if (loading_ || running_ || !chkCalcOnLoad->isChecked()) return;
    if (!CheckTypeSelected(typeFilters())) {
        main_.ui().showMessage(msgMakeSelection_);
        return;
    }
    calculateAndShow();
}

void frmGainersLosers::calculateAndShow() {
    ProgramState& st = main_.state();
    UiServices& ui = main_.ui();
    running_ = true;
    stopRequested_ = false;
    cmdCalc->setEnabled(false);
    for (auto* option : optNrOfDays) option->setEnabled(false);
    RankingRun run;
    {
        BusyPointer busy(ui);
        RankingOptions options;
        options.period = selectedPeriod();
        options.checkData = chkCheckData->isChecked() && !loading_;
        options.writeSettings = [this] { main_.WriteSettingsNow(); };
        options.stopRequested = [this] { return stopRequested_; };
        run = CalcAll(st, ui, typeFilters(), options);
    }
    running_ = false;
    cmdCalc->setEnabled(true);
    for (auto* option : optNrOfDays) option->setEnabled(true);
    if (closeAfterRun_) {
        // Closed while ranking: the close waited for the loop to end.
        close();
        return;
    }
    ShowResults(run.rows);
}

void frmGainersLosers::ClearGainersLosersList() {
    for (auto* rows : {&gainerRows_, &loserRows_})
        for (const ResultRow& row : *rows)
            for (QLabel* label : {row.dates, row.name, row.close, row.percentage}) label->clear();
}

void frmGainersLosers::ShowResults(const std::vector<GainersRow>& sortedRows) {
    fraGainers->hide();
    fraLosers->hide();
    ClearGainersLosersList();
    const GainersLosersChoice choice = ChooseGainersAndLosers(sortedRows);
    const auto fill = [](const std::vector<GainersRow>& chosen, std::array<ResultRow, kShownRows>& rows) {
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
    if (label->text().isEmpty()) return;
    emit showRequested(label->text());
}

bool frmGainersLosers::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        if (auto* label = qobject_cast<QLabel*>(watched)) {
            nameClicked(label);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmGainersLosers::cmdClose_Click() {
    SaveSettings();
    close();
}

void frmGainersLosers::reject() { cmdClose_Click(); }

void frmGainersLosers::closeEvent(QCloseEvent* event) {
    if (running_) {
        // The ranking loop still runs below this event; it ends after the
        // current stock and closes the window then.
        stopRequested_ = true;
        closeAfterRun_ = true;
        event->ignore();
        return;
    }
    unloaded_ = true;
    event->accept();
}

}  // namespace chartelion::gui
