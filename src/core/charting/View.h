#pragma once
// Which quotes the graphs show: the data period in months is turned into a
// number of quotes back from the newest one in use.

#include <cstdint>
#include <vector>

#include "core/indicators/IndicatorData.h"
#include "core/shell/ProgramState.h"
#include "core/shell/UiServices.h"

namespace chartelion {

struct ChartView {
    std::int32_t TellerStart = 0;  // first quote in view; the view is TellerStart .. NrOfRecords
    std::int32_t NrOfPoints = 0;   // quotes the data period asks for
    float GraphMax = 0.0f;         // highest high in view (0 when none is above 0)
    float GraphMin = 99999.0f;     // lowest low in view (99999 when none is below it)
};

// The number of quotes n such that the view NrOfRecords - n .. NrOfRecords
// starts at the trading day on or around DataPeriod months before the newest
// quote. NrOfRecords (all data) when the period reaches past the first quote;
// 0 when the newest date cannot be converted.
std::int32_t calcIntNrOfPoints(const ProgramState& st, UiServices& ui);

// Sets NrOfPoints and TellerStart of the view, and the highest high and lowest
// low in it.
void CalcMaxMinQuotes(const ProgramState& st, UiServices& ui, ChartView& view, const std::vector<float>& high,
                      const std::vector<float>& low);

// The view and the two averages as the quote graph computes them before it
// draws: with two or fewer records the view is just TellerStart = 0;
// otherwise CalcMaxMinQuotes, then st.varEVG1 and st.varEVG2 over the view
// (which may widen a view collapsed onto its last quote to all quotes).
// The ranges, when given, receive the indices each average assigned.
void PrepareQuoteView(ProgramState& st, UiServices& ui, ChartView& view, FilledRange* evg1Filled = nullptr,
                      FilledRange* evg2Filled = nullptr);

}  // namespace chartelion
