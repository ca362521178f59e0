#pragma once
// The indicator graph under the quote graph: scale, grey scale lines, time
// lines and the indicator as a line or as bars, on the same horizontal
// positions as the quotes above. The same routines draw on the printer. What
// differs from one indicator to the next is read from the indicator table.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/charting/QuoteGraph.h"
#include "core/charting/Surface.h"
#include "core/indicators/IndicatorData.h"
#include "core/indicators/IndicatorTable.h"
#include "core/indicators/RelativeStrength.h"
#include "core/shell/ProgramState.h"
#include "core/shell/UiServices.h"

namespace chartelion {

// What the screen shows beside and in the indicator graph.
struct IndicatorScreen {
    int graphTop = 0;                  // pcbGraphIndicator.Top, twips
    std::string rsItem;                // the cboRS entry the relative strength compares with
    std::array<LabelUpdate, 5> value;  // lblIndicValue(0..4): caption, top, shown
    bool showMessage = false;          // lblMessage (A/D or OBV without range)
    std::optional<RsOutcome> rs;       // set when the relative strength was computed
};

// Computes indicator Index when its series is not done, sets up its scale
// and draws it with (ZeroX, ZeroY) as the bottom-left corner. `screen` is
// null on the printer, which gets no value labels.
void DrawPrintIndicator(ProgramState& st, UiServices& ui, IndicatorData& ind, QuoteChart& chart, int Index, int ZeroX,
                        int ZeroY, std::int32_t GraphWidth, std::int32_t GraphHeight, Surface& Destin,
                        IndicatorScreen* screen);

// Grey scale lines at the scale values, the dotted middle line and the dotted
// time lines; sets XStep from this graph's width and places the value labels.
void DrawIndicatorScaleLines(const ProgramState& st, UiServices& ui, const IndicatorData& ind, QuoteChart& chart,
                             int ZeroX, int ZeroY, std::int32_t GraphWidth, std::int32_t GraphHeight, float ScalingYI,
                             const std::string& IndicType, Surface& Destin, const std::array<float, 5>& Y_values,
                             IndicatorScreen* screen);

// The indicator as one line (and, for the ADX, its two directional lines).
void DrawIndicatorGraph(const ProgramState& st, UiServices& ui, const IndicatorData& ind, const QuoteChart& chart,
                        int ZeroX, int ZeroY, std::int32_t GraphWidth, std::int32_t GraphHeight, float MinValue,
                        float ScalingYI, const std::vector<float>& Indicator, const std::string& IndType,
                        Surface& Destin);

// Volume bars with the average-volume line, or the MACD histogram.
void DrawIndicatorHistogram(ProgramState& st, UiServices& ui, const IndicatorData& ind, const QuoteChart& chart,
                            int ZeroX, int ZeroY, std::int32_t GraphWidth, std::int32_t GraphHeight, float ScalingYI,
                            const std::vector<float>& series, const std::string& tag, Surface& Destin);

}  // namespace chartelion
