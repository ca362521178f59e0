#include "core/indicators/Volatility.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "core/indicators/IndicatorSupport.h"
#include "core/indicators/Lanes.h"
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
    const double* value = nullptr;
    std::vector<double> own;  // the returns unless they come from those kept
    // Only once a return failed: the failures by position, and the count of
    // failures among the returns before each position.
    std::vector<RoutineError> failure;
    std::vector<std::int32_t> failedUpTo;

    Returns(const std::vector<float>& series, std::int64_t from, std::int64_t to) : first(from) {
        compute(series, from, to);
    }

    // The returns from those kept where they cover from..to over the same
    // closes; else computed, and kept when none failed.
    Returns(const std::vector<float>& series, std::int64_t from, std::int64_t to, KeptLogReturns& kept)
        : first(from) {
        if (covers(kept, series, from, to)) {
            value = kept.value.data() + (from - kept.first);
            return;
        }
        compute(series, from, to);
        if (!failure.empty() || own.empty()) return;
        kept.first = from;
        kept.closes.assign(series.begin() + (from - 1), series.begin() + (to + 1));
        kept.value = std::move(own);
        value = kept.value.data();
    }

    std::size_t at(std::int64_t index) const { return static_cast<std::size_t>(index - first); }
    bool failed(std::int64_t index) const {
        return !failure.empty() && failedUpTo[at(index) + 1] != failedUpTo[at(index)];
    }
    // Whether any return from index `from` to `to` failed.
    bool anyFailed(std::int64_t from, std::int64_t to) const {
        return !failure.empty() && failedUpTo[at(to) + 1] != failedUpTo[at(from)];
    }

private:
    static bool covers(const KeptLogReturns& kept, const std::vector<float>& series, std::int64_t from,
                       std::int64_t to) {
        const auto keptLast = kept.first + static_cast<std::int64_t>(kept.value.size()) - 1;
        if (kept.value.empty() || from < kept.first || to > keptLast || to < from) return false;
        const auto closes = static_cast<std::size_t>(to - from + 2);
        return std::memcmp(series.data() + (from - 1), kept.closes.data() + (from - kept.first),
                           closes * sizeof(float)) == 0;
    }

    void compute(const std::vector<float>& series, std::int64_t from, std::int64_t to) {
        const auto n = static_cast<std::size_t>(to >= from ? to - from + 1 : 0);
        own.resize(n);
        value = own.data();
        const float* x = series.data() + from;
        for (std::size_t at = 0; at < n; ++at) {
            const auto now = static_cast<double>(x[at]);
            const auto before = static_cast<double>(x[at - 1]);
            // The usual day, which logReturn would pass without failing.
            if (before != 0.0 && now / before > 0.0) {
                own[at] = std::log(now / before);
                if (!failure.empty()) failedUpTo[at + 1] = failedUpTo[at];
                continue;
            }
            try {
                own[at] = logReturn(now, before);
                if (!failure.empty()) failedUpTo[at + 1] = failedUpTo[at];
            } catch (const RoutineError& e) {
                if (failure.empty()) {
                    failure.assign(n, RoutineError{0, ""});
                    failedUpTo.assign(n + 1, 0);
                }
                failure[at] = e;
                failedUpTo[at + 1] = failedUpTo[at] + 1;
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

// Windows computed side by side: four vectors of two, each in its own
// register (an array of them would live in memory and every addition wait for
// the one before it to be stored).
constexpr std::int32_t kSideBySide = 4 * kDoubleLanes;

// windowVolatility of the kSideBySide windows of w > 1 returns ending at
// b, b + 1, ..., none of which failed. Each window is summed alone and in the
// same order, so the results are those of separate calls; side by side, the
// chains of additions only overlap in the processor.
void windowsSideBySide(const Returns& q, std::int32_t w, std::int32_t b, double (&out)[kSideBySide]) {
    const double* x = q.value + q.at(b - w + 1);
    DoubleLanes s0 = SameLanes(0.0), s1 = s0, s2 = s0, s3 = s0;
    for (std::int32_t k = 0; k < w; ++k) {
        const double* p = x + k;
        s0 = s0 + LoadLanes(p);
        s1 = s1 + LoadLanes(p + 2);
        s2 = s2 + LoadLanes(p + 4);
        s3 = s3 + LoadLanes(p + 6);
    }
    const DoubleLanes count = SameLanes(static_cast<double>(w));
    const DoubleLanes m0 = s0 / count, m1 = s1 / count, m2 = s2 / count, m3 = s3 / count;
    DoubleLanes q0 = SameLanes(0.0), q1 = q0, q2 = q0, q3 = q0;
    for (std::int32_t k = 0; k < w; ++k) {
        const double* p = x + k;
        const DoubleLanes d0 = LoadLanes(p) - m0, d1 = LoadLanes(p + 2) - m1;
        const DoubleLanes d2 = LoadLanes(p + 4) - m2, d3 = LoadLanes(p + 6) - m3;
        q0 = q0 + d0 * d0;
        q1 = q1 + d1 * d1;
        q2 = q2 + d2 * d2;
        q3 = q3 + d3 * d3;
    }
    // Annualised as windowVolatility does, lane by lane.
    const DoubleLanes divisor = SameLanes(static_cast<double>(w - 1));
    const DoubleLanes perYear = SameLanes(std::sqrt(252.0));
    const DoubleLanes results[4] = {SquareRoots(q0 / divisor) * perYear, SquareRoots(q1 / divisor) * perYear,
                                    SquareRoots(q2 / divisor) * perYear, SquareRoots(q3 / divisor) * perYear};
    for (int v = 0; v < 4; ++v)
        for (int l = 0; l < kDoubleLanes; ++l) out[v * kDoubleLanes + l] = results[v][l];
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
        double r = 0.0;
        constexpr std::int32_t w = 20;  // more than 1, as windowsSideBySide needs
        const std::int32_t from = TellerStart - w < 0 ? 0 : TellerStart - w;
        // Every index from `from` on is assigned below.
        zerosOutside(ind.VolatValues, N, from, N);
        // The returns of every window computed below: from the first window's
        // oldest quote to the newest quote the series holds.
        const std::int64_t last = std::min<std::int64_t>(N, static_cast<std::int64_t>(st.QuoteClose.size()) - 1);
        const Returns q(st.QuoteClose, std::max<std::int64_t>(from - w + 1, 1), last, ind.VolatReturns);
        // Several windows at a time where all lie in the series and none fails.
        constexpr std::int32_t n = kSideBySide;
        auto allFit = [&](std::int32_t i) {
            return i + n - 1 <= N && windowInSeries(st.QuoteClose, w, i) &&
                   windowInSeries(st.QuoteClose, w, i + n - 1) && !q.anyFailed(i - w + 1, i + n - 1);
        };
        for (std::int32_t i = from; i <= N;) {
            if (allFit(i)) {
                double several[n];
                windowsSideBySide(q, w, i, several);
                for (std::int32_t l = 0; l < n; ++l) put(ind.VolatValues, i + l) = static_cast<float>(100.0 * several[l]);
                r = several[n - 1];
                i += n;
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
