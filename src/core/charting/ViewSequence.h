#pragma once
// What the main window does before it draws: open a stock (look up its file,
// read it, reset the time scroll), choose the start-up comparison stock and
// load two stocks for a comparison. Each routine changes the shared state and
// returns what the window then shows (list entries, the selected index, the
// label text, or the failure and its message), so that the window, the
// command-line tool and the tests run the same sequence.

#include <cstdint>
#include <string>
#include <vector>

#include "core/charting/Compare.h"
#include "core/shell/ProgramState.h"
#include "core/shell/UiServices.h"

namespace chartelion {

// ---- the comparison list cboRS --------------------------------------------------------

// FillRSComboBox's entries ("code, name" per stock-list line) in the order of
// the sorted list: without regard to case, character by character as the
// window's list compares them (Windows-1252 text read as Unicode, so "é"
// sorts after "z" and "€" after "é"). Entries that differ only in case keep
// their stock-list order.
std::vector<std::string> SortedRSItems(const ProgramState& st, UiServices& ui);

// The entry selected at start-up: the saved index RS_i when it is below the
// count (a negative one selects nothing), otherwise the last entry; -1 for an
// empty list.
int StartupRSIndex(const ProgramState& st, int itemCount);

// The entry of SortedRSItems that StartupRSIndex selects; empty when none is.
std::string StartupRSItem(const ProgramState& st, UiServices& ui);

// ---- the data-period list cboDataPeriod --------------------------------------------------

struct PeriodList {
    std::vector<std::string> entries;  // Windows-1252 texts
    int selected = -1;
};

// FillDataPeriodCBO for the loaded data: the entries, and entry `index` selected
// (the last one, "Max.", when there is no such entry).
PeriodList DataPeriodList(const ProgramState& st, int index);

// The list as it stands after a stock was loaded: the entry of DataPeriod selected.
PeriodList CurrentDataPeriodList(const ProgramState& st);

// ---- opening a stock --------------------------------------------------------------------

// The time scroll bar after quotes were read: the view ends at the newest quote.
struct TimeScroll {
    std::int32_t OrgNrOfRecords = 0;  // also ScrollPositie; negative when the file held no quote

    // The scroll bar's maximum and value.
    std::int32_t barEnd() const { return OrgNrOfRecords < 0 ? 0 : OrgNrOfRecords; }
};

struct StockOpened {
    bool ok = false;
    // What to tell the user when !ok; empty when reading the file has told already.
    std::string message;
    TimeScroll scroll;   // when ok
    PeriodList periods;  // when ok: the refilled cboDataPeriod
};

// ReadQuotes2 into the shared series for a new view: on success FileNameQuotes
// names the file and the Bollinger bands are off; on failure Fout is cleared
// again and the series hold what ReadQuotes2 left behind.
StockOpened OpenQuoteFile(ProgramState& st, UiServices& ui, const std::string& fileName);

// ShowStock before it draws: remembers the check-data choice, finds the
// stock's quote file (a name not in the stock list fails with `notFoundText`)
// and opens it as OpenQuoteFile does.
StockOpened OpenStock(ProgramState& st, UiServices& ui, const std::string& stockName, int checkData,
                      const std::string& notFoundText);

// The load handler once the settings are read: the comparison entry to select
// in a list of `rsItemCount` entries, then the saved stock FileNameQuotes read
// into the series. Graphs are drawn only when more than two quotes are there.
struct StartupStock {
    int rsIndex = -1;
    bool quotesRead = false;
    TimeScroll scroll;
    bool drawGraphs = false;
    PeriodList periods;  // when drawGraphs
};
StartupStock OpenStartupStock(ProgramState& st, UiServices& ui, int rsItemCount);

// lblVolat: "Volatility: " (Dutch "Volatiliteit: ") and the 20-day historical
// volatility of the newest close in view, in percent a year, as "0.00".
std::string VolatilityLabel(const ProgramState& st, UiServices& ui);

// ---- loading a comparison -----------------------------------------------------------------

// The messages of the comparison, in the language the window shows.
struct ComparisonTexts {
    std::string errorReadingQuotes;  // "Error in reading file with quotes."
    std::string errorReading;        // "Error in reading " (the file name and "." follow)
    std::string noOverlap;           // "Error, compare not possible. No overlap."
};

struct ComparisonLoaded {
    bool ok = false;
    std::string message;       // what to tell the user when !ok; may be empty
    bool stock1Read = false;   // stock 1 was read: the time scroll moves to its end
    TimeScroll scroll;         // when stock1Read
    std::int32_t points = 0;   // quotes in view, limited to both stocks (when ok)
    float GraphMax = 0.0f;     // highest and lowest scaled close (when ok)
    float GraphMin = 99999.0f;
};

// MakeCompareGraph before it draws: FileNameQuotes = Stock1's file read with
// ReadQuotes2 and copied into `c`, then Stock2's file read into the shared
// series and copied, DataPeriod = `months`, the view on stock 2's dates
// limited to both stocks, the starts aligned on one date and both closes
// scaled to 100 there. When stock 2 cannot be read, stock 1 stays in the
// series. On success DrawCompareGraph draws `c`.
ComparisonLoaded LoadComparison(ProgramState& st, UiServices& ui, CompareSeries& c, const std::string& Stock1,
                                const std::string& Stock2, int months, const ComparisonTexts& texts);

}  // namespace chartelion
