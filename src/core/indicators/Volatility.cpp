#include "core/indicators/Volatility.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "core/indicators/IndicatorSupport.h"
#include "core/shell/ErrorReport.h"

namespace chartelion {

using namespace indicators_detail;

namespace {

// ln(now / before), failing as a division or logarithm would.
double logReturn(double now, double before) {
    if (before == 0.0) {
        if (now == 0.0) throw RoutineError{kOverflow, "Overflow"};
        throw RoutineError{kDivisionByZero, "Division by zero"};
    }
    const double ratio = now / before;
    if (!(ratio > 0.0)) throw RoutineError{kInvalidCall, "Invalid procedure call or argument"};
    return std::log(ratio);
}

// The log return of each quote against the one before it, or the failure it
// gives; computed once and shared by the overlapping windows.
struct Returns {
    std::int64_t first;  // the index of the quote whose return comes first
    std::vector<double> value;
    std::vector<RoutineError> failure;  // number 0: no failure
    std::vector<std::uint8_t> failed;

    Returns(const std::vector<float>& series, std::int64_t from, std::int64_t to)
        : first(from) {
        const auto n = static_cast<std::size_t>(to >= from ? to - from + 1 : 0);
        value.assign(n, 0.0);
        failure.assign(n, RoutineError{0, ""});
        failed.assign(n, 0);
        for (std::int64_t k = from; k <= to; ++k) {
            const auto at = static_cast<std::size_t>(k - from);
            try {
                value[at] = logReturn(series[static_cast<std::size_t>(k)], series[static_cast<std::size_t>(k - 1)]);
            } catch (const RoutineError& e) {
                failure[at] = e;
                failed[at] = 1;
            }
        }
    }
};

// The annualised sample deviation of the w returns ending at b, summed in the
// same order as a window read afresh so the result does not depend on how the
// returns were obtained. Throws the first failure in the window, with its
// index in i.
double windowVolatility(const Returns& q, std::int32_t w, std::int32_t b, int& positie, std::int64_t& i) {
    positie = 20;
    double sum = 0.0;
    for (i = b - w + 1; i <= b; ++i) {
        const auto at = static_cast<std::size_t>(i - q.first);
        if (q.failed[at]) throw q.failure[at];
        sum += q.value[at];
    }
    positie = 30;
    const double mean = sum / static_cast<double>(w);
    positie = 40;
    double squares = 0.0;
    for (std::int64_t k = b - w + 1; k <= b; ++k) {
        const double x = q.value[static_cast<std::size_t>(k - q.first)];
        squares += (x - mean) * (x - mean);
    }
    if (w - 1 == 0) throw RoutineError{kDivisionByZero, "Division by zero"};
    const double variance = squares / static_cast<double>(w - 1);
    positie = 50;
    return std::sqrt(variance) * std::sqrt(252.0);
}

void reportWindowFailure(const ProgramState& st, UiServices& ui, const RoutineError& e, int positie, std::int64_t i) {
    ReportRoutineError(st, ui, "VolatilityBas.bas.CalcHistVolatility", e.number, e.description,
                       {{"Positie", std::to_string(positie)}, {"i", std::to_string(i)}});
}

bool windowInSeries(const std::vector<float>& series, std::int32_t w, std::int32_t b) {
    return b >= 0 && b < static_cast<std::int64_t>(series.size()) && b - w > 1;
}

// result keeps its value when the window lies outside the series or fails.
void volatilityInto(const ProgramState& st, UiServices& ui, const std::vector<float>& series, const Returns& q,
                    std::int32_t w, std::int32_t b, double& result) {
    if (!windowInSeries(series, w, b)) return;
    int positie = 10;
    std::int64_t i = 0;
    try {
        result = windowVolatility(q, w, b, positie, i);
    } catch (const RoutineError& e) {
        reportWindowFailure(st, ui, e, positie, i);
    }
}

}  // namespace

void CalcHistVolatility(const ProgramState& st, UiServices& ui, const std::vector<float>& series, std::int32_t w,
                        std::int32_t b, double& result) {
    if (!windowInSeries(series, w, b)) return;
    const Returns q(series, b - w + 1, b);
    volatilityInto(st, ui, series, q, w, b, result);
}

void calcVolat(ProgramState& st, UiServices& ui, IndicatorData& ind, std::int32_t TellerStart) {
    ind.VolatRange = {};
    try {
        const std::int32_t N = st.NrOfRecords;
        zeros(ind.VolatValues, N);
        double r = 0.0;
        constexpr std::int32_t w = 20;
        const std::int32_t from = TellerStart - w < 0 ? 0 : TellerStart - w;
        // The returns of every window computed below: from the first window's
        // oldest quote to the newest quote the series holds.
        const std::int64_t last = std::min<std::int64_t>(N, static_cast<std::int64_t>(st.QuoteClose.size()) - 1);
        const Returns q(st.QuoteClose, std::max<std::int64_t>(from - w + 1, 1), last);
        for (std::int32_t i = from; i <= N; ++i) {
            volatilityInto(st, ui, st.QuoteClose, q, w, i, r);
            put(ind.VolatValues, i) = static_cast<float>(100.0 * r);
        }
        st.bVolatDone = true;
        ind.VolatRange = {from, N};
    } catch (const RoutineError& e) {
        ReportRoutineError(st, ui, "frmMainChartelion.calcVolat", e.number, e.description);
    }
}

}  // namespace chartelion
