/*
 * Puts two stocks' closing prices in one graph from a shared start date. PrepareComparison limits
 * the view to both stocks' data. It sets each TellerStart to that stock's newest index minus the
 * quotes in view and, when the two start dates differ, lets calcTellerStart walk the earlier
 * stock's start forward. calcStocksCorrected then rescales each series in place so its start close
 * is 100, and gathers GraphMax and GraphMin. DrawCompareGraph runs only after that and draws both
 * lines through the single-stock routines, switching st.NrOfRecords and the view's TellerStart to
 * each stock in turn.
 */
#include "core/charting/Compare.h"

#include <cmath>
#include <cstdlib>
#include <optional>

#include "core/shell/ErrorReport.h"
#include "core/shell/NumberText.h"
#include "core/store/Dates.h"

namespace chartelion {

namespace {

// Day number of a date as ConvertDate shows it.
std::optional<std::int64_t> mediumDays(const std::string& text) {
    // ParseMediumDate fills y, m and d, and a text it rejects gives no day. DaySerial counts whole
    // days, so two results subtract to the calendar days between them.
    int y = 0, m = 0, d = 0;
    if (!ParseMediumDate(text, y, m, d)) return std::nullopt;
    return DaySerial(y, m, d);
}

// The subscript report carries both starts and both newest indices, enough to see which one left
// its series.
void reportIndex(const ProgramState& st, UiServices& ui, const std::string& routine, const CompareSeries& c) {
    ReportError(st, ui, ErrorReportText(routine, err::SubscriptOutOfRange, "Subscript out of range",
                                        {{"TellerStart1", std::to_string(c.TellerStart1)},
                                         {"TellerStart2", std::to_string(c.TellerStart2)},
                                         {"NrOfRecords1", std::to_string(c.NrOfRecords1)},
                                         {"NrOfRecords2", std::to_string(c.NrOfRecords2)}}));
}

// Walks `start` forward through `dates` until its date is not before `other`;
// `text` follows the walk. Stops at the last quote or an unconvertible date.
void walkForward(const ProgramState& st, UiServices& ui, const std::vector<std::string>& dates, std::int32_t& start,
                 std::string& text, std::int64_t other) {
    // For an empty date list last is -1, and the first step then leaves start at -1.
    const auto last = static_cast<std::int32_t>(dates.size()) - 1;
    std::optional<std::int64_t> day;
    // The step comes before the read, so start moves at least one quote each call. Example: start
    // 3, quote 4 dated Monday and other on that same Monday: one step, then *day equals other and
    // the walk stops at 4.
    do {
        ++start;
        if (start > last) {
            start = last;
            return;
        }
        // text is rewritten at each step, so the caller's date string ends as the date of the
        // final start, or empty when ConvertDate gave nothing.
        text = ConvertDate(st, ui, dates[static_cast<std::size_t>(start)]);
        if (text.empty()) return;
        day = mediumDays(text);
        if (!day) return;
    } while (*day < other);
}

bool scaleFromStart(std::vector<float>& closes, std::int32_t start, std::int32_t last, float& GraphMax,
                    float& GraphMin) {
    // base is one hundredth of the start close, so the start becomes 100. A start close of 25
    // gives base 0.25, and a later close of 30 becomes 120.
    const float base = closes[static_cast<std::size_t>(start)] / 100.0f;
    // A zero start close returns before this series changes.
    if (base == 0.0f) return false;
    for (std::int32_t i = start; i <= last; ++i) {
        float& v = closes[static_cast<std::size_t>(i)];
        v = v / base;
        if (v > GraphMax) GraphMax = v;
        if (v < GraphMin) GraphMin = v;
    }
    return true;
}

// True when the start is not negative and both the start and the newest index lie inside closes;
// scaleFromStart reads every index from one to the other.
bool fits(const std::vector<float>& closes, std::int32_t start, std::int32_t last) {
    return start >= 0 && last < static_cast<std::int32_t>(closes.size()) && start < static_cast<std::int32_t>(closes.size());
}

}  // namespace

// Both dates become day numbers first. d is stock 1's start minus stock 2's in calendar days: a
// negative d moves stock 1, a positive d moves stock 2, and zero leaves both.
void calcTellerStart(const ProgramState& st, UiServices& ui, CompareSeries& c, std::string& DATUM1,
                     std::string& DATUM2) {
    const auto day1 = mediumDays(DATUM1);
    const auto day2 = mediumDays(DATUM2);
    // A date that does not parse is reported, and both starts stay as they were.
    if (!day1 || !day2) {
        ReportError(st, ui, ErrorReportText("frmMainChartelion.calcTellerStart", err::TypeMismatch, "Type mismatch",
                                            {{"DATUM1", DATUM1}, {"DATUM2", DATUM2}}));
        return;
    }
    const std::int64_t d = *day1 - *day2;
    if (d < 0) {
        // 5 trading days in 8 calendar days lies below the real rate, so the
        // walk starts before the quote it looks for.
        const std::int32_t before = c.TellerStart1;
        // Example: stock 1 starting 16 days before stock 2 gives 16 * 5 / 8 = 10, which is index
        // 10 counted from the oldest quote.
        c.TellerStart1 = static_cast<std::int32_t>(std::nearbyint(static_cast<float>(-d) * 5.0f / 8.0f));
        // Counted from the oldest quote, the estimate can pass the wanted quote
        // when the view starts at one of the first quotes (Friday to Monday:
        // 2 against 1); the old start lies before stock 2's start, so walking
        // from it cannot pass it.
        if (before >= 0 && before < c.TellerStart1) c.TellerStart1 = before;
        // Clamped to the newest index so the walk never starts past the data.
        const auto last1 = static_cast<std::int32_t>(c.CompareDate1.size()) - 1;
        if (c.TellerStart1 > last1) c.TellerStart1 = last1;
        walkForward(st, ui, c.CompareDate1, c.TellerStart1, DATUM1, *day2);
    } else if (d > 0) {
        // Stock 2 has no estimate and walks quote by quote from its current start.
        walkForward(st, ui, c.CompareDate2, c.TellerStart2, DATUM2, *day1);
    }
}

// Index checks come before any scaling. When only stock 2's start close is zero, stock 1's series
// has already been rescaled in place by the time false is returned.
bool calcStocksCorrected(const ProgramState& st, UiServices& ui, CompareSeries& c, float& GraphMax,
                         float& GraphMin) {
    GraphMax = 0.0f;
    GraphMin = 99999.0f;
    if (!fits(c.CompareClose1, c.TellerStart1, c.NrOfRecords1) ||
        !fits(c.CompareClose2, c.TellerStart2, c.NrOfRecords2)) {
        reportIndex(st, ui, "frmMainChartelion.CalcStocksCorrected", c);
        return false;
    }
    if (!scaleFromStart(c.CompareClose1, c.TellerStart1, c.NrOfRecords1, GraphMax, GraphMin) ||
        !scaleFromStart(c.CompareClose2, c.TellerStart2, c.NrOfRecords2, GraphMax, GraphMin)) {
        ReportError(st, ui, ErrorReportText("frmMainChartelion.CalcStocksCorrected", 11, "Division by zero",
                                            {{"TellerStart1", std::to_string(c.TellerStart1)},
                                             {"TellerStart2", std::to_string(c.TellerStart2)}}));
        return false;
    }
    return true;
}

CompareStart PrepareComparison(const ProgramState& st, UiServices& ui, CompareSeries& c, std::int32_t& nrOfPoints,
                               float& GraphMax, float& GraphMin) {
    // Example: 250 points asked, stock 1 with newest index 1000 and stock 2 with 200. nrOfPoints
    // becomes 200, TellerStart1 800 and TellerStart2 0.
    if (nrOfPoints > c.NrOfRecords1) nrOfPoints = c.NrOfRecords1;
    if (nrOfPoints > c.NrOfRecords2) nrOfPoints = c.NrOfRecords2;
    c.TellerStart1 = c.NrOfRecords1 - nrOfPoints;
    c.TellerStart2 = c.NrOfRecords2 - nrOfPoints;
    // The starts are checked against the date lists before ConvertDate reads them.
    if (c.TellerStart1 < 0 || c.TellerStart2 < 0 ||
        c.TellerStart1 >= static_cast<std::int32_t>(c.CompareDate1.size()) ||
        c.TellerStart2 >= static_cast<std::int32_t>(c.CompareDate2.size())) {
        reportIndex(st, ui, "frmMainChartelion.MakeCompareGraph", c);
        return CompareStart::Failed;
    }
    std::string d1 = ConvertDate(st, ui, c.CompareDate1[static_cast<std::size_t>(c.TellerStart1)]);
    std::string d2 = ConvertDate(st, ui, c.CompareDate2[static_cast<std::size_t>(c.TellerStart2)]);
    // Equal date texts need no aligning and go straight to scaling.
    if (d1 != d2) {
        const auto day1 = mediumDays(d1);
        const auto day2 = mediumDays(d2);
        if (!day1 || !day2) return CompareStart::Failed;  // ConvertDate has told why
        // Calendar days are compared with quote indices, and NoOverlap returns before anything is
        // scaled. Starts 300 days apart, with a newest index of 200 on either stock, give
        // NoOverlap.
        const std::int64_t apart = std::llabs(*day1 - *day2);
        if (apart > c.NrOfRecords1 || apart > c.NrOfRecords2) return CompareStart::NoOverlap;
        // d1 and d2 are local copies; the walk updates them and they are dropped afterwards.
        calcTellerStart(st, ui, c, d1, d2);
    }
    if (!calcStocksCorrected(st, ui, c, GraphMax, GraphMin)) return CompareStart::Failed;
    return CompareStart::Ok;
}

// k starts near the number of steps below GraphMin and climbs to the first multiple at or above
// it; the result is one step less. Example: GraphMin 83, s 10: k goes from 7 to 9, result 80.
// GraphMin 80 stops at k 8 and gives 70. A step that is not positive, NaN included, leaves
// GraphMin as it is.
float CompareGraphMin(float GraphMin, float s) {
    if (!(s > 0.0f)) return GraphMin;
    auto k = static_cast<std::int64_t>(std::nearbyint((GraphMin - s) / s));
    while (GraphMin > static_cast<float>(k) * s) ++k;
    return static_cast<float>(k - 1) * s;
}

void DrawCompareGraph(ProgramState& st, UiServices& ui, QuoteChart& chart, const CompareSeries& c,
                      std::int32_t nrOfPoints, float GraphMax, float GraphMin, Surface& Destin,
                      const QuoteGraphLayout& layout, QuoteGraphLabels& labels, const std::string& Stock1,
                      const std::string& Stock2) {
    ChartView& v = chart.view;
    v.NrOfPoints = nrOfPoints;
    v.GraphMax = GraphMax;
    v.GraphMin = GraphMin;
    chart.QuotesScaleHeight = layout.innerHeight;
    chart.QuotesScaleWidth = layout.innerWidth;
    const int ZeroX = 0;
    // ZeroY is the bottom of the inner area, where GraphMin is drawn.
    const int ZeroY = layout.innerHeight;

    // calcYgridStep reads the view's GraphMax and GraphMin set just above, so they must be in
    // place first. The step it leaves is what CompareGraphMin rounds to.
    calcYgridStep(st, ui, chart);
    // The highest point touches the top; the lowest stays above the bottom.
    v.GraphMin = CompareGraphMin(v.GraphMin, chart.YgridStep);
    const float range = v.GraphMax - v.GraphMin;
    // The read-out of the mouse position follows the scaled values.
    chart.ScalingYQ = range == 0.0f ? -1.0f : -static_cast<float>(chart.QuotesScaleHeight) / range;
    DrawHorGridLines(st, ui, chart, ZeroX, ZeroY, chart.QuotesScaleHeight, chart.QuotesScaleWidth, Destin);
    WriteQuotesOnYAxis(st, ui, chart, layout, labels.price);

    // DrawEvgClosed reads st.NrOfRecords and the view's TellerStart, so both are set to the stock
    // being drawn before each call.
    st.NrOfRecords = c.NrOfRecords1;
    v.TellerStart = c.TellerStart1;
    DrawEvgClosed(st, ui, chart, ZeroX, ZeroY, chart.QuotesScaleHeight, chart.QuotesScaleWidth, c.CompareClose1, kRed,
                  Destin);
    st.NrOfRecords = c.NrOfRecords2;
    v.TellerStart = c.TellerStart2;
    DrawEvgClosed(st, ui, chart, ZeroX, ZeroY, chart.QuotesScaleHeight, chart.QuotesScaleWidth, c.CompareClose2,
                  kBlue, Destin);

    // The table describes bars of one stock; a comparison has none to read out.
    chart.quoteTable = QuoteTable{};

    labels.stockName.text = CompareHeader(st, Stock1, Stock2);
    labels.closeStart.text = std::string();
    WriteDateOnXaxis(st, ui, chart, layout.graphLeft, layout.dateLabelTop, chart.QuotesScaleWidth, Destin,
                     layout.innerHeight, &labels.date);
}

std::string CompareHeader(const ProgramState& st, const std::string& Stock1, const std::string& Stock2) {
    // st.lang picks the English or the Dutch text.
    return st.lang("Red = ", "Rood = ") + Stock1 + "           " + st.lang("Blue = ", "Blauw = ") + Stock2;
}

}  // namespace chartelion
