/*
 * Computes accumulation/distribution, on-balance volume and the directional movement family (+DI,
 * -DI, DX, ADX) from the quote arrays in ProgramState and writes them into IndicatorData. calcAD,
 * calcOBV and calcADX each clear their range field first. When all their bounds checks pass up
 * front, they run an unchecked loop over raw pointers, using FloatLanes to handle several days at
 * once where no day depends on the one before. Otherwise they use a loop through get and put; a
 * RoutineError from those lands in a catch that reports it under the routine's name. The fast
 * loops repeat the checked loops' steps. ADX carries PrevPlusRatio and PrevMinusRatio in
 * IndicatorData from one call to the next.
 */
#include "core/indicators/VolumeTrend.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/indicators/IndicatorSupport.h"
#include "core/indicators/Lanes.h"
#include "core/shell/ErrorReport.h"

namespace chartelion {

using namespace indicators_detail;

namespace {

// The top gets 2 % of the range; the bottom 2 % of the range already widened
// at the top.
void widenScale(float& top, float& bottom) {
    // Example: top 100 and bottom 0 become 102 and -2.04, because the bottom's margin is taken
    // from the widened range of 102.
    top = top + 0.02f * (top - bottom);
    bottom = bottom - 0.02f * (top - bottom);
}

// The day's directional movements from its high and low and the day before's.
void directionalMovement(float high, float prevHigh, float low, float prevLow, float& plusDM, float& minusDM) {
    const float up = high - prevHigh;
    const float down = prevLow - low;
    // Only the larger of the two moves counts; a tie, or two falling moves, counts for neither.
    // Example: high 10 after 9 and low 8 after 8.5 give up 1 and down 0.5, so plusDM is 1 and
    // minusDM is 0.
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

// Takes the largest of the day's own span and its two gaps to the previous close, so a gap day
// counts its gap. Example: high 10, low 9 and previous close 12 give 1, 2 and 3, so the result is
// 3.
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
    // With TR 0 the references are left untouched, so the caller's previous ratios stand in for a
    // division by zero.
    if (TR != 0.0f) {
        prevPlus = plusDM / TR;
        prevMinus = minusDM / TR;
    }
}

// A zero sum repeats the previous DX instead of dividing by zero. Example: P 0.3 and M 0.1 give
// 100 x 0.2 / 0.4 = 50.
float directionalIndex(float P, float M, float previous) {
    return P + M == 0.0f ? previous : 100.0f * std::fabs(P - M) / (P + M);
}

// directionalMovement and trueRange of four days side by side, as selections.
void movementLanes(const float* high, const float* low, const float* close, std::int32_t i, FloatLanes& plusDM,
                   FloatLanes& minusDM, FloatLanes& TR) {
    // Reads index i - 1 of every array, so i must be at least 1, and i + kFloatLanes - 1 must lie
    // in the arrays.
    const FloatLanes h = LoadLanes(high + i);
    const FloatLanes l = LoadLanes(low + i);
    const FloatLanes up = h - LoadLanes(high + i - 1);
    const FloatLanes down = LoadLanes(low + i - 1) - l;
    const FloatLanes zero = SameLanes(0.0f);
    // The same three cases as directionalMovement, as lane masks: neither zeroes both outputs;
    // otherwise up wins plusDM and down wins minusDM.
    const MaskLanes neither = ((up < zero) & (down < zero)) | (up == down);
    const MaskLanes upWins = up > down;
    plusDM = Select(neither, zero, Select(upWins, up, zero));
    minusDM = Select(neither, zero, Select(upWins, zero, down));
    const FloatLanes prevClose = LoadLanes(close + i - 1);
    TR = Magnitude(h - l);
    const FloatLanes a = Magnitude(h - prevClose);
    const FloatLanes b = Magnitude(l - prevClose);
    TR = Larger(a, TR);
    TR = Larger(b, TR);
}

// calcADX's loop where no index can fall outside an array, so that none of
// the routines it calls could report: the same steps in the same order, the
// previous day's values kept at hand instead of read back. A block of days
// at a time: the steps that do not depend on the day before (movements,
// ranges, divisions) four days side by side; the two running averages, which
// do, one day after another, the second a block behind the first so that
// their chains of steps overlap.
class DirectionalBlocks {
public:
    // Holds raw pointers into the quote and indicator vectors, so none of them may be resized
    // while run works. The ratios start from those IndicatorData kept from the last call.
    DirectionalBlocks(const ProgramState& st, IndicatorData& ind, float alpha)
        : high_(st.QuoteHigh.data()), low_(st.QuoteLow.data()), close_(st.QuoteClose.data()),
          plusDI_(ind.PlusDI.data()), minusDI_(ind.MinusDI.data()), dxValues_(ind.DXValues.data()),
          adxValues_(ind.AdxValues.data()), alpha_(alpha), keep_(1.0f - alpha), plusRatio_(ind.PrevPlusRatio),
          minusRatio_(ind.PrevMinusRatio) {}

