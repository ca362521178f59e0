/*
 * Turns an indicator's computed limits into a value scale: twips per unit, the five values that
 * get grey lines, and the labels beside them. Each rule starts from startAt, which places the zero
 * line at the graph's bottom. Most rules then pick a step through ScaleStep, which searches a
 * table and past its end falls back to round steps. stepOrFail turns a missing step into a
 * subscript failure that the routine's handler reports. The step tables are built once, on first
 * use, and handed out by reference.
 */
#include "core/indicators/IndicatorScale.h"

#include <cmath>

#include "core/indicators/IndicatorSupport.h"
#include "core/indicators/IndicatorTable.h"
#include "core/shell/NumberText.h"

namespace chartelion {

using namespace indicators_detail;

namespace {

// Each appended entry is ten times the entry six places back, so the six-value pattern repeats a
// decade higher: the seventh entry is 10 x 100 = 1000, and entry 150 is 100 x 10^25, still well
// inside float range.
std::vector<float> makeVolumeSteps() {
    std::vector<float> t = {100.0f, 200.0f, 400.0f, 600.0f, 800.0f, 1000.0f};
    while (t.size() < 151) t.push_back(10.0f * t[t.size() - 6]);
    return t;
}

std::vector<float> makeMacdSteps() {
    // Places 4 to 8 hold smaller steps that the search never reaches, because
    // 0.075 before them already serves every range they would.
    std::vector<float> t = {0.025f, 0.05f, 0.075f, 0.01f, 0.015f, 0.0175f, 0.02f, 0.05f};
    // Past the eighth entry the steps rise by 0.05 each (0.1, 0.15, ...), ending with 144 x 0.05 =
    // 7.2 as the 151st entry; each product is taken in double and rounded once to float.
    for (int k = 2; t.size() < 151; ++k) t.push_back(static_cast<float>(k * 0.05));
    return t;
}

// Only a range that is not a number at all leaves the scale without a step.
float stepOrFail(const std::vector<float>& table, float multiple, float range) {
    const auto s = ScaleStep(table, multiple, range);
    if (!s) failSubscript();
    return *s;
}

// "0.####" shows a whole number with a bare separator ("0."); the scale shows "0".
std::string trimmedSeparator(std::string text) {
    if (!text.empty() && (text.back() == '.' || text.back() == ',')) text.pop_back();
    return text;
}

float height(const ScaleInput& in) { return static_cast<float>(in.GraphHeight); }

IndicatorScale startAt(const ScaleInput& in) {
    IndicatorScale sc;
    sc.y0 = in.ZeroY;
    return sc;
}

// top.value is a pointer to a member, so only rows that name a top limit may use a rule that calls
// this.
float topOf(const IndicatorRow& row, const IndicatorData& ind) { return ind.*row.top.value; }

}  // namespace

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

// A linear search in table order, so the first entry that qualifies wins: a volume top of 500 with
// multiple 6 gives 100, since 6 x 100 = 600 >= 500.
std::optional<float> FirstStep(const std::vector<float>& table, float multiple, float range) {
    for (float e : table)
        if (multiple * e >= range) return e;
    return std::nullopt;
}

std::optional<float> ScaleStep(const std::vector<float>& table, float multiple, float range) {
    if (auto step = FirstStep(table, multiple, range)) return step;
    // An empty table has no last step to go past, and a NaN or infinite range cannot be met by any
    // finite round step.
    if (table.empty() || !std::isfinite(range)) return std::nullopt;
    // The tables stop where their makers' stocks did: an index around 1 500
    // has a MACD range of some 170, four times what the last step serves.
    // Beyond the table the steps go on as round numbers.
    constexpr float kRoundSteps[] = {1.0f, 1.5f, 2.0f, 2.5f, 5.0f, 7.5f};
    // decade grows tenfold until it overflows to infinity, which ends the loop. Example: a MACD
    // span of 170 past the last step 7.2 rejects 7.5 (45), 10, 15, 20 and 25 (150), then takes 50
    // (300 >= 170).
    for (float decade = 1.0f; std::isfinite(decade); decade *= 10.0f)
        for (const float round : kRoundSteps) {
            const float step = round * decade;
            if (step > table.back() && multiple * step >= range) return step;
        }
    return std::nullopt;
}

float ScaleMinimum(const IndicatorRow& row, const IndicatorData& ind) {
    // A row without a bottom limit falls back to fixed.minimum, which is 0 unless the row sets it.
    return row.bottom.value ? ind.*row.bottom.value : row.fixed.minimum;
}

IndicatorScale FixedScale(const IndicatorRow& row, const ScaleInput& in) {
    IndicatorScale sc = startAt(in);
    sc.m = row.fixed.minimum;
    sc.ScalingYI = -height(in) / row.fixed.range;
    sc.Y = row.fixed.values;
    // Only the non-null labels are copied; the others stay empty, and those labels are hidden.
    for (std::size_t k = 0; k < 5; ++k)
        if (row.fixed.labels[k]) sc.label[k] = std::string(row.fixed.labels[k]);
    return sc;
}

IndicatorScale VolumeScale(const IndicatorRow& row, const ScaleInput& in) {
    IndicatorScale sc = startAt(in);
    const float V = topOf(row, in.ind);
    // A zero maximum gets 1 twip per unit instead of a division by zero; the step search then
    // gives the first entry, 100.
    sc.ScalingYI = V == 0.0f ? 1.0f : -height(in) / V;
    const float s = stepOrFail(VolumeStepTable(), 6.0f, V);
    for (std::size_t k = 0; k < 5; ++k) {
        // Lines at one to five steps above zero: a top of 500 gives step 100 and lines at 100 to
        // 500.
        const float value = static_cast<float>(k + 1) * s;
        sc.Y[k] = value;
        sc.label[k] = FormatNumber(value, "##,###,###", in.decimalSeparator);
    }
    return sc;
}

IndicatorScale MacdScale(const IndicatorRow& row, const ScaleInput& in) {
    IndicatorScale sc = startAt(in);
    const float H = height(in);
    const float R = 2.0f * topOf(row, in.ind);
    // The factor 1.02 leaves a 2% margin so the tallest bar stays inside the graph.
    sc.ScalingYI = R == 0.0f ? H : -H / (1.02f * R);
    // Raises the zero line by half the graph height, rounded to the nearest twip, so bars can go
    // both up and down from the middle.
    sc.y0 = static_cast<int>(std::nearbyint(in.ZeroY - in.GraphHeight / 2.0));
    const float s = stepOrFail(MacdStepTable(), 6.0f, R);
    for (std::size_t k = 0; k < 5; ++k) {
        // Values at -2 to +2 steps: a step of 0.05 gives -0.1, -0.05, 0, 0.05 and 0.1.
        const float value = static_cast<float>(static_cast<int>(k) - 2) * s;
        sc.Y[k] = value;
        sc.label[k] = trimmedSeparator(FormatNumber(value, "0.####", in.decimalSeparator));
    }
    return sc;
}

IndicatorScale FifthsScale(const IndicatorRow& row, const ScaleInput& in) {
    IndicatorScale sc = startAt(in);
    const float bottom = ScaleMinimum(row, in.ind);
    const float R = topOf(row, in.ind) - bottom;
    // Returning here keeps the division below from ever seeing a zero span.
    if (R == 0.0f) {
        sc.hasRange = false;
        return sc;
    }
    sc.m = bottom;
    sc.ScalingYI = -height(in) / R;
    // Four lines at fifths of the span above the bottom; the fifth offset is 0, the bottom itself,
    // and no labels are set.
    sc.Y = {0.2f * R, 0.4f * R, 0.6f * R, 0.8f * R, 0.0f};
    return sc;
}

IndicatorScale SrcScale(const IndicatorRow& row, const ScaleInput& in) {
    IndicatorScale sc = startAt(in);
    const float H = height(in);
    const float bottom = ScaleMinimum(row, in.ind);
    const float R = topOf(row, in.ind) - bottom;
    sc.m = bottom;
    sc.ScalingYI = R == 0.0f ? -H : -H / (1.02f * R);
    const float s = stepOrFail(RsSrcStepTable(), 6.0f, R);
    const float half = R / 2.0f;
    const char sep = in.decimalSeparator;
    sc.Y = {half - 2.0f * s, half - s, half - s, half + s, half + 2.0f * s};
    // The labels count whole steps away from 100: a step of 5 gives 90, 95, 100, 105 and 110.
    sc.label = {FormatGeneral(100.0f - 2.0f * s, sep), FormatGeneral(100.0f - s, sep), std::string("100"),
                FormatGeneral(100.0f + s, sep), FormatGeneral(100.0f + 2.0f * s, sep)};
    return sc;
}

IndicatorScale RsScale(const IndicatorRow& row, const ScaleInput& in) {
    IndicatorScale sc = startAt(in);
    const float bottom = ScaleMinimum(row, in.ind);
    const float R = topOf(row, in.ind) - bottom;
    sc.m = bottom;
    sc.ScalingYI = R == 0.0f ? 0.0f : -height(in) / R;
    const float s = stepOrFail(RsSrcStepTable(), 5.0f, R);
    // The lowest scale value: 100 minus whole steps, the first not below the minimum.
    float w = 100.0f - 5.0f * s;
    // Climbs from 100 minus five steps in whole steps: with a bottom of 83 and a step of 5, w goes
    // 75, 80, 85 and stops there.
    while (w < bottom) {
        const float next = w + s;
        // A step too small to change w at this magnitude would loop forever, so it fails as an
        // overflow instead.
        if (next == w) throw RoutineError{kOverflow, "Overflow"};
        w = next;
    }
    for (std::size_t k = 0; k < 5; ++k) {
        const float step = static_cast<float>(k) * s;
        // Y is the offset above the bottom and the label is the value itself: w 85 over a bottom
        // of 83 gives offsets 2, 7, 12, 17, 22 and labels 85 to 105.
        sc.Y[k] = (w - bottom) + step;
        sc.label[k] = FormatGeneral(w + step, in.decimalSeparator);
    }
    return sc;
}

}  // namespace chartelion
