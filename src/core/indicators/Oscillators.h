#pragma once
// The oscillators of the indicator graph: MACD histogram, RSI, smoothed rate
// of change, stochastic and Williams %R. The routines that take their series
// as arguments are also used by the signals overview for its own stocks.

#include <cstdint>
#include <vector>

#include "core/indicators/IndicatorData.h"
#include "core/shell/ProgramState.h"
#include "core/shell/UiServices.h"

namespace chartelion {

// The MACD long and signal periods for a short period: rounded 13/6 and 9/12
// of it, an exact half rounding up (12 gives 26 and 9, 10 gives 22 and 8).
std::int16_t MacdLongPeriod(std::int16_t MACDperiod);
std::int16_t MacdSignalPeriod(std::int16_t MACDperiod);

// MACDhistogram becomes 0..Eind, filled from Start (negative becomes 0) on;
// MaxMACD is the largest absolute value met. Uses st.MACDperiod; sets
// st.MacdDone. The work arrays are ind.MacdShortEMA .. ind.MacdSignal.
void calcMACD(ProgramState& st, UiServices& ui, IndicatorData& ind, const std::vector<float>& aClose,
              std::int32_t& Start, std::int32_t Eind, std::vector<float>& MACDhistogram, float& MaxMACD);

// Simple-average RSI over Days changes, computed from Days quotes before
// Start; aRSI becomes 0..Eind. With too few quotes every value but the last is
// 50. Sets st.RsiDone.
void calcRSI(ProgramState& st, UiServices& ui, IndicatorData& ind, std::int16_t Days, std::int32_t Start,
             std::int32_t Eind, const std::vector<float>& aClose, std::vector<float>& aRSI);

// The 13-period average as a percentage of itself 21 quotes earlier; output
// becomes 0..Eind; ind.SrcMax/SrcMin get a scale symmetric about 100. Sets
// st.SrcDone and returns true; false after an error.
bool calcSRC(ProgramState& st, UiServices& ui, IndicatorData& ind, const std::vector<float>& aClosed,
             std::int32_t& Start, std::int32_t& Eind, std::vector<float>& output);

// Slow stochastic of the loaded quotes into ind.StochValues; sets
// st.StochIndDone. A period below 1 is refused (nothing is marked done).
void CalcStochInd(ProgramState& st, UiServices& ui, IndicatorData& ind, std::int32_t TellerStart,
                  std::int16_t Days);

// Williams %R of the 2-period average of the close into ind.WmrValues; sets
// st.WmrDone. A period below 1 is refused.
void CalcWmR(ProgramState& st, UiServices& ui, IndicatorData& ind, std::int32_t& TellerStart, std::int16_t Days);

}  // namespace chartelion
