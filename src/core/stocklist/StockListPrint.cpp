#include "core/stocklist/StockListPrint.h"

#include <exception>
#include <vector>

#include "core/portfolio/PortfolioEdit.h"
#include "core/shell/Catalog.h"
#include "core/shell/CatalogLines.h"
#include "core/shell/ErrorReport.h"
#include "core/shell/NumberText.h"
#include "core/store/FileRoutines.h"

namespace chartelion {

namespace {

constexpr float kFirstLineY = 750.0f;
constexpr float kLineGap = 50.0f;
constexpr float kPageBreakY = 15000.0f;
constexpr float kFirstColumnX = 1100.0f;
constexpr float kColumnWidth = 3300.0f;
constexpr int kColumnsPerPage = 3;
constexpr float kColumnGap = 100.0f;  // between a shortened entry and the next column
constexpr float kTitleSize = 15.0f, kDateSize = 8.0f, kLineSize = 7.0f;

// The printer's default font, in the sizes of the printout.
FontSpec PrintFont(float size) { return {"Arial", size, false}; }

// The longest beginning of `text` that fits `width`. Measuring the whole text
// and dropping one character at a time measured a line of megabytes millions
// of times; only beginnings at most twice the fitting one are measured here,
// each length tried found by halving.
std::string FittedTo(Surface& s, const std::string& text, float width) {
    auto fits = [&](std::size_t length) { return s.textWidth(text.substr(0, length)) <= width; };
    std::size_t fitting = 0, tooLong = 64;
    while (tooLong < text.size() && fits(tooLong)) {
        fitting = tooLong;
        tooLong *= 2;
    }
    if (tooLong >= text.size()) {
        if (fits(text.size())) return text;
        tooLong = text.size();
    }
    while (tooLong - fitting > 1) {
        const std::size_t middle = fitting + (tooLong - fitting) / 2;
        (fits(middle) ? fitting : tooLong) = middle;
    }
    return text.substr(0, fitting);
}

}  // namespace

std::string StockListPrintLine(const std::string& stockListLine) {
    const std::vector<std::string> f = SplitFields(stockListLine);
    std::string text = f.empty() ? std::string() : f[0];
    if (f.size() > 1) text += ":  " + f[1];
    if (f.size() > 2) text += "  (" + f[2] + ")";
    return text;
}

std::string TodayMediumDate() {
    int year = 0, month = 0, day = 0;
    DateFromSerial(TodaySerial(), year, month, day);
    return MediumDate(year, month, day);
}

void PrintStockListPages(Surface& s, const std::string& stockList, const std::string& today, float pageWidth) {
    s.setFont(PrintFont(kTitleSize));
    s.setPrintPosition(3800.0f, 200.0f);
    s.printText("Chartelion  -  Stocklist");
    s.setFont(PrintFont(kDateSize));
    s.setPrintPosition(9000.0f, 400.0f);
    s.printText(today);
    s.setFont(PrintFont(kLineSize));

    std::vector<std::string> lines = stockList.empty() ? std::vector<std::string>{} : SplitLines(stockList);
    if (!lines.empty()) lines.pop_back();  // the piece after the last CR LF
    float y = kFirstLineY;
    int column = 0;
    for (const std::string& line : lines) {
        if (y > kPageBreakY) {
            // A new page carries no title.
            if (column == kColumnsPerPage - 1) {
                s.newPage();
                column = 0;
            } else {
                ++column;
            }
            y = kFirstLineY;
        }
        const float x = kFirstColumnX + kColumnWidth * static_cast<float>(column);
        const bool lastColumn = column == kColumnsPerPage - 1;
        s.setPrintPosition(x, y + kLineGap);
        s.printText(FittedTo(s, StockListPrintLine(line), lastColumn ? pageWidth - x : kColumnWidth - kColumnGap));
        y = s.printY() + kLineGap;
    }
}

bool PrintStockList(Surface& s, const ProgramState& st, UiServices& ui, const std::string& today, float pageWidth) {
    try {
        const std::string list = ReadFileFromDisk(st, ui, st.Pad + "StockList.clx");
        PrintStockListPages(s, list.empty() ? list : NormaliseLineEnds(list), today, pageWidth);
        if (s.endDocument()) return true;
        ui.showMessage(Catalog(st.sTaal).line(txt::printStockList::msgPrintFailed));
        return false;
    } catch (const std::exception& e) {
        s.abandonDocument();
        ReportRoutineError(st, ui, "", 0, e.what(), {{"strVoortgang", "printing the stock list"}});
        return false;
    }
}

}  // namespace chartelion
