// Number texts are written and read for every field of every quote file.
#include "core/shell/NumberText.h"
#include "core/shell/FloatText.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

// Returns 5000 values. Four in five are prices from 10.00 to 909.99 in cent steps; for example, i
// = 0 gives (1000 + 0) / 100 = 10.0. Every fifth value, where i % 5 == 4, is instead a
// whole-number volume below 30 000 000.
std::vector<float> QuoteLikeValues() {
    std::vector<float> values;
    values.reserve(5000);
    for (int i = 0; i < 5000; ++i) {
        values.push_back(static_cast<float>(1000 + (i * 7919) % 90000) / 100.0f);  // prices
        // Overwrites the price just pushed, so the vector still holds exactly 5000 entries.
        if (i % 5 == 4) values.back() = static_cast<float>((i * 104729) % 30000000);  // volumes
    }
    return values;
}

void BM_FormatGeneral(benchmark::State& state) {
    const std::vector<float> values = QuoteLikeValues();
    for (auto _ : state)
        for (float v : values) benchmark::DoNotOptimize(chartelion::FormatGeneral(v));
    // Counts each number formatted as one item, so the rate reads per value.
    state.SetItemsProcessed(state.iterations() * static_cast<long>(values.size()));
}
BENCHMARK(BM_FormatGeneral);

void BM_Val(benchmark::State& state) {
    std::vector<std::string> texts;
    // The texts are formatted once, outside the timed loop, so only the reading by Val is
    // measured.
    for (float v : QuoteLikeValues()) texts.push_back(chartelion::FormatGeneral(v));
    for (auto _ : state)
        for (const std::string& t : texts) benchmark::DoNotOptimize(chartelion::Val(t));
    state.SetItemsProcessed(state.iterations() * static_cast<long>(texts.size()));
}
BENCHMARK(BM_Val);

void BM_FormatNumberPattern(benchmark::State& state) {
    const std::vector<float> values = QuoteLikeValues();
    for (auto _ : state)
        for (float v : values) benchmark::DoNotOptimize(chartelion::FormatNumber(v, "######0.##"));
    state.SetItemsProcessed(state.iterations() * static_cast<long>(values.size()));
}
BENCHMARK(BM_FormatNumberPattern);

// The "%.9g" text the command-line tool writes for every value of its CSV.
void BM_WriteFloat9(benchmark::State& state) {
    std::vector<float> values = QuoteLikeValues();
    // Appends 5000 small signed values within ±0.37, making 10 000 in all.
    for (int i = 0; i < 5000; ++i) values.push_back(std::sin(static_cast<float>(i)) * 0.37f);  // indicator-like
    // One buffer of the size given by kFloat9MaxChars, reused for every value.
    char buffer[chartelion::kFloat9MaxChars];
    for (auto _ : state)
        for (float v : values) benchmark::DoNotOptimize(chartelion::WriteFloat9(buffer, v));
    state.SetItemsProcessed(state.iterations() * static_cast<long>(values.size()));
}
BENCHMARK(BM_WriteFloat9);

}  // namespace
