#pragma once
// Reading and writing the per-stock quote files.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/shell/ProgramState.h"
#include "core/shell/UiServices.h"
#include "core/store/Dates.h"

namespace chartelion {

// Reads and parses one quote file of the quotes folder into the six arrays
// (index 0 = oldest day); `lastIndex` becomes the index of the newest record,
// negative when the file holds no data line (then `Fout` is set and the
// arrays keep their contents). Duplicate dates are removed from the file.
// Sets `Stock` to the header's name.
void ReadQuotes(ProgramState& st, UiServices& ui, std::vector<std::string>& dates, std::vector<float>& opens,
                std::vector<float>& highs, std::vector<float>& lows, std::vector<float>& closes,
                std::vector<float>& volumes, const std::string& fileName, std::int32_t& lastIndex);

// What reading a quote file writes back in its place: the text without its
// empty lines, the records sorted by date, or without the earlier of two
// equal dates.
enum class QuoteRewrite { Cleaned, Sorted, WithoutDoubles };

// The file's side of reading a quote file's text in memory. `path` names the
// file in messages; `write` puts a rewritten text (without its final CR LF)
// in the file's place and tells whether it could; `notAFile` tells whether
// something other than a file stands at the path.
struct QuoteFileSide {
    std::string path;
    std::function<bool(QuoteRewrite kind, const std::string& text)> write;
    std::function<bool()> notAFile;
};

// ReadQuotes over the bytes of the file, already read: the one reader of a
// quote file's text, on disk and in memory alike. A rewritten text is read
// on from memory, as it would be read back.
void ReadQuoteText(ProgramState& st, UiServices& ui, std::vector<std::string>& dates, std::vector<float>& opens,
                   std::vector<float>& highs, std::vector<float>& lows, std::vector<float>& closes,
                   std::vector<float>& volumes, std::string bytes, const QuoteFileSide& side,
                   std::int32_t& lastIndex);

// ReadQuotes into the shared series and `NrOfRecords`. Returns true when the
// stock can be shown (`Fout` is then cleared); false leaves `Fout` set.
bool ReadQuotes2(ProgramState& st, UiServices& ui, const std::string& fileName);

// The lines kept by that list, joined by CR LF (no final CR LF).
std::string TextWithoutLines(const std::string& indexList, const std::vector<std::string>& lines);

// Rewrites the quote file without the lines whose indices are in the list
// (a "," separated list starting with 0 and ending with the line count).
bool RemoveDoubleLines(const ProgramState& st, UiServices& ui, const std::string& indexList,
                       const std::string& fileName, const std::vector<std::string>& lines);

// One data line as the program writes it: date,open,high,low,close,volume;
// an infinite number is written as the largest float of its sign.
std::string QuoteLine(const std::string& date, float open, float high, float low, float close, float volume);

// A record as the program rewrites it: QuoteLine, except that a record with a
// number beyond the float range keeps the number texts of its source line.
std::string RecordLine(const QuoteRecord& r, const std::vector<std::string>& sourceLines);

// Writes the shared series back into the quote file (header kept) and makes it
// the current file. The old file is kept as backup until the new one is complete.
bool OverWriteFile(ProgramState& st, UiServices& ui, const std::string& fileName);

// Sorts a quote file into date order when it is not, and returns its text.
// Sets `Fout` (after a message) when the file holds no quotes.
std::string CheckBestand(ProgramState& st, UiServices& ui, const std::string& path);
// CheckBestand over a text already read; a sorted text goes to `side.write`.
std::string CheckQuoteText(ProgramState& st, UiServices& ui, const QuoteFileSide& side, const std::string& text);

}  // namespace chartelion
