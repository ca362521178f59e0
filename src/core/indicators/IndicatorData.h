#pragma once
// The indicator series of the main window and their scale limits. The done
// flags and the two quote-graph averages live in ProgramState; everything the
// indicator routines fill lives here, so a window (or a test, or the CLI)
// owns one IndicatorData beside its ProgramState.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/shell/ProgramState.h"

namespace chartelion {

// The indices a routine assigned in its last run. Entries outside it hold the
// zeros the array was created with. Empty until the routine has finished.
struct FilledRange {
    std::int32_t first = 0;
    std::int32_t last = -1;

    bool empty() const { return last < first; }
    bool contains(std::int64_t i) const { return i >= first && i <= last; }
};

// One line of the comparison quote file, with its date's day number and its
// close once the relative strength has looked them up.
struct RsComparisonLine {
    // Short: a valid "mm/dd/yy" or "mm/dd/yyyy" date. Other: converted afresh
    // each time, as it may fail.
    enum class Date : std::uint8_t { Unread, Short, Other };
    enum class Close : std::uint8_t { Unread, Read, Missing };  // Missing: the line has no fifth field
    std::string_view text;
    std::string_view dateText;  // the first field, once the date was read
    std::int64_t days = 0;      // when Short
    float close = 0.0f;     // when Read
    Date date = Date::Unread;
    Close closeState = Close::Unread;
};

// The comparison quote file of the relative strength as the last run read it.
// A redraw against the same file reuses its lines and what was looked up in
// them; any other file name or text, even one byte apart, starts afresh, so
// nothing stale is served. Copies start empty: the lines point into `text`.
struct RsComparisonLines {
    std::string fileName;
    std::string text;
    std::vector<RsComparisonLine> lines;  // empty: nothing kept

    RsComparisonLines() = default;
    RsComparisonLines(const RsComparisonLines&) {}
    RsComparisonLines& operator=(const RsComparisonLines&) {
        clear();
        return *this;
    }
    void clear() {
        fileName.clear();
        text.clear();
        lines.clear();
    }
};

// The log returns of the closes that the last volatility run took, with
// those closes: a redraw over closes that are the same byte for byte takes
// the returns from here instead of every logarithm again. Kept only when no
// return failed.
struct KeptLogReturns {
    std::int64_t first = 0;     // the index of the close whose return is value[0]
    std::vector<float> closes;  // the closes first - 1 .. first + value.size() - 1
    std::vector<double> value;
};

struct IndicatorData {
    // Moving averages, Bollinger bands, volume.
    std::vector<float> BollingerUp, BollingerDown;
    std::vector<float> AvgVolume;
    float MaxVolume = 0.0f;  // the top of the volume scale (calcMaxVolume)

    // MACD: the two averages of the close, their difference, its average, and
    // the histogram the graph draws.
    std::vector<float> MacdShortEMA, MacdLongEMA, MacdLine, MacdSignal;
    std::vector<float> MacdHistValues;
    float MaxMacdValue = 0.0f;

    // RSI.
    std::vector<float> CumGain, CumLoss;
    std::vector<float> RsiValues;

    // Smoothed rate of change; its scale is symmetric about 100. It compares
    // a 13-quote average with its value 21 quotes back.
    std::vector<float> SrcValues;
    std::vector<float> SrcAverage;
    float SrcMax = 0.0f, SrcMin = 0.0f;

    // Stochastic and Williams %R share the window extremes.
    std::vector<float> HighestHigh, LowestLow;
    std::vector<float> StochValues;
    std::vector<float> WmrValues;
    std::vector<float> WmrAverage;  // the 2-quote average that stands in for the close
    std::int32_t TellerStartWmR = 0;

    // Accumulation/distribution and on-balance volume with their scales.
    std::vector<float> AdValues;
    float AdMax = 0.0f, AdMin = 0.0f;
    std::vector<float> ObvValues;
    float ObvMax = 0.0f, ObvMin = 0.0f;

    // Directional movement. The two ratios survive from one calculation to
    // the next on purpose: a flat first day reuses whatever came before.
    std::vector<float> PlusDI, MinusDI;  // 0..1
    std::vector<float> DXValues, AdxValues;
    float PrevPlusRatio = 0.0f, PrevMinusRatio = 0.0f;

    // Historical volatility in percent per year.
    std::vector<float> VolatValues;
    KeptLogReturns VolatReturns;

    // Relative strength against the comparison stock, 100 at the view's start.
    std::vector<float> RsValues;  // 0..NrOfRecords + 1
    float RsMax = 0.0f, RsMin = 0.0f;
    std::int16_t RSindexPrev = 0;
    RsComparisonLines RsComparison;

    // What each routine filled in its last run; the export leaves the rest empty.
    FilledRange BollingerRange, AvgVolumeRange, MacdRange, RsiRange, SrcRange, StochRange, WmrRange, AdRange,
        ObvRange, AdxRange, VolatRange, RsRange;
};

// Clears the cached indicator state of the shared program state: every done
// flag, Bollinger, EditData and Fout. The window clears its own mouse-button
// flags beside it.
void SetIndicatorsFalse(ProgramState& st);

}  // namespace chartelion
