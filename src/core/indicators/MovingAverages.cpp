/*
 * Computes exponential moving averages, Bollinger bands around st.varEVG1, the average volume and
 * the top of the volume scale. calcEVGfunc writes an array 0..Eind: zeros below a seed, the seed,
 * then the recurrence up to Eind. calcTwoEVGfuncs runs two such averages in one loop when nothing
 * can fail or alias, and otherwise falls back to two calcEVGfunc calls. calcBollinger expects
 * st.varEVG1 to be computed first. Each routine catches RoutineError and passes it to
 * ReportRoutineError, which for most routines includes the stage reached.
 */
#include "core/indicators/MovingAverages.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/indicators/IndicatorSupport.h"
#include "core/indicators/Lanes.h"
#include "core/shell/ErrorReport.h"

namespace chartelion {

using namespace indicators_detail;

// With Start 100 and period 12 this gives 100 - 36 = 64. With Start 20 it would be -16, so it is
// clamped to 1, which keeps the seed at s - 1 at or above index 0.
std::int32_t EvgFirstIndex(std::int32_t Start, std::int16_t calcPeriod) {
    // Three periods of lead-in so that the average has settled where the view begins.
    const std::int32_t s = Start - 3 * static_cast<std::int32_t>(calcPeriod);
    return s <= 0 ? 1 : s;
}

// Period 12 gives 2/13, about 0.154. Period -1 would divide by zero, so it gets weight 0 and the
// average stays at its seed.
float EvgAlpha(std::int16_t period) { return period == -1 ? 0.0f : 2.0f / static_cast<float>(period + 1); }

void calcEVGfunc(const ProgramState& st, UiServices& ui, const std::vector<float>& calcArray, std::int16_t calcPeriod,
                 std::int32_t& Start, std::int32_t& Eind, std::vector<float>& EvgWork, FilledRange* filled) {
    // Reset first, so that every early return and every caught error leaves an empty range.
    if (filled) *filled = {};
    int positie = 0;
    std::int64_t i = 0;
    try {
        // A negative last index yields an empty array and an empty filled range.
        if (Eind < 0) {
            Eind = 0;
            EvgWork.clear();
            return;
        }
        // A view collapsed onto its last quote is widened to the whole series.
        if (Start >= Eind) Start = 0;
        positie = 10;
        // An earlier failure (st.Fout) also yields an empty array.
        if (st.Fout) {
            EvgWork.clear();
            return;
        }

        const float alpha = EvgAlpha(calcPeriod);
        const float keep = 1.0f - alpha;
        positie = 20;

        const std::int32_t s = EvgFirstIndex(Start, calcPeriod);
        const auto inputSize = static_cast<std::int64_t>(calcArray.size());
        // An input that holds every index: the seed and the loop assign s - 1 .. Eind.
        if (inputSize - 1 > 0 && Eind < inputSize && s <= Eind)
            zerosOutside(EvgWork, Eind, s - 1, Eind);
        else
            zeros(EvgWork, Eind);
        // The lowest index reported as filled is the seed, or 0 when the input is too short to
        // seed.
        std::int32_t first = s - 1;
        if (inputSize - 1 <= 0) {
            ui.showMessage(MsgNotEnoughData(st));
            put(EvgWork, 0) = 0.0f;
            first = 0;
        } else {
            // The seed copies the input at s, not at s - 1. The first step therefore averages
            // calcArray[s] with itself and gives exactly that value.
            put(EvgWork, s - 1) = get(calcArray, s);
        }
        positie = 30;

        if (s <= Eind) {
            // Values up to inputSize - 1 are written before failSubscript is called.
            if (Eind >= inputSize) {
                // Too short an input: compute what exists, then fail where the data ends.
                for (i = s; i < inputSize; ++i) EvgWork[i] = alpha * calcArray[i] + EvgWork[i - 1] * keep;
                failSubscript();
            }
            const float* x = calcArray.data();
            float* e = EvgWork.data();
            // Each step reads the one just written, so the loop is a single dependent chain.
            for (i = s; i <= Eind; ++i) e[i] = alpha * x[i] + e[i - 1] * keep;
        }
        positie = 40;
        if (filled) *filled = {first, Eind};
    } catch (const RoutineError& e) {
        // The report carries the stage reached and the loop index, so a failure can be located.
        ReportRoutineError(st, ui, "frmMainChartelion.calcEVGfunc", e.number, e.description,
                           {{"Positie ", " " + std::to_string(positie)}, {"i ", " " + std::to_string(i)}});
    }
}

std::vector<float> calcEVGfunc(const ProgramState& st, UiServices& ui, const std::vector<float>& calcArray,
                               std::int16_t calcPeriod, std::int32_t& Start, std::int32_t& Eind,
                               FilledRange* filled) {
    std::vector<float> EvgWork;
    calcEVGfunc(st, ui, calcArray, calcPeriod, Start, Eind, EvgWork, filled);
    return EvgWork;
}

void calcTwoEVGfuncs(const ProgramState& st, UiServices& ui, const std::vector<float>& calcArray,
                     const std::int16_t (&periods)[2], std::int32_t& Start, std::int32_t& Eind,
                     std::vector<float>* (&out)[2], FilledRange* (&filled)[2]) {
    const auto inputSize = static_cast<std::int64_t>(calcArray.size());
    // Applies calcEVGfunc's own Start adjustment, so both first indices match what the two
    // separate calls would compute.
    const std::int32_t start = Start >= Eind ? 0 : Start;
    std::int32_t s[2] = {EvgFirstIndex(start, periods[0]), EvgFirstIndex(start, periods[1])};
    // The single pass is taken only when neither call would return early, report or fail. Both
    // outputs must also be distinct and differ from the input, since a shared array would let one
    // chain's stores change the other's reads.
    const bool onePass = Eind >= 0 && !st.Fout && inputSize - 1 > 0 && Eind < inputSize && s[0] <= Eind &&
                         s[1] <= Eind && out[0] != out[1] && out[0] != &calcArray && out[1] != &calcArray;
    if (!onePass) {
        for (int k = 0; k < 2; ++k) calcEVGfunc(st, ui, calcArray, periods[k], Start, Eind, *out[k], filled[k]);
        return;
    }
    // Start is written back only on this path, as calcEVGfunc would have done.
    Start = start;
    const float* x = calcArray.data();
    float* e[2];
    float alpha[2], keep[2];
    for (int k = 0; k < 2; ++k) {
        zerosOutside(*out[k], Eind, s[k] - 1, Eind);
        e[k] = out[k]->data();
        e[k][s[k] - 1] = x[s[k]];
        alpha[k] = EvgAlpha(periods[k]);
        keep[k] = 1.0f - alpha[k];
        if (filled[k]) *filled[k] = {s[k] - 1, Eind};
    }
    // The average that starts first runs alone until the other starts.
    const int early = s[0] <= s[1] ? 0 : 1;
    const int late = 1 - early;
    std::int64_t i = s[early];
    for (; i < s[late]; ++i) e[early][i] = alpha[early] * x[i] + e[early][i - 1] * keep[early];
    // At this point i - 1 is the late average's seed index, so b starts from its seed. a starts
    // from the early chain's last value.
    float a = e[early][i - 1], b = e[late][i - 1];
    for (; i <= Eind; ++i) {
        a = alpha[early] * x[i] + a * keep[early];
        b = alpha[late] * x[i] + b * keep[late];
        e[early][i] = a;
        e[late][i] = b;
    }
}

namespace {

// The bands of quote i from S, the sum of the 13 squared distances.
void bollingerBands(IndicatorData& ind, const float* centre, std::int32_t i, float width, float S) {
    // For example, S = 52 gives sigma 2; with width 2 the bands lie 4 above and below the centre.
    const float sigma = std::sqrt(S / 13.0f);
    const auto at = static_cast<std::size_t>(i);
    ind.BollingerUp[at] = centre[i] + width * sigma;
    ind.BollingerDown[at] = centre[i] - width * sigma;
}

// calcBollinger's loop where every index lies in the arrays. Each squared
// distance is taken once for a block of quotes; each sum still adds its 13
// squares in the same order, so the results are those of one quote at a
// time, with eight quotes side by side in two registers.
void bollingerWithoutChecks(const ProgramState& st, IndicatorData& ind, std::int32_t b, std::int32_t N, float width) {
    const float* e = st.varEVG1.data();
    const float* c = st.QuoteClose.data();
    float* up = ind.BollingerUp.data();
    float* down = ind.BollingerDown.data();
    // The buffer holds 12 squares before the block. The 13-quote window of quote from + x is then
    // squares[x..x+12].
    constexpr std::int32_t kBlock = 512;
    float squares[12 + kBlock];  // of the quotes from - 12 on
    auto bands = [&](std::int32_t i, FloatLanes S) {
        const FloatLanes spread = SameLanes(width) * SquareRoots(S / SameLanes(13.0f));
        const FloatLanes centre = LoadLanes(e + i);
        StoreLanes(up + i, centre + spread);
        StoreLanes(down + i, centre - spread);
    };
    for (std::int32_t from = b; from <= N; from += kBlock) {
        const std::int32_t count = std::min(N - from + 1, kBlock);
        // Each block recomputes the 12 squares it shares with the previous block. from - 12 is at
        // least 1 because b is at least 13.
        for (std::int32_t k = 0; k < count + 12; ++k) {
            const float d = e[from - 12 + k] - c[from - 12 + k];
            squares[k] = d * d;
        }
        std::int32_t x = 0;
        // Processes two lane groups at a time, which gives two independent sums for the processor
        // to overlap.
        for (; x + 2 * kFloatLanes <= count; x += 2 * kFloatLanes) {
            FloatLanes S0 = SameLanes(0.0f), S1 = S0;
            for (std::int32_t k = 0; k <= 12; ++k) {
                S0 = S0 + LoadLanes(squares + x + k);
                S1 = S1 + LoadLanes(squares + x + kFloatLanes + k);
            }
            bands(from + x, S0);
            bands(from + x + kFloatLanes, S1);
        }
        // Remaining quotes that do not fill two lane groups are handled one at a time.
        for (; x < count; ++x) {
            float S = 0.0f;
            for (std::int32_t k = 0; k <= 12; ++k) S = S + squares[x + k];
            bollingerBands(ind, e, from + x, width, S);
        }
    }
}

}  // namespace

void calcBollinger(ProgramState& st, UiServices& ui, IndicatorData& ind, std::int32_t TellerStart) {
    try {
        const std::int32_t N = st.NrOfRecords;
        // Starting at 13 keeps the earliest window, i - 12, at index 1 or later.
        const std::int32_t b = std::max(TellerStart, 13);
        // The unchecked path also needs N >= 13 and both input arrays to hold index N.
        const bool unchecked = N >= 13 && holdsUpTo(st.varEVG1, N) && holdsUpTo(st.QuoteClose, N);
        if (unchecked) {
            zerosOutside(ind.BollingerUp, N, b, N);
            zerosOutside(ind.BollingerDown, N, b, N);
        } else {
            zeros(ind.BollingerUp, N);
            zeros(ind.BollingerDown, N);
        }
        ind.BollingerRange = {};
        // Fewer than 13 quotes leaves the bands at zero and BollingerDone unset.
        if (N < 13) return;

        const float width = st.BolBandWidth;
        if (unchecked) {
            bollingerWithoutChecks(st, ind, b, N, width);
        } else {
            for (std::int32_t i = b; i <= N; ++i) {
                float S = 0.0f;
                for (std::int32_t j = i - 12; j <= i; ++j) {
                    const float d = get(st.varEVG1, j) - get(st.QuoteClose, j);
                    S = S + d * d;
                }
                const float sigma = std::sqrt(S / 13.0f);
                const float centre = get(st.varEVG1, i);
                ind.BollingerUp[i] = centre + width * sigma;
                ind.BollingerDown[i] = centre - width * sigma;
            }
        }
        // When the view starts at the first possible quote, indices 0..12 copy quote 13's bands,
        // and the range is then reported from 0.
        if (b == 13) {
            for (std::int32_t i = 0; i < 13; ++i) {
                ind.BollingerUp[i] = ind.BollingerUp[13];
                ind.BollingerDown[i] = ind.BollingerDown[13];
            }
        }
        st.BollingerDone = true;
        ind.BollingerRange = {b == 13 ? 0 : b, N};
    } catch (const RoutineError& e) {
        ReportRoutineError(st, ui, "frmMainChartelion.calcBollinger", e.number, e.description);
    }
}

void CalcAvgVolume(ProgramState& st, UiServices& ui, IndicatorData& ind, std::int32_t& TellerStart,
                   std::int16_t calcPeriod) {
    // With two or fewer records, or after a failure, AvgVolume is left as it is. setBusy(false)
    // runs in every case.
    if (!st.Fout && st.NrOfRecords > 2)
        calcEVGfunc(st, ui, st.QuoteVolume, calcPeriod, TellerStart, st.NrOfRecords, ind.AvgVolume,
                    &ind.AvgVolumeRange);
    ui.setBusy(false);
}

bool calcMaxVolume(const ProgramState& st, UiServices& ui, std::int32_t TellerStart, float& MaxVolume) {
    int positie = 0;
    try {
        positie = 5;
        const std::int32_t N = st.NrOfRecords;
        // n is one less than the number of quotes in view, so k = n - 1 is that number minus 2.
        // For example, TellerStart 0 and N 9 give 10 quotes and k = 8.
        const std::int32_t n = N - TellerStart;
        float M = 0.0f;
        float S = 0.0f;
        for (std::int32_t i = TellerStart; i <= N; ++i) {
            const float v = get(st.QuoteVolume, i);
            if (v > M) M = v;
            S = S + v;
        }
        positie = 10;
        // The divisor is the number of quotes in view minus 2.
        const std::int32_t k = n - 1;
        // When k is zero or negative, the largest volume stands in for the mean, and sigma is 0.
        const float m = k > 0 ? S / static_cast<float>(k) : M;
        float V = 0.0f;
        for (std::int32_t i = TellerStart; i <= N; ++i) {
            const float d = st.QuoteVolume[i] - m;
            V = V + d * d;
        }
        positie = 15;
        const float sigma = k > 0 ? std::sqrt(V / static_cast<float>(k)) : 0.0f;
        positie = 20;
        // For example, mean 1000 and sigma 200 give a limit of 2200. A peak of 5000 is then capped
        // at 2200, while a peak of 1800 is kept.
        const float limit = m + 6.0f * sigma;
        MaxVolume = limit < M ? limit : M;
        return true;
    } catch (const RoutineError& e) {
        ReportRoutineError(st, ui, "frmMainChartelion.calcMaxVolume", e.number, e.description,
                           {{"Positie", std::to_string(positie)}});
        // MaxVolume is not assigned on this path.
        return false;
    }
}

}  // namespace chartelion
