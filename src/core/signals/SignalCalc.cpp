/*
 * Computes the signals overview one stock at a time. calcSupResStopDistance places the last quote
 * in its support and resistance band, and ClassifyAlert and SaveAlerts sort that place into green,
 * orange and red lists. ComputeTrendRow and ComputeOscillatorRow compute the trend and oscillator
 * figures on a SignalWork, which holds a copy of the main state's settings and its own quote
 * arrays filled by ReadSignalQuotes. calcShortTrend reads the quotes, so it must run before
 * calcLongTrend, calcEVGposition and calcOBVtrend. Each step catches its own RoutineError, reports
 * it and returns 0 or an empty text.
 */
#include "core/signals/SignalCalc.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/indicators/IndicatorSupport.h"
#include "core/indicators/MovingAverages.h"
#include "core/indicators/Oscillators.h"
#include "core/indicators/VolumeTrend.h"
#include "core/shell/ErrorReport.h"
#include "core/shell/NumberText.h"
#include "core/signals/SignalsList.h"
#include "core/store/FileRoutines.h"
#include "core/store/QuoteFiles.h"

namespace chartelion::signalcalc {

using indicators_detail::get;
using indicators_detail::put;
using indicators_detail::RoutineError;

namespace {

[[noreturn]] void failOverflow() { throw RoutineError{indicators_detail::kOverflow, "Overflow"}; }
[[noreturn]] void failDivision() { throw RoutineError{indicators_detail::kDivisionByZero, "Division by zero"}; }

// The report names the routine as frmSignalsOverview.<routine> and adds extra name/value pairs
// such as Positie; the busy pointer is then taken away.
void report(const ProgramState& st, UiServices& ui, const char* routine, const RoutineError& e,
            std::initializer_list<std::pair<std::string, std::string>> extras = {}) {
    ReportError(st, ui, ErrorReportText(std::string("frmSignalsOverview.") + routine, e.number, e.description, extras));
    ui.setBusy(false);
}

std::int16_t roundedOrFail(float value) {
    std::int16_t out = 0;
    if (!RoundToInt16(value, out)) failOverflow();
    return out;
}

// 100 d / m to the nearest integer; a flat series (m = 0) has no trend.
std::int16_t trendValue(float d, float m) {
    // A zero maximum slope gives a trend of 0 instead of a division. Otherwise d = 1.2 and m = 0.8
    // give 150, and a result outside int16 throws an overflow.
    if (m == 0.0f) return 0;
    return roundedOrFail(100.0f * d / m);
}

float fieldValue(const std::string& text) { return static_cast<float>(Val(text)); }

}  // namespace

// ---- Charting ------------------------------------------------------------------

ChartingRow ReadChartingRow(const ProgramState& st, UiServices& ui, const std::string& line) {
    const SignalEntry e = ParseSignalLine(line);
    ChartingRow r;
    r.stock = e.stock;
    r.fileName = e.fileName;
    r.support = e.supportValue();
    r.resistance = e.resistanceValue();
    r.stopLoss = e.stopLossValue();
    const LastQuoteFields end = ReadLastQuoteFields(st, ui, e.fileName);
    r.quotesMissing = end.missing;
    r.lastHigh = fieldValue(LastQuoteField(st, ui, e.fileName, end, 3));
    r.lastLow = fieldValue(LastQuoteField(st, ui, e.fileName, end, 2));
    r.lastClose = fieldValue(LastQuoteField(st, ui, e.fileName, end, 1));
    return r;
}

float calcSupResStopDistance(float support, float resistance, float lastHigh, float lastLow) {
    // The last quote's place in the band as a percentage. With support 10 and resistance 20, a
    // high of 19.5 gives 95. A high of 12 gives 20, which is in the lower half, so the low is used
    // instead: a low of 9 gives -10.
    const float band = resistance - support;
    float p;
    if (band > 0.0f)
        p = 100.0f * (lastHigh - support) / band;
    else if (band < 0.0f)
        p = 100.0f * (support - lastLow) / (support - resistance);
    else
        p = kNoBand;
    // In the lower half the low is the one that can break through.
    if (p < 50.0f) p = band == 0.0f ? 0.0f : 100.0f * (lastLow - support) / band;
    return p;
}

// Above 100 is green and above 90 orange; below 0 is red and below 10 orange; 10 to 90 and kNoBand
// give none. So 95 is orange and -10 red.
AlertClass ClassifyAlert(float position) {
    if (position == kNoBand) return AlertClass::None;
    if (position > 100.0f) return AlertClass::Green;
    if (position > 90.0f) return AlertClass::Orange;
    if (position < 0.0f) return AlertClass::Red;
    if (position < 10.0f) return AlertClass::Orange;
    return AlertClass::None;
}

// Appends the row number and a comma to the list of its class, so rows 3 and 7 in orange give
// "3,7,".
void SaveAlerts(SignalAlerts& alerts, int i, float position) {
    std::string* text = nullptr;
    switch (ClassifyAlert(position)) {
        case AlertClass::Green: text = &alerts.green; break;
        case AlertClass::Orange: text = &alerts.orange; break;
        case AlertClass::Red: text = &alerts.red; break;
        case AlertClass::None: return;
    }
    *text += std::to_string(i) + ",";
}

AlertClass SignalAlerts::of(int n) const {
    // The number is searched between two commas, so 1 does not match inside 11. Green is tried
    // before red, and red before orange.
    const std::string key = "," + std::to_string(n) + ",";
    if (green.find(key) != std::string::npos) return AlertClass::Green;
    if (red.find(key) != std::string::npos) return AlertClass::Red;
    if (orange.find(key) != std::string::npos) return AlertClass::Orange;
    return AlertClass::None;
}

const char* AlertName(AlertClass c) {
    switch (c) {
        case AlertClass::Green: return "green";
        case AlertClass::Orange: return "orange";
        case AlertClass::Red: return "red";
        case AlertClass::None: break;
    }
    return "";
}

// ---- Trend and Oscillators -----------------------------------------------------

SignalWork MakeSignalWork(const ProgramState& main) {
    SignalWork w;
    w.st = main;
    // Only the settings are wanted; the loaded stock stays the main window's.
    w.st.Datum.clear();
    for (auto* v : {&w.st.QuoteOpen, &w.st.QuoteHigh, &w.st.QuoteLow, &w.st.QuoteClose, &w.st.QuoteVolume,
                    &w.st.varEVG1, &w.st.varEVG2})
        v->clear();
    w.st.Fout = false;
    // The two averages' periods come from the main state's EvgPeriod1 and EvgPeriod2; LongPeriod
    // sets how far back each trend step looks.
    w.ShortPeriod = main.EvgPeriod1;
    w.LongPeriod = main.EvgPeriod2;
    return w;
}

void ReadSignalQuotes(SignalWork& w, UiServices& ui, const std::string& fileName) {
    // Every array is emptied and LastIndex set to -1 before ReadQuotes, so nothing of the previous
    // stock is left if the read stops early.
    w.dates.clear();
    for (auto* v : {&w.opens, &w.highs, &w.lows, &w.closes, &w.volumes, &w.aShortEVG, &w.aLongEVG}) v->clear();
    w.st.Fout = false;
    w.st.Stock.clear();
    w.LastIndex = -1;
    ReadQuotes(w.st, ui, w.dates, w.opens, w.highs, w.lows, w.closes, w.volumes, fileName, w.LastIndex);
    w.opens.clear();
    w.dates.clear();
}

bool RoundToInt16(float value, std::int16_t& out) {
    // nearbyint rounds in the current mode, halves to the even neighbour by default, so 2.5 gives
    // 2. Infinity, NaN and values past the int16 range give false and leave out unchanged.
    const float r = std::nearbyint(value);
    if (!std::isfinite(r) || r < -32768.0f || r > 32767.0f) return false;
    out = static_cast<std::int16_t>(r);
    return true;
}

float calcMaxHelling(const ProgramState& st, UiServices& ui, const std::vector<float>& E, std::int32_t n,
                     std::int32_t last) {
    try {
        // Starts at last - n + 1, or at 1 when there are fewer records, so that k - 1 never goes
        // below 0. With last 100 and n 21, k runs from 80 to 100. The result is the largest
        // absolute step, 0 for a flat series.
        const std::int32_t first = last - n >= 0 ? last - n + 1 : 1;
        float m = 0.0f;
        for (std::int32_t k = first; k <= last; ++k) m = std::max(m, std::fabs(get(E, k) - get(E, k - 1)));
        return m;
    } catch (const RoutineError& e) {
        report(st, ui, "calcMaxHelling", e);
        return 0.0f;
    }
}

void calcEVGdouble(const ProgramState& st, UiServices& ui, std::int32_t start, const std::vector<float>& D,
                   float& max, float alfa, float gamma) {
    int positie = 0;
    std::int64_t i = 0;
    try {
        if (start < 0) start = 0;
        std::vector<float> s(D.size(), 0.0f);
        positie = 10;
        // Double exponential smoothing: alfa weighs each new value against level plus trend b, and
        // gamma weighs each new step against the old trend. max only grows, so callers pass 0.
        put(s, start) = get(D, start);
        put(s, start + 1) = get(D, start + 1);
        float b = get(D, 1) - get(D, 0);
        positie = 20;
        for (i = start + 2; i < static_cast<std::int64_t>(D.size()); ++i) {
            s[i] = alfa * D[i] + (1.0f - alfa) * (s[i - 1] + b);
            max = std::max(max, std::fabs(s[i] - s[i - 1]));
            b = gamma * (s[i] - s[i - 1]) + (1.0f - gamma) * b;
        }
        positie = 30;
    } catch (const RoutineError& e) {
        report(st, ui, "calcEVGdouble", e, {{"Positie", std::to_string(positie)}, {"i", std::to_string(i)}});
    }
}

std::int16_t calcShortTrend(SignalWork& w, const ProgramState& main, UiServices& ui, const std::string& fileName) {
    int positie = 0;
    try {
        positie = 10;
        ReadSignalQuotes(w, ui, fileName);
        const std::int32_t last = w.LastIndex;
        positie = 30;
        // The short average starts LongPeriod records back, the same window in which
        // calcMaxHelling then finds the largest step.
        std::int32_t start = last - w.LongPeriod;
        std::int32_t eind = last;
        positie = 40;
        w.aShortEVG = calcEVGfunc(w.st, ui, w.closes, w.ShortPeriod, start, eind);
        positie = 50;
        // The change over two records is measured against the largest single step, so the trend
        // value lies from -200 to 200.
        const float d = get(w.aShortEVG, last) - get(w.aShortEVG, last - 2);
        positie = 60;
        const float m = calcMaxHelling(main, ui, w.aShortEVG, w.LongPeriod, last);
        positie = 70;
        const std::int16_t t = trendValue(d, m);
        positie = 80;
        return t;
    } catch (const RoutineError& e) {
        report(main, ui, "calcShortTrend", e, {{"Positie", std::to_string(positie)}});
        return 0;
    }
}

std::int16_t calcLongTrend(SignalWork& w, const ProgramState& main, UiServices& ui) {
    int positie = 0;
    try {
        positie = 10;
        const std::int32_t last = w.LastIndex;
        // The long average and its largest step both cover five times LongPeriod records, on the
        // quotes calcShortTrend has read.
        const std::int32_t span = 5 * static_cast<std::int32_t>(w.LongPeriod);
        std::int32_t start = last - span;
        std::int32_t eind = last;
        positie = 40;
        w.aLongEVG = calcEVGfunc(w.st, ui, w.closes, w.LongPeriod, start, eind);
        positie = 50;
        const float d = get(w.aLongEVG, last) - get(w.aLongEVG, last - 2);
        positie = 60;
        const float m = calcMaxHelling(main, ui, w.aLongEVG, span, last);
        positie = 70;
        const std::int16_t t = trendValue(d, m);
        positie = 80;
        return t;
    } catch (const RoutineError& e) {
        report(main, ui, "calcLongTrend", e, {{"Positie", std::to_string(positie)}});
        return 0;
    }
}

float calcEVGposition(SignalWork& w, const ProgramState& main, UiServices& ui) {
    int positie = 0;
    std::int64_t i = 0;
    try {
        positie = 10;
        const std::int64_t u = static_cast<std::int64_t>(w.aShortEVG.size()) - 1;
        positie = 20;
        float m = 0.0f;
        // m is the widest gap between the averages over the last LongPeriod entries. The last
        // entry is among them, so the position lies from -100 to 100 and is positive when the
        // short average is above the long one.
        for (i = std::max<std::int64_t>(0, u - w.LongPeriod + 1); i <= u; ++i)
            m = std::max(m, std::fabs(get(w.aLongEVG, i) - get(w.aShortEVG, i)));
        positie = 30;
        const float gap = get(w.aShortEVG, u) - get(w.aLongEVG, u);
        positie = 40;
        if (m == 0.0f) failDivision();
        const float position = 100.0f * gap / m;
        positie = 50;
        return position;
    } catch (const RoutineError& e) {
        report(main, ui, "calcEVGposition", e, {{"Positie", std::to_string(positie)}, {"i", std::to_string(i)}});
        return 0.0f;
    }
}

std::int16_t calcOBVtrend(SignalWork& w, ProgramState& main, UiServices& ui) {
    int positie = 0;
    try {
        positie = 10;
        const std::int32_t last = w.LastIndex;
        // On-balance volume over five times LongPeriod records is smoothed only to find its
        // largest step; the trend is the last single change against that step.
        std::int32_t start = last - 5 * static_cast<std::int32_t>(w.LongPeriod);
        std::vector<float> V;
        calcOBV(w.st, ui, w.ind, last, start, w.volumes, w.closes, V);
        main.ObvDone = false;
        positie = 20;
        float m = 0.0f;
        calcEVGdouble(main, ui, start, V, m, 0.25f, 0.25f);
        positie = 30;
        const std::int16_t t = trendValue(get(V, last) - get(V, last - 1), m);
        positie = 40;
        return t;
    } catch (const RoutineError& e) {
        report(main, ui, "calcOBVtrend", e, {{"Positie", std::to_string(positie)}});
        return 0;
    }
}

std::string calcMACD(SignalWork& w, ProgramState& main, UiServices& ui) {
    try {
        const std::int32_t last = w.LastIndex;
        // MACD over twice LongPeriod records; its trend is the last change measured against the
        // largest smoothed step.
        std::int32_t start = last - 2 * static_cast<std::int32_t>(w.LongPeriod);
        std::vector<float> M;
        float maxM = 0.0f;
        chartelion::calcMACD(w.st, ui, w.ind, w.closes, start, last, M, maxM);
        main.MacdDone = false;
        float m = 0.0f;
        calcEVGdouble(main, ui, start, M, m, 0.4f, 0.4f);
        const float v = get(M, last);
        const std::int16_t t = trendValue(v - get(M, last - 1), m);
        return MacdText(v, t, w.DecimalSeparator);
    } catch (const RoutineError& e) {
        report(main, ui, "calcMACD", e);
        return {};
    }
}

std::string calcRSI(SignalWork& w, ProgramState& main, UiServices& ui) {
    try {
        const std::int32_t last = w.LastIndex;
        const std::int32_t start = last - 2 * static_cast<std::int32_t>(w.LongPeriod);
        std::vector<float> R;
        chartelion::calcRSI(w.st, ui, w.ind, main.RSIperiod, start, last, w.closes, R);
        main.RsiDone = false;
        float m = 0.0f;
        calcEVGdouble(main, ui, start, R, m, 0.4f, 0.4f);
        const float v = get(R, last);
        std::int16_t t = 0;
        if (m != 0.0f) {
            // Integer division of two rounded figures: a maximum below 0.5 divides by 0.
            const std::int16_t change = roundedOrFail(100.0f * (v - get(R, last - 1)));
            // A change of 150 with a maximum of 2.6 gives a scale of 3 and a trend of 50; the
            // quotient is cut toward zero.
            const std::int16_t scale = roundedOrFail(m);
            if (scale == 0) failDivision();
            t = static_cast<std::int16_t>(change / scale);
        }
        return RsiText(v, t);
    } catch (const RoutineError& e) {
        report(main, ui, "calcRSI", e);
        return {};
    }
}

std::string calcSRC(SignalWork& w, ProgramState& main, UiServices& ui) {
    try {
        std::int32_t last = w.LastIndex;
        std::int32_t start = last - 5 * static_cast<std::int32_t>(w.LongPeriod);
        std::vector<float> C;
        chartelion::calcSRC(w.st, ui, w.ind, w.closes, start, last, C);
        main.SrcDone = false;
        const float v = get(C, w.LastIndex);
        return SrcText(v, v - get(C, w.LastIndex - 1));
    } catch (const RoutineError& e) {
        report(main, ui, "calcSRC", e);
        return {};
    }
}

std::string MacdText(float value, std::int16_t trend, char decimalSeparator) {
    // Rounded to thousandths before formatting, so 0.12345 shows as 0.123. A value of 0 or more
    // gets " +" in front, and a negative one two spaces.
    const float thousandths = std::nearbyint(value * 1000.0f) / 1000.0f;
    return std::string(value >= 0.0f ? " +" : "  ") + FormatNumber(thousandths, "0.000", decimalSeparator) + " ; " +
           TrendSymbol(trend);
}

std::string RsiText(float value, std::int16_t trend) {
    return " " + FormatNumber(std::nearbyint(value), "0") + " ;  " + TrendSymbol(trend);
}

std::string SrcText(float value, float change) {
    const std::string number = FormatNumber(std::nearbyint(value), "0");
    // A number of three or more characters gets one leading space and a shorter one three; a
    // change of exactly 0 reads "down".
    return std::string(number.size() > 2 ? " " : "   ") + number + " ;  " + (change > 0.0f ? "up" : "down");
}

std::string TrendSymbol(std::int16_t v) {
    // Trend bands: 70 and above is +++, 38 to 69 ++, 6 to 37 +, -5 to 5 o, and the same downward;
    // 40 gives " ++".
    if (v >= 70) return " +++";
    if (v >= 38) return " ++";
    if (v >= 6) return " +";
    if (v >= -5) return " o";
    if (v >= -37) return " -";
    if (v >= -69) return " --";
    return " ---";
}

std::string PositionSymbol(std::int16_t v) {
    // There is no neutral band here: 1 to 33 is + and -33 to 0 is -, so a position of 0 reads "
    // -".
    if (v >= 68) return " +++";
    if (v >= 34) return " ++";
    if (v >= 1) return " +";
    if (v >= -33) return " -";
    if (v >= -67) return " --";
    return " ---";
}

std::int16_t TrendRow::roundedPosition() const {
    std::int16_t out = 0;
    return RoundToInt16(position, out) ? out : std::int16_t{0};
}

TrendRow ComputeTrendRow(SignalWork& w, ProgramState& main, UiServices& ui, const std::string& fileName,
                         const bool& running) {
    TrendRow r;
    // Stop is seen between any two steps.
    auto goOn = [&ui, &running] {
        ui.processEvents();
        return running;
    };
    // The steps must keep this order, because each later one uses the quotes or averages the
    // earlier ones left in w. complete stays false when Stop ends the row early.
    r.shortTrend = calcShortTrend(w, main, ui, fileName);
    if (!goOn()) return r;
    r.longTrend = calcLongTrend(w, main, ui);
    if (!goOn()) return r;
    r.position = calcEVGposition(w, main, ui);
    if (!goOn()) return r;
    // No check follows this step, so once it starts the row always completes.
    r.obv = calcOBVtrend(w, main, ui);
    r.complete = true;
    return r;
}

OscillatorRow ComputeOscillatorRow(SignalWork& w, ProgramState& main, UiServices& ui, const std::string& fileName,
                                   const bool& running) {
    OscillatorRow r;
    auto goOn = [&ui, &running] {
        ui.processEvents();
        return running;
    };
    ReadSignalQuotes(w, ui, fileName);
    if (!goOn()) return r;
    r.macd = calcMACD(w, main, ui);
    if (!goOn()) return r;
    r.rsi = calcRSI(w, main, ui);
    if (!goOn()) return r;
    r.src = calcSRC(w, main, ui);
    r.complete = true;
    return r;
}

}  // namespace chartelion::signalcalc
