/*
 * Defines the eleven rows of the indicator table and the thin routine wrappers they point at. Each
 * wrapper passes an IndicatorRun's state, services, data and view start to its computing routine.
 * It then reports whether the series now holds this view's values, mostly by reading the done flag
 * that routine sets. The table is built by makeTable on the first call of IndicatorTable, and the
 * lookups return pointers into that static array. Captions and tool tips come from the catalogue
 * when a row names a catalogue line, otherwise from the row's design text.
 */
#include "core/indicators/IndicatorTable.h"

#include "core/indicators/MovingAverages.h"
#include "core/indicators/Oscillators.h"
#include "core/indicators/Volatility.h"
#include "core/indicators/VolumeTrend.h"
#include "core/shell/CatalogLines.h"

namespace chartelion {

namespace {

namespace t = txt::main;
using Data = IndicatorData;

// One instantiation per member pointer gives each row a plain function of the SeriesOf type that
// returns the named series by reference, without copying.
template <std::vector<float> IndicatorData::*Member>
const std::vector<float>& seriesOf(const ProgramState&, const IndicatorData& ind) {
    return ind.*Member;
}

// The volume row draws the quotes' own volumes from ProgramState rather than a computed series, so
// the data argument goes unused.
const std::vector<float>& quoteVolume(const ProgramState& st, const IndicatorData&) { return st.QuoteVolume; }

// ---- the routines, called as the indicator graph calls them ----------------------------

bool volume(IndicatorRun& r) {
    // A failed maximum leaves the scale at 0 rather than at the last view's.
    r.ind.MaxVolume = 0.0f;
    // The average volume is computed first, but only the maximum's result decides whether the run
    // finished.
    CalcAvgVolume(r.st, r.ui, r.ind, r.TellerStart, r.st.AvgVolPeriod);
    // The volume row has no done flag, so this runs at every drawing, and its return value is all
    // the graph learns.
    return calcMaxVolume(r.st, r.ui, r.TellerStart, r.ind.MaxVolume);
}

bool macd(IndicatorRun& r) {
    // MacdHistValues and MaxMacdValue are passed by reference; MacdScale later reads MaxMacdValue
    // as this row's top.
    calcMACD(r.st, r.ui, r.ind, r.st.QuoteClose, r.TellerStart, r.st.NrOfRecords, r.ind.MacdHistValues,
             r.ind.MaxMacdValue);
    return r.st.MacdDone;
}

bool rsi(IndicatorRun& r) {
    calcRSI(r.st, r.ui, r.ind, r.st.RSIperiod, r.TellerStart, r.st.NrOfRecords, r.st.QuoteClose, r.ind.RsiValues);
    return r.st.RsiDone;
}

bool accumulationDistribution(IndicatorRun& r) {
    calcAD(r.st, r.ui, r.ind, r.TellerStart);
    return r.st.AdDone;
}

bool onBalanceVolume(IndicatorRun& r) {
    // calcOBV's own result is the answer here; ObvDone is still the row's flag for IndicatorDone.
    return calcOBV(r.st, r.ui, r.ind, r.st.NrOfRecords, r.TellerStart, r.st.QuoteVolume, r.st.QuoteClose,
                   r.ind.ObvValues);
}

bool adx(IndicatorRun& r) {
    // calcADX never sets AdxDone, so the graph computes it at every drawing.
    calcADX(r.st, r.ui, r.ind, r.TellerStart);
    // Finished means calcADX left a non-empty filled range for the ADX series.
    return !r.ind.AdxRange.empty();
}

bool src(IndicatorRun& r) {
    // calcSRC's result answers directly; SrcDone is read only through IndicatorDone.
    return calcSRC(r.st, r.ui, r.ind, r.st.QuoteClose, r.TellerStart, r.st.NrOfRecords, r.ind.SrcValues);
}

bool stochastic(IndicatorRun& r) {
    CalcStochInd(r.st, r.ui, r.ind, r.TellerStart, r.st.StochIndPeriod);
    return r.st.StochIndDone;
}

bool williamsR(IndicatorRun& r) {
    CalcWmR(r.st, r.ui, r.ind, r.TellerStart, r.st.WmRperiod);
    return r.st.WmrDone;
}

bool relativeStrength(IndicatorRun& r) {
    // Without a comparison stock nothing is computed and rs is left as it was.
    if (!r.comparison) return false;
    // rs keeps what calcRS reports so the caller can act on it, while the RSdone flag alone
    // decides the answer.
    r.rs = calcRS(r.st, r.ui, r.ind, r.TellerStart, r.comparison->fileName, r.comparison->text);
    return r.st.RSdone;
}

bool volatility(IndicatorRun& r) {
    calcVolat(r.st, r.ui, r.ind, r.TellerStart);
    // Finished is the flag calcVolat leaves in ProgramState.
    return r.st.bVolatDone;
}

// ---- the table ---------------------------------------------------------------------

std::array<IndicatorRow, kIndicatorCount> makeTable() {
    using enum IndicatorDrawing;
    // Rows must stand in option-button order, because FindIndicator indexes the array by that
    // number and each row's index repeats its position. Designated initialisers must also follow
    // IndicatorRow's member order. Rows with a computed scale name a top limit, and the Fifths,
    // SRC and RS rows a bottom as well. FixedScale rows give a span, a minimum, five line values
    // and labels: RSI spans 100 above 0, with lines and labels at 10 to 90.
    return {{
        {.index = indicator_id::Volume,
         .tag = "Vol",
         .captionLine = t::optIndicatorCaption0,
         .toolTipLine = t::optIndicatorToolTip0,
         .caption = "&Vol",
         .toolTip = "Volume",
         .compute = volume,
         .drawn = quoteVolume,
         .drawing = VolumeBars,
         .columns = {{{"avg_volume", &Data::AvgVolume, &Data::AvgVolumeRange}}},
         .scale = VolumeScale,
         .top = {"MaxVolume", &Data::MaxVolume}},
        {.index = indicator_id::Macd,
         .tag = "MACD",
         .captionLine = t::optIndicatorCaption1,
         .toolTipLine = t::optIndicatorToolTip1,
         .caption = "&MACD",
         .toolTip = "Moving Average Convergence-Divergence",
         .done = &ProgramState::MacdDone,
         .compute = macd,
         .drawn = seriesOf<&Data::MacdHistValues>,
         .drawing = DirectionBars,
         .zeroInMiddle = true,
         .columns = {{{"macd_hist", &Data::MacdHistValues, &Data::MacdRange}}},
         .scale = MacdScale,
         .top = {"MaxMacdValue", &Data::MaxMacdValue}},
        {.index = indicator_id::Rsi,
         .tag = "RSI",
         .captionLine = t::optIndicatorCaption2,
         .toolTipLine = t::optIndicatorToolTip2,
         .caption = "&RSI",
         .toolTip = "Relative Strength Indicator",
         .done = &ProgramState::RsiDone,
         .compute = rsi,
         .drawn = seriesOf<&Data::RsiValues>,
         .columns = {{{"rsi", &Data::RsiValues, &Data::RsiRange}}},
         .scale = FixedScale,
         .fixed = {100.0f, 0.0f, {10.0f, 30.0f, 50.0f, 70.0f, 90.0f}, {"10", "30", "50", "70", "90"}},
         .dottedLevel = 50.0f},
        {.index = indicator_id::AccumulationDistribution,
         .tag = "AD",
         .captionLine = t::optIndicatorCaption3,
         .toolTipLine = t::optIndicatorToolTip3,
         .caption = "&A/D",
         .toolTip = "Accumulation/Distribution Index",
         .done = &ProgramState::AdDone,
         .compute = accumulationDistribution,
         .drawn = seriesOf<&Data::AdValues>,
         .columns = {{{"ad", &Data::AdValues, &Data::AdRange}}},
         .scale = FifthsScale,
         .top = {"AdMax", &Data::AdMax},
         .bottom = {"AdMin", &Data::AdMin}},
        {.index = indicator_id::OnBalanceVolume,
         .tag = "OBV",
         .captionLine = t::optIndicatorCaption4,
         .toolTipLine = t::optIndicatorToolTip4,
         .caption = "&OBV",
         .toolTip = "On Balance Volume",
         .done = &ProgramState::ObvDone,
         .compute = onBalanceVolume,
         .drawn = seriesOf<&Data::ObvValues>,
         .columns = {{{"obv", &Data::ObvValues, &Data::ObvRange}}},
         .scale = FifthsScale,
         .top = {"ObvMax", &Data::ObvMax},
         .bottom = {"ObvMin", &Data::ObvMin}},
        {.index = indicator_id::Adx,
         .tag = "ADX",
         .captionLine = t::optIndicatorCaption5,
         .toolTipLine = t::optIndicatorToolTip5,
         .caption = "AD&X",
         .toolTip = "Average Directional Indicator",
         .done = &ProgramState::AdxDone,
         .compute = adx,
         .drawn = seriesOf<&Data::AdxValues>,
         // The directional lines are ratios 0..1, drawn in percent like the ADX.
         .guides = {{{&Data::PlusDI, kGreen, 100.0f}, {&Data::MinusDI, kRed, 100.0f}}},
         .columns = {{{"adx", &Data::AdxValues, &Data::AdxRange},
                      {"plus_di", &Data::PlusDI, &Data::AdxRange},
                      {"minus_di", &Data::MinusDI, &Data::AdxRange}}},
         .scale = FixedScale,
         .fixed = {82.5f, 0.0f, {15.0f, 30.0f, 45.0f, 60.0f, 75.0f}, {"15", "30", "45", "60", "75"}}},
        {.index = indicator_id::Src,
         .tag = "SRC",
         .captionLine = t::optIndicatorCaption6,
         .toolTipLine = t::optIndicatorToolTip6,
         .caption = "SR&C",
         .toolTip = "Smoothed Rate of Change",
         .done = &ProgramState::SrcDone,
         .compute = src,
         .drawn = seriesOf<&Data::SrcValues>,
         .columns = {{{"src", &Data::SrcValues, &Data::SrcRange}}},
         .scale = SrcScale,
         .top = {"SrcMax", &Data::SrcMax},
         .bottom = {"SrcMin", &Data::SrcMin},
         .dottedLevel = 100.0f},
        {.index = indicator_id::Stochastic,
         .tag = "StochastInd",
         .captionLine = t::optIndicatorCaption7,
         .toolTipLine = t::optIndicatorToolTip7,
         .caption = "St.&Ind.",
         .toolTip = "Stochastic Indicator",
         .done = &ProgramState::StochIndDone,
         .compute = stochastic,
         .drawn = seriesOf<&Data::StochValues>,
         .columns = {{{"stoch", &Data::StochValues, &Data::StochRange}}},
         .scale = FixedScale,
         .fixed = {100.0f, 0.0f, {20.0f, 80.0f, 80.0f, 80.0f, 0.0f}, {"20", "80", "50", nullptr, nullptr}},
         .dottedLevel = 50.0f},
        {.index = indicator_id::WilliamsR,
         .tag = "Wm%R",
         .captionLine = t::optIndicatorCaption8,
         .toolTipLine = t::optIndicatorToolTip8,
         .caption = "&Wm%R",
         .toolTip = "Williams % Rate",
         .done = &ProgramState::WmrDone,
         .compute = williamsR,
         .drawn = seriesOf<&Data::WmrValues>,
         .columns = {{{"wmr", &Data::WmrValues, &Data::WmrRange}}},
         .scale = FixedScale,
         // Values run from -100 to 0; the label "15" stands at -85.
         .fixed = {100.0f, -100.0f, {15.0f, 85.0f, 15.0f, 85.0f, 0.0f}, {"15", "85", "50", nullptr, nullptr}},
         .dottedLevel = -50.0f},
        {.index = indicator_id::RelativeStrength,
         .tag = "RS",
         .captionLine = t::optIndicatorCaption9,
         .toolTipLine = t::optIndicatorToolTip9,
         .caption = "RS",
         .toolTip = "Relative Strength",
         .done = &ProgramState::RSdone,
         .needsComparison = true,
         .compute = relativeStrength,
         .drawn = seriesOf<&Data::RsValues>,
         .columns = {{{"rs", &Data::RsValues, &Data::RsRange}}},
         .scale = RsScale,
         .top = {"RsMax", &Data::RsMax},
         .bottom = {"RsMin", &Data::RsMin}},
        {.index = indicator_id::Volatility,
         .tag = "Volat",
         // No catalogue texts: the Dutch design tool tip shows in both languages.
         .caption = "V",
         .toolTip = "Volatiliteit",
         .done = &ProgramState::bVolatDone,
         .compute = volatility,
         .drawn = seriesOf<&Data::VolatValues>,
         .columns = {{{"volat", &Data::VolatValues, &Data::VolatRange}}},
         .scale = FixedScale,
         .fixed = {100.0f, 0.0f, {20.0f, 40.0f, 60.0f, 80.0f, 0.0f}, {"20", "40", "60", "80", nullptr}}},
    }};
}

}  // namespace

const std::array<IndicatorRow, kIndicatorCount>& IndicatorTable() {
    // A function-local static is initialised once, on the first call, even when several threads
    // call at the same time, so every pointer the lookups return stays valid for the rest of the
    // program.
    static const std::array<IndicatorRow, kIndicatorCount> table = makeTable();
    return table;
}

const IndicatorRow* FindIndicator(int index) {
    // Indices outside 0..10, including indicator_id::None, give null rather than failing.
    return index >= 0 && index < kIndicatorCount ? &IndicatorTable()[static_cast<std::size_t>(index)] : nullptr;
}

const IndicatorRow* FindIndicatorByTag(const std::string& tag) {
    // Exact, case-sensitive comparison in index order; the eleven tags are distinct, so at most
    // one row matches.
    for (const IndicatorRow& row : IndicatorTable())
        if (tag == row.tag) return &row;
    return nullptr;
}

std::string IndicatorTag(int index) {
    const IndicatorRow* row = FindIndicator(index);
    // An unknown index, None among them, gives the empty string.
    return row ? row->tag : "";
}

std::string IndicatorCaption(const IndicatorRow& row, const Catalog& catalog) {
    // A negative line means there is no catalogue text; only the volatility row sets no lines, so
    // its design caption shows in every language.
    return row.captionLine >= 0 ? catalog.line(row.captionLine) : row.caption;
}

std::string IndicatorToolTip(const IndicatorRow& row, const Catalog& catalog) {
    return row.toolTipLine >= 0 ? catalog.line(row.toolTipLine) : row.toolTip;
}

// A row with a null done pointer is never done and is computed again at each drawing; otherwise
// this reads that bool member of the program state.
bool IndicatorDone(const IndicatorRow& row, const ProgramState& st) { return row.done && st.*row.done; }

}  // namespace chartelion
