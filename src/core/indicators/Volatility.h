#pragma once
// Historical volatility: the annualised standard deviation of the daily log
// returns of the close over 20 quotes, in double precision.

#include <cstdint>
#include <vector>

#include "core/indicators/IndicatorData.h"
#include "core/shell/ProgramState.h"
#include "core/shell/UiServices.h"

namespace chartelion {

// ind.VolatValues(i) = 100 x the volatility of the 20 returns ending at i, from
// 20 quotes before the view on; a window that cannot be computed repeats the
// value before it. Sets st.bVolatDone.
void calcVolat(ProgramState& st, UiServices& ui, IndicatorData& ind, std::int32_t TellerStart);

// The annualised (252 days) sample deviation of the w log returns ending at
// index b. Leaves result unchanged unless b lies in the series and b - w > 1,
// and after a failure (a close of 0 or below in the window, reported).
void CalcHistVolatility(const ProgramState& st, UiServices& ui, const std::vector<float>& series, std::int32_t w,
                        std::int32_t b, double& result);

}  // namespace chartelion
