#pragma once
// Comparing two stocks in one graph: both closing-price series from a common
// start date, each scaled to 100 at that start.

#include <cstdint>
#include <string>
#include <vector>

#include "core/charting/QuoteGraph.h"
#include "core/shell/ProgramState.h"
#include "core/shell/UiServices.h"

namespace chartelion {

// The two stocks of a comparison. Index 0 is each stock's oldest day.
struct CompareSeries {
    std::vector<float> CompareClose1, CompareClose2;  // closes, then scaled to 100 at the start
    std::vector<std::string> CompareDate1, CompareDate2;
    std::int32_t NrOfRecords1 = 0, NrOfRecords2 = 0;  // newest index of each
    std::int32_t TellerStart1 = 0, TellerStart2 = 0;  // first index in view of each
};

// Moves the start of the stock that starts earlier forward to its first
// quote dated on or after the other stock's start. DATUM1 and DATUM2 are the
// two start dates as ConvertDate gives them; the one whose start moves
// follows it. Stops at the stock's newest quote or at a date that cannot be
// converted.
void calcTellerStart(const ProgramState& st, UiServices& ui, CompareSeries& c, std::string& DATUM1,
                     std::string& DATUM2);

// Scales both close series from their start to 100 at the start and returns
// the highest and lowest scaled value of both (GraphMax from 0 up, GraphMin
// from 99999 down). False (after a report) when a start close is 0 or an
// index lies outside a series.
bool calcStocksCorrected(const ProgramState& st, UiServices& ui, CompareSeries& c, float& GraphMax,
                         float& GraphMin);

enum class CompareStart { Ok, NoOverlap, Failed };

// From the quotes in view that the data period asks for (`nrOfPoints`, on the
// second stock's dates): limits it to both stocks' data, sets both starts,
// aligns them on one date and scales both series. NoOverlap when the two
// start dates lie more calendar days apart than one of the stocks has quotes
// (nothing scaled then). `nrOfPoints` returns the limited count.
CompareStart PrepareComparison(const ProgramState& st, UiServices& ui, CompareSeries& c, std::int32_t& nrOfPoints,
                               float& GraphMax, float& GraphMin);

// The bottom of the comparison's price scale: the highest multiple of the
// grid step s that lies below GraphMin (one step lower when GraphMin is on a
// grid line), so that the lowest point never sits on the bottom edge.
float CompareGraphMin(float GraphMin, float s);

// The comparison graph once both series are prepared: the price scale from
// GraphMax down to one grid step below GraphMin, the grid and its labels,
// stock 1's line in red and stock 2's in blue (with the dotted time lines),
// the "Red = ... Blue = ..." header and the dates of stock 2, which the shared
// series hold. NrOfRecords and the view's TellerStart are left at stock 2's.
void DrawCompareGraph(ProgramState& st, UiServices& ui, QuoteChart& chart, const CompareSeries& c,
                      std::int32_t nrOfPoints, float GraphMax, float GraphMin, Surface& Destin,
                      const QuoteGraphLayout& layout, QuoteGraphLabels& labels, const std::string& Stock1,
                      const std::string& Stock2);

// "Red = " Stock1, eleven spaces, "Blue = " Stock2 (Dutch "Rood = ", "Blauw = ").
std::string CompareHeader(const ProgramState& st, const std::string& Stock1, const std::string& Stock2);

}  // namespace chartelion
