/*
 * Turns the data period in months into the number of quotes shown and the bounds of the chart
 * view. calcIntNrOfPoints estimates the count at 254 trading days a year, corrects it once by the
 * calendar distance, then steps one quote at a time onto the target date. CalcMaxMinQuotes uses
 * that count to set TellerStart and scans the highs and lows in view. PrepareQuoteView then
 * computes the two moving averages over that view. A RoutineError is reported under the routine's
 * name, and the routine returns 0 or leaves the view as far as it got.
 */
#include "core/charting/View.h"

#include <cmath>
#include <optional>
#include <string>

#include "core/indicators/IndicatorSupport.h"
#include "core/indicators/MovingAverages.h"
#include "core/indicators/QuoteDateDays.h"
#include "core/shell/ErrorReport.h"
#include "core/shell/NumberText.h"

namespace chartelion {

using namespace indicators_detail;

namespace {

// The date `months` months before a day, keeping the day of the month; a day
// the shorter month lacks runs on into the next month, as a calendar date
// built from year, month and day does.
std::int64_t monthsBefore(std::int64_t serial, std::int32_t months) {
    int year = 0, month = 0, day = 0;
    DateFromSerial(serial, year, month, day);
    // The date is counted in months from year 0: for 31 March 2023 minus one month, total becomes
    // 2023 × 12 + 1, which is February.
    const std::int64_t total = static_cast<std::int64_t>(year) * 12 + (month - 1) - months;
    // This floors the division for negative totals, so m always stays in 1..12.
    const std::int64_t y = total >= 0 ? total / 12 : -((-total + 11) / 12);
    const std::int64_t m = total - y * 12 + 1;
    // Day 31 of February 2023 is 1 February plus 30 days, which is 3 March.
    return DaySerial(static_cast<int>(y), static_cast<int>(m), 1) + (day - 1);
}

}  // namespace

std::int32_t calcIntNrOfPoints(const ProgramState& st, UiServices& ui) {
    const std::int32_t N = st.NrOfRecords;
    std::int64_t n = 0;
    try {
        // Too few dates for the newest record means all data is shown.
        if (static_cast<std::int64_t>(st.Datum.size()) < static_cast<std::int64_t>(N) + 1) return N;

        const std::optional<std::int64_t> newest = QuoteDateDays(st, ui, get(st.Datum, N));
        if (!newest) return 0;
        const std::int64_t T = monthsBefore(*newest, st.DataPeriod);

        // About 254 trading days a year.
        n = static_cast<std::int64_t>(
            std::nearbyint(static_cast<float>(static_cast<std::int32_t>(st.DataPeriod) * 254) / 12.0f));
        if (N - n < 1) return N;

        auto dateAt = [&](std::int64_t k) { return QuoteDateDays(st, ui, get(st.Datum, k)); };

        // First guess corrected by the calendar distance, in trading days.
        std::optional<std::int64_t> at = dateAt(N - n);
        if (!at) return static_cast<std::int32_t>(n);
        std::int64_t d = T - *at;
        // Calendar days over 5 become trading days: 14 days give 10. Small and negative distances
        // are not scaled.
        if (d > 5) d = d * 5 / 7;
        n = n - d;
        // These clamps keep the estimate within 0..N before the dates are read again.
        if (N - n < 0) n = N;
        if (n < 0) n = 0;

        // Then one quote at a time onto the target date.
        at = dateAt(N - n);
        if (!at) return static_cast<std::int32_t>(n);
        d = T - *at;
        // The view starts after the target date, so it is widened one quote at a time until a date
        // is on or before T; reaching the first quote gives all data.
        if (d < 0) {
            do {
                if (N - (n + 1) < 0) return N;
                ++n;
                at = dateAt(N - n);
                if (!at) return static_cast<std::int32_t>(n);
            } while (*at > T);
        } else if (d > 0) {
            do {
                --n;
                at = dateAt(N - n);
                if (!at) return static_cast<std::int32_t>(n);
            } while (*at < T);
        } else if (n == 0) {
            return N;
        }
        return static_cast<std::int32_t>(n);
    } catch (const RoutineError& e) {
        // The report carries N, Datum's last index and the count reached so far.
        ReportRoutineError(st, ui, "frmMainChartelion.calcIntNrOfPoints", e.number, e.description,
                           {{"NrOfRecords", std::to_string(N)},
                            {"ubound(Datum)", std::to_string(static_cast<std::int64_t>(st.Datum.size()) - 1)},
                            {"Shift", std::to_string(n)}});
        return 0;
    }
}

void CalcMaxMinQuotes(const ProgramState& st, UiServices& ui, ChartView& view, const std::vector<float>& high,
                      const std::vector<float>& low) {
    try {
        view.NrOfPoints = calcIntNrOfPoints(st, ui);
        // A count larger than the history is clamped so the view starts at quote 0.
        view.TellerStart = st.NrOfRecords - view.NrOfPoints;
        if (view.TellerStart < 0) view.TellerStart = 0;
        view.GraphMax = 0.0f;
        // These are start values: a view whose highs never exceed 0 leaves GraphMax at 0.
        view.GraphMin = 99999.0f;
        // Both ends are inclusive, so NrOfPoints + 1 quotes are scanned.
        for (std::int32_t i = view.TellerStart; i <= st.NrOfRecords; ++i) {
            const float h = get(high, i);
            const float l = get(low, i);
            if (h > view.GraphMax) view.GraphMax = h;
            if (l < view.GraphMin) view.GraphMin = l;
        }
    } catch (const RoutineError& e) {
        ReportRoutineError(st, ui, "frmMainChartelion.CalcMaxMinQuotes", e.number, e.description);
    }
}

void PrepareQuoteView(ProgramState& st, UiServices& ui, ChartView& view, FilledRange* evg1Filled,
                      FilledRange* evg2Filled) {
    // The ranges are reset first, so a caller also sees empty ranges after the early return.
    if (evg1Filled) *evg1Filled = {};
    if (evg2Filled) *evg2Filled = {};
    if (st.NrOfRecords <= 2) {
        view.TellerStart = 0;
        return;
    }
    CalcMaxMinQuotes(st, ui, view, st.QuoteHigh, st.QuoteLow);
    const std::int16_t periods[2] = {st.EvgPeriod1, st.EvgPeriod2};
    std::vector<float>* averages[2] = {&st.varEVG1, &st.varEVG2};
    FilledRange* filled[2] = {evg1Filled, evg2Filled};
    // The averages start at the TellerStart that CalcMaxMinQuotes has just set.
    calcTwoEVGfuncs(st, ui, st.QuoteClose, periods, view.TellerStart, st.NrOfRecords, averages, filled);
}

}  // namespace chartelion
