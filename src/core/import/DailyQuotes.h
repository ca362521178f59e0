#pragma once
// Daily quote files: one trading day's quotes for many stocks, one line per
// stock ("name,code,date,open,high,low,close,volume"). Each stock of the
// stock list receives the first line carrying its code (letter case aside),
// appended to its quote file or, with the date check, put in date order.

#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/shell/ProgramState.h"
#include "core/shell/UiServices.h"

namespace chartelion {

class FileReplacement;

// Fields 2..7 of a daily line joined by "," (missing fields stay empty).
std::string DailyQuoteLine(const std::string& dailyLine);

// Why a daily line cannot go into a quote file (fewer than 8 fields, a name
// the header cannot hold, no valid date in the quote files' form, a price or
// the volume not a number); empty when it can.
std::string DailyLineProblem(const ProgramState& st, const std::string& dailyLine);

// Windows-1252 upper case, as codes are compared.
std::string UpperCp1252(std::string text);

// The day number of a quote-file date ("mm/dd/yy"), read as ConvertDate reads
// it; false (reported by ConvertDate) when it is not a date.
bool QuoteDateDay(const ProgramState& st, UiServices& ui, const std::string& date, std::int64_t& day);

// Adds the daily line's quote to the quote file `fileName` (created with the
// line's name and code as header when missing): appended, or with
// `checkDate` put in front of the first later date. With a `group` a file
// rewritten for its quote is added to it and replaced when it is committed.
bool AppendToFile(const ProgramState& st, UiServices& ui, const std::string& fileName, const std::string& dailyLine,
                  bool checkDate, FileReplacement* group = nullptr);

// How far back (in lines, estimated) the quote line belongs: 0 or less when
// it is on or after the file's last date and can be appended.
int calcShift(const ProgramState& st, UiServices& ui, const std::string& fileName, const std::string& quoteLine);

// The index in `lines` (0 header, 1..n data) in front of which a quote of
// day `newDay` goes: the first line dated later, searched back from the end
// with `shift` as the first step. n + 1 when no line is later.
long calcPositie(const ProgramState& st, UiServices& ui, const std::vector<std::string>& lines, std::int64_t newDay,
                 int shift);

// The quote file's text with the quote line inserted in date order; the lines
// joined by CR LF, without a final CR LF. `insertDate` is the line's date as
// ConvertDate gives it.
std::string InsertRegelInKoers(const ProgramState& st, UiServices& ui, const std::string& text,
                               const std::string& quoteLine, int shift, const std::string& insertDate);

// AppendToFile in memory: the quote file's text (as it stands on disk) with
// the daily line's quote added, as AppendToFile leaves the file.
std::string QuoteTextWithDailyLine(const ProgramState& st, UiServices& ui, const std::string& quoteText,
                                   const std::string& dailyLine, bool checkDate);

// The index of the first line of each code (upper case) among a daily file's
// lines: the line each stock of that code receives.
std::unordered_map<std::string, std::size_t> FirstDailyLineOfEachCode(const std::vector<std::string>& lines);

struct DailyOptions {
    bool checkDate = false;     // "Check date (recommended)"
    bool moveSelected = false;  // each processed file to the backup folder
    bool moveAll = false;       // afterwards every file of `moveAllFolder` to the backup folder
    std::string moveAllFolder;  // the Temp folder when empty
};

struct DailyProgress {
    std::function<void(int stockLines)> started;
    std::function<void(int stockIndex)> stockDone;  // at every even stock index
    std::function<void(int filesDone)> fileDone;
    std::function<bool()> stopRequested;            // asked between files
};

struct DailyRunResult {
    int filesDone = 0;
    int quotesAdded = 0;
    int linesSkipped = 0;  // lines of listed stocks that are no valid quote
    int writesFailed = 0;  // quotes that could not be written
    int movesFailed = 0;   // files that could not be moved to the backup folder
    bool stopped = false;  // a stop request, an error, or no stock list or quotes folder
};

// The daily run over the files in order. Its cost grows with stocks + lines:
// each file's lines are indexed by code once.
DailyRunResult RunDailyQuotes(ProgramState& st, UiServices& ui, const std::vector<std::string>& paths,
                              const DailyOptions& options, const DailyProgress& progress = {});

}  // namespace chartelion
