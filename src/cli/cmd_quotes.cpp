// chartelion-cli quotes --data DIR FILE: a stock's records as the program reads them.
#include <cstdio>

#include "cli/CliCommon.h"

namespace chartelion::cli {

// Prints records 0 through NrOfRecords inclusive, so a stock with NrOfRecords 99 gives 100 rows
// after the header. The whole CSV is built in one string and written at once. Exit 2 for usage, 1
// when the settings or the stock fail to load.
int cmdQuotes(const Args& args) {
    const Options o = ParseOptions(args, {"--data"}, {});
    if (!o.error.empty() || !o.has("--data") || o.positional.size() != 1) {
        std::fprintf(stderr, "usage: chartelion-cli quotes --data DIR FILE\n%s\n", o.error.c_str());
        return 2;
    }
    ProgramState st;
    ConsoleUiServices ui;
    if (!LoadSettings(st, ui, o.value("--data"))) return 1;
    if (!LoadStock(st, ui, o.positional[0])) return 1;

    std::string out = "index,date,open,high,low,close,volume\n";
    for (std::int32_t i = 0; i <= st.NrOfRecords; ++i) {
        const auto k = static_cast<std::size_t>(i);
        out += std::to_string(i) + "," + st.Datum[k] + "," + Num(st.QuoteOpen[k]) + "," + Num(st.QuoteHigh[k]) + "," +
               Num(st.QuoteLow[k]) + "," + Num(st.QuoteClose[k]) + "," + Num(st.QuoteVolume[k]) + "\n";
    }
    std::fwrite(out.data(), 1, out.size(), stdout);
    return 0;
}

}  // namespace chartelion::cli
