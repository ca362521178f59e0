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
        const float up = get(st.QuoteHigh, i) - get(st.QuoteHigh, i - 1);
        const float down = get(st.QuoteLow, i - 1) - get(st.QuoteLow, i);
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
    } catch (const RoutineError& e) {
        ReportRoutineError(st, ui, "frmMainChartelion.calcDirectionalMovement", e.number, e.description);
    }
}

float calcTrueRange(const ProgramState& st, UiServices& ui, std::int32_t i) {
    try {
        const float high = get(st.QuoteHigh, i);
        const float low = get(st.QuoteLow, i);
        const float prevClose = get(st.QuoteClose, i - 1);
        float tr = std::fabs(high - low);
        const float a = std::fabs(high - prevClose);
        const float b = std::fabs(low - prevClose);
        if (a > tr) tr = a;
        if (b > tr) tr = b;
        return tr;
    } catch (const RoutineError& e) {
        ReportRoutineError(st, ui, "frmMainChartelion.calcTrueRange", e.number, e.description);
        return 0.0f;
    }
}

void calcDI13(const ProgramState& st, UiServices& ui, IndicatorData& ind, std::int32_t i, float alpha, float plusDM,
              float minusDM, float TR) {
    try {
        float plusRatio, minusRatio;
        if (TR == 0.0f) {
            plusRatio = ind.PrevPlusRatio;
            minusRatio = ind.PrevMinusRatio;
        } else {
            plusRatio = plusDM / TR;
            minusRatio = minusDM / TR;
            ind.PrevPlusRatio = plusRatio;
            ind.PrevMinusRatio = minusRatio;
        }
        const float keep = 1.0f - alpha;
        put(ind.PlusDI, i) = alpha * plusRatio + keep * get(ind.PlusDI, i - 1);
        put(ind.MinusDI, i) = alpha * minusRatio + keep * get(ind.MinusDI, i - 1);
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

        float plusDM = 0.0f, minusDM = 0.0f;
        for (std::int32_t i = first; i <= N; ++i) {
            calcDirectionalMovement(st, ui, i, plusDM, minusDM);
            const float TR = calcTrueRange(st, ui, i);
            calcDI13(st, ui, ind, i, alpha, plusDM, minusDM, TR);
            const float P = get(ind.PlusDI, i);
            const float M = get(ind.MinusDI, i);
            put(ind.DXValues, i) = P + M == 0.0f ? get(ind.DXValues, i - 1) : 100.0f * std::fabs(P - M) / (P + M);
            put(ind.AdxValues, i) = alpha * ind.DXValues[i] + keep * get(ind.AdxValues, i - 1);
        }
        ind.AdxRange = {first, N};
    } catch (const RoutineError& e) {
        ReportRoutineError(st, ui, "frmMainChartelion.calcADX", e.number, e.description);
    }
}

}  // namespace chartelion
