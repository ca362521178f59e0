#pragma once
// Relative strength of the loaded stock against a comparison stock or index:
// the ratio of the two closes on the same dates, scaled to 100 at the first
// day of the view.

#include <cstdint>
#include <string>

#include "core/indicators/IndicatorData.h"
#include "core/shell/ProgramState.h"
#include "core/shell/UiServices.h"

namespace chartelion {

// The quote-file name of the comparison stock of a cboRS item ("CODE, Name"
// or just the code): the text after ",CODE," in the stock list (its second
// occurrence when there are two, compared without letter case) up to the line
// end. Empty text when the code is not in the list.
std::string RsComparisonFileName(const std::string& stockListText, const std::string& cboRSItem);

enum class RsOutcome {
    Done,           // RsValues, RsMax, RsMin filled, st.RSdone set
    SameStock,      // the comparison is the stock shown: message shown; restore the previous cboRS choice
    NotEnoughData,  // the comparison holds no quotes: message shown
    Stopped,        // a date could not be converted, the first ratio was 0, or an error was reported
};

// Fills ind.RsValues (0..NrOfRecords + 1) from index `start` (the view's
// TellerStart) on, against the comparison quote file `comparisonFileName`
// whose whole text (as ReadFileFromDisk gives it) is comparisonText. Days
// without a comparison quote carry the next later ratio.
RsOutcome calcRS(ProgramState& st, UiServices& ui, IndicatorData& ind, std::int32_t start,
                 const std::string& comparisonFileName, const std::string& comparisonText);

}  // namespace chartelion