    void run(std::int32_t first, std::int32_t N) {
        std::int32_t before = 0, beforeCount = 0;  // the block whose index awaits its average
        // Example with first 1 and N 1100: blocks start at 1, 513 and 1025 and hold 512, 512 and
        // 76 days. The first pass only smooths +DI and -DI. The second interleaves block 513's
        // smoothing with block 1's averages. The third interleaves 76 of each, then finishes block
        // 513's remaining 436 averages, and the loop after it finishes the 76 of block 1025.
        for (std::int32_t from = first; from <= N; from += kBlock) {
            const std::int32_t count = std::min(N - from + 1, kBlock);
            movements(from, count);
            const std::int32_t both = std::min(count, beforeCount);
            std::int32_t x = 0;
            for (; x < both; ++x) {
                directionalStep(from, x);
                averageStep(before, x);
            }
            for (std::int32_t y = x; y < count; ++y) directionalStep(from, y);
            for (; x < beforeCount; ++x) averageStep(before, x);
            // indexes overwrites index_, so it must run after the previous block's averageStep
            // calls have read it, and after this block's directionalStep calls have written the
            // +DI and -DI it reads.
            indexes(from, count);
            before = from;
            beforeCount = count;
        }
        // The last block's indexes are computed but not yet averaged. When first > N the loop
        // never ran and beforeCount is 0, so nothing happens.
        for (std::int32_t x = 0; x < beforeCount; ++x) averageStep(before, x);
    }

    float plusRatio() const { return plusRatio_; }
    float minusRatio() const { return minusRatio_; }

private:
    // Four float arrays of this length live in the object, 8 KB on the stack of adxWithoutChecks.
    static constexpr std::int32_t kBlock = 512;

    void movements(std::int32_t from, std::int32_t count) {
        std::int32_t x = 0;
        // Divides even where TR is 0; directionalStep ignores those quotients because it tests
        // range_ first.
        for (; x + kFloatLanes <= count; x += kFloatLanes) {
            FloatLanes plusDM, minusDM, TR;
            movementLanes(high_, low_, close_, from + x, plusDM, minusDM, TR);
            StoreLanes(plusQuotient_ + x, plusDM / TR);
            StoreLanes(minusQuotient_ + x, minusDM / TR);
            StoreLanes(range_ + x, TR);
        }
        for (; x < count; ++x) {
            const std::int32_t i = from + x;
            float plusDM = 0.0f, minusDM = 0.0f;
            directionalMovement(high_[i], high_[i - 1], low_[i], low_[i - 1], plusDM, minusDM);
            range_[x] = trueRange(high_[i], low_[i], close_[i - 1]);
            plusQuotient_[x] = plusDM / range_[x];
            minusQuotient_[x] = minusDM / range_[x];
        }
    }

    void directionalStep(std::int32_t from, std::int32_t x) {
        // A day without range repeats the ratios before it.
        if (range_[x] != 0.0f) {
            plusRatio_ = plusQuotient_[x];
            minusRatio_ = minusQuotient_[x];
        }
        // The same step as calcDI13, with the previous value held in P_ and M_ instead of read
        // back from PlusDI[i - 1] and MinusDI[i - 1].
        P_ = alpha_ * plusRatio_ + keep_ * P_;
        M_ = alpha_ * minusRatio_ + keep_ * M_;
        plusDI_[from + x] = P_;
        minusDI_[from + x] = M_;
    }

    void indexes(std::int32_t from, std::int32_t count) {
        std::int32_t x = 0;
        for (; x + kFloatLanes <= count; x += kFloatLanes) {
            const FloatLanes p = LoadLanes(plusDI_ + from + x);
            const FloatLanes m = LoadLanes(minusDI_ + from + x);
            // The division is unguarded; where p + m is 0 the lane holds no usable number, and
            // averageStep skips it.
            StoreLanes(index_ + x, SameLanes(100.0f) * Magnitude(p - m) / (p + m));
        }
        for (; x < count; ++x) {
            const float p = plusDI_[from + x], m = minusDI_[from + x];
            index_[x] = 100.0f * std::fabs(p - m) / (p + m);
        }
    }

