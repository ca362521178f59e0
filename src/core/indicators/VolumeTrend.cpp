#include "core/indicators/VolumeTrend.h"

#include <cmath>
#include <string>

#include "core/indicators/IndicatorSupport.h"
#include "core/shell/ErrorReport.h"

namespace chartelion {

using namespace indicators_detail;

namespace {

// The top gets 2 % of the range; the bottom 2 % of the range already widened
// at the top.
void widenScale(float& top, float& bottom) {
    top = top + 0.02f * (top - bottom);
    bottom = bottom - 0.02f * (top - bottom);
}

// The day's directional movements from its high and low and the day before's.
void directionalMovement(float high, float prevHigh, float low, float prevLow, float& plusDM, float& minusDM) {
    const float up = high - prevHigh;
    const float down = prevLow - low;
    if ((up < 0.0f && down < 0.0f) || up == down) {
        plusDM = 0.0f;
        minusDM = 0.0f;
    } else if (up > down) {
        plusDM = up;
        minusDM = 0.0f;
    } else {
        plusDM = 0.0f;
        minusDM = down;
    }
}

float trueRange(float high, float low, float prevClose) {
    float tr = std::fabs(high - low);
    const float a = std::fabs(high - prevClose);
    const float b = std::fabs(low - prevClose);
    if (a > tr) tr = a;
    if (b > tr) tr = b;
    return tr;
}

// The directional ratios of a day; a day without range repeats the last ones.
void directionalRatios(float plusDM, float minusDM, float TR, float& prevPlus, float& prevMinus) {
    if (TR != 0.0f) {
        prevPlus = plusDM / TR;
        prevMinus = minusDM / TR;
    }
}

float directionalIndex(float P, float M, float previous) {
    return P + M == 0.0f ? previous : 100.0f * std::fabs(P - M) / (P + M);
}

// calcADX's loop where no index can fall outside an array, so that none of
// the routines it calls could report: the same steps in the same order, the
// previous day's values kept at hand instead of read back.
void adxWithoutChecks(const ProgramState& st, IndicatorData& ind, std::int32_t first, std::int32_t N, float alpha) {
    const float keep = 1.0f - alpha;
    const float* high = st.QuoteHigh.data();
    const float* low = st.QuoteLow.data();
    const float* close = st.QuoteClose.data();
    float* plusDI = ind.PlusDI.data();
    float* minusDI = ind.MinusDI.data();
    float* dxValues = ind.DXValues.data();
    float* adxValues = ind.AdxValues.data();
    float plusRatio = ind.PrevPlusRatio, minusRatio = ind.PrevMinusRatio;
    float plusDM = 0.0f, minusDM = 0.0f;
    float P = 0.0f, M = 0.0f, dx = 0.0f, adx = 0.0f;  // the zeros before `first`
    for (std::int32_t i = first; i <= N; ++i) {
        directionalMovement(high[i], high[i - 1], low[i], low[i - 1], plusDM, minusDM);
        const float TR = trueRange(high[i], low[i], close[i - 1]);
        directionalRatios(plusDM, minusDM, TR, plusRatio, minusRatio);
        P = alpha * plusRatio + keep * P;
        M = alpha * minusRatio + keep * M;
        dx = directionalIndex(P, M, dx);
        adx = alpha * dx + keep * adx;
        plusDI[i] = P;
        minusDI[i] = M;
        dxValues[i] = dx;
        adxValues[i] = adx;
    }
    ind.PrevPlusRatio = plusRatio;
    ind.PrevMinusRatio = minusRatio;
}

}  // namespace

void calcAD(ProgramState& st, UiServices& ui, IndicatorData& ind, std::int32_t TellerStart) {
    ind.AdRange = {};
    try {
        const std::int32_t N = st.NrOfRecords;
        zeros(ind.AdValues, N);
        ind.AdMax = 0.0f;
        ind.AdMin = 0.0f;
        auto& A = ind.AdValues;
        put(A, TellerStart) = 0.0f;
        for (std::int32_t i = TellerStart + 1; i <= N; ++i) {
            const float high = get(st.QuoteHigh, i);
            const float low = get(st.QuoteLow, i);
            // The day's weight is its open-to-close move within its range.
            if (high == low)
                put(A, i) = A[i - 1];
            else
                put(A, i) = A[i - 1] + get(st.QuoteVolume, i) * (get(st.QuoteClose, i) - get(st.QuoteOpen, i)) /
                                           (high - low);
            if (A[i] > ind.AdMax) ind.AdMax = A[i];
            if (A[i] < ind.AdMin) ind.AdMin = A[i];
        }
        widenScale(ind.AdMax, ind.AdMin);
        st.AdDone = true;
        ind.AdRange = {TellerStart, N};
    } catch (const RoutineError& e) {
        ReportRoutineError(st, ui, "frmMainChartelion.calcAD", e.number, e.description);
    }
}

bool calcOBV(ProgramState& st, UiServices& ui, IndicatorData& ind, std::int32_t NrOfRecords, std::int32_t& Start,
             const std::vector<float>& VolumeData, const std::vector<float>& ClosedData,
             std::vector<float>& ObvOut) {
    ind.ObvRange = {};
    try {
        st.ObvDone = false;
        std::vector<float> O;
        zeros(O, NrOfRecords);
        ind.ObvMax = 0.0f;
        ind.ObvMin = 0.0f;
        if (Start < 0) Start = 0;
        put(O, Start) = 0.0f;
        for (std::int32_t i = Start + 1; i <= NrOfRecords; ++i) {
            const float change = get(ClosedData, i) - get(ClosedData, i - 1);
            const float sign = change > 0.0f ? 1.0f : (change < 0.0f ? -1.0f : 0.0f);
            put(O, i) = O[i - 1] + get(VolumeData, i) * sign;
            if (O[i] > ind.ObvMax) ind.ObvMax = O[i];
            if (O[i] < ind.ObvMin) ind.ObvMin = O[i];
        }
        widenScale(ind.ObvMax, ind.ObvMin);
        ObvOut = std::move(O);
        st.ObvDone = true;
        ind.ObvRange = {Start, NrOfRecords};
        return true;
    } catch (const RoutineError& e) {
        ReportRoutineError(st, ui, "frmMainChartelion.calcOBV", e.number, e.description);
        return false;
    }
}

void calcDirectionalMovement(const ProgramState& st, UiServices& ui, std::int32_t i, float& plusDM,
                             float& minusDM) {
    try {
        directionalMovement(get(st.QuoteHigh, i), get(st.QuoteHigh, i - 1), get(st.QuoteLow, i),
                            get(st.QuoteLow, i - 1), plusDM, minusDM);
    } catch (const RoutineError& e) {
        ReportRoutineError(st, ui, "frmMainChartelion.calcDirectionalMovement", e.number, e.description);
    }
}

float calcTrueRange(const ProgramState& st, UiServices& ui, std::int32_t i) {
    try {
        return trueRange(get(st.QuoteHigh, i), get(st.QuoteLow, i), get(st.QuoteClose, i - 1));
    } catch (const RoutineError& e) {
        ReportRoutineError(st, ui, "frmMainChartelion.calcTrueRange", e.number, e.description);
        return 0.0f;
    }
}

void calcDI13(const ProgramState& st, UiServices& ui, IndicatorData& ind, std::int32_t i, float alpha, float plusDM,
              float minusDM, float TR) {
    try {
        directionalRatios(plusDM, minusDM, TR, ind.PrevPlusRatio, ind.PrevMinusRatio);
        const float keep = 1.0f - alpha;
        put(ind.PlusDI, i) = alpha * ind.PrevPlusRatio + keep * get(ind.PlusDI, i - 1);
        put(ind.MinusDI, i) = alpha * ind.PrevMinusRatio + keep * get(ind.MinusDI, i - 1);
    } catch (const RoutineError& e) {
        ReportRoutineError(st, ui, "frmMainChartelion.calcDI13", e.number, e.description);
    }
}

void calcADX(ProgramState& st, UiServices& ui, IndicatorData& ind, std::int32_t TellerStart) {
    ind.AdxRange = {};
    try {
        const std::int32_t N = st.NrOfRecords;
        zeros(ind.DXValues, N);
        zeros(ind.PlusDI, N);
        zeros(ind.MinusDI, N);
        zeros(ind.AdxValues, N);

        const std::int32_t period = st.ADXperiod;
        const float alpha = period <= 0 ? 0.07692308f : 1.0f / static_cast<float>(period);
        const float keep = 1.0f - alpha;
        const std::int32_t first = TellerStart - period < 0 ? 1 : TellerStart - period + 1;

        if (first >= 1 && holdsUpTo(st.QuoteHigh, N) && holdsUpTo(st.QuoteLow, N) && holdsUpTo(st.QuoteClose, N)) {
            adxWithoutChecks(st, ind, first, N, alpha);
            ind.AdxRange = {first, N};
            return;
        }
        float plusDM = 0.0f, minusDM = 0.0f;
        for (std::int32_t i = first; i <= N; ++i) {
            calcDirectionalMovement(st, ui, i, plusDM, minusDM);
            const float TR = calcTrueRange(st, ui, i);
            calcDI13(st, ui, ind, i, alpha, plusDM, minusDM, TR);
            const float P = get(ind.PlusDI, i);
            const float M = get(ind.MinusDI, i);
            put(ind.DXValues, i) = directionalIndex(P, M, get(ind.DXValues, i - 1));
            put(ind.AdxValues, i) = alpha * ind.DXValues[i] + keep * get(ind.AdxValues, i - 1);
        }
        ind.AdxRange = {first, N};
    } catch (const RoutineError& e) {
        ReportRoutineError(st, ui, "frmMainChartelion.calcADX", e.number, e.description);
    }
}

}  // namespace chartelion
