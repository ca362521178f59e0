#include "core/indicators/Oscillators.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/indicators/IndicatorSupport.h"
#include "core/indicators/Lanes.h"
#include "core/indicators/MovingAverages.h"
#include "core/shell/ErrorReport.h"

namespace chartelion {

using namespace indicators_detail;

namespace {

// The 0.00001 makes an exact half round up where halves-to-even would go down.
std::int16_t roundedPeriod(std::int16_t period, int numerator, int denominator) {
    const float exact = static_cast<float>(static_cast<std::int32_t>(period) * numerator) /
                        static_cast<float>(denominator);
    return static_cast<std::int16_t>(std::nearbyint(0.00001f + exact));
}

float rsiOf(float ratio) { return 100.0f - 100.0f / (1.0f + ratio); }

// One exponential average as calcEVGfunc steps it.
struct EvgStep {
    float alpha, keep;
    explicit EvgStep(std::int16_t period) : alpha(EvgAlpha(period)), keep(1.0f - EvgAlpha(period)) {}
    float operator()(float value, float previous) const { return alpha * value + previous * keep; }
};

// The three averages of the MACD in one pass over the series, with the same
// operations in the same order as three calcEVGfunc runs from index 0 (each
// seeded at index 0 with its input at index 1), so every value is the same.
// The averages start at the history's first quote and every later value
// depends on all before it, so the whole history is walked; one pass instead
// of three lets the three chains of dependent steps overlap.
// For series that calcEVGfunc would report or refuse, see macdFits.
void macdAverages(IndicatorData& ind, const std::vector<float>& close, std::int32_t Eind, std::int16_t P1,
                  std::int16_t P2, std::int16_t P3) {
    const auto n = static_cast<std::size_t>(Eind) + 1;
    ind.MacdShortEMA.resize(n);
    ind.MacdLongEMA.resize(n);
    ind.MacdLine.resize(n);
    ind.MacdSignal.resize(n);
    const float* x = close.data();
    float* shortEma = ind.MacdShortEMA.data();
    float* longEma = ind.MacdLongEMA.data();
    float* line = ind.MacdLine.data();
    float* signal = ind.MacdSignal.data();
    const EvgStep shortStep(P1), longStep(P2), signalStep(P3);
    // The line is 0 before the long period. The chains run in registers:
    // read back from the arrays, each step would wait for its own store.
    auto lineOf = [P2](std::size_t i, float s, float l) { return static_cast<std::int64_t>(i) >= P2 ? s - l : 0.0f; };
    float s = x[1], l = x[1];
    shortEma[0] = s;
    longEma[0] = l;
    line[0] = lineOf(0, s, l);
    s = shortStep(x[1], s);
    l = longStep(x[1], l);
    float m = lineOf(1, s, l);
    float g = m;  // the signal is seeded with the line at index 1
    shortEma[1] = s;
    longEma[1] = l;
    line[1] = m;
    signal[0] = g;
    g = signalStep(m, g);
    signal[1] = g;
    for (std::size_t i = 2; i < n; ++i) {
        s = shortStep(x[i], s);
        l = longStep(x[i], l);
        m = lineOf(i, s, l);
        g = signalStep(m, g);
        shortEma[i] = s;
        longEma[i] = l;
        line[i] = m;
        signal[i] = g;
    }
}

// The highest high and lowest low of the D quotes ending at each index from
// `from` to `to`, compared in the window's order from the starting 0 and
// 999999, as the routines' checked loops do. Four windows side by side.
void windowExtremes(const ProgramState& st, std::int32_t from, std::int32_t to, std::int32_t D, float* hhs,
                    float* lls) {
    const float* high = st.QuoteHigh.data();
    const float* low = st.QuoteLow.data();
    std::int32_t i = from;
    for (; i + kFloatLanes - 1 <= to; i += kFloatLanes) {
        FloatLanes hh = SameLanes(0.0f);
        FloatLanes ll = SameLanes(999999.0f);
        for (std::int32_t j = i - D + 1; j <= i; ++j) {
            hh = Larger(LoadLanes(high + j), hh);
            ll = Smaller(LoadLanes(low + j), ll);
        }
        StoreLanes(hhs + i, hh);
        StoreLanes(lls + i, ll);
    }
    for (; i <= to; ++i) {
        float hh = 0.0f;
        float ll = 999999.0f;
        for (std::int32_t j = i - D + 1; j <= i; ++j) {
            hh = high[j] > hh ? high[j] : hh;
            ll = low[j] < ll ? low[j] : ll;
        }
        hhs[i] = hh;
        lls[i] = ll;
    }
}

float percentK(float SHL, float SCL) { return SHL == 0.0f ? 100.0f : 100.0f * SCL / SHL; }

// The %K of the indices from..to into k[0..]: the two five-quote sums of each
// added up in the window's order.
void percentKs(const float* hhs, const float* lls, const float* close, std::int32_t from, std::int32_t to, float* k) {
    std::int32_t i = from;
    for (; i + kFloatLanes - 1 <= to; i += kFloatLanes) {
        FloatLanes SHL = SameLanes(0.0f);
        FloatLanes SCL = SameLanes(0.0f);
        for (std::int32_t j = i - 4; j <= i; ++j) {
            const FloatLanes low = LoadLanes(lls + j);
            SHL = SHL + (LoadLanes(hhs + j) - low);
            SCL = SCL + (LoadLanes(close + j) - low);
        }
        StoreLanes(k + (i - from), Select(SHL == SameLanes(0.0f), SameLanes(100.0f), SameLanes(100.0f) * SCL / SHL));
    }
    for (; i <= to; ++i) {
        float SHL = 0.0f;
        float SCL = 0.0f;
        for (std::int32_t j = i - 4; j <= i; ++j) {
            SHL = SHL + (hhs[j] - lls[j]);
            SCL = SCL + (close[j] - lls[j]);
        }
        k[i - from] = percentK(SHL, SCL);
    }
}

// calcRSI where every index lies in the arrays and the period is at least
// 1: the running gains and losses from a - 1 (gain 0, loss 0.00001), then the
// index from a + n - 1 on. A gain adds 0 on a day without one, which leaves
// the sum as it is: it starts at +0 and only grows, so it is never -0 or NaN,
// and the same holds for the losses; adding keeps the loop free of branches.
void rsiWithoutChecks(const std::vector<float>& close, std::int32_t a, std::int32_t n, std::int32_t Eind, float* U,
                      float* D, float* rsi) {
    const float* c = close.data();
    float gain = 0.0f;
    float loss = 0.00001f;
    U[a - 1] = gain;
    D[a - 1] = loss;
    for (std::int32_t i = a; i <= Eind; ++i) {
        const float change = c[i] - c[i - 1];
        gain = gain + (change > 0.0f ? change : 0.0f);
        loss = loss - (change <= 0.0f ? change : 0.0f);
        U[i] = gain;
        D[i] = loss;
    }
    const std::int32_t b = a + n - 1;
    rsi[b] = rsiOf(D[b] == 0.0f ? 1e9f : U[b] / D[b]);
    const float days = static_cast<float>(n);
    std::int32_t i = a + n;
    const FloatLanes daysLanes = SameLanes(days);
    for (; i + kFloatLanes - 1 <= Eind; i += kFloatLanes) {
        const FloatLanes G = (LoadLanes(U + i) - LoadLanes(U + i - n)) / daysLanes;
        const FloatLanes L = (LoadLanes(D + i) - LoadLanes(D + i - n)) / daysLanes;
        const FloatLanes r = Select(L == SameLanes(0.0f), SameLanes(999999.0f), G / L);
        StoreLanes(rsi + i, SameLanes(100.0f) - SameLanes(100.0f) / (SameLanes(1.0f) + r));
    }
    for (; i <= Eind; ++i) {
        const float G = (U[i] - U[i - n]) / days;
        const float L = (D[i] - D[i - n]) / days;
        rsi[i] = rsiOf(L == 0.0f ? 999999.0f : G / L);
    }
}

// CalcStochInd's two loops where every index lies in the quotes (the first
// quote `a` leaves room for the look-back), so no check could fail: the same
// comparisons and sums in the same order. The %K go through a small buffer a
// block at a time; the two days before `a` have the zeros the routine's
// array starts with.
void stochasticWithoutChecks(const ProgramState& st, IndicatorData& ind, std::int32_t a, std::int32_t lookBack,
                             std::int32_t D, std::int32_t N) {
    float* hhs = ind.HighestHigh.data();
    float* lls = ind.LowestLow.data();
    windowExtremes(st, a - lookBack, N, D, hhs, lls);
    constexpr std::int32_t kBlock = 512;
    float k[2 + kBlock] = {0.0f, 0.0f};  // %K from two days before the block on
    float* stoch = ind.StochValues.data();
    for (std::int32_t from = a; from <= N; from += kBlock) {
        const std::int32_t to = std::min(N, from + kBlock - 1);
        percentKs(hhs, lls, st.QuoteClose.data(), from, to, k + 2);
        const std::int32_t count = to - from + 1;
        std::int32_t x = 0;
        for (; x + kFloatLanes <= count; x += kFloatLanes)
            StoreLanes(stoch + from + x,
                       (LoadLanes(k + 2 + x) + LoadLanes(k + 1 + x) + LoadLanes(k + x)) / SameLanes(3.0f));
        for (; x < count; ++x) stoch[from + x] = (k[2 + x] + k[1 + x] + k[x]) / 3.0f;
        k[0] = k[count];
        k[1] = k[count + 1];
    }
}

// CalcWmR's loop where every index lies in the quotes and the average.
void williamsWithoutChecks(const ProgramState& st, IndicatorData& ind, const std::vector<float>& E2, std::int32_t first,
                           std::int32_t D, std::int32_t N) {
    float* hhs = ind.HighestHigh.data();
    float* lls = ind.LowestLow.data();
    windowExtremes(st, first, N, D, hhs, lls);
    const float* e2 = E2.data();
    float* wmr = ind.WmrValues.data();
    std::int32_t i = first;
    for (; i + kFloatLanes - 1 <= N; i += kFloatLanes) {
        const FloatLanes H = LoadLanes(hhs + i);
        const FloatLanes L = LoadLanes(lls + i);
        StoreLanes(wmr + i, Select(H == L, SameLanes(-100.0f), SameLanes(-100.0f) * (H - LoadLanes(e2 + i)) / (H - L)));
    }
    for (; i <= N; ++i) {
        const float H = hhs[i], L = lls[i];
        wmr[i] = H == L ? -100.0f : -100.0f * (H - e2[i]) / (H - L);
    }
}

// calcSRC's percentages where every index lies in the average: 0 where the
// average 21 quotes back is 0.
void rateOfChangeWithoutChecks(const std::vector<float>& E, std::int32_t from, std::int32_t to, float* src) {
    const float* e = E.data();
    std::int32_t i = from;
    for (; i + kFloatLanes - 1 <= to; i += kFloatLanes) {
        const FloatLanes base = LoadLanes(e + i - 21);
        StoreLanes(src + i, Select(base != SameLanes(0.0f), SameLanes(100.0f) * LoadLanes(e + i) / base,
                                   SameLanes(0.0f)));
    }
    for (; i <= to; ++i) {
        const float base = e[i - 21];
        src[i] = base != 0.0f ? 100.0f * e[i] / base : 0.0f;
    }
}

// The largest and smallest of v[from..to] beyond top and bottom, taken in
// order, as the first of equal values stays.
void extremesInOrder(const float* v, std::int32_t from, std::int32_t to, float& top, float& bottom) {
    float hi = top, lo = bottom;
    for (std::int32_t i = from; i <= to; ++i) {
        hi = v[i] > hi ? v[i] : hi;
        lo = v[i] < lo ? v[i] : lo;
    }
    top = hi;
    bottom = lo;
}

// calcMACD's histogram from `start` on where the averages hold every index,
// and its largest size.
float histogramWithoutChecks(const IndicatorData& ind, std::int32_t start, std::int32_t last, float* histogram) {
    const float* line = ind.MacdLine.data();
    const float* signal = ind.MacdSignal.data();
    float top = 0.0f;
    for (std::int32_t i = start; i <= last; ++i) {
        const float h = line[i] - signal[i];
        histogram[i] = h;
        top = std::fabs(h) > top ? std::fabs(h) : top;
    }
    return top;
}

// Whether macdAverages gives what the three calcEVGfunc runs would: a series
// long enough for every index, no earlier failure, and a long period that
// indexes the line.
bool macdFits(const ProgramState& st, const std::vector<float>& close, std::int32_t Eind, std::int16_t P2) {
    return !st.Fout && Eind >= 1 && static_cast<std::int64_t>(close.size()) > Eind && P2 >= 0;
}

}  // namespace

std::int16_t MacdLongPeriod(std::int16_t MACDperiod) { return roundedPeriod(MACDperiod, 13, 6); }
std::int16_t MacdSignalPeriod(std::int16_t MACDperiod) { return roundedPeriod(MACDperiod, 9, 12); }

void calcMACD(ProgramState& st, UiServices& ui, IndicatorData& ind, const std::vector<float>& aClose,
              std::int32_t& Start, std::int32_t Eind, std::vector<float>& MACDhistogram, float& MaxMACD) {
    ind.MacdRange = {};
    try {
        const std::int16_t P2 = MacdLongPeriod(st.MACDperiod);
        const bool onePass = macdFits(st, aClose, Eind, P2);
        if (!onePass) {
            zeros(ind.MacdShortEMA, Eind);
            zeros(ind.MacdLongEMA, Eind);
            zeros(ind.MacdLine, Eind);
        }
        // The histogram is assigned from the start on.
        if (onePass)
            zerosOutside(MACDhistogram, Eind, std::max(Start, 0), Eind);
        else
            zeros(MACDhistogram, Eind);

        const std::int16_t P3 = MacdSignalPeriod(st.MACDperiod);

        if (onePass) {
            macdAverages(ind, aClose, Eind, st.MACDperiod, P2, P3);
        } else {
            // Both averages run over the whole series, seeded at index 0.
            std::int32_t from = 0, to = Eind;
            ind.MacdShortEMA = calcEVGfunc(st, ui, aClose, st.MACDperiod, from, to);
            from = 0, to = Eind;
            ind.MacdLongEMA = calcEVGfunc(st, ui, aClose, P2, from, to);

            for (std::int32_t i = P2; i <= Eind; ++i)
                put(ind.MacdLine, i) = get(ind.MacdShortEMA, i) - get(ind.MacdLongEMA, i);

            from = 0, to = Eind;
            ind.MacdSignal = calcEVGfunc(st, ui, ind.MacdLine, P3, from, to);
        }

        if (Start < 0) Start = 0;
        MaxMACD = 0.0f;
        if (onePass) {
            MaxMACD = histogramWithoutChecks(ind, Start, Eind, MACDhistogram.data());
        } else {
            for (std::int32_t i = Start; i <= Eind; ++i) {
                const float h = get(ind.MacdLine, i) - get(ind.MacdSignal, i);
                put(MACDhistogram, i) = h;
                if (std::fabs(h) > MaxMACD) MaxMACD = std::fabs(h);
            }
        }
        st.MacdDone = true;
        ind.MacdRange = {Start, Eind};
    } catch (const RoutineError& e) {
        ReportRoutineError(st, ui, "frmMainChartelion.calcMACD", e.number, e.description);
    }
}

void calcRSI(ProgramState& st, UiServices& ui, IndicatorData& ind, std::int16_t Days, std::int32_t Start,
             std::int32_t Eind, const std::vector<float>& aClose, std::vector<float>& aRSI) {
    ind.RsiRange = {};
    try {
        auto& U = ind.CumGain;
        auto& D = ind.CumLoss;
        if (Days < Eind - 2 && Days >= 1 && holdsUpTo(aClose, Eind) && &aRSI != &aClose) {
            const std::int32_t a = std::max(Start - Days, 1);
            const std::int32_t b = a + Days - 1;
            if (b <= Eind) {
                zerosOutside(U, Eind, a - 1, Eind);
                zerosOutside(D, Eind, a - 1, Eind);
                zerosOutside(aRSI, Eind, b, Eind);
                rsiWithoutChecks(aClose, a, Days, Eind, U.data(), D.data(), aRSI.data());
                ind.RsiRange = {b, Eind};
                st.RsiDone = true;
                return;
            }
        }
        zeros(ind.CumGain, Eind);
        zeros(ind.CumLoss, Eind);
        zeros(aRSI, Eind);

        if (Days < Eind - 2) {
            const std::int32_t n = Days;
            std::int32_t a = Start - n;
            if (a < 1) a = 1;
            put(U, a - 1) = 0.0f;
            // A tiny starting loss keeps the first ratio finite.
            put(D, a - 1) = 0.00001f;
            for (std::int32_t i = a; i <= Eind; ++i) {
                const float c = get(aClose, i) - get(aClose, i - 1);
                put(U, i) = c > 0.0f ? U[i - 1] + c : U[i - 1];
                put(D, i) = c <= 0.0f ? D[i - 1] - c : D[i - 1];
            }
            const std::int32_t b = a + n - 1;
            const float Db = get(D, b);
            const float first = Db == 0.0f ? 1e9f : get(U, b) / Db;
            put(aRSI, b) = rsiOf(first);

            if (a + n <= Eind && n == 0) throw RoutineError{kOverflow, "Overflow"};
            const float days = static_cast<float>(n);
            for (std::int32_t i = a + n; i <= Eind; ++i) {
                const float G = (get(U, i) - get(U, i - n)) / days;
                const float L = (get(D, i) - get(D, i - n)) / days;
                const float r = L == 0.0f ? 999999.0f : G / L;
                put(aRSI, i) = rsiOf(r);
            }
            ind.RsiRange = {b, Eind};
        } else {
            for (std::int32_t i = 0; i <= Eind - 1; ++i) aRSI[i] = 50.0f;
            ind.RsiRange = {0, Eind - 1};
        }
        st.RsiDone = true;
    } catch (const RoutineError& e) {
        ind.RsiRange = {};
        ReportRoutineError(st, ui, "frmMainChartelion.calcRSI", e.number, e.description);
    }
}

bool calcSRC(ProgramState& st, UiServices& ui, IndicatorData& ind, const std::vector<float>& aClosed,
             std::int32_t& Start, std::int32_t& Eind, std::vector<float>& output) {
    ind.SrcRange = {};
    try {
        const std::int32_t last = Eind;
        ind.SrcMax = 0.0f;
        ind.SrcMin = 99999.0f;

        std::vector<float> separate;
        std::vector<float>& E = &aClosed == &ind.SrcAverage ? separate : ind.SrcAverage;
        calcEVGfunc(st, ui, aClosed, 13, Start, Eind, E);
        const std::int32_t f = Start > 20 ? Start : 21;
        if (f >= Eind) {
            ind.SrcMax = 100.0f;
            ind.SrcMin = 100.0f;
        }
        // Where no index can fail, the values go straight into the output,
        // which the routine would otherwise replace only at its end.
        if (Eind == last && holdsUpTo(E, Eind) && &output != &aClosed) {
            zerosOutside(output, Eind, f, Eind);
            rateOfChangeWithoutChecks(E, f, Eind, output.data());
            extremesInOrder(output.data(), f, Eind, ind.SrcMax, ind.SrcMin);
        } else {
            std::vector<float> src;
            zeros(src, last);
            for (std::int32_t i = f; i <= Eind; ++i) {
                const float base = get(E, i - 21);
                if (base != 0.0f) put(src, i) = 100.0f * get(E, i) / base;
                const float v = get(src, i);
                if (v > ind.SrcMax) ind.SrcMax = v;
                if (v < ind.SrcMin) ind.SrcMin = v;
            }
            output = std::move(src);
        }
        if (std::fabs(ind.SrcMin - 100.0f) > ind.SrcMax - 100.0f)
            ind.SrcMax = 200.0f - ind.SrcMin;
        else
            ind.SrcMin = 200.0f - ind.SrcMax;

        st.SrcDone = true;
        ind.SrcRange = {f, Eind};
        return true;
    } catch (const RoutineError& e) {
        ReportRoutineError(st, ui, "frmMainChartelion.calcSRC", e.number, e.description);
        return false;
    }
}

void CalcStochInd(ProgramState& st, UiServices& ui, IndicatorData& ind, std::int32_t TellerStart,
                  std::int16_t Days) {
    const char* sPos = "";
    std::int32_t i = 0;
    ind.StochRange = {};
    try {
        const std::int32_t N = st.NrOfRecords;
        const std::int32_t D = Days;
        // The %K sums always look back over five quotes. For a period below 4
        // that reaches past the window extremes a period-long lead-in would
        // give, so the extremes start far enough back for the sums, and the
        // first quote is late enough for the earliest window to exist.
        const std::int32_t lookBack = std::max(D, 4);
        const std::int32_t minStart = std::max(2 * D, D + 3);

        std::int32_t a = TellerStart;
        if (a < minStart) a = minStart;
        if (N < a - 1) a = N + 1;

        const bool unchecked = D >= 1 && a >= minStart && holdsUpTo(st.QuoteHigh, N) && holdsUpTo(st.QuoteLow, N) &&
                               holdsUpTo(st.QuoteClose, N);
        if (unchecked) {
            zerosOutside(ind.StochValues, N, a, N);
            zerosOutside(ind.HighestHigh, N, a - lookBack, N);
            zerosOutside(ind.LowestLow, N, a - lookBack, N);
        } else {
            zeros(ind.StochValues, N);
            zeros(ind.HighestHigh, N);
            zeros(ind.LowestLow, N);
        }
        if (D < 1 || a < minStart) {
            ui.setBusy(false);
            return;
        }

        if (unchecked) {
            stochasticWithoutChecks(st, ind, a, lookBack, D, N);
        } else {
            std::vector<float> K;
            zeros(K, N);
            sPos = "2";
            for (i = a - lookBack; i <= N; ++i) {
                float hh = 0.0f;
                float ll = 999999.0f;
                for (std::int32_t j = i - D + 1; j <= i; ++j) {
                    const float h = get(st.QuoteHigh, j);
                    const float l = get(st.QuoteLow, j);
                    if (h > hh) hh = h;
                    if (l < ll) ll = l;
                }
                put(ind.HighestHigh, i) = hh;
                put(ind.LowestLow, i) = ll;
            }

            sPos = "5";
            for (i = a; i <= N; ++i) {
                float SHL = 0.0f;
                float SCL = 0.0f;
                for (std::int32_t j = i - 4; j <= i; ++j) {
                    const float low = get(ind.LowestLow, j);
                    SHL = SHL + (get(ind.HighestHigh, j) - low);
                    SCL = SCL + (get(st.QuoteClose, j) - low);
                }
                put(K, i) = SHL == 0.0f ? 100.0f : 100.0f * SCL / SHL;
                put(ind.StochValues, i) = (K[i] + get(K, i - 1) + get(K, i - 2)) / 3.0f;
            }
        }

        sPos = "10";
        st.StochIndDone = true;
        ind.StochRange = {a, N};
        ui.setBusy(false);
    } catch (const RoutineError& e) {
        ReportRoutineError(st, ui, "frmMainChartelion.CalcStochInd", e.number, e.description,
                           {{"sPos", sPos}, {"i", std::to_string(i)}});
    }
}

void CalcWmR(ProgramState& st, UiServices& ui, IndicatorData& ind, std::int32_t& TellerStart, std::int16_t Days) {
    int pos = 0;
    std::int32_t i = 0, j = 0;
    ind.WmrRange = {};
    try {
        const std::int32_t N0 = st.NrOfRecords;
        pos = 10;
        if (Days < 1) {
            zeros(ind.WmrValues, N0);
            zeros(ind.HighestHigh, N0);
            zeros(ind.LowestLow, N0);
            ui.setBusy(false);
            return;
        }

        // The 2-period average stands in for the close.
        std::vector<float>& E2 = ind.WmrAverage;
        calcEVGfunc(st, ui, st.QuoteClose, 2, TellerStart, st.NrOfRecords, E2);
        pos = 20;

        const std::int32_t N = st.NrOfRecords;
        const std::int32_t D = Days;
        ind.TellerStartWmR = TellerStart;
        if (ind.TellerStartWmR < 2 * D) ind.TellerStartWmR = 2 * D;
        if (N < ind.TellerStartWmR - 1) ind.TellerStartWmR = N + 1;
        // The average moves a negative last index to 0, which the arrays do not hold.
        const bool unchecked = N == N0 && ind.TellerStartWmR >= 2 * D && holdsUpTo(st.QuoteHigh, N) &&
                               holdsUpTo(st.QuoteLow, N) && holdsUpTo(E2, N);
        if (unchecked) {
            zerosOutside(ind.WmrValues, N0, ind.TellerStartWmR, N);
            zerosOutside(ind.HighestHigh, N0, ind.TellerStartWmR, N);
            zerosOutside(ind.LowestLow, N0, ind.TellerStartWmR, N);
        } else {
            zeros(ind.WmrValues, N0);
            zeros(ind.HighestHigh, N0);
            zeros(ind.LowestLow, N0);
        }
        if (ind.TellerStartWmR < 2 * D) {
            ui.setBusy(false);
            return;
        }
        pos = 30;

        if (unchecked) {
            williamsWithoutChecks(st, ind, E2, ind.TellerStartWmR, D, N);
        } else {
            for (i = ind.TellerStartWmR; i <= N; ++i) {
                float H = 0.0f;
                float L = 999999.0f;
                for (j = i - D + 1; j <= i; ++j) {
                    const float h = get(st.QuoteHigh, j);
                    const float l = get(st.QuoteLow, j);
                    if (h > H) H = h;
                    if (l < L) L = l;
                }
                put(ind.HighestHigh, i) = H;
                put(ind.LowestLow, i) = L;
                put(ind.WmrValues, i) = H == L ? -100.0f : -100.0f * (H - get(E2, i)) / (H - L);
            }
        }
        pos = 40;
        st.WmrDone = true;
        ind.WmrRange = {ind.TellerStartWmR, N};
        ui.setBusy(false);
    } catch (const RoutineError& e) {
        ReportRoutineError(st, ui, "frmMainChartelion.CalcWmR", e.number, e.description,
                           {{"Pos", std::to_string(pos)},
                            {"i", std::to_string(i)},
                            {"j", std::to_string(j)},
                            {"TellerStartWmR", std::to_string(ind.TellerStartWmR)},
                            {"NrOfRecords", std::to_string(st.NrOfRecords)},
                            {"Days", std::to_string(Days)}});
    }
}

}  // namespace chartelion
