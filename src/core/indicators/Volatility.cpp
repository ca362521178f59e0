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
    std::vector<RoutineError> failure;    // by position; only where failed
    std::vector<std::int32_t> failedUpTo;  // failures among the returns before each position

    Returns(const std::vector<float>& series, std::int64_t from, std::int64_t to) : first(from) {
        const auto n = static_cast<std::size_t>(to >= from ? to - from + 1 : 0);
        value.assign(n, 0.0);
        failedUpTo.assign(n + 1, 0);
        for (std::size_t at = 0; at < n; ++at) {
            const auto k = static_cast<std::size_t>(from) + at;
            failedUpTo[at + 1] = failedUpTo[at];
            try {
                value[at] = logReturn(static_cast<double>(series[k]), static_cast<double>(series[k - 1]));
            } catch (const RoutineError& e) {
                if (failure.empty()) failure.assign(n, RoutineError{0, ""});
                failure[at] = e;
                ++failedUpTo[at + 1];
            }
        }
    }

    std::size_t at(std::int64_t index) const { return static_cast<std::size_t>(index - first); }
    bool failed(std::int64_t index) const { return failedUpTo[at(index) + 1] != failedUpTo[at(index)]; }
    // Whether any return from index `from` to `to` failed.
    bool anyFailed(std::int64_t from, std::int64_t to) const { return failedUpTo[at(to) + 1] != failedUpTo[at(from)]; }
};

double annualised(double squares, std::int32_t w) {
    return std::sqrt(squares / static_cast<double>(w - 1)) * std::sqrt(252.0);
}

// The annualised sample deviation of the w returns ending at b, summed in the
// same order as a window read afresh so the result does not depend on how the
// returns were obtained. Throws the first failure in the window, with its
// index in i.
double windowVolatility(const Returns& q, std::int32_t w, std::int32_t b, int& positie, std::int64_t& i) {
    positie = 20;
    double sum = 0.0;
    for (i = b - w + 1; i <= b; ++i) {
        if (q.failed(i)) throw q.failure[q.at(i)];
        sum += q.value[q.at(i)];
    }
    positie = 30;
    const double mean = sum / static_cast<double>(w);
    positie = 40;
    double squares = 0.0;
    for (std::int64_t k = b - w + 1; k <= b; ++k) {
        const double x = q.value[q.at(k)];
        squares += (x - mean) * (x - mean);
    }
    if (w - 1 == 0) throw RoutineError{kDivisionByZero, "Division by zero"};
    const double variance = squares / static_cast<double>(w - 1);
    positie = 50;
    return std::sqrt(variance) * std::sqrt(252.0);
}

// windowVolatility of the four windows of w > 1 returns ending at b .. b + 3,
// none of which failed. Each window is summed alone and in the same order, so
// the results are those of four separate calls; side by side, the four
// chains of additions only overlap in the processor.
void fourWindows(const Returns& q, std::int32_t w, std::int32_t b, double (&out)[4]) {
    const double* x = q.value.data() + q.at(b - w + 1);
    double sum[4] = {0.0, 0.0, 0.0, 0.0};
    for (std::int32_t k = 0; k < w; ++k)
        for (int l = 0; l < 4; ++l) sum[l] += x[k + l];
    double mean[4];
    for (int l = 0; l < 4; ++l) mean[l] = sum[l] / static_cast<double>(w);
    double squares[4] = {0.0, 0.0, 0.0, 0.0};
    for (std::int32_t k = 0; k < w; ++k)
        for (int l = 0; l < 4; ++l) squares[l] += (x[k + l] - mean[l]) * (x[k + l] - mean[l]);
    for (int l = 0; l < 4; ++l) out[l] = annualised(squares[l], w);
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
        constexpr std::int32_t w = 20;  // more than 1, as fourWindows needs
        const std::int32_t from = TellerStart - w < 0 ? 0 : TellerStart - w;
        // The returns of every window computed below: from the first window's
        // oldest quote to the newest quote the series holds.
        const std::int64_t last = std::min<std::int64_t>(N, static_cast<std::int64_t>(st.QuoteClose.size()) - 1);
        const Returns q(st.QuoteClose, std::max<std::int64_t>(from - w + 1, 1), last);
        // Four windows at a time where all four lie in the series and none fails.
        auto fourFit = [&](std::int32_t i) {
            return i + 3 <= N && windowInSeries(st.QuoteClose, w, i) && windowInSeries(st.QuoteClose, w, i + 3) &&
                   !q.anyFailed(i - w + 1, i + 3);
        };
        for (std::int32_t i = from; i <= N;) {
            if (fourFit(i)) {
                double four[4];
                fourWindows(q, w, i, four);
                for (int l = 0; l < 4; ++l) put(ind.VolatValues, i + l) = static_cast<float>(100.0 * four[l]);
                r = four[3];
                i += 4;
            } else {
                volatilityInto(st, ui, st.QuoteClose, q, w, i, r);
                put(ind.VolatValues, i) = static_cast<float>(100.0 * r);
                ++i;
            }
        }
        st.bVolatDone = true;
        ind.VolatRange = {from, N};
    } catch (const RoutineError& e) {
        ReportRoutineError(st, ui, "frmMainChartelion.calcVolat", e.number, e.description);
    }
}

}  // namespace chartelion
