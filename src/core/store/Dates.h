#pragma once
// Date texts of the quote files and imports, sort dates, and sorting of
// quote records by date.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/shell/ProgramState.h"
#include "core/shell/UiServices.h"

namespace chartelion {

struct QuoteRecord {
    std::string date;
    float open = 0.0f, high = 0.0f, low = 0.0f, close = 0.0f, volume = 0.0f;
    long line = -1;  // the index of the file line it was read from; -1 when none
};

// Date layouts of the import settings, by index.
enum DateLayout {
    MM_DD_YY = 0, DD_MM_YY, YY_MM_DD, MMM_DD_YY, DD_MMM_YY, YY_MMM_DD,
    MM_DD_YY_Dash, DD_MM_YY_Dash, YY_MM_DD_Dash, MMM_DD_YY_Dash, DD_MMM_YY_Dash, YY_MMM_DD_Dash,
    YYYYMMDD, YYYY_MM_DD
};

// The parts of a date in the plain form nearly every quote file holds:
// month, day and year all digits, split by "/" (with `dashes` also by "-"),
// one or two digits for month and day, two or four for the year. The year
// is as written (not expanded). False for any other text.
struct PlainDate {
    int month = 0, day = 0, year = 0;
    int yearDigits = 0;
    // The year of the calendar: two digits expanded, four as written ("0055" is not 2055).
    int calendarYear() const;
};
bool ReadPlainDate(std::string_view date, bool dashes, PlainDate& parts);

// Two-digit years 0-60 are 2000-2060, 61-99 are 1961-1999; longer years stay.
int ExpandYear(int year);

// The year a date's year part names: a text of one or two digits is expanded,
// a longer one is taken as written, so that "0055" stays year 55.
int YearOfText(const std::string& yearText);

// The sort date (yyyymmdd as a number) of a date as a quote file may hold it:
// month/day/year split by "/" or "-", one or two digits for month and day, two
// or four for the year, a day of the calendar in the years 1000-9999, so that
// its sort date has eight digits and sorts as a text too. False for any date
// that no routine can place.
bool QuoteFileSortDate(std::string_view date, std::uint32_t& sortDate);

// The message for a quote-file line whose date cannot be placed; `line`
// counts from 1, the header being line 1.
std::string UnplaceableDateMessage(const ProgramState& st, const std::string& path, std::size_t line,
                                   std::string_view date);

// Replaces each record's date by its sort date yyyymmdd. Returns false (after
// reporting) when a date cannot be split; records before it are converted.
bool Convert2SortDate(const ProgramState& st, UiServices& ui, std::vector<QuoteRecord>& records, int layout);
std::string SortDate(const std::string& date, int layout);  // one date, "" when it cannot be split
// Eight digits yyyymmdd that name a day of the calendar.
bool IsValidSortDate(const std::string& sortDate);
// A date as the quote files hold it: month/day/year with "/", one or two
// digits for month and day, two or four for the year, a day of the calendar.
bool IsQuoteFileDate(const std::string& date);
void ConvertSortDate2_mm_dd_yy(std::vector<QuoteRecord>& records);
std::string SortDateToMmDdYy(const std::string& sortDate);
int ConvertMonthString2Int(const std::string& month);

void QuickSort(std::vector<QuoteRecord>& records, long lo, long hi);
long Partition(std::vector<QuoteRecord>& records, long lo, long hi);
void InsertSort(std::vector<QuoteRecord>& records, long lo, long hi);

// A quote-file date "m/d/yy" as the medium date text ("14-Feb-03"); empty
// text when it cannot be converted (reported unless it is simply too short).
std::string ConvertDate(const ProgramState& st, UiServices& ui, std::string date);

}  // namespace chartelion
