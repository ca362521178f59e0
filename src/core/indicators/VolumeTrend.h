#pragma once
// Accumulation/distribution, on-balance volume and the directional movement
// family (+DI, -DI, DX, ADX).

#include <cstdint>
#include <vector>

#include "core/indicators/IndicatorData.h"
#include "core/shell/ProgramState.h"
#include "core/shell/UiServices.h"

namespace chartelion {

// A/D from 0 on the view's first day into ind.AdValues; AdMax/AdMin with 2 %
// margins. Sets st.AdDone.
void calcAD(ProgramState& st, UiServices& ui, IndicatorData& ind, std::int32_t TellerStart);

// OBV from 0 at Start (negative becomes 0) to NrOfRecords into ObvOut
// (0..NrOfRecords); ObvMax/ObvMin with 2 % margins. Sets st.ObvDone.
bool calcOBV(ProgramState& st, UiServices& ui, IndicatorData& ind, std::int32_t NrOfRecords, std::int32_t& Start,
             const std::vector<float>& VolumeData, const std::vector<float>& ClosedData,
             std::vector<float>& ObvOut);

// +DI, -DI (as 0..1 ratios), DX and ADX with Wilder smoothing 1/ADXperiod,
// starting from 0 ADXperiod quotes before the view. Sets no done flag: the
// graph computes it every time.
void calcADX(ProgramState& st, UiServices& ui, IndicatorData& ind, std::int32_t TellerStart);

// The directional movement of quote i against quote i - 1. On an error the
// outputs keep their values.
void calcDirectionalMovement(const ProgramState& st, UiServices& ui, std::int32_t i, float& plusDM, float& minusDM);

// The true range of quote i; 0 after an error.
float calcTrueRange(const ProgramState& st, UiServices& ui, std::int32_t i);

// One smoothing step of PlusDI and MinusDI at i. A day without range reuses
// the previous ratios.
void calcDI13(const ProgramState& st, UiServices& ui, IndicatorData& ind, std::int32_t i, float alpha, float plusDM,
              float minusDM, float TR);

}  // namespace chartelion
