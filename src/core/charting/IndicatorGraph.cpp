#include "core/charting/IndicatorGraph.h"

#include <cmath>
#include <exception>

#include "core/charting/ChartSupport.h"
#include "core/indicators/IndicatorSupport.h"
#include "core/indicators/MovingAverages.h"
#include "core/indicators/Oscillators.h"
#include "core/indicators/Volatility.h"
#include "core/indicators/VolumeTrend.h"
#include "core/shell/ErrorReport.h"
#include "core/shell/NumberText.h"
#include "core/store/FileRoutines.h"

namespace chartelion {

using namespace indicators_detail;
using namespace chart_detail;

namespace {

constexpr Colour kScaleGrey = RGB(100, 100, 100);
constexpr Colour kMacdScale = RGB(0, 80, 80);
constexpr Colour kDottedGrey = RGB(80, 80, 80);

std::vector<float> makeVolumeSteps() {
    std::vector<float> t = {100.0f, 200.0f, 400.0f, 600.0f, 800.0f, 1000.0f};
    while (t.size() < 151) t.push_back(10.0f * t[t.size() - 6]);
    return t;
}

std::vector<float> makeMacdSteps() {
    // Places 4 to 8 hold smaller steps that the search never reaches, because
    // 0.075 before them already serves every range they would.
    std::vector<float> t = {0.025f, 0.05f, 0.075f, 0.01f, 0.015f, 0.0175f, 0.02f, 0.05f};
    for (int k = 2; t.size() < 151; ++k) t.push_back(static_cast<float>(k * 0.05));
    return t;
}

// The general number text of a value label, with the locale's separator.
std::string general(float v, char sep) { return FormatGeneral(v, sep); }

// "0.####" shows a whole number with a bare separator ("0."); the scale shows "0".
std::string trimmedSeparator(std::string text) {
    if (!text.empty() && (text.back() == '.' || text.back() == ',')) text.pop_back();
    return text;
}

}  // namespace

std::string IndicatorTag(int index) {
    static const char* const kTags[kIndicatorCount] = {"Vol", "MACD", "RSI", "AD",  "OBV",  "ADX",
                                                       "SRC", "StochastInd", "Wm%R", "RS", "Volat"};
    return index >= 0 && index < kIndicatorCount ? kTags[index] : "";
}

const std::vector<float>& VolumeStepTable() {
    static const std::vector<float> t = makeVolumeSteps();
    return t;
}

const std::vector<float>& MacdStepTable() {
    static const std::vector<float> t = makeMacdSteps();
    return t;
}

const std::vector<float>& RsSrcStepTable() {
    static const std::vector<float> t = {1.0f,  2.0f,  2.5f,  5.0f,   7.5f,   10.0f,  15.0f,  20.0f, 30.0f,
                                         40.0f, 50.0f, 75.0f, 100.0f, 125.0f, 150.0f, 200.0f, 250.0f};
    return t;
}

std::optional<float> FirstStep(const std::vector<float>& table, float multiple, float range) {
    for (float e : table)
        if (multiple * e >= range) return e;
    return std::nullopt;
}

// ---- scale lines ------------------------------------------------------------------

void DrawIndicatorScaleLines(const ProgramState& st, UiServices& ui, const IndicatorData& ind, QuoteChart& chart,
                             int ZeroX, int ZeroY, std::int32_t GraphWidth, std::int32_t GraphHeight, float ScalingYI,
                             const std::string& IndicType, Surface& Destin, const std::array<float, 5>& Y_values,
                             IndicatorScreen* screen) {
    if (st.Fout) return;
    try {
        const bool macd = IndicType == "MACD";
        const float zero = static_cast<float>(ZeroY);
        auto placeLabel = [&](int k, float y) {
            if (screen) screen->value[static_cast<std::size_t>(k)].top = rounded(y + screen->graphTop - 80.0f);
        };
        for (int k = 0; k < 5; ++k) {
            const float y = ScalingYI * Y_values[static_cast<std::size_t>(k)] + zero;
            // The MACD's zero line is in the middle, so its lines are kept inside the box itself.
            const bool outside = macd ? (y > static_cast<float>(GraphHeight) || y < 0.0f)
                                      : (y > zero || y < static_cast<float>(ZeroY - GraphHeight));
            if (outside) {
                if (screen) screen->value[static_cast<std::size_t>(k)].visible = false;
                continue;
            }
            Destin.line(static_cast<float>(ZeroX), y, static_cast<float>(ZeroX + GraphWidth), y,
                        Pen{macd ? kMacdScale : kScaleGrey, 1, LineStyle::Solid});
            placeLabel(k, y);
        }

        const Pen dotted{kDottedGrey, 1, LineStyle::Dot};
        std::optional<float> middle;
        if (IndicType == "RSI" || IndicType == "StochastInd" || IndicType == "Wm%R")
            middle = zero + 50.0f * ScalingYI;
        else if (IndicType == "SRC")
            middle = zero + (100.0f - ind.SrcMin) * ScalingYI;
        if (middle) {
            Destin.line(static_cast<float>(ZeroX), *middle, static_cast<float>(ZeroX + GraphWidth), *middle, dotted);
            placeLabel(2, *middle);
        }

        const ChartView& v = chart.view;
        if (v.NrOfPoints != 0) {
            const std::int32_t dx = QuoteStep(GraphWidth, v.NrOfPoints);
            chart.XStep = static_cast<std::int16_t>(dx);
            const std::int32_t spaces = chart.NrOfSpaces == 0 ? 1 : chart.NrOfSpaces;
            std::int32_t c = st.NrOfRecords + 3 * spaces - v.TellerStart;
            if (c < 0) c = 0;
            const std::int32_t bottom = macd ? rounded(ZeroY + GraphHeight / 2.0) : ZeroY;
            std::int64_t x = ZeroX;
            for (std::int64_t j = 0; j <= c; j += spaces) {
                x += static_cast<std::int64_t>(dx) * spaces;
                if (x >= ZeroX + GraphWidth) break;
                Destin.line(static_cast<float>(x), static_cast<float>(bottom), static_cast<float>(x),
                            static_cast<float>(bottom - GraphHeight), dotted);
            }
        }
    } catch (const RoutineError& e) {
        ReportRoutineError(st, ui, "frmMainChartelion.DrawIndicatorScaleLines", e.number, e.description);
    }
}

// ---- the indicator line --------------------------------------------------------------

void DrawIndicatorGraph(const ProgramState& st, UiServices& ui, const IndicatorData& ind, const QuoteChart& chart,
                        int ZeroX, int ZeroY, std::int32_t /*GraphWidth*/, std::int32_t /*GraphHeight*/,
                        float MinValue, float ScalingYI, const std::vector<float>& Indicator,
                        const std::string& IndType, Surface& Destin) {
    int positie = 5;
    std::int32_t i = 0;
    const std::int32_t start = chart.view.TellerStart;
    try {
        const float zero = static_cast<float>(ZeroY);
        auto yOf = [&](const std::vector<float>& series, float factor, std::int32_t k) {
            return zero + (factor * get(series, k) - MinValue) * ScalingYI;
        };
        auto drawLine = [&](const std::vector<float>& series, float factor, const Pen& pen) {
            // A series that ends before the view starts carries its last value.
            i = start;
            const std::int32_t first =
                start < static_cast<std::int32_t>(series.size()) ? start : static_cast<std::int32_t>(series.size()) - 1;
            float x = static_cast<float>(ZeroX);
            float y = yOf(series, factor, first);
            for (i = start + 1; i <= st.NrOfRecords; ++i) {
                const float nx = x + static_cast<float>(chart.XStep);
                const float ny = yOf(series, factor, i);
                Destin.line(x, y, nx, ny, pen);
                x = nx;
                y = ny;
            }
        };
        positie = 10;
        const int width = Destin.isPrinter() ? 1 : (st.iIlijn > 0 ? st.iIlijn : 1);
        positie = 20;
        drawLine(Indicator, 1.0f, Pen{st.KleurIlijn, width, LineStyle::Solid});
        positie = 21;
        if (IndType == "ADX") {
            positie = 30;
            drawLine(ind.PlusDI, 100.0f, Pen{kGreen, 1, LineStyle::Solid});
            positie = 40;
            drawLine(ind.MinusDI, 100.0f, Pen{kRed, 1, LineStyle::Solid});
        }
        positie = 50;
    } catch (const RoutineError& e) {
        ReportRoutineError(st, ui, "frmMainChartelion.DrawIndicatorGraph", e.number, e.description,
                           {{"Positie", std::to_string(positie)},
                            {"i", std::to_string(i)},
                            {"ZeroY", std::to_string(ZeroY)},
                            {"TellerStart", std::to_string(start)},
                            {"ubound(Indicator)", std::to_string(static_cast<std::int64_t>(Indicator.size()) - 1)},
                            {"MinValue", FormatGeneral(MinValue)},
                            {"ScalingYI", FormatGeneral(ScalingYI)}});
    }
}

// ---- bars ------------------------------------------------------------------------

void DrawIndicatorHistogram(ProgramState& st, UiServices& ui, const IndicatorData& ind, const QuoteChart& chart,
                            int ZeroX, int ZeroY, std::int32_t GraphWidth, std::int32_t GraphHeight, float ScalingYI,
                            const std::vector<float>& series, const std::string& tag, Surface& Destin) {
    const ChartView& v = chart.view;
    if (st.NrOfRecords <= 2 || st.Fout || v.NrOfPoints == 0) return;
    try {
        const std::int32_t dx = QuoteStep(GraphWidth, v.NrOfPoints);
        if (st.iVolWidth < 1 || st.iVolWidth > 5) st.iVolWidth = 1;
        if (st.iMacdWidth < 1 || st.iMacdWidth > 5) st.iMacdWidth = 1;
        const float zero = static_cast<float>(ZeroY);
        float x = static_cast<float>(ZeroX);

        if (tag != "Vol") {
            const Colour up = st.MacdColors ? kGreen : kBlue;
            const Colour down = st.MacdColors ? kRed : kBlue;
            // Index 0 gives the first bar of the view something to compare with.
            float previous = static_cast<float>(rounded(ScalingYI * get(series, 0) + zero));
            Destin.line(x, zero, x, previous, Pen{kBlue, 1, LineStyle::Solid});
            for (std::int32_t i = v.TellerStart; i <= st.NrOfRecords; ++i) {
                const float y = static_cast<float>(rounded(ScalingYI * get(series, i) + zero));
                const Colour c = y > previous ? down : (y < previous ? up : kBlue);
                Destin.line(x, zero, x, y, Pen{c, st.iMacdWidth, LineStyle::Solid});
                previous = y;
                x += static_cast<float>(dx);
            }
            return;
        }

        const Pen average{kBlue, 1, LineStyle::Solid};
        float px = x;
        float py = zero + get(ind.AvgVolume, v.TellerStart) * ScalingYI;
        const float top = static_cast<float>(ZeroY - GraphHeight);
        for (std::int32_t i = v.TellerStart; i <= st.NrOfRecords; ++i) {
            const float ay = static_cast<float>(rounded(zero + get(ind.AvgVolume, i) * ScalingYI));
            Destin.line(px, py, x, ay, average);
            px = x;
            py = ay;
            if (i > 0) {
                float y = static_cast<float>(rounded(ScalingYI * get(series, i) + zero));
                if (y < top) y = top;  // the scale stops short of the largest volumes
                Colour c = kBlack;
                if (get(st.QuoteLow, i) > get(st.QuoteHigh, i - 1))
                    c = kGreen;
                else if (get(st.QuoteHigh, i) < get(st.QuoteLow, i - 1))
                    c = kRed;
                Destin.line(x, zero, x, y, Pen{c, st.iVolWidth, LineStyle::Solid});
            }
            x += static_cast<float>(dx);
        }
    } catch (const RoutineError& e) {
        ReportRoutineError(st, ui, "frmMainChartelion.DrawIndicatorHistogram", e.number, e.description);
    }
}

// ---- scale set-up -------------------------------------------------------------------

namespace {

struct Scale {
    float m = 0.0f;  // scale minimum
    float ScalingYI = 0.0f;
    int y0 = 0;  // zero line
    std::array<float, 5> Y{};
    std::array<std::optional<std::string>, 5> label;  // shown labels and their captions
};

RsOutcome computeRs(ProgramState& st, UiServices& ui, IndicatorData& ind, std::int32_t start,
                    const std::string& rsItem) {
    const std::string stockList = ReadFileFromDisk(st, ui, st.Pad + "StockList.clx");
    const std::string fileName = RsComparisonFileName(stockList, rsItem);
    // The stock itself needs no reading: it is refused before its quotes are looked at.
    const std::string text =
        fileName.empty() || fileName == st.FileNameQuotes ? std::string() : ReadFileFromDisk(st, ui, st.QuotesS + fileName);
    return calcRS(st, ui, ind, start, fileName, text);
}

}  // namespace

void DrawPrintIndicator(ProgramState& st, UiServices& ui, IndicatorData& ind, QuoteChart& chart, int Index, int ZeroX,
                        int ZeroY, std::int32_t GraphWidth, std::int32_t GraphHeight, Surface& Destin,
                        IndicatorScreen* screen) {
    try {
        std::int32_t& TellerStart = chart.view.TellerStart;
        const float H = static_cast<float>(GraphHeight);
        const char sep = chart.decimalSeparator;
        const std::string tag = IndicatorTag(Index);
        if (tag.empty()) return;
        Scale sc;
        sc.y0 = ZeroY;
        const std::vector<float>* series = nullptr;
        auto fixedLabels = [&sc](std::initializer_list<const char*> texts) {
            std::size_t k = 0;
            for (const char* t : texts) sc.label[k++] = std::string(t);
        };
        auto stepOrFail = [](const std::vector<float>& table, float multiple, float range) {
            const auto s = FirstStep(table, multiple, range);
            if (!s) throw RoutineError{kSubscript, "Subscript out of range"};
            return *s;
        };
        auto noRange = [&]() {
            ui.setBusy(false);
            if (screen) screen->showMessage = true;
        };

        switch (Index) {
            case 0: {
                CalcAvgVolume(st, ui, ind, TellerStart, st.AvgVolPeriod);
                float V = 0.0f;
                calcMaxVolume(st, ui, TellerStart, V);
                sc.ScalingYI = V == 0.0f ? 1.0f : -H / V;
                const float s = stepOrFail(VolumeStepTable(), 6.0f, V);
                for (int k = 0; k < 5; ++k) {
                    const float value = static_cast<float>(k + 1) * s;
                    sc.Y[static_cast<std::size_t>(k)] = value;
                    sc.label[static_cast<std::size_t>(k)] = FormatNumber(value, "##,###,###", sep);
                }
                series = &st.QuoteVolume;
                break;
            }
            case 1: {
                if (!st.MacdDone)
                    calcMACD(st, ui, ind, st.QuoteClose, TellerStart, st.NrOfRecords, ind.MacdHistValues,
                             ind.MaxMacdValue);
                const float R = 2.0f * ind.MaxMacdValue;
                sc.ScalingYI = R == 0.0f ? H : -H / (1.02f * R);
                sc.y0 = rounded(ZeroY - GraphHeight / 2.0);
                const float s = stepOrFail(MacdStepTable(), 6.0f, R);
                for (int k = 0; k < 5; ++k) {
                    const float value = static_cast<float>(k - 2) * s;
                    sc.Y[static_cast<std::size_t>(k)] = value;
                    sc.label[static_cast<std::size_t>(k)] = trimmedSeparator(FormatNumber(value, "0.####", sep));
                }
                series = &ind.MacdHistValues;
                break;
            }
            case 2:
                if (!st.RsiDone) calcRSI(st, ui, ind, st.RSIperiod, TellerStart, st.NrOfRecords, st.QuoteClose, ind.RsiValues);
                sc.ScalingYI = -H / 100.0f;
                sc.Y = {10.0f, 30.0f, 50.0f, 70.0f, 90.0f};
                fixedLabels({"10", "30", "50", "70", "90"});
                series = &ind.RsiValues;
                break;
            case 3:
            case 4: {
                float top = 0.0f, bottom = 0.0f;
                if (Index == 3) {
                    if (!st.AdDone) calcAD(st, ui, ind, TellerStart);
                    top = ind.AdMax;
                    bottom = ind.AdMin;
                    series = &ind.AdValues;
                } else {
                    if (!st.ObvDone)
                        calcOBV(st, ui, ind, st.NrOfRecords, TellerStart, st.QuoteVolume, st.QuoteClose, ind.ObvValues);
                    top = ind.ObvMax;
                    bottom = ind.ObvMin;
                    series = &ind.ObvValues;
                }
                const float R = top - bottom;
                if (R == 0.0f) {
                    noRange();
                    return;
                }
                sc.m = bottom;
                sc.ScalingYI = -H / R;
                sc.Y = {0.2f * R, 0.4f * R, 0.6f * R, 0.8f * R, 0.0f};
                break;
            }
            case 5:
                calcADX(st, ui, ind, TellerStart);
                sc.ScalingYI = -H / 82.5f;
                sc.Y = {15.0f, 30.0f, 45.0f, 60.0f, 75.0f};
                fixedLabels({"15", "30", "45", "60", "75"});
                series = &ind.AdxValues;
                break;
            case 6: {
                if (!st.SrcDone) calcSRC(st, ui, ind, st.QuoteClose, TellerStart, st.NrOfRecords, ind.SrcValues);
                const float R = ind.SrcMax - ind.SrcMin;
                sc.m = ind.SrcMin;
                sc.ScalingYI = R == 0.0f ? -H : -H / (1.02f * R);
                const float s = stepOrFail(RsSrcStepTable(), 6.0f, R);
                const float half = R / 2.0f;
                sc.Y = {half - 2.0f * s, half - s, half - s, half + s, half + 2.0f * s};
                sc.label = {general(100.0f - 2.0f * s, sep), general(100.0f - s, sep), std::string("100"),
                            general(100.0f + s, sep), general(100.0f + 2.0f * s, sep)};
                series = &ind.SrcValues;
                break;
            }
            case 7:
                if (!st.StochIndDone) CalcStochInd(st, ui, ind, TellerStart, st.StochIndPeriod);
                sc.ScalingYI = -H / 100.0f;
                sc.Y = {20.0f, 80.0f, 80.0f, 80.0f, 0.0f};
                fixedLabels({"20", "80", "50"});
                series = &ind.StochValues;
                break;
            case 8:
                if (!st.WmrDone) CalcWmR(st, ui, ind, TellerStart, st.WmRperiod);
                sc.m = -100.0f;
                sc.ScalingYI = -H / 100.0f;
                sc.Y = {15.0f, 85.0f, 15.0f, 85.0f, 0.0f};
                fixedLabels({"15", "85", "50"});
                series = &ind.WmrValues;
                break;
            case 9: {
                if (!st.RSdone) {
                    const RsOutcome outcome = computeRs(st, ui, ind, TellerStart, screen ? screen->rsItem : std::string());
                    if (screen) screen->rs = outcome;
                }
                const float R = ind.RsMax - ind.RsMin;
                sc.m = ind.RsMin;
                sc.ScalingYI = R == 0.0f ? 0.0f : -H / R;
                const float s = stepOrFail(RsSrcStepTable(), 5.0f, R);
                // The lowest scale value: 100 minus whole steps, the first not below the minimum.
                float w = 100.0f - 5.0f * s;
                while (w < ind.RsMin) {
                    const float next = w + s;
                    if (next == w) throw RoutineError{kOverflow, "Overflow"};
                    w = next;
                }
                for (int k = 0; k < 5; ++k) {
                    const float step = static_cast<float>(k) * s;
                    sc.Y[static_cast<std::size_t>(k)] = (w - ind.RsMin) + step;
                    sc.label[static_cast<std::size_t>(k)] = general(w + step, sep);
                }
                series = &ind.RsValues;
                break;
            }
            case 10:
                if (!st.bVolatDone) calcVolat(st, ui, ind, TellerStart);
                sc.ScalingYI = -H / 100.0f;
                sc.Y = {20.0f, 40.0f, 60.0f, 80.0f, 0.0f};
                fixedLabels({"20", "40", "60", "80"});
                series = &ind.VolatValues;
                break;
            default:
                return;
        }

        if (screen) {
            for (std::size_t k = 0; k < 5; ++k) {
                if (sc.label[k]) screen->value[k].text = *sc.label[k];
                screen->value[k].visible = sc.label[k].has_value();
            }
        }

        if (Index == 0 || Index == 1) {
            DrawIndicatorScaleLines(st, ui, ind, chart, ZeroX, sc.y0, GraphWidth, GraphHeight, sc.ScalingYI, tag, Destin,
                                    sc.Y, screen);
            DrawIndicatorHistogram(st, ui, ind, chart, ZeroX, sc.y0, GraphWidth, GraphHeight, sc.ScalingYI, *series,
                                   tag, Destin);
        } else {
            DrawIndicatorScaleLines(st, ui, ind, chart, ZeroX, ZeroY, GraphWidth, GraphHeight, sc.ScalingYI, tag, Destin,
                                    sc.Y, screen);
            DrawIndicatorGraph(st, ui, ind, chart, ZeroX, ZeroY, GraphWidth, GraphHeight, sc.m, sc.ScalingYI, *series,
                               tag, Destin);
        }
        ui.setBusy(false);
    } catch (const RoutineError& e) {
        ReportRoutineError(st, ui, "frmMainChartelion.DrawPrintIndicator", e.number, e.description);
    } catch (const std::exception& e) {
        ReportRoutineError(st, ui, "frmMainChartelion.DrawPrintIndicator", kOverflow, e.what());
    }
}

}  // namespace chartelion
