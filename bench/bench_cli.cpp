// chartelion-cli indicators over a 100 000-line quote file with every quote
// in view, as the command runs it, its output sent to /dev/null.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "cli/Commands.h"
#include "core/shell/NumberText.h"

namespace {

namespace fs = std::filesystem;

// A copy of the sample data with one stock of `records` weekdays ending on
// 31 December 2024 (four-digit years, so that the dates stay in order over
// four centuries), compared with the sample's index.
struct LongStockFolder {
    fs::path root;

    explicit LongStockFolder(int records) {
        root = fs::temp_directory_path() / ("chartelion-bench-cli-" + std::to_string(records));
        fs::remove_all(root);
        fs::copy(CHARTELION_SAMPLE_DATA, root, fs::copy_options::recursive);
        std::vector<std::int64_t> days;
        for (std::int64_t day = chartelion::DaySerial(2024, 12, 31); static_cast<int>(days.size()) < records; --day)
            if ((day + 5) % 7 < 5) days.push_back(day);
        std::ofstream out(root / "Quotes" / "long.prn", std::ios::binary);
        out << "Long History,LNG\r\n";
        double close = 25.0;
        for (int i = 0; i < records; ++i) {
            int year = 0, month = 0, dom = 0;
            chartelion::DateFromSerial(days[static_cast<std::size_t>(records - 1 - i)], year, month, dom);
            close *= 1.0 + 0.01 * std::sin(0.37 * i) + 0.0004;
            if (close > 1e6) close /= 1000.0;
            char line[128];
            std::snprintf(line, sizeof line, "%02d/%02d/%04d,%.2f,%.2f,%.2f,%.2f,%d\r\n", month, dom, year, close,
                          close * 1.01, close * 0.99, close, 100000 + (i * 7919) % 50000);
            out << line;
        }
    }
    ~LongStockFolder() { fs::remove_all(root); }
};

// Sends what the command prints to /dev/null while it lives.
class QuietStdout {
public:
    QuietStdout() : saved_(dup(1)) {
        std::fflush(stdout);
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, 1);
        close(null);
    }
    ~QuietStdout() {
        std::fflush(stdout);
        dup2(saved_, 1);
        close(saved_);
    }
    QuietStdout(const QuietStdout&) = delete;
    QuietStdout& operator=(const QuietStdout&) = delete;

private:
    int saved_;
};

void BM_CliIndicatorsAllInView(benchmark::State& state) {
    const LongStockFolder folder(static_cast<int>(state.range(0)));
    const chartelion::cli::Args args = {"--data", folder.root.string(), "long.prn", "--months", "32767",
                                        "--rs",   "MX25"};
    int result = 0;
    {
        const QuietStdout quiet;
        for (auto _ : state) result = chartelion::cli::cmdIndicators(args);
    }
    if (result != 0) state.SkipWithError("indicators failed");
}

// chartelion-cli beside this program's folder (build/bench/..).
fs::path CliProgram() { return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "chartelion-cli"; }

// Runs the program with its output sent to /dev/null; its exit code.
int RunQuietly(const std::vector<std::string>& arguments) {
    std::vector<char*> argv;
    for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const int started = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    if (started != 0 || waitpid(child, &status, 0) != child) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The same as a user runs it: the program started as a process, so that its
// start, its memory set-up and the first touch of every page count.
void BM_CliIndicatorsProcess(benchmark::State& state) {
    const LongStockFolder folder(static_cast<int>(state.range(0)));
    const std::vector<std::string> command = {CliProgram().string(), "indicators", "--data", folder.root.string(),
                                              "long.prn", "--months", "32767", "--rs", "MX25"};
    if (!fs::exists(command[0])) {
        state.SkipWithError("chartelion-cli is not built beside the benchmarks");
        return;
    }
    int result = 0;
    for (auto _ : state) result = RunQuietly(command);
    if (result != 0) state.SkipWithError("indicators failed");
}

}  // namespace

BENCHMARK(BM_CliIndicatorsAllInView)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CliIndicatorsProcess)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();
