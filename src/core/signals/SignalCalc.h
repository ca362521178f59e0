#pragma once
// The figures of the signals overview: the band position and alert class of
// each entry (Charting), the trend of the two averages, their position and
// the OBV trend (Trend), and the MACD, RSI and SRC row texts (Oscillators).
//
// Each entry is computed with a state of its own (SignalWork): its reads set
// their own load-error flag and stock name, so one unreadable file neither
// spoils the entries after it nor changes what the main window shows. The
// main window's state is only touched to clear the done flags of the
// indicators whose routines were used.

#include <cstdint>
#include <string>
#include <vector>

#include "core/indicators/IndicatorData.h"
#include "core/shell/ProgramState.h"
#include "core/shell/UiServices.h"

namespace chartelion::signalcalc {

// ---- Charting ------------------------------------------------------------------

// One entry of the list with the high, low and close of its quote file's last line.
struct ChartingRow {
    std::string stock, fileName;
    float support = 0.0f, resistance = 0.0f, stopLoss = 0.0f;
    float lastHigh = 0.0f, lastLow = 0.0f, lastClose = 0.0f;
    bool quotesMissing = false;  // the file named could not be read
};

// Splits a Signals.ini line and reads its quote file's last line once.
ChartingRow ReadChartingRow(const ProgramState& st, UiServices& ui, const std::string& line);

inline constexpr float kNoBand = -99999.0f;

// Where the last high (upper half) or else the last low lies in the band from
// support (0) to resistance (100); 0 when the two levels are equal.
float calcSupResStopDistance(float support, float resistance, float lastHigh, float lastLow);
inline float calcSupResStopDistance(const ChartingRow& r) {
    return calcSupResStopDistance(r.support, r.resistance, r.lastHigh, r.lastLow);
}

enum class AlertClass { None, Green, Orange, Red };

// Green: the high passed the resistance; red: the low passed the support;
// orange: within 10 % of the band from either level.
AlertClass ClassifyAlert(float position);

// The entries of each class as ",0,3," texts; keys carry a comma on both
// sides so that entry 1 never matches inside 11.
struct SignalAlerts {
    std::string green = ",", red = ",", orange = ",";
    // The colour entry n shows: green before red before orange.
    AlertClass of(int n) const;
};

void SaveAlerts(SignalAlerts& alerts, int i, float position);

const char* AlertName(AlertClass c);  // "green", "orange", "red" or ""

// ---- Trend and Oscillators -----------------------------------------------------

// The quotes of the entry being computed and the overview's own copy of the
// settings. Periods are taken from the main window when the work is made.
struct SignalWork {
    ProgramState st;  // settings only; Fout and Stock are this work's own
    IndicatorData ind;
    std::vector<std::string> dates;
    std::vector<float> opens, highs, lows, closes, volumes;
    std::int32_t LastIndex = -1;
    std::vector<float> aShortEVG, aLongEVG;
    std::int16_t ShortPeriod = 0, LongPeriod = 0;
    char DecimalSeparator = '.';  // of the MACD text; the window passes its locale's
};

SignalWork MakeSignalWork(const ProgramState& main);

// Reads an entry's quotes afresh (a failing read leaves no earlier entry's data behind).
void ReadSignalQuotes(SignalWork& w, UiServices& ui, const std::string& fileName);

// The largest one-step change of E over the n indices ending at last.
float calcMaxHelling(const ProgramState& st, UiServices& ui, const std::vector<float>& E, std::int32_t n,
                     std::int32_t last);

// Raises max to the largest one-step change of the double-exponentially
// smoothed D from start on; D itself is left alone.
void calcEVGdouble(const ProgramState& st, UiServices& ui, std::int32_t start, const std::vector<float>& D,
                   float& max, float alfa, float gamma);

// Reads the file, then the short average's change over two quotes relative to
// its steepest step over one long period (-100..100 scale).
std::int16_t calcShortTrend(SignalWork& w, const ProgramState& main, UiServices& ui, const std::string& fileName);
// The same for the long average over five long periods; uses the quotes read.
std::int16_t calcLongTrend(SignalWork& w, const ProgramState& main, UiServices& ui);
// Short average above (+) or below (-) the long one, relative to their widest gap.
float calcEVGposition(SignalWork& w, const ProgramState& main, UiServices& ui);
std::int16_t calcOBVtrend(SignalWork& w, ProgramState& main, UiServices& ui);

// The Oscillators page's row texts for the quotes read; empty after an error.
std::string calcMACD(SignalWork& w, ProgramState& main, UiServices& ui);
std::string calcRSI(SignalWork& w, ProgramState& main, UiServices& ui);
std::string calcSRC(SignalWork& w, ProgramState& main, UiServices& ui);

// The texts behind the figures, shared by the row functions and their tests.
std::string MacdText(float value, std::int16_t trend, char decimalSeparator = '.');
std::string RsiText(float value, std::int16_t trend);
std::string SrcText(float value, float change);

std::string TrendSymbol(std::int16_t v);     // " +++" .. " o" .. " ---"
std::string PositionSymbol(std::int16_t v);  // no neutral symbol

// Nearest integer, halves to even, as a 16-bit value; false when it does not fit.
bool RoundToInt16(float value, std::int16_t& out);

// One entry's rows. `running` is the window's flag: pending events run between
// the steps, and a cleared flag ends the entry early (complete stays false).
struct TrendRow {
    bool complete = false;
    std::int16_t shortTrend = 0, longTrend = 0, obv = 0;
    float position = 0.0f;
    std::int16_t roundedPosition() const;
};
TrendRow ComputeTrendRow(SignalWork& w, ProgramState& main, UiServices& ui, const std::string& fileName,
                         const bool& running);

struct OscillatorRow {
    bool complete = false;
    std::string macd, rsi, src;
};
OscillatorRow ComputeOscillatorRow(SignalWork& w, ProgramState& main, UiServices& ui, const std::string& fileName,
                                   const bool& running);

}  // namespace chartelion::signalcalc
