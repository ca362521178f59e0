// chartelion-cli indicators --data DIR FILE [--months M] [--end N] [--rs CODE]:
// every indicator series the main window computes for a view, as CSV.
#include <algorithm>
#include <charconv>
#include <cstdio>
#include <string>
#include <vector>

#include "cli/CliCommon.h"
#include "core/charting/View.h"
#include "core/charting/ViewSequence.h"
#include "core/indicators/IndicatorData.h"
#include "core/indicators/IndicatorTable.h"
#include "core/indicators/MovingAverages.h"
#include "core/indicators/RelativeStrength.h"
#include "core/shell/FloatText.h"
#include "core/store/FileRoutines.h"

namespace chartelion::cli {

namespace {

const char* kUsage = "usage: chartelion-cli indicators --data DIR FILE [--months M] [--end N] [--rs CODE]\n";

// One column: a series and the indices its routine assigned.
struct Column {
    const std::vector<float>* values;
    FilledRange filled;

    // Writes the value at i, or nothing where the routine left it unassigned.
    char* writeAt(char* dest, std::int32_t i) const {
        if (!filled.contains(i) || i < 0 || static_cast<std::size_t>(i) >= values->size()) return dest;
        return WriteFloat9(dest, (*values)[static_cast<std::size_t>(i)]);
    }
};

// Text for stdout, gathered in large blocks: a long history gives millions of
// values, and writing each row, or growing one text of them all, would cost
// more than writing the numbers.
class BlockOutput {
public:
    BlockOutput() : buffer_(kBlock) {}
    ~BlockOutput() { flush(); }
    BlockOutput(const BlockOutput&) = delete;
    BlockOutput& operator=(const BlockOutput&) = delete;