    void averageStep(std::int32_t from, std::int32_t x) {
        const std::int32_t i = from + x;
        // A zero sum keeps the previous dx_, as directionalIndex does in the checked loop.
        if (plusDI_[i] + minusDI_[i] != 0.0f) dx_ = index_[x];
        adx_ = alpha_ * dx_ + keep_ * adx_;
        dxValues_[i] = dx_;
        adxValues_[i] = adx_;
    }

    const float* high_;
    const float* low_;
    const float* close_;
    float* plusDI_;
    float* minusDI_;
    float* dxValues_;
    float* adxValues_;
    float alpha_, keep_;
    float plusRatio_, minusRatio_;
    // These stand for the checked loop's zeroed entries just before first.
    float P_ = 0.0f, M_ = 0.0f, dx_ = 0.0f, adx_ = 0.0f;  // the zeros before the first day
    float plusQuotient_[kBlock], minusQuotient_[kBlock], range_[kBlock];  // of the block being averaged
    float index_[kBlock];  // of the block before it
};

// Writes the last ratios back, so calcDI13 or the next call continues from them.
void adxWithoutChecks(const ProgramState& st, IndicatorData& ind, std::int32_t first, std::int32_t N, float alpha) {
    DirectionalBlocks blocks(st, ind, alpha);
    blocks.run(first, N);
    ind.PrevPlusRatio = blocks.plusRatio();
    ind.PrevMinusRatio = blocks.minusRatio();
}

// calcAD's loop where every index lies in the quotes: each day's weight four
// days side by side, then the running sum and its extremes one day after
// another. A flat day adds nothing.
void accumulationWithoutChecks(const ProgramState& st, IndicatorData& ind, std::int32_t start, std::int32_t N) {
    // Raw pointers: the caller has already checked that every array holds index N.
    const float* open = st.QuoteOpen.data();
    const float* high = st.QuoteHigh.data();
    const float* low = st.QuoteLow.data();
    const float* close = st.QuoteClose.data();
    const float* volume = st.QuoteVolume.data();
    float* A = ind.AdValues.data();
    float sum = 0.0f;
    // calcAD has set AdMax and AdMin to 0 beforehand, so the scale always includes the zero start.
    float top = ind.AdMax, bottom = ind.AdMin;
    A[start] = sum;
    constexpr std::int32_t kBlock = 512;
    float weight[kBlock];
    for (std::int32_t from = start + 1; from <= N; from += kBlock) {
        const std::int32_t count = std::min(N - from + 1, kBlock);
        std::int32_t x = 0;
        // Flat days divide by zero here; the summing loop below tests high against low and never
        // adds those weights.
        for (; x + kFloatLanes <= count; x += kFloatLanes) {
            const std::int32_t i = from + x;
            StoreLanes(weight + x, LoadLanes(volume + i) * (LoadLanes(close + i) - LoadLanes(open + i)) /
                                       (LoadLanes(high + i) - LoadLanes(low + i)));
        }
        for (; x < count; ++x) {
            const std::int32_t i = from + x;
            weight[x] = volume[i] * (close[i] - open[i]) / (high[i] - low[i]);
        }
        // Runs one day at a time because each sum builds on the one before; sum carries over from
        // block to block.
        for (x = 0; x < count; ++x) {
            const std::int32_t i = from + x;
            if (high[i] != low[i]) sum = sum + weight[x];
            A[i] = sum;
            top = sum > top ? sum : top;
            bottom = sum < bottom ? sum : bottom;
        }
    }
    ind.AdMax = top;
    ind.AdMin = bottom;
}

// calcOBV's loop where every index lies in the series.
void balanceWithoutChecks(IndicatorData& ind, const float* volume, const float* close, std::int32_t start,
                          std::int32_t last, float* O) {
    float sum = 0.0f;
    float top = ind.ObvMax, bottom = ind.ObvMin;
    O[start] = sum;
    // Example: closes 10, 11, 11, 9 with volumes 5, 6, 7, 8 give 0, 6, 6, -2.
    for (std::int32_t i = start + 1; i <= last; ++i) {
        const float change = close[i] - close[i - 1];
        const float sign = change > 0.0f ? 1.0f : (change < 0.0f ? -1.0f : 0.0f);
        sum = sum + volume[i] * sign;
        O[i] = sum;
        top = sum > top ? sum : top;
        bottom = sum < bottom ? sum : bottom;
    }
    ind.ObvMax = top;
    ind.ObvMin = bottom;
}

}  // namespace

void calcAD(ProgramState& st, UiServices& ui, IndicatorData& ind, std::int32_t TellerStart) {
    // Cleared first so that a thrown error leaves AdRange empty. AdDone is only ever set here,
    // never cleared.
    ind.AdRange = {};
    try {
        const std::int32_t N = st.NrOfRecords;
        ind.AdMax = 0.0f;
        ind.AdMin = 0.0f;
        // These checks cover every index the fast loop touches, from TellerStart to N. Otherwise
        // the get/put loop runs, and any RoutineError it throws is reported by the catch.
        if (TellerStart >= 0 && TellerStart <= N && holdsUpTo(st.QuoteOpen, N) && holdsUpTo(st.QuoteHigh, N) &&
            holdsUpTo(st.QuoteLow, N) && holdsUpTo(st.QuoteClose, N) && holdsUpTo(st.QuoteVolume, N)) {
            zerosOutside(ind.AdValues, N, TellerStart, N);
            accumulationWithoutChecks(st, ind, TellerStart, N);
            widenScale(ind.AdMax, ind.AdMin);
            st.AdDone = true;
            ind.AdRange = {TellerStart, N};
            return;
        }
        zeros(ind.AdValues, N);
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
        ind.ObvMax = 0.0f;
        ind.ObvMin = 0.0f;
        if (Start < 0) Start = 0;
        // Writing into ObvOut while it is one of the inputs would overwrite closes or volumes
        // still to be read, so aliasing sends the call to the fallback, which builds into a local
        // vector.
        if (Start <= NrOfRecords && holdsUpTo(ClosedData, NrOfRecords) && holdsUpTo(VolumeData, NrOfRecords) &&
            &ObvOut != &ClosedData && &ObvOut != &VolumeData) {
            zerosOutside(ObvOut, NrOfRecords, Start, NrOfRecords);
            balanceWithoutChecks(ind, VolumeData.data(), ClosedData.data(), Start, NrOfRecords, ObvOut.data());
            widenScale(ind.ObvMax, ind.ObvMin);
            st.ObvDone = true;
            ind.ObvRange = {Start, NrOfRecords};
            return true;
        }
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
        // Moved in only after the whole loop, so a thrown error leaves ObvOut as it was and the
        // call returns false.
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
        // Reads index i - 1 as well as i.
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
        // Example: alpha 1/14, ratio 0.5 and previous 0.2 give 0.0357 + 0.1857 = 0.2214.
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
        const std::int32_t period = st.ADXperiod;
        // A period of 0 or below falls back to a fixed alpha.
        const float alpha = period <= 0 ? 0.07692308f : 1.0f / static_cast<float>(period);
        const float keep = 1.0f - alpha;
        // Starts period quotes before the view. Example: TellerStart 100 and period 14 give first
        // 87; TellerStart 10 gives 1, since index 0 has no day before it.
        const std::int32_t first = TellerStart - period < 0 ? 1 : TellerStart - period + 1;

        if (first >= 1 && holdsUpTo(st.QuoteHigh, N) && holdsUpTo(st.QuoteLow, N) && holdsUpTo(st.QuoteClose, N)) {
            for (std::vector<float>* a : {&ind.DXValues, &ind.PlusDI, &ind.MinusDI, &ind.AdxValues})
                zerosOutside(*a, N, first, N);
            adxWithoutChecks(st, ind, first, N, alpha);
            ind.AdxRange = {first, N};
            return;
        }
        zeros(ind.DXValues, N);
        zeros(ind.PlusDI, N);
        zeros(ind.MinusDI, N);
        zeros(ind.AdxValues, N);
        // Declared outside the loop: calcDirectionalMovement leaves them unchanged after a
        // reported error, so that day reuses the previous movements.
        float plusDM = 0.0f, minusDM = 0.0f;
        for (std::int32_t i = first; i <= N; ++i) {
            // These helpers catch and report their own errors, so the loop goes on after a bad
            // index there. Only get and put on this routine's own lines end the loop, through the
            // outer catch.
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
