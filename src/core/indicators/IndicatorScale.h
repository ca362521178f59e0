#pragma once
// The value scale of the indicator graph: how many twips a unit is, where the
// grey scale lines lie and what the value labels beside them say. Numbers
// only; the indicator graph draws them. Each indicator names its rule in the
// indicator table.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/indicators/IndicatorData.h"

namespace chartelion {

struct IndicatorRow;

// The step tables of the value scales. A step s is the first entry with
// `multiple` x s at least the range.
const std::vector<float>& VolumeStepTable();  // 6 x s >= maximum volume
const std::vector<float>& MacdStepTable();    // 6 x s >= 2 x largest histogram value
const std::vector<float>& RsSrcStepTable();   // 6 x s (SRC) or 5 x s (RS) >= range
std::optional<float> FirstStep(const std::vector<float>& table, float multiple, float range);
// The table's first step, or past its end the first round step (1, 1.5, 2,
// 2.5, 5, 7.5 times a power of ten) that serves; none only for a range that
// is not a finite number.
std::optional<float> ScaleStep(const std::vector<float>& table, float multiple, float range);

struct IndicatorScale {
    bool hasRange = true;      // false: a line that never left zero (A/D, OBV); nothing can be drawn
    float m = 0.0f;            // the value at the bottom of the graph
    float ScalingYI = 0.0f;    // twips per unit, negative because y grows downwards
    int y0 = 0;                // the zero line
    std::array<float, 5> Y{};  // the grey scale lines, as offsets above m
    std::array<std::optional<std::string>, 5> label;  // lblIndicValue(0..4); none: hidden
};

struct ScaleInput {
    const IndicatorData& ind;
    int ZeroY;  // the bottom of the graph
    std::int32_t GraphHeight;
    char decimalSeparator;
};

// A rule that sets up the scale of one indicator. A range beyond the last
// step of its table is a failure the caller reports.
using ScaleRule = IndicatorScale (*)(const IndicatorRow& row, const ScaleInput& in);

IndicatorScale FixedScale(const IndicatorRow& row, const ScaleInput& in);   // the row's own values and labels
IndicatorScale VolumeScale(const IndicatorRow& row, const ScaleInput& in);  // steps from 0 up to the top
IndicatorScale MacdScale(const IndicatorRow& row, const ScaleInput& in);    // steps both ways from the middle
IndicatorScale FifthsScale(const IndicatorRow& row, const ScaleInput& in);  // fifths of the range, no labels
IndicatorScale SrcScale(const IndicatorRow& row, const ScaleInput& in);     // steps both ways from 100
IndicatorScale RsScale(const IndicatorRow& row, const ScaleInput& in);      // steps from a multiple below 100

// The value at the bottom of the row's graph: its lower limit, or the fixed minimum.
float ScaleMinimum(const IndicatorRow& row, const IndicatorData& ind);

}  // namespace chartelion
