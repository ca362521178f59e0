// Number texts are written and read for every field of every quote file.
#include "core/shell/NumberText.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

std::vector<float> QuoteLikeValues() {
    std::vector<float> values;
    values.reserve(5000);
    for (int i = 0; i < 5000; ++i) {
        values.push_back(static_cast<float>(1000 + (i * 7919) % 90000) / 100.0f);  // prices
        if (i % 5 == 4) values.back() = static_cast<float>((i * 104729) % 30000000);  // volumes
    }
    return values;
}

void BM_FormatGeneral(benchmark::State& state) {
    const std::vector<float> values = QuoteLikeValues();
    for (auto _ : state)
        for (float v : values) benchmark::DoNotOptimize(chartelion::FormatGeneral(v));
    state.SetItemsProcessed(state.iterations() * static_cast<long>(values.size()));
}
BENCHMARK(BM_FormatGeneral);

void BM_Val(benchmark::State& state) {
    std::vector<std::string> texts;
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

}  // namespace
