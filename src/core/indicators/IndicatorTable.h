#pragma once
// The eleven indicators of the indicator graph, one row each: which option
// button shows it, its tag, its done flag, the routine that computes it, the
// series it draws and exports, bars or a line, and its scale. The graph, the
// option buttons and `chartelion-cli indicators` read this table, so a new
// indicator is one row and its routine.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/charting/Surface.h"
#include "core/indicators/IndicatorData.h"
#include "core/indicators/IndicatorScale.h"
#include "core/indicators/RelativeStrength.h"
#include "core/shell/Catalog.h"
#include "core/shell/ProgramState.h"
#include "core/shell/UiServices.h"

namespace chartelion {

inline constexpr int kIndicatorCount = 11;

// The option buttons optIndicator(0..10) by name.
namespace indicator_id {
inline constexpr int Volume = 0;  // selected when the window opens and after a stock is loaded
inline constexpr int Macd = 1;
inline constexpr int Rsi = 2;
inline constexpr int AccumulationDistribution = 3;
inline constexpr int OnBalanceVolume = 4;
inline constexpr int Adx = 5;
inline constexpr int Src = 6;
inline constexpr int Stochastic = 7;
inline constexpr int WilliamsR = 8;
inline constexpr int RelativeStrength = 9;  // stands beside cboRS, chosen again when the comparison changes
inline constexpr int Volatility = 10;
inline constexpr int None = kIndicatorCount;  // no option button is selected
}  // namespace indicator_id

// The other stock the relative strength compares with: its quote-file name
// and the file's whole text.
struct RsComparison {
    std::string fileName;
    std::string text;
};

// What a routine of the table works on. The routines may move the view's
// first quote (TellerStart), as the indicator routines do.
struct IndicatorRun {
    IndicatorRun(ProgramState& state, UiServices& services, IndicatorData& data, std::int32_t& start)
        : st(state), ui(services), ind(data), TellerStart(start) {}

    ProgramState& st;
    UiServices& ui;
    IndicatorData& ind;
    std::int32_t& TellerStart;
    const RsComparison* comparison = nullptr;  // none: the relative strength is not computed
    std::optional<RsOutcome> rs;               // what the relative strength did, when it ran
};

// Computes the row's series for the view; true when it finished, so that its
// scale limits hold this view's values.
using IndicatorRoutine = bool (*)(IndicatorRun& run);

using SeriesOf = const std::vector<float>& (*)(const ProgramState& st, const IndicatorData& ind);

enum class IndicatorDrawing {
    VolumeBars,     // volume bars coloured by gaps, with the average-volume line
    DirectionBars,  // histogram bars coloured by whether they rose or fell
    Line,
};

// A series the command-line tool exports, with the indices its routine filled.
struct IndicatorColumn {
    const char* name = nullptr;  // the CSV column
    std::vector<float> IndicatorData::*values = nullptr;
    FilledRange IndicatorData::*filled = nullptr;
};

// A scale limit the routine leaves in IndicatorData.
struct ScaleLimit {
    const char* name = nullptr;  // as the command-line tool names it
    float IndicatorData::*value = nullptr;
};

// A line drawn over the indicator's own, in its own colour, times `factor`.
struct GuideLine {
    std::vector<float> IndicatorData::*values = nullptr;
    Colour colour = kBlack;
    float factor = 1.0f;
};

// The scale values and labels of a scale that does not depend on the data.
struct FixedScaleValues {
    float range = 0.0f;
    float minimum = 0.0f;
    std::array<float, 5> values{};
    std::array<const char*, 5> labels{};  // null: hidden
};

struct IndicatorRow {
    int index = 0;                     // optIndicator(index)
    const char* tag = "";              // the option button's Tag, which the drawing routines compare
    int captionLine = -1;              // catalogue lines; -1: the design text stays in both languages
    int toolTipLine = -1;
    const char* caption = "";          // design texts
    const char* toolTip = "";
    bool ProgramState::*done = nullptr;  // null: computed at every drawing
    bool needsComparison = false;      // computed against the cboRS stock, after all others
    IndicatorRoutine compute = nullptr;
    SeriesOf drawn = nullptr;          // the series the graph draws
    IndicatorDrawing drawing = IndicatorDrawing::Line;
    bool zeroInMiddle = false;         // bars go up and down from a zero line halfway up the graph
    std::array<GuideLine, 2> guides{};
    std::array<IndicatorColumn, 3> columns{};
    ScaleRule scale = nullptr;
    ScaleLimit top{}, bottom{};         // the limits a computed scale reads
    FixedScaleValues fixed{};
    std::optional<float> dottedLevel{};  // the value of a dotted middle line
};

// All rows, index 0..10 in order.
const std::array<IndicatorRow, kIndicatorCount>& IndicatorTable();

// The row of option button `index` or of a tag; null when there is none.
const IndicatorRow* FindIndicator(int index);
const IndicatorRow* FindIndicatorByTag(const std::string& tag);

// The tag of option button `index` ("Vol", "MACD", ..., "Volat"); empty
// outside 0..10.
std::string IndicatorTag(int index);

// The caption and tool tip of the row's option button in the catalogue's language.
std::string IndicatorCaption(const IndicatorRow& row, const Catalog& catalog);
std::string IndicatorToolTip(const IndicatorRow& row, const Catalog& catalog);

// Whether the row's series still matches the view (never for a row without a done flag).
bool IndicatorDone(const IndicatorRow& row, const ProgramState& st);

}  // namespace chartelion
