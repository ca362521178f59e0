// Reading a long quote file, as the main window does on every stock change.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "core/shell/ProgramState.h"
#include "core/shell/UiServices.h"
#include "core/store/QuoteFiles.h"

namespace {

// Writes one file, long.prn, of `records` quotes under a temporary folder named by the count, and
// removes the folder when destroyed.
struct QuoteFolder {
    std::filesystem::path root;
    chartelion::ProgramState st;
    chartelion::ConsoleUiServices ui;

    explicit QuoteFolder(int records) {
        root = std::filesystem::temp_directory_path() / ("chartelion-bench-" + std::to_string(records));
        std::filesystem::create_directories(root / "Quotes");
        st.setDataFolder(root.string());
        std::ofstream out(root / "Quotes" / "long.prn", std::ios::binary);
        out << "Long History,LNG\r\n";
        float close = 25.0f;
        for (int i = 0; i < records; ++i) {
            const int year = 1990 + i / 253, day = i % 253;
            const int month = day / 22 + 1, dom = day % 22 + 1;
            // The same walk as the signals benchmark: steps of at most 0.25 either way, floored at
            // 1.
            close += static_cast<float>((i * 7919) % 201 - 100) / 400.0f;
            if (close < 1.0f) close = 1.0f;
            char line[96];
            std::snprintf(line, sizeof line, "%02d/%02d/%02d,%.2f,%.2f,%.2f,%.2f,%d\r\n", month, dom, year % 100,
                          close, close * 1.01, close * 0.99, close, 100000 + i);
            out << line;
        }
    }
    ~QuoteFolder() { std::filesystem::remove_all(root); }
};

void BM_ReadQuotes(benchmark::State& state, int checkData) {
    // The file is written before the timed loop; each iteration reads it whole into the state
    // again.
    QuoteFolder folder(static_cast<int>(state.range(0)));
    // 0 or 1, from the BENCHMARK_CAPTURE lines below, giving the unchecked and checked runs.
    folder.st.CheckDataDefault = static_cast<std::int16_t>(checkData);
    for (auto _ : state) {
        chartelion::ReadQuotes2(folder.st, folder.ui, "long.prn");
        benchmark::DoNotOptimize(folder.st.QuoteClose.data());
    }
    // Items are quotes, so the rate is quotes read per second.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The floor ReadQuotes is measured against: the file's bytes read and split
// into lines and fields (as views, nothing converted).
void BM_ReadAndSplitBytes(benchmark::State& state) {
    QuoteFolder folder(static_cast<int>(state.range(0)));
    const std::filesystem::path path = folder.root / "Quotes" / "long.prn";
    for (auto _ : state) {
        std::ifstream in(path, std::ios::binary);
        std::string text(std::filesystem::file_size(path), '\0');
        in.read(text.data(), static_cast<std::streamsize>(text.size()));
        std::vector<std::string_view> fields;
        // Six fields per quote line plus room for the header's two, so the vector does not grow
        // while timed: 10 000 quotes reserve 60 008.
        fields.reserve(6 * static_cast<std::size_t>(state.range(0)) + 8);
        std::size_t start = 0;
        for (std::size_t at = 0; at < text.size(); ++at) {
            const char c = text[at];
            // Every written line ends in CR LF, so a field ends at a comma or a CR, and skipping
            // the LF starts the next field on the next line.
            if (c == ',' || c == '\r') {
                fields.emplace_back(text.data() + start, at - start);
                if (c == '\r') ++at;  // the LF after it
                start = at + 1;
            }
        }
        benchmark::DoNotOptimize(fields.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

}  // namespace

// All three run on 10 000 quotes, so the split floor and both ReadQuotes variants compare
// directly.
BENCHMARK(BM_ReadAndSplitBytes)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReadQuotes, unchecked, 0)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReadQuotes, checked, 1)->Arg(10000)->Unit(benchmark::kMillisecond);
