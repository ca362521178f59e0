#pragma once
// The exponential moving average every smoothed line is built on, the
// Bollinger bands around the short average, the average volume and the top
// of the volume scale.

#include <cstdint>
#include <vector>

#include "core/indicators/IndicatorData.h"
#include "core/shell/ProgramState.h"
#include "core/shell/UiServices.h"

namespace chartelion {

// The exponential moving average of calcArray with period calcPeriod, as an
// array 0..Eind. It starts three periods before Start, seeded one index
// earlier with the input at its first index; entries before the seed are 0.
// Start and Eind are the caller's variables: a Start at or beyond Eind becomes
// 0, a negative Eind becomes 0 (and nothing is returned). Returns nothing while
// st.Fout is set. `filled`, when given, receives the indices assigned.
std::vector<float> calcEVGfunc(const ProgramState& st, UiServices& ui, const std::vector<float>& calcArray,
                               std::int16_t calcPeriod, std::int32_t& Start, std::int32_t& Eind,
                               FilledRange* filled = nullptr);

// calcEVGfunc into `out`, whose storage a redraw reuses; `out` is not calcArray.
void calcEVGfunc(const ProgramState& st, UiServices& ui, const std::vector<float>& calcArray, std::int16_t calcPeriod,
                 std::int32_t& Start, std::int32_t& Eind, std::vector<float>& out, FilledRange* filled = nullptr);

// calcEVGfunc of one input with two periods over the same view, each into
// its own array, in one pass where both fit: the two chains of dependent
// steps then overlap in the processor. The arrays, Start, Eind, the filled
// ranges and any reports are those of the two calls one after the other.
void calcTwoEVGfuncs(const ProgramState& st, UiServices& ui, const std::vector<float>& calcArray,
                     const std::int16_t (&periods)[2], std::int32_t& Start, std::int32_t& Eind,
                     std::vector<float>* (&out)[2], FilledRange* (&filled)[2]);

// The weight of the newest value in calcEVGfunc's average of `period`.
float EvgAlpha(std::int16_t period);

// The first index calcEVGfunc computes for a start (after its own
// adjustment of Start); the seed sits one index before it.
std::int32_t EvgFirstIndex(std::int32_t Start, std::int16_t calcPeriod);

// Bands of BolBandWidth root-mean-square distances (over 13 quotes) around
// st.varEVG1; fills BollingerUp/BollingerDown and sets st.BollingerDone.
void calcBollinger(ProgramState& st, UiServices& ui, IndicatorData& ind, std::int32_t TellerStart);

// AvgVolume = the average of the volumes over the view (TellerStart may be
// reset by the average, as for every caller of calcEVGfunc).
void CalcAvgVolume(ProgramState& st, UiServices& ui, IndicatorData& ind, std::int32_t& TellerStart,
                   std::int16_t calcPeriod);

// The top of the volume scale for the view: the largest volume, but no more
// than six deviations above the mean. False (output unchanged) after an error.
bool calcMaxVolume(const ProgramState& st, UiServices& ui, std::int32_t TellerStart, float& MaxVolume);

}  // namespace chartelion
