/*
 * Opens stocks and builds the startup selections of the main window. The RS list is sorted by
 * comparing Windows-1252 characters after case folding, and the stored RS_i is clamped to that
 * list. OpenQuoteFile, OpenStock and OpenStartupStock read quotes into the shared ProgramState
 * series and return the scroll position and the data-period list. LoadComparison reads two stocks
 * in turn through those same arrays and copies each into CompareSeries before preparing the
 * comparison. After a failed read the routines clear st.Fout, so later routines do not take the
 * failure for their own.
 */
#include "core/charting/ViewSequence.h"

#include <algorithm>

#include "core/charting/DataPeriod.h"
#include "core/charting/View.h"
#include "core/indicators/Volatility.h"
#include "core/shell/NumberText.h"
#include "core/store/QuoteFiles.h"
#include "core/store/StockList.h"

namespace chartelion {

namespace {

// Unicode of the bytes 0x80..0x9F; the rest of Windows-1252 equals Latin-1.
constexpr char32_t kHighControls[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80..87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88..8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90..97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98..9F
};

// A Windows-1252 character as the sorted list compares it: its Unicode value
// with capitals folded to small letters (the simple Unicode case folding of
// the characters the code page holds).
char32_t foldedCharacter(unsigned char byte) {
    // Only the bytes 0x80..0x9F go through the table; the others are their own code points.
    const char32_t c = byte >= 0x80 && byte < 0xA0 ? kHighControls[byte - 0x80] : char32_t(byte);
    // ASCII capitals and the Latin-1 capitals from U+00C0 to U+00DE, except U+00D7, move up by
    // 0x20 to their small letters.
    if ((c >= U'A' && c <= U'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) return c + 0x20;
    switch (c) {
        case 0x00B5: return 0x03BC;  // micro sign folds to Greek mu
        case 0x0160: return 0x0161;  // S caron
        case 0x0152: return 0x0153;  // OE
        case 0x017D: return 0x017E;  // Z caron
        case 0x0178: return 0x00FF;  // Y diaeresis
        default: return c;
    }
}

bool sortsBefore(const std::string& a, const std::string& b) {
    // Characters are compared one by one after folding, so "apple" sorts before "Banana" and a
    // prefix sorts before any longer name.
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return foldedCharacter(static_cast<unsigned char>(x)) < foldedCharacter(static_cast<unsigned char>(y));
    });
}

// With NrOfRecords -1 for an empty collection, the scroll position is -1 too.
TimeScroll scrollToNewest(const ProgramState& st) { return TimeScroll{st.NrOfRecords}; }

}  // namespace

std::vector<std::string> SortedRSItems(const ProgramState& st, UiServices& ui) {
    std::vector<std::string> items = RSComboItems(st, ui);
    // A stable sort keeps names that are equal after folding, such as "abc" and "ABC", in the
    // order RSComboItems gave them.
    std::stable_sort(items.begin(), items.end(), sortsBefore);
    return items;
}

int StartupRSIndex(const ProgramState& st, int itemCount) {
    // With 5 items, an RS_i of 7 gives 4 and an RS_i of -3 gives -1; with no items the result is
    // -1.
    if (st.RS_i < itemCount) return st.RS_i < 0 ? -1 : st.RS_i;
    return itemCount > 0 ? itemCount - 1 : -1;
}

std::string StartupRSItem(const ProgramState& st, UiServices& ui) {
    const std::vector<std::string> items = SortedRSItems(st, ui);
    const int index = StartupRSIndex(st, static_cast<int>(items.size()));
    // The result is an empty string when there is no item to select.
    return index < 0 ? std::string() : items[static_cast<std::size_t>(index)];
}

PeriodList DataPeriodList(const ProgramState& st, int index) {
    PeriodList list;
    list.entries = DataPeriodEntries(st.NrOfRecords, st.isDutch());
    const int count = static_cast<int>(list.entries.size());
    // An index outside the list selects the last entry; an empty list gives -1.
    list.selected = index >= 0 && index < count ? index : count - 1;
    return list;
}

PeriodList CurrentDataPeriodList(const ProgramState& st) {
    return DataPeriodList(st, ConvertDataPeriod2Index(st.DataPeriod));
}

StockOpened OpenQuoteFile(ProgramState& st, UiServices& ui, const std::string& fileName) {
    StockOpened result;
    // On failure the result keeps ok false and its default scroll and periods.
    if (!ReadQuotes2(st, ui, fileName)) {
        // The stock shown before stays in what is left of the series; the next
        // routine must not take the failure for its own.
        st.Fout = false;
        return result;
    }
    result.ok = true;
    result.scroll = scrollToNewest(st);
    // The file name is stored only after a successful read.
    st.FileNameQuotes = fileName;
    st.Bollinger = false;
    result.periods = CurrentDataPeriodList(st);
    return result;
}

StockOpened OpenStock(ProgramState& st, UiServices& ui, const std::string& stockName, int checkData,
                      const std::string& notFoundText) {
    // CheckDataSelect is set before the lookup and the read that follow.
    st.CheckDataSelect = static_cast<std::int16_t>(checkData);
    bool found = false;
    const std::string fileName = GetFileName(st, ui, stockName, &found);
    // A stock that is not found returns only the message, and ok stays false.
    if (!found) {
        StockOpened result;
        result.message = notFoundText;
        return result;
    }
    return OpenQuoteFile(st, ui, fileName);
}

StartupStock OpenStartupStock(ProgramState& st, UiServices& ui, int rsItemCount) {
    StartupStock result;
    result.rsIndex = StartupRSIndex(st, rsItemCount);
    // A new, empty collection has no stock to open: the window opens without
    // graphs and without telling a new user that quotes are missing.
    if (st.FileNameQuotes.empty()) {
        // -1 records marks that there are no quotes.
        st.NrOfRecords = -1;
        result.scroll = scrollToNewest(st);
        return result;
    }
    result.quotesRead = ReadQuotes2(st, ui, st.FileNameQuotes);
    // The scroll position is set even when the read failed.
    result.scroll = scrollToNewest(st);
    // One or two quotes make no graph; the window opens without one.
    result.drawGraphs = st.NrOfRecords > 1;
    if (result.drawGraphs) result.periods = CurrentDataPeriodList(st);
    return result;
}

std::string VolatilityLabel(const ProgramState& st, UiServices& ui) {
    double volatility = 0.0;
    // With no records the volatility stays 0; it is computed over 20 quotes ending at the newest
    // one.
    if (st.NrOfRecords >= 0) CalcHistVolatility(st, ui, st.QuoteClose, 20, st.NrOfRecords, volatility);
    return std::string(st.lang("Volatility: ", "Volatiliteit: ")) + FormatNumber(100.0 * volatility, "0.00");
}

ComparisonLoaded LoadComparison(ProgramState& st, UiServices& ui, CompareSeries& c, const std::string& Stock1,
                                const std::string& Stock2, int months, const ComparisonTexts& texts) {
    ComparisonLoaded result;
    bool found = false;
    // FileNameQuotes is overwritten by the lookup even when the stock is not found, and the
    // message depends on whether the lookup gave a name.
    st.FileNameQuotes = GetFileName(st, ui, Stock1, &found);
    if (!found) {
        result.message = st.FileNameQuotes.empty() ? texts.errorReadingQuotes
                                                   : texts.errorReading + st.FileNameQuotes + ".";
        return result;
    }
    if (!ReadQuotes2(st, ui, st.FileNameQuotes)) {
        st.Fout = false;
        return result;
    }
    result.stock1Read = true;
    result.scroll = scrollToNewest(st);
    // Stock 1's series is copied out before the second read overwrites the shared arrays.
    c.CompareClose1 = st.QuoteClose;
    c.CompareDate1 = st.Datum;
    c.NrOfRecords1 = st.NrOfRecords;

    st.FileNameQuotes = GetFileName(st, ui, Stock2);
    ReadQuotes(st, ui, st.Datum, st.QuoteOpen, st.QuoteHigh, st.QuoteLow, st.QuoteClose, st.QuoteVolume,
               st.FileNameQuotes, st.NrOfRecords);
    // ReadQuotes signals failure through st.Fout, which is cleared before returning.
    if (st.Fout) {
        st.Fout = false;
        return result;
    }
    c.CompareClose2 = st.QuoteClose;
    c.CompareDate2 = st.Datum;
    c.NrOfRecords2 = st.NrOfRecords;

    // The shared arrays now hold stock 2, so the point count is computed from stock 2's dates over
    // the requested number of months.
    st.DataPeriod = static_cast<std::int16_t>(months);
    result.points = calcIntNrOfPoints(st, ui);
    switch (PrepareComparison(st, ui, c, result.points, result.GraphMax, result.GraphMin)) {
        case CompareStart::NoOverlap:
            result.message = texts.noOverlap;
            return result;
        case CompareStart::Failed:
            return result;
        case CompareStart::Ok:
            break;
    }
    result.ok = true;
    return result;
}

}  // namespace chartelion
