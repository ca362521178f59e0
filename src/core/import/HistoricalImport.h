#pragma once
// Importing historical quote files: each file is read in its layout, its
// records are merged by date into the quote file of its stock (adding the
// stock to the stock list when it is new), and the file may then go to the
// backup folder.

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "core/import/ImportSettings.h"
#include "core/shell/ProgramState.h"
#include "core/shell/UiServices.h"
#include "core/store/Dates.h"

namespace chartelion {

// ---- reading an import file ----------------------------------------------------

// Leaves a text with CR LF line ends alone and returns false. A text with only
// line feeds (Unix) or only carriage returns (Mac) is rewritten with CR LF,
// on disk as well, and `text` becomes the converted text. A text without any
// line end shows "Error in file <path>" and returns true: the import stops.
bool CheckFileType(const ProgramState& st, UiServices& ui, std::string& text, const std::string& path);
// Replaces every `lineEnd` by CR LF, writes the result back over the file and
// returns it (ending in one CR LF).
std::string Convert2Windows(const ProgramState& st, UiServices& ui, const std::string& text, const std::string& path,
                            char lineEnd);

// The text of an import file with CR LF line ends and without empty lines, as
// the import reads it; `stopImport` is set for a file without line ends (or an
// empty or missing one).
std::string ReadImportFile(const ProgramState& st, UiServices& ui, const std::string& path, bool& stopImport);

// What reading an import file writes back in its place: its text with CR LF
// line ends and without empty lines (no final CR LF).
using ImportFileWriter = std::function<void(const std::string& text)>;

// ReadImportFile over the file's bytes, already read (empty for a missing
// file): the one reader of an import file's text. `empty` tells an empty file;
// unless `emptyStops`, it reads as empty text without stopping the import.
std::string ImportFileText(const ProgramState& st, UiServices& ui, const std::string& path, std::string bytes,
                           bool& stopImport, bool& empty, bool emptyStops, const ImportFileWriter& write);

// The preview of an import file: the first three and the last two lines with
// a row of ":" between them when it has more than eight; all lines otherwise.
// An empty file gives the one line "First selected file is empty".
std::vector<std::string> ShowFirstLinesOfFirstSelectedFile(const ProgramState& st, UiServices& ui,
                                                            const std::string& path);

// The columns (0..8) of the types the import reads; -1 where no column has the type.
struct ImportColumns {
    int name = -1, code = -1, date = -1, open = -1, high = -1, low = -1, close = -1, volume = -1;
};
ImportColumns ExtractSettings(const ImportLayout& layout);

enum class DataStatus { Ok, Stop, Failed };
// The records of an import file, dates as the file writes them, in file order.
std::vector<QuoteRecord> CreateDataArray(const ProgramState& st, UiServices& ui, const std::string& path,
                                         const ImportLayout& layout, DataStatus& status);

// CreateDataArray over the text ReadImportFile gives.
std::vector<QuoteRecord> ImportRecordsOfText(const ProgramState& st, UiServices& ui, const std::string& path,
                                             const std::string& text, const ImportLayout& layout, DataStatus& status);

// ---- finding the stock ----------------------------------------------------------

struct ImportTarget {
    std::string code;
    std::string name;
    std::string fileName;  // in the quotes folder
    bool added = false;    // appended to the stock list by this import
    bool pending = false;  // a new stock, to join the stock list once its quote file is written
};

// The code of the file (its first data line's Code column, or the layout's
// code), and whether a stock-list line has exactly that code; if so its quote
// file (created with its header when missing) becomes the target.
bool CheckPresenceInStockList_And_GetFilename(const ProgramState& st, UiServices& ui, const std::string& path,
                                              const ImportLayout& layout, ImportTarget& target);

// Appends the stock "Other,name,code,file" to the stock list and creates its
// quote file. False (after telling why) when the code cannot be stored or no
// file name is free.
bool Add2StockList(const ProgramState& st, UiServices& ui, const std::string& path, const ImportLayout& layout,
                   ImportTarget& target);

// Finds or adds the stock an import file belongs to. False when the file is
// to be skipped (the user has been told why).
bool FindImportTarget(const ProgramState& st, UiServices& ui, const std::string& path, const ImportLayout& layout,
                      ImportTarget& target);

// ---- merging -----------------------------------------------------------------

// Records of a quote file, dates as written in it ("-" turned into "/").
// `header` gets the first line, `text` the whole file. False (after a report)
// when the file is empty or a line has too few fields.
bool ReadExistingQuotes(const ProgramState& st, UiServices& ui, const std::string& fileName,
                        std::vector<QuoteRecord>& records, std::string& header, std::string& text);

// ReadExistingQuotes over the quote file's text as read.
bool ExistingQuotesOfText(const ProgramState& st, UiServices& ui, const std::string& fileName,
                          const std::string& text, std::vector<QuoteRecord>& records, std::string& header);

// Index of the first record whose date, read as a number, is not below `date`;
// the number of records when there is none.
std::size_t FindDatePosition(const std::vector<QuoteRecord>& records, double date);

// The records of `other` before the first and after the last record of `kept`
// (sort dates), each as CR LF and a quote line (RecordLine of `otherLines`,
// the lines the records of `other` were read from, when there are any).
void CreateTekstBeforeAfter(const std::vector<QuoteRecord>& kept, std::vector<QuoteRecord> other,
                            std::string& before, std::string& after, const std::vector<std::string>& otherLines = {});

// Merges one import file into its quote file. Returns false when the file was
// not merged; `stopImport` is set when the run must stop at this file.
bool ProcessBestand(const ProgramState& st, UiServices& ui, const std::string& path, const ImportLayout& layout,
                    const std::string& targetFileName, bool& stopImport);

// The merge of ProcessBestand in memory: `merged` becomes the text the
// quote file `quoteFileName` (its text as read: `quoteText`) is rewritten
// with when the import file's records are merged into it. False (after
// telling why) when they cannot be merged.
bool MergeImportText(const ProgramState& st, UiServices& ui, const std::string& path, std::vector<QuoteRecord> records,
                     const ImportLayout& layout, const std::string& quoteFileName, const std::string& quoteText,
                     std::string& merged);

// ---- the run -----------------------------------------------------------------

struct ImportProgress {
    // After each file that leaves the list (merged, failed or skipped).
    std::function<void(int filesDone)> fileDone;
    // Asked between files; true ends the run as a stop does.
    std::function<bool()> stopRequested;
};

struct ImportRunResult {
    int filesDone = 0;    // files taken off the list, from the top
    int filesMerged = 0;  // of those, the ones merged into their quote file
    int movesFailed = 0;  // handled files that could not be moved to the backup folder
    bool stopped = false; // a file without line ends, an unusable layout, or a stop request
    bool stockListChanged = false;
};

// Imports the files in order with the layout `settings` (16 fields). With
// `moveToBackup` every handled file goes to the backup folder (overwriting
// when `bOverwriteBackup` is set).
ImportRunResult RunHistoricalImport(ProgramState& st, UiServices& ui, const std::vector<std::string>& paths,
                                    const std::string& settings, bool moveToBackup,
                                    const ImportProgress& progress = {});

}  // namespace chartelion
