// The indicator routines compute several quotes side by side and a block at
// a time, and clear only what they do not assign. These tests hold them to
// what one quote at a time gives: a value looks back only, so it is the same
// whether its quote is the last of the history or not (the last quotes of a
// shorter history take the one-at-a-time steps), and a second view on the
// same arrays leaves exactly what a first view leaves.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "TestSupport.h"
#include "core/indicators/IndicatorData.h"
#include "core/indicators/Lanes.h"
#include "core/indicators/MovingAverages.h"
#include "core/indicators/Oscillators.h"
#include "core/indicators/Volatility.h"
#include "core/indicators/VolumeTrend.h"

using namespace chartelion;
using chartelion::testing::TempDataFolder;
using namespace chartelion::indicators_detail;

namespace {

constexpr std::int32_t kQuotes = 1300;  // more than two blocks of the block-wise routines

// A wandering history with the days the routines treat apart: flat days
// (high = low = close, no range), a stretch of rises only (no losses), days
// whose high and low move by the same amount, and an unchanged close.
void loadHistory(ProgramState& st) {
    st.QuoteOpen.clear();
    st.QuoteHigh.clear();
    st.QuoteLow.clear();
    st.QuoteClose.clear();
    st.QuoteVolume.clear();
    float close = 40.0f;
    for (std::int32_t i = 0; i < kQuotes; ++i) {
        const float open = close;
        if (i >= 300 && i < 330) {
            close = 52.25f;  // flat
        } else if (i >= 600 && i < 640) {
            close = close * 1.004f;  // rises only
        } else if (i % 97 != 0) {
            close = open * (1.0f + 0.02f * std::sin(0.61f * static_cast<float>(i)));
        }
        const bool flat = i >= 300 && i < 330;
        const float spread = i % 13 == 0 ? 0.5f : 0.01f * close;  // every 13th day shifts high and low alike
        st.QuoteOpen.push_back(open);
        st.QuoteClose.push_back(close);
        st.QuoteHigh.push_back(flat ? close : std::max(open, close) + spread);
        st.QuoteLow.push_back(flat ? close : std::min(open, close) - spread);
        st.QuoteVolume.push_back(1000.0f + static_cast<float>((i * 7919) % 5000));
    }
    st.NrOfRecords = kQuotes - 1;
    st.EvgPeriod1 = 13;
    st.BolBandWidth = 1.5f;
    st.MACDperiod = 12;
    st.RSIperiod = 14;
    st.ADXperiod = 13;
}

using Run = std::function<void(ProgramState&, UiServices&, IndicatorData&, std::int32_t)>;

struct Routine {
    const char* name;
    Run run;
    std::vector<std::vector<float> IndicatorData::*> outputs;
};

const std::vector<Routine>& routines() {
    static const std::vector<Routine> all = {
        {"stochastic", [](ProgramState& st, UiServices& ui, IndicatorData& ind,
                          std::int32_t start) { CalcStochInd(st, ui, ind, start, 5); },
         {&IndicatorData::StochValues, &IndicatorData::HighestHigh, &IndicatorData::LowestLow}},
        {"stochastic of 2", [](ProgramState& st, UiServices& ui, IndicatorData& ind,
                               std::int32_t start) { CalcStochInd(st, ui, ind, start, 2); },
         {&IndicatorData::StochValues, &IndicatorData::HighestHigh, &IndicatorData::LowestLow}},
        {"williams", [](ProgramState& st, UiServices& ui, IndicatorData& ind,
                        std::int32_t start) { CalcWmR(st, ui, ind, start, 7); },
         {&IndicatorData::WmrValues, &IndicatorData::HighestHigh, &IndicatorData::LowestLow,
          &IndicatorData::WmrAverage}},
        {"rsi", [](ProgramState& st, UiServices& ui, IndicatorData& ind,
                   std::int32_t start) { calcRSI(st, ui, ind, 14, start, st.NrOfRecords, st.QuoteClose, ind.RsiValues); },
         {&IndicatorData::RsiValues, &IndicatorData::CumGain, &IndicatorData::CumLoss}},
        {"rate of change", [](ProgramState& st, UiServices& ui, IndicatorData& ind,
                              std::int32_t start) {
             std::int32_t last = st.NrOfRecords;
             calcSRC(st, ui, ind, st.QuoteClose, start, last, ind.SrcValues);
         },
         {&IndicatorData::SrcValues, &IndicatorData::SrcAverage}},
        {"macd", [](ProgramState& st, UiServices& ui, IndicatorData& ind,
                    std::int32_t start) {
             calcMACD(st, ui, ind, st.QuoteClose, start, st.NrOfRecords, ind.MacdHistValues, ind.MaxMacdValue);
         },
         {&IndicatorData::MacdHistValues, &IndicatorData::MacdLine, &IndicatorData::MacdSignal}},
        {"directional", [](ProgramState& st, UiServices& ui, IndicatorData& ind,
                           std::int32_t start) { calcADX(st, ui, ind, start); },
         {&IndicatorData::PlusDI, &IndicatorData::MinusDI, &IndicatorData::DXValues, &IndicatorData::AdxValues}},
        {"accumulation", [](ProgramState& st, UiServices& ui, IndicatorData& ind,
                            std::int32_t start) { calcAD(st, ui, ind, start); },
         {&IndicatorData::AdValues}},
        {"on-balance", [](ProgramState& st, UiServices& ui, IndicatorData& ind,
                          std::int32_t start) {
             calcOBV(st, ui, ind, st.NrOfRecords, start, st.QuoteVolume, st.QuoteClose, ind.ObvValues);
         },
         {&IndicatorData::ObvValues}},
        {"volatility", [](ProgramState& st, UiServices& ui, IndicatorData& ind,
                          std::int32_t start) { calcVolat(st, ui, ind, start); },
         {&IndicatorData::VolatValues}},
        {"bollinger", [](ProgramState& st, UiServices& ui, IndicatorData& ind,
                         std::int32_t start) {
             std::int32_t from = start, last = st.NrOfRecords;
             calcEVGfunc(st, ui, st.QuoteClose, st.EvgPeriod1, from, last, st.varEVG1);
             calcBollinger(st, ui, ind, start);
         },
         {&IndicatorData::BollingerUp, &IndicatorData::BollingerDown}},
        {"average volume", [](ProgramState& st, UiServices& ui, IndicatorData& ind,
                              std::int32_t start) { CalcAvgVolume(st, ui, ind, start, 21); },
         {&IndicatorData::AvgVolume}},
    };
    return all;
}

// The bits of a[0..last], so that NaNs and the sign of a zero count too.
std::vector<std::uint32_t> bitsUpTo(const std::vector<float>& a, std::int32_t last) {
    std::vector<std::uint32_t> bits(static_cast<std::size_t>(last + 1));
    if (a.size() < bits.size()) return {};
    std::memcpy(bits.data(), a.data(), bits.size() * sizeof(float));
    return bits;
}

}  // namespace

