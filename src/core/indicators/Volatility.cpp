#include "core/indicators/Volatility.h"

#include <cmath>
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

}  // namespace

void CalcHistVolatility(const ProgramState& st, UiServices& ui, const std::vector<float>& series, std::int32_t w,
                        std::int32_t b, double& result) {
    int positie = 10;
    std::int64_t i = 0;
    try {
        if (b < 0 || b >= static_cast<std::int64_t>(series.size()) || b - w <= 1) return;
        positie = 20;
        std::vector<double> q;
        q.reserve(static_cast<std::size_t>(w));
        double sum = 0.0;
        for (i = b - w + 1; i <= b; ++i) {
            q.push_back(logReturn(series[i], series[i - 1]));
            sum += q.back();
        }
        positie = 30;
        const double mean = sum / static_cast<double>(w);
        positie = 40;
        double squares = 0.0;
        for (const double x : q) squares += (x - mean) * (x - mean);
        if (w - 1 == 0) throw RoutineError{kDivisionByZero, "Division by zero"};
        const double variance = squares / static_cast<double>(w - 1);
        positie = 50;
        result = std::sqrt(variance) * std::sqrt(252.0);
    } catch (const RoutineError& e) {
        ReportRoutineError(st, ui, "VolatilityBas.bas.CalcHistVolatility", e.number, e.description,
                           {{"Positie", std::to_string(positie)}, {"i", std::to_string(i)}});
    }
}

void calcVolat(ProgramState& st, UiServices& ui, IndicatorData& ind, std::int32_t TellerStart) {
    ind.VolatRange = {};
    try {
        const std::int32_t N = st.NrOfRecords;
        zeros(ind.VolatValues, N);
        double r = 0.0;
        const std::int32_t from = TellerStart - 20 < 0 ? 0 : TellerStart - 20;
        for (std::int32_t i = from; i <= N; ++i) {
            CalcHistVolatility(st, ui, st.QuoteClose, 20, i, r);
            put(ind.VolatValues, i) = static_cast<float>(100.0 * r);
        }
        st.bVolatDone = true;
        ind.VolatRange = {from, N};
    } catch (const RoutineError& e) {
        ReportRoutineError(st, ui, "frmMainChartelion.calcVolat", e.number, e.description);
    }
}

}  // namespace chartelion
