// One full redraw of the main window's graphs over a 25-year view: the quote
// graph, then the indicator cache cleared and one indicator computed and drawn,
// as every change of stock, period or scroll position does.
// A change to the drawing must leave the pictures as they are:
// bench/redraw_pictures.sh renders and compares them for two builds.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdio>

#include "core/charting/IndicatorGraph.h"
#include "gui/charting/PictureBox.h"
#include "core/charting/QuoteGraph.h"
#include "core/charting/RecordingSurface.h"
#include "gui/charting/ScreenSurface.h"
#include "core/shell/NumberText.h"
#include "gui/kit/Twips.h"

namespace {

using namespace chartelion;

// The default window: 13000 x 9500 twips.
constexpr int kQuoteWidth = 10705, kQuoteHeight = 4370, kIndicatorHeight = 2715;

struct TwentyFiveYears {
    ProgramState st;
    ConsoleUiServices ui;
    IndicatorData ind;
    QuoteChart chart;
    QuoteGraphLayout layout;

    TwentyFiveYears() {
        st.EvgPeriod1 = 13;
        st.EvgPeriod2 = 175;
        st.AvgVolPeriod = 21;
        st.MACDperiod = 12;
        st.RSIperiod = 14;
        st.DataPeriod = 300;
        st.bCandleSticks = true;
        st.MacdColors = true;
        st.iEVGdikte = st.iIlijn = 1;
        st.iVolWidth = st.iMacdWidth = 2;
        st.KleurEVG1 = RGB(150, 0, 255);
        st.KleurEVG2 = kBlue;
        st.KleurIlijn = kBlue;
        st.Stock = "Long History";
        float close = 25.0f;
        for (std::int64_t day = DaySerial(2001, 12, 3); day <= DaySerial(2026, 12, 11); ++day) {
            if ((day + 5) % 7 >= 5) continue;  // weekdays only
            int y = 0, m = 0, d = 0;
            DateFromSerial(day, y, m, d);
            char text[16];
            std::snprintf(text, sizeof text, "%02d/%02d/%02d", m, d, y % 100);
            const auto i = static_cast<int>(st.Datum.size());
            close += static_cast<float>((i * 7919) % 201 - 100) / 400.0f;
            if (close < 1.0f) close = 1.0f;
            st.Datum.push_back(text);
            st.QuoteOpen.push_back(close * 0.998f);
            st.QuoteHigh.push_back(close * 1.01f);
            st.QuoteLow.push_back(close * 0.99f);
            st.QuoteClose.push_back(close);
            st.QuoteVolume.push_back(static_cast<float>(100000 + (i * 104729) % 90000));
        }
        st.NrOfRecords = static_cast<std::int32_t>(st.Datum.size()) - 1;
        layout.graphTop = 355;
        layout.graphHeight = layout.innerHeight = kQuoteHeight;
        layout.innerWidth = kQuoteWidth;
        layout.dateLabelTop = 355 + kQuoteHeight + 20;
        layout.priceLabelSize = [](const std::string& t) { return std::pair<int, int>{90 * int(t.size()), 195}; };
    }

    void redraw(Surface& quotes, Surface& indicator, int index) {
        QuoteGraphLabels labels;
        MakeQuotesGraph(st, ui, chart, quotes, layout, labels);
        SetIndicatorsFalse(st);
        indicator.clear();
        IndicatorScreen screen;
        DrawPrintIndicator(st, ui, ind, chart, index, 0, kIndicatorHeight, kQuoteWidth, kIndicatorHeight, indicator,
                           &screen);
    }
};

// Takes every call and keeps nothing: what the chart routines cost on their own.
class DiscardingSurface : public Surface {
public:
    void line(float, float, float, float, const Pen&) override { ++calls; }
    void fillRect(float, float, float, float, Colour) override { ++calls; }
    void circle(float, float, float, const Pen&) override { ++calls; }
    void setFont(const FontSpec&) override { ++calls; }
    void text(float, float, const std::string&, Colour) override { ++calls; }
    float textWidth(const std::string& text) override { return 100.0f * static_cast<float>(text.size()); }
    float textHeight(const std::string&) override { return 200.0f; }
    std::int64_t calls = 0;
};

void BM_ChartRedrawCore(benchmark::State& state) {
    TwentyFiveYears f;
    std::int64_t calls = 0;
    for (auto _ : state) {
        DiscardingSurface quotes, indicator;
        f.redraw(quotes, indicator, static_cast<int>(state.range(0)));
        calls = quotes.calls + indicator.calls;
        benchmark::DoNotOptimize(calls);
    }
    state.counters["quotes"] = f.chart.view.NrOfPoints + 1;
    state.counters["calls"] = static_cast<double>(calls);
}

void BM_ChartRedrawRecording(benchmark::State& state) {
    TwentyFiveYears f;
    for (auto _ : state) {
        RecordingSurface quotes, indicator;
        f.redraw(quotes, indicator, static_cast<int>(state.range(0)));
        benchmark::DoNotOptimize(quotes.calls.back());
    }
    state.counters["quotes"] = f.chart.view.NrOfPoints + 1;
}

QApplication& app() {
    static int argc = 1;
    static char name[] = "chartelion_bench";
    static char* argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication application(argc, argv);
    return application;
}

void BM_ChartRedrawPixmap(benchmark::State& state) {
    app();
    TwentyFiveYears f;
    gui::PictureBox quotesBox("pcbGraphQuotes"), indicatorBox("pcbGraphIndicator");
    quotesBox.resize(gui::twipsToPx(kQuoteWidth), gui::twipsToPx(kQuoteHeight));
    indicatorBox.resize(gui::twipsToPx(kQuoteWidth), gui::twipsToPx(kIndicatorHeight));
    for (auto _ : state) {
        gui::ScreenSurface quotes(&quotesBox), indicator(&indicatorBox);
        f.redraw(quotes, indicator, static_cast<int>(state.range(0)));
    }
    state.counters["quotes"] = f.chart.view.NrOfPoints + 1;
}

}  // namespace

// 0: volume, as after loading a stock; 1: the MACD histogram; 2: the RSI line.
// Core: the chart routines alone; Recording: with every call kept, as the
// tests see it; Pixmap: painted as on the screen.
BENCHMARK(BM_ChartRedrawCore)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChartRedrawRecording)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChartRedrawPixmap)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
