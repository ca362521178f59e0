#pragma once
// The data-period list: how many months of quotes the graphs show.

#include <string>
#include <vector>

namespace chartelion {

// The list entries for the loaded data (cp1252 texts): 1 .. 12 months, then
// quarters of years (1¼ years, 1½ years, ...) up to the data, then "Max.".
std::vector<std::string> DataPeriodEntries(int nrOfRecords, bool dutch);

// Months of the selected entry (0-based index) of a list with `count` entries.
int calcDataPeriod(int selectedIndex, int count);

// List index of a period in months.
int ConvertDataPeriod2Index(int months);

}  // namespace chartelion