    // Room for `size` characters at the end; commit what was written there.
    char* room(std::size_t size) {
        if (buffer_.size() - used_ < size) {
            flush();
            if (buffer_.size() < size) buffer_.resize(size);
        }
        return buffer_.data() + used_;
    }
    void commit(const char* end) { used_ = static_cast<std::size_t>(end - buffer_.data()); }
    void append(const std::string& text) { commit(std::copy(text.begin(), text.end(), room(text.size()))); }

private:
    static constexpr std::size_t kBlock = 1 << 18;
    void flush() {
        std::fwrite(buffer_.data(), 1, used_, stdout);
        used_ = 0;
    }
    std::vector<char> buffer_;
    std::size_t used_ = 0;
};

// One row: index, date, then each column's value or nothing.
char* writeRow(char* dest, std::int32_t i, const std::string& date, const std::vector<Column>& columns) {
    dest = std::to_chars(dest, dest + 16, i).ptr;
    *dest++ = ',';
    dest = std::copy(date.begin(), date.end(), dest);
    for (const Column& c : columns) {
        *dest++ = ',';
        dest = c.writeAt(dest, i);
    }
    *dest++ = '\n';
    return dest;
}

std::string footer(const char* name, const std::string& value) { return std::string("# ") + name + "=" + value + "\n"; }

std::string maybe(bool computed, float value) { return computed ? Num(value) : std::string(); }

// The comparison's quote-file name and text, read as the relative strength
// reads them; false when the code is not in the stock list.
bool readComparison(ProgramState& st, UiServices& ui, const std::string& item, std::string& fileName,
                    std::string& text) {
    const std::string list = ReadFileFromDisk(st, ui, st.Pad + "StockList.clx");
    fileName = RsComparisonFileName(list, item);
    if (fileName.empty()) return false;
    // A name from the stock list never reaches outside the quotes folder;
    // such a file reads as missing.
    text = IsSafeFileName(fileName) ? ReadFileFromDisk(st, ui, st.QuotesS + fileName) : std::string();
    return true;
}

// The table's rows, those that compare with another stock last.
std::vector<const IndicatorRow*> rowsInExportOrder() {
    std::vector<const IndicatorRow*> rows;
    for (bool comparing : {false, true})
        for (const IndicatorRow& row : IndicatorTable())
            if (row.needsComparison == comparing) rows.push_back(&row);
    return rows;
}

}  // namespace

int cmdIndicators(const Args& args) {
    const Options o = ParseOptions(args, {"--data", "--months", "--end", "--rs"}, {});
    if (!o.error.empty() || !o.has("--data") || o.positional.size() != 1) {
        std::fprintf(stderr, "%s%s\n", kUsage, o.error.c_str());
        return 2;
    }
    int months = 0, end = 0;
    if (o.has("--months") && !ParseInt(o.value("--months"), "--months", months)) return 2;
    if (o.has("--end") && !ParseInt(o.value("--end"), "--end", end)) return 2;
    if (o.has("--months") && (months < 0 || months > 32767)) {
        std::fprintf(stderr, "--months must lie between 0 and 32767\n");
        return 2;
    }

    ProgramState st;
    ConsoleUiServices ui;
    if (!LoadSettings(st, ui, o.value("--data"))) return 1;
    const std::string file = o.positional[0];
    if (!LoadStock(st, ui, file)) return 1;

    if (o.has("--months")) st.DataPeriod = static_cast<std::int16_t>(months);
    if (o.has("--end")) {
        if (end < 0 || end > st.NrOfRecords) {
            std::fprintf(stderr, "--end must lie between 0 and %d\n", static_cast<int>(st.NrOfRecords));
            return 2;
        }
        st.NrOfRecords = end;
    }

    // The comparison stock: the one asked for, or the start-up choice of cboRS.
    const std::string rsItem = o.has("--rs") ? o.value("--rs") : StartupRSItem(st, ui);
    RsComparison comparison;
    const bool haveComparison =
        !rsItem.empty() && readComparison(st, ui, rsItem, comparison.fileName, comparison.text);
    if (o.has("--rs") && !haveComparison) {
        std::fprintf(stderr, "No stock with code %s in the stock list\n", rsItem.c_str());
        return 2;
    }

    // The view and averages as the quote graph computes them, then the cleared
    // cache, then each indicator of the table; the one that needs a comparison
    // stock comes last.
    ChartView view;
    IndicatorData ind;
    FilledRange evg1, evg2;
    PrepareQuoteView(st, ui, view, &evg1, &evg2);
    SetIndicatorsFalse(st);

    std::int32_t& start = view.TellerStart;
    calcBollinger(st, ui, ind, start);
    IndicatorRun run(st, ui, ind, start);
    if (haveComparison) run.comparison = &comparison;
    const std::vector<const IndicatorRow*> rows = rowsInExportOrder();
    std::vector<bool> finished;
    for (const IndicatorRow* row : rows) finished.push_back(row->compute(run));

    const FilledRange all{0, st.NrOfRecords};
    std::vector<Column> columns = {
        {&st.QuoteClose, all},
        {&st.varEVG1, evg1},
        {&st.varEVG2, evg2},
        {&ind.BollingerUp, ind.BollingerRange},
        {&ind.BollingerDown, ind.BollingerRange},
    };
    std::string header = "index,date,close,evg1,evg2,boll_up,boll_down";
    for (const IndicatorRow* row : rows) {
        for (const IndicatorColumn& c : row->columns) {
            if (!c.name) continue;
            columns.push_back({&(ind.*c.values), ind.*c.filled});
            header += std::string(",") + c.name;
        }
    }
    header += "\n";
    BlockOutput out;
    out.append(header);
    for (std::int32_t i = start; i <= st.NrOfRecords; ++i) {
        const std::string& date = st.Datum[static_cast<std::size_t>(i)];
        const std::size_t longest = 16 + date.size() + columns.size() * (kFloat9MaxChars + 1) + 1;
        out.commit(writeRow(out.room(longest), i, date, columns));
    }
    std::string footers;
    footers += footer("TellerStart", std::to_string(view.TellerStart));
    footers += footer("NrOfRecords", std::to_string(st.NrOfRecords));
    footers += footer("NrOfPoints", std::to_string(view.NrOfPoints));
    // A scale limit is known only when its routine finished for this view.
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (const ScaleLimit& limit : {rows[r]->top, rows[r]->bottom})
            if (limit.name) footers += footer(limit.name, maybe(finished[r], ind.*limit.value));
    out.append(footers);
    return 0;
}

}  // namespace chartelion::cli
