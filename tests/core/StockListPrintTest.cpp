// The stock list's printout: title and date, three columns to a page, the
// order of the file, short lines, and lines too long for the paper.
#include <gtest/gtest.h>

#include <filesystem>

#include <string>
#include <vector>

#include "core/charting/RecordingSurface.h"
#include "core/shell/NumberText.h"
#include "core/stocklist/StockListPrint.h"
#include "TestSupport.h"

namespace chartelion {
namespace {

using Kind = DrawCall::Kind;

// The recording surface measures 100 twips a character and 200 a line, so a
// stock line takes 50 + 200 + 50 twips and a column holds 48 of them.
constexpr float kWidth = 10250.0f;

std::string ListOf(int stocks) {
    std::string list;
    for (int i = 0; i < stocks; ++i) list += "Stock,S" + std::to_string(i) + ",C" + std::to_string(i) + ",S.prn\r\n";
    return list;
}

std::vector<DrawCall> StockTexts(const RecordingSurface& s) {
    auto texts = s.of(Kind::Text);
    return {texts.begin() + 2, texts.end()};  // after the title and the date
}

TEST(StockListPrint, TitleAndDateOnTheFirstPageOnly) {
    RecordingSurface s(true);
    PrintStockListPages(s, ListOf(200), "14-Feb-03", kWidth);
    const auto texts = s.of(Kind::Text);
    ASSERT_GE(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, "Chartelion  -  Stocklist");
    EXPECT_EQ(texts[0].x1, 3800.0f);
    EXPECT_EQ(texts[0].y1, 200.0f);
    EXPECT_EQ(texts[0].font.size, 15.0f);
    EXPECT_EQ(texts[1].text, "14-Feb-03");
    EXPECT_EQ(texts[1].x1, 9000.0f);
    EXPECT_EQ(texts[1].y1, 400.0f);
    EXPECT_EQ(texts[1].font.size, 8.0f);
    for (const auto& t : StockTexts(s)) {
        EXPECT_EQ(t.font.size, 7.0f);
        EXPECT_NE(t.text, "Chartelion  -  Stocklist");
    }
    EXPECT_EQ(s.count(Kind::NewPage), 1u);
}

TEST(StockListPrint, ColumnsAndPagesFollowTheFileOrder) {
    struct Case {
        int stocks;
        int index;  // of the stock looked at
        float x, y;
        std::size_t pagesBefore;
    } cases[] = {
        {1, 0, 1100, 800, 0},      // the first line
        {48, 47, 1100, 14900, 0},  // the last line of the first column
        {49, 48, 4400, 800, 0},    // the second column starts again at the top
        {144, 143, 7700, 14900, 0},
        {145, 144, 1100, 800, 1},  // a fourth column goes to a second page
        {300, 192, 4400, 800, 1},
        {300, 288, 1100, 800, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stocks);
        RecordingSurface s(true);
        PrintStockListPages(s, ListOf(c.stocks), "", kWidth);
        const auto texts = StockTexts(s);
        ASSERT_EQ(texts.size(), static_cast<std::size_t>(c.stocks));
        for (int i = 0; i < c.stocks; ++i)
            ASSERT_EQ(texts[i].text, "Stock:  S" + std::to_string(i) + "  (C" + std::to_string(i) + ")");
        EXPECT_EQ(texts[c.index].x1, c.x);
        EXPECT_EQ(texts[c.index].y1, c.y);
        std::size_t pages = 0;
        for (const auto& call : s.calls) {
            if (call.kind == Kind::NewPage) ++pages;
            if (call.kind == Kind::Text && call.text == texts[c.index].text) break;
        }
        EXPECT_EQ(pages, c.pagesBefore);
    }
}

TEST(StockListPrint, LinePrintsTheFieldsItHas) {
    const std::pair<const char*, const char*> cases[] = {
        {"Index,Example Corp,EXC,Example Corp.prn", "Index:  Example Corp  (EXC)"},
        {"Index,Example Corp", "Index:  Example Corp"},
        {"Index", "Index"},
        {"", ""},
    };
    for (const auto& [line, printed] : cases) EXPECT_EQ(StockListPrintLine(line), printed) << line;
}

TEST(StockListPrint, LongLinesStayInTheirColumn) {
    // A long name after 0, 48 or 100 stocks lands in the first, second or third column;
    // the first two end 100 twips before the next column, the third at the paper's edge.
    const struct {
        int before;
        float x;
        std::size_t kept;  // characters at 100 twips each
    } cases[] = {{0, 1100, 32}, {48, 4400, 32}, {100, 7700, 25}};
    const std::string longLine = "Stock:  " + std::string(60, 'N') + "  (LONG)";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.before);
        const std::string list = ListOf(c.before) + "Stock," + std::string(60, 'N') + ",LONG,L.prn\r\n";
        RecordingSurface s(true);
        PrintStockListPages(s, list, "", kWidth);
        const DrawCall last = StockTexts(s).back();
        EXPECT_EQ(last.x1, c.x);
        EXPECT_EQ(last.text, longLine.substr(0, c.kept));
    }
}

// Fitting a line of megabytes measured it once per character dropped, which
// kept a printout busy for hours; it needs to measure no more than it keeps.
TEST(StockListPrint, AHugeLineIsFittedWithoutMeasuringItWhole) {
    struct MeasuringSurface : RecordingSurface {
        MeasuringSurface() : RecordingSurface(true) {}
        float textWidth(const std::string& text) override {
            measured += text.size();
            return RecordingSurface::textWidth(text);
        }
        std::size_t measured = 0;
    };
    const std::string name(3'000'000, 'N');
    MeasuringSurface s;
    PrintStockListPages(s, "Stock," + name + ",HUGE,H.prn\r\n", "", kWidth);
    EXPECT_EQ(StockTexts(s).back().text, ("Stock:  " + name).substr(0, 32));
    EXPECT_LT(s.measured, name.size());
}

TEST(StockListPrint, JobReadsTheDataFolderAndEndsTheDocument) {
    testing::TempDataFolder data;
    for (const bool withList : {true, false}) {
        SCOPED_TRACE(withList);
        if (withList) data.write("StockList.clx", "Index,AEX,AEX,AEX.prn\r\nShare,Zeta,Z,Z.prn\r\nShare,Alpha\r\n");
        else std::filesystem::remove(data.path("StockList.clx"));
        RecordingSurface s(true);
        EXPECT_TRUE(PrintStockList(s, data.st, data.ui, "01-Jan-26", kWidth));
        std::vector<std::string> printed;
        for (const auto& t : StockTexts(s)) printed.push_back(t.text);
        const std::vector<std::string> expected =
            withList ? std::vector<std::string>{"Index:  AEX  (AEX)", "Share:  Zeta  (Z)", "Share:  Alpha"}
                     : std::vector<std::string>{};
        EXPECT_EQ(printed, expected);
        ASSERT_FALSE(s.calls.empty());
        EXPECT_EQ(s.calls.back().kind, Kind::EndDocument);
        EXPECT_EQ(s.count(Kind::AbandonDocument), 0u);
    }
}

TEST(StockListPrint, TodayIsAMediumDate) {
    int year = 0, month = 0, day = 0;
    EXPECT_TRUE(ParseMediumDate(TodayMediumDate(), year, month, day));
}

}  // namespace
}  // namespace chartelion
