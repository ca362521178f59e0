// chartelion-cli gainers --data DIR [--period P] [--type T]... [--check-data]:
// the stocks of up to four type filters ranked by their change over a period,
// from the largest gain to the largest loss, with the window's texts.
#include <array>
#include <cstdio>
#include <map>

#include "cli/CliCommon.h"
#include "core/gainers/GainersLosers.h"
#include "core/shell/Catalog.h"
#include "core/shell/CatalogLines.h"
#include "core/store/StockList.h"

namespace chartelion::cli {

namespace {

constexpr const char* kUsage =
    "usage: chartelion-cli gainers --data DIR [--period day|5days|month|quarter|year|ytd] [--type T]... "
    "[--check-data]\n";
constexpr std::size_t kTypeFilters = 4;

// Option index of each period name, as the window numbers its options.
const std::map<std::string, int> kPeriodNames = {{"day", 0},  {"5days", 1}, {"month", 2},
                                                 {"year", 3}, {"ytd", 4},   {"quarter", 5}};

struct GainersArgs {
    std::string data;
    int period = -1;  // -1: the stored one
    std::vector<std::string> types;
    bool checkData = false;
};

// "--type" may come more than once, so the options are read here.
bool parse(const Args& args, GainersArgs& out, std::string& error) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        const bool takesValue = a == "--data" || a == "--period" || a == "--type";
        if (takesValue && i + 1 >= args.size()) {
            error = a + " needs a value";
            return false;
        }
        if (a == "--data") {
            out.data = args[++i];
        } else if (a == "--period") {
            const auto it = kPeriodNames.find(args[++i]);
            if (it == kPeriodNames.end()) {
                error = "unknown period " + args[i];
                return false;
            }
            out.period = it->second;
        } else if (a == "--type") {
            out.types.push_back(args[++i]);
            if (out.types.size() > kTypeFilters) {
                error = "at most four --type";
                return false;
            }
        } else if (a == "--check-data") {
            out.checkData = true;
        } else {
            error = "unexpected argument " + a;
            return false;
        }
    }
    if (out.data.empty()) error = "--data is required";
    return error.empty();
}

// The window's four filters as the settings store them: a tick and an index
// into "ALL", the stock types, "Portfolio". An index beyond the list selects nothing.
std::vector<TypeFilter> storedFilters(const ProgramState& st) {
    const std::vector<std::string> items = TypeFilterItems(st);
    const std::array<std::int16_t, kTypeFilters> ticks = {st.chkHighLowType0, st.chkHighLowType1, st.chkHighLowType2,
                                                          st.chkHighLowType3};
    const std::array<std::int16_t, kTypeFilters> indexes = {st.cboHighLowType0, st.cboHighLowType1,
                                                            st.cboHighLowType2, st.cboHighLowType3};
    std::vector<TypeFilter> filters;
    for (std::size_t i = 0; i < kTypeFilters; ++i) {
        const int index = indexes[i];
        const bool known = index >= 0 && static_cast<std::size_t>(index) < items.size();
        filters.push_back({ticks[i] != 0, known ? items[static_cast<std::size_t>(index)] : std::string()});
    }
    return filters;
}

}  // namespace

int cmdGainers(const Args& args) {
    GainersArgs a;
    std::string error;
    if (!parse(args, a, error)) {
        std::fprintf(stderr, "%s%s\n", kUsage, error.c_str());
        return 2;
    }
    ProgramState st;
    CountingConsole ui;
    if (!LoadSettings(st, ui, a.data) || !ReadableOrAbsent(st, "StockList.clx")) return 1;
    GetStockTypes(st, ui);

    std::vector<TypeFilter> filters;
    if (a.types.empty()) {
        filters = storedFilters(st);
    } else {
        for (const auto& type : a.types) filters.push_back({true, type});
    }
    for (const TypeFilter& filter : filters)
        if (filter.ticked && filter.type == kPortfolioStocks && !ReadableOrAbsent(st, "Portfolio.clx")) return 1;
    if (!CheckTypeSelected(filters)) {
        ui.showMessage(Catalog(st.sTaal).line(txt::gainersLosers::msgMakeSelection));
        return 3;
    }
    const std::vector<std::string> candidates = AssembleValidStockTypeStrings(st, ui, filters);
    if (candidates.empty()) return 3;

    RankingOptions options;
    const bool storedPeriodKnown = st.optNrOfDays >= 0 && st.optNrOfDays < static_cast<int>(kGainersPeriods.size());
    options.period = a.period >= 0 ? a.period : storedPeriodKnown ? st.optNrOfDays : kDefaultGainersPeriod;
    options.checkData = a.checkData;
    // Any message during the ranking means a file was missing or a stock could not be ranked.
    const int messagesBefore = ui.messages;
    const RankingRun run = GainersLosersList(st, ui, candidates, options);

    std::string out = "name,comparison_date,last_date,change,close\n";
    for (const GainersRow& row : RankedByChange(run.rows))
        out += row.name + "," + row.comparisonDate + "," + row.lastDate + "," + row.change + "," + row.close + "\n";
    std::fwrite(out.data(), 1, out.size(), stdout);
    return ui.messages == messagesBefore ? 0 : 1;
}

}  // namespace chartelion::cli