TEST(IndicatorHistoryEnd, EachValueIsTheSameWhenItsQuoteIsTheLast) {
    // Every end from one block boundary to past the next few lane widths, and
    // ends around the later block boundaries and the flat stretch.
    std::vector<std::int32_t> ends;
    for (std::int32_t end = 505; end <= 530; ++end) ends.push_back(end);
    for (std::int32_t end : {301, 317, 329, 333, 620, 1017, 1018, 1019, 1020, 1021, 1296}) ends.push_back(end);
    for (const Routine& r : routines()) {
        for (std::int32_t start : {0, 150}) {
            TempDataFolder f;
            loadHistory(f.st);
            IndicatorData whole;
            r.run(f.st, f.ui, whole, start);
            for (std::int32_t end : ends) {
                f.st.NrOfRecords = end;
                IndicatorData shorter;
                r.run(f.st, f.ui, shorter, start);
                for (auto output : r.outputs)
                    ASSERT_EQ(bitsUpTo(shorter.*output, end), bitsUpTo(whole.*output, end))
                        << r.name << " from " << start << " ending at " << end;
            }
            EXPECT_EQ(f.errorLog(), "") << r.name;
        }
    }
}

TEST(IndicatorHistoryEnd, ALaterViewOnTheSameArraysLeavesWhatAFreshOneDoes) {
    for (const Routine& r : routines()) {
        for (std::int32_t later : {700, 1290}) {
            TempDataFolder f;
            loadHistory(f.st);
            IndicatorData reused;
            r.run(f.st, f.ui, reused, 0);
            r.run(f.st, f.ui, reused, later);
            IndicatorData fresh;
            r.run(f.st, f.ui, fresh, later);
            for (auto output : r.outputs)
                EXPECT_EQ(bitsUpTo(reused.*output, f.st.NrOfRecords), bitsUpTo(fresh.*output, f.st.NrOfRecords))
                    << r.name << " after a view from " << later;
        }
    }
}

TEST(IndicatorLanes, ExtremesPickAsTheOneQuoteSelections) {
    // Equal zeros of either sign and NaN are where the order of a selection shows.
    const float nan = std::nanf("");
    const float inf = INFINITY;
    const FloatLanes xs[] = {{0.0f, -0.0f, nan, 1.0f}, {2.0f, 1.0f, inf, -inf}, {-1.0f, 5.0f, nan, 0.0f}};
    const FloatLanes ms[] = {{-0.0f, 0.0f, 1.0f, nan}, {1.0f, 2.0f, -inf, inf}, {-1.0f, 5.0f, nan, -0.0f}};
    auto bits = [](float v) {
        std::uint32_t b = 0;
        std::memcpy(&b, &v, sizeof b);
        return b;
    };
    for (std::size_t c = 0; c < std::size(xs); ++c) {
        const FloatLanes larger = Larger(xs[c], ms[c]);
        const FloatLanes smaller = Smaller(xs[c], ms[c]);
        for (int l = 0; l < kFloatLanes; ++l) {
            const float x = xs[c][l], m = ms[c][l];
            EXPECT_EQ(bits(larger[l]), bits(x > m ? x : m)) << c << " lane " << l;
            EXPECT_EQ(bits(smaller[l]), bits(x < m ? x : m)) << c << " lane " << l;
        }
    }
}
