#pragma once
// Gainers and losers: the stocks of chosen types ranked by their change over
// a period. Only the end of each quote file is read, so that a ranking over
// thousands of stocks stays quick.

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/shell/ProgramState.h"
#include "core/shell/UiServices.h"

namespace chartelion {

// One period option of the window, by its index optNrOfDays(0..5).
struct GainersPeriod {
    int dayEstimate;     // trading days the period spans, roughly
    const char* code;    // "Dag", "Week", "Maand", "Jaar", "Ytd", "Kwartaal"
    long long tailBytes;  // bytes read from the end of the quote file
};

// The read length is dayEstimate * 70 + 90: room for that many lines of a
// long quote file and the line before them.
inline constexpr std::array<GainersPeriod, 6> kGainersPeriods = {{
    {1, "Dag", 160},
    {5, "Week", 440},
    {22, "Maand", 1630},
    {260, "Jaar", 18290},
    {260, "Ytd", 18290},
    {66, "Kwartaal", 4710},
}};

inline constexpr int kDefaultGainersPeriod = 1;  // "5 Days"
inline constexpr const char* kAllStocks = "ALL";
inline constexpr const char* kPortfolioStocks = "Portfolio";

// The items of each type list: "ALL", the types of strStockTypes in order,
// "Portfolio".
std::vector<std::string> TypeFilterItems(const ProgramState& st);

// One of the four type filters: its check box and the text its list shows
// (empty when the list shows nothing).
struct TypeFilter {
    bool ticked = false;
    std::string type;
};

// True when at least one filter is ticked.
bool CheckTypeSelected(const std::vector<TypeFilter>& filters);

// The candidate lines (type,name,code,quote file) of the ticked filters. Any
// ticked "ALL" gives the whole stock list as it stands. Otherwise the lines
// of each ticked filter in order: for "Portfolio" one line per portfolio
// entry ("Portf",name,"Nep",quote file), for a type every stock-list line of
// exactly that type; double entries are then removed. Nothing found shows
// "Could not find data ..." and reports it.
std::vector<std::string> AssembleValidStockTypeStrings(const ProgramState& st, UiServices& ui,
                                                       const std::vector<TypeFilter>& filters);

// Keeps the first of the lines that name the same quote file (field 3, exact
// comparison) and drops empty lines.
void RemoveDoubleEntries(std::vector<std::string>& lines);

// One row of the result table, as the window shows its texts.
struct GainersRow {
    std::string name;
    std::string comparisonDate;  // date of the comparison day
    std::string lastDate;        // date of the last day
    std::string change;          // percent, "0.0"
    std::string close;           // last close, "0.00"
};

// GetPrevNr's answers that are not an offset: the comparison line is not in
// the text, or the text holds too few lines for the period.
inline constexpr int kPrevNotInText = -32768;
inline constexpr int kPrevTooFewLines = 32767;

// The offset v, counted back from the last element, of the close to compare
// with: the close of the most recent line dated on or before the target day
// (one month, three months or one year before the last date, or 31 December
// of the previous year). `elements` is the tail of a quote file split at ",";
// `dayEstimate` the period's number of lines to look back first.
int GetPrevNr(const ProgramState& st, UiServices& ui, const std::vector<std::string_view>& elements, int dayEstimate,
              const std::string& periodCode, const std::string& fileName);

// The row of one candidate from the tail of its quote file (the text
// GainersLosersData returns). `failed` is set when the comparison line is
// missing from the text ("Error in file ..." has then been shown).
GainersRow RowFromTail(const ProgramState& st, UiServices& ui, const std::string& name, std::string_view tail,
                       int period, const std::string& fileName, bool& failed);

struct RankingOptions {
    int period = kDefaultGainersPeriod;  // index into kGainersPeriods
    // Read (and, with CheckDataDefault, check and correct) every whole quote
    // file before its tail.
    bool checkData = false;
    // With checkData: CheckDataSelect becomes 1 and this writes the settings,
    // once before the run (the command-line tool passes nothing).
    std::function<void()> writeSettings;
    // Asked after each candidate, once pending events have run.
    std::function<bool()> stopRequested;
};

struct RankingRun {
    std::size_t candidates = 0;    // lines in the candidate list
    std::vector<GainersRow> rows;  // one per candidate, in candidate order until sorted
    int missingFiles = 0;          // quote files that do not exist
    int failedFiles = 0;           // files whose comparison line could not be found
    bool stopped = false;
};

// A row for each candidate in list order, letting events run after each.
// Candidates without a usable quote file keep an empty row; a file too short
// for the period gives a row with the change "0" only.
RankingRun GainersLosersList(ProgramState& st, UiServices& ui, const std::vector<std::string>& candidates,
                             const RankingOptions& options);

// Orders the rows that have a numeric change from the largest loss to the
// largest gain, keeping the order of equal changes; the other rows keep their
// places.
void SortArray(std::vector<GainersRow>& rows);

// The percentage as a number; false for a text that is not one.
bool NumericChange(const std::string& text, float& value);

struct GainersLosersChoice {
    std::vector<GainersRow> gainers;  // the largest gain first
    std::vector<GainersRow> losers;   // the largest loss first
};

inline constexpr std::size_t kShownRows = 20;

// The rows the window shows, from rows sorted by SortArray: gainers walking
// from the last row, losers from the first, each with a numeric change above
// (below) 0, at most 20 each.
GainersLosersChoice ChooseGainersAndLosers(const std::vector<GainersRow>& sortedRows);

// Every named row with a numeric change, from the largest gain to the
// largest loss; equal changes keep their order in `rows`.
std::vector<GainersRow> RankedByChange(const std::vector<GainersRow>& rows);

// The whole ranking: candidates, rows, sorted. No candidates gives no rows.
RankingRun CalcAll(ProgramState& st, UiServices& ui, const std::vector<TypeFilter>& filters,
                   const RankingOptions& options);

}  // namespace chartelion
