#pragma once
// Correcting a stock's history for a split: the loaded series, and after the
// user confirms, the quote file, the portfolio amounts and the signal levels.

#include <string>
#include <vector>

#include "core/shell/ProgramState.h"
#include "core/shell/UiServices.h"

namespace chartelion {

// The entries of the split window's date list, newest first: for
// i = NrOfRecords down to NrOfRecords - n, Datum(i) "      Close:" and the
// close in the general number text. `n` is limited to NrOfRecords first.
std::vector<std::string> DateListEntries(const ProgramState& st, int& n);

// New : old as typed in the two ratio boxes (the value of each text's leading
// number). False for a ratio that is not a positive finite number: such a
// ratio would wipe the prices or divide the volumes by zero.
bool SplitRatio(const std::string& txtSplit1, const std::string& txtSplit2, float& ratio);

// A single-precision value rounded to 2 decimals, halves to even.
float RoundCents(float value);

// Corrects the loaded series for a split: for the quotes 0 .. NrOfRecords -
// TotRegel (those before the first date after the split) the four prices
// become price x Ratio rounded to cents and the volume becomes volume / Ratio
// rounded to a whole number. Reports and returns false when the index range
// does not fit the series.
bool SplitStock(ProgramState& st, UiServices& ui, float Ratio, int TotRegel);

// Divides the amount (field 2) of every portfolio line whose quote file is
// FileNameQuotes by r, rounded to cents. Lines are joined with CR LF and the
// final CR LF is dropped, ready for ReplaceFileOnDisk. False (after a report)
// when such a line has no amount field; `result` is then the text unchanged.
bool calcValuesEnReplacePortfolioTekst(const ProgramState& st, UiServices& ui, const std::string& text, float r,
                                       std::string& result);

// The signals list with the support, resistance and stop-loss of every entry
// of `Stock` (name compared ignoring case) multiplied by r and rounded to
// cents; such lines become Stock,FileNameQuotes,support,resistance,stop-loss.
// Other lines, including those of stocks whose name merely contains this
// one, stay as they are. `changed` tells whether a line was replaced. False
// (after a report) when such a line has fewer than five fields.
bool ScaleSignalLevels(const ProgramState& st, UiServices& ui, const std::string& text, float r,
                       std::string& result, bool& changed);

// The messages shown after a confirmed split.
struct SplitMessages {
    std::string portfolioChanged;  // "Changed values in portfolio as well."
    std::string splitReady;        // "Split ready."
};

// What a confirmed split does on disk: writes the corrected series to the
// quote file FileNameQuotes (the old file kept as backup), divides the stock's
// portfolio amounts by r and tells so, and scales the stock's signal levels
// by r, telling "Split ready." when the signals list names the stock. Each
// replaced file keeps its old content as backup. Errors are reported under
// "frmSelectStock.cmdSplit_Click" with the last progress marker.
void WriteSplitToFiles(ProgramState& st, UiServices& ui, float r, const SplitMessages& messages);

}  // namespace chartelion
