/*
 * Builds the data-period list and converts between a list position and months. Both conversions
 * follow the list's layout: twelve month entries, then quarter-year entries from 15 months on,
 * then a closing "Max.".
 */
#include "core/charting/DataPeriod.h"

#include <algorithm>
#include <cmath>

namespace chartelion {

std::vector<std::string> DataPeriodEntries(int nrOfRecords, bool dutch) {
    // About the whole months covered at 253 trading days a year.
    const int a = static_cast<int>(std::nearbyint(static_cast<double>(nrOfRecords) * 12.0 / 253.0 - 0.50001));
    std::vector<std::string> entries;
    if (a > 0) {
        const std::string months = dutch ? " maanden" : " months";
        const std::string year = dutch ? "    jaar" : "    year";
        const std::string years = dutch ? " jaren" : " years";
        for (int k = 1; k <= std::min(a, 12); ++k) entries.push_back(std::to_string(k) + months);
        if (a > 13) {
            for (int k = 15; k <= a; k += 3) {
                const int y = (k - k % 12) / 12;
                switch (k % 12) {
                    case 0: entries.push_back(std::to_string(y) + year); break;
                    case 3: entries.push_back(std::to_string(y) + "\xBC" + years); break;
                    case 6: entries.push_back(std::to_string(y) + "\xBD" + years); break;
                    default: entries.push_back(std::to_string(y) + "\xBE" + years); break;
                }
            }
        }
    }
    entries.push_back("Max.");
    return entries;
}

int calcDataPeriod(int selectedIndex, int count) {
    const int p = selectedIndex + 1;
    if (p <= 12) return p;
    // Index 12 gives p 13 and 15 months. "Max.", the last entry, lies one quarter past the entry
    // before it.
    return p == count ? 3 * p - 21 : 3 * (p - 1) - 21;
}

// The inverse for quarter entries: 15 months gives index 12.
int ConvertDataPeriod2Index(int months) { return months > 12 ? months / 3 + 7 : months - 1; }

}  // namespace chartelion
