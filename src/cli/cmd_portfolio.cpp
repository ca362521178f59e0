// chartelion-cli portfolio --data DIR: the portfolio's valuation as the
// portfolio window shows it, one CSV row per entry and the totals.
#include <cstdio>

#include "cli/CliCommon.h"
#include "core/portfolio/Portfolio.h"
#include "core/shell/Catalog.h"
#include "core/shell/CatalogLines.h"
#include "core/shell/NumberText.h"

namespace chartelion::cli {

namespace {

// The eleven columns follow the order in which RowLine writes its fields.
const char* kHeader = "entry,note,name,type,amount,investment,income,quote,total,return,file\n";

// Builds the CSV row for entry i: note, name, type and quote file come from the entry itself, the
// numbers from FillFieldsRow with '.' as the decimal separator, and i itself fills the entry
// column.
std::string RowLine(const PortfolioValuation& v, std::size_t i) {
    const PortfolioEntry& e = v.entries[i];
    const PortfolioRowTexts r = FillFieldsRow(v, i, '.');
    return std::to_string(i) + "," + e.note + "," + e.name + "," + e.type + "," + r.amount + "," + r.investment +
           "," + r.income + "," + r.quote + "," + r.total + "," + r.returnText + "," + e.quoteFile + "\n";
}

// The totals follow the rows as "# name=value" lines, with '.' as the decimal separator like the
// rows.
std::string TotalsLines(const PortfolioValuation& v) {
    const PortfolioTotalsTexts t = TotalsTexts(v, '.');
    return "# TotalInvestment=" + t.investment + "\n# TotalIncome=" + t.income + "\n# TotalValue=" + t.value +
           "\n# Return=" + t.returnText + "\n";
}

}  // namespace

int cmdPortfolio(const Args& args) {
    const Options o = ParseOptions(args, {"--data"}, {});
    if (!o.error.empty() || !o.has("--data") || !o.positional.empty()) {
        std::fprintf(stderr, "usage: chartelion-cli portfolio --data DIR\n%s\n", o.error.c_str());
        return 2;
    }
    ProgramState st;
    ConsoleUiServices ui;
    // A portfolio file or stock list that is absent passes; only one that exists but cannot be
    // read ends the command with 1.
    if (!LoadSettings(st, ui, o.value("--data")) || !ReadableOrAbsent(st, kPortfolioFileName) ||
        !ReadableOrAbsent(st, "StockList.clx"))
        return 1;

    std::string out = kHeader;
    // With no portfolio data only the header is printed, the catalog message is shown, and exit
    // code 3 sets this case apart from errors (1) and usage (2).
    if (!PortfolioHasData(st)) {
        std::fputs(out.c_str(), stdout);
        ui.showMessage(Catalog(st.sTaal).line(txt::portfolio::msgNoPortfolio));
        return 3;
    }
    const PortfolioValuation v = CalcAllInfo(st, ui);
    for (std::size_t i = 0; i < v.entries.size(); ++i) {
        out += RowLine(v, i);
        // An entry without a usable quote still gets its row, valued at 0; stderr tells whether it
        // names no quote file or its file lacks a whole last quote.
        if (v.quoteMissing[i] && v.entries[i].quoteFile.empty())
            std::fprintf(stderr, "Entry %zu (%s) names no quote file and is valued at 0.\n", i,
                         v.entries[i].name.c_str());
        else if (v.quoteMissing[i])
            std::fprintf(stderr, "Entry %zu (%s): %s holds no whole last quote; valued at 0.\n", i,
                         v.entries[i].name.c_str(), v.entries[i].quoteFile.c_str());
    }
    out += TotalsLines(v);
    std::fwrite(out.data(), 1, out.size(), stdout);
    // Exit 1 when any entry lacked a quote or any line was skipped, even though the full CSV has
    // already been written.
    return v.anyQuoteMissing() || v.skippedLines > 0 ? 1 : 0;
}

}  // namespace chartelion::cli
