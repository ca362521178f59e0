// The indicator table: each row is the option button it claims to be, and
// its routine fills what the row draws and exports.
#include <gtest/gtest.h>

#include "ChartTestSupport.h"
#include "core/indicators/IndicatorTable.h"

using namespace chartelion;
using chartelion::testing::ChartFolder;

// Row i must sit at index i, and looking up its tag must return the same row pointer, not a copy.
TEST(IndicatorTable, RowsAreTheOptionButtonsInOrder) {
    const struct {
        int index;
        const char* tag;
        const char* caption;  // English
        const char* toolTip;
    } cases[] = {
        {indicator_id::Volume, "Vol", "&Volume", "Volume"},
        {indicator_id::Macd, "MACD", "&MACD", "Moving Average Convergence-Divergence"},
        {indicator_id::Rsi, "RSI", "&RSI", "Relative Strength Indicator"},
        {indicator_id::AccumulationDistribution, "AD", "&A/D", "Accumulation/Distribution Index"},
        {indicator_id::OnBalanceVolume, "OBV", "&OBV", "On Balance Volume"},
        {indicator_id::Adx, "ADX", "AD&X", "Average Directional Indicator"},
        {indicator_id::Src, "SRC", "SR&C", "Smoothed Rate of Change"},
        {indicator_id::Stochastic, "StochastInd", "St.I&nd.", "Stochastic Indicator"},
        {indicator_id::WilliamsR, "Wm%R", "&Wm%R", "Williams % Rate"},
        {indicator_id::RelativeStrength, "RS", "RS", "Relative Strength"},
        {indicator_id::Volatility, "Volat", "V", "Volatiliteit"},
    };
    const Catalog english("English");
    for (int i = 0; i < kIndicatorCount; ++i) {
        const auto& c = cases[i];
        // The expected cases list ids in order, so cases[i] describes row i.
        ASSERT_EQ(c.index, i);
        const IndicatorRow* row = FindIndicator(i);
        ASSERT_NE(row, nullptr) << i;
        EXPECT_EQ(row->index, i);
        EXPECT_EQ(IndicatorTag(i), c.tag);
        EXPECT_EQ(FindIndicatorByTag(c.tag), row) << c.tag;
        // Captions keep the ampersand that marks the access key, so it sits on a different letter
        // per button.
        EXPECT_EQ(IndicatorCaption(*row, english), c.caption) << c.tag;
        EXPECT_EQ(IndicatorToolTip(*row, english), c.toolTip) << c.tag;
    }
    // The volatility button has no catalogue texts: Dutch shows the same.
    const Catalog dutch("Nederlands");
    EXPECT_EQ(IndicatorToolTip(*FindIndicator(indicator_id::Volatility), dutch), "Volatiliteit");
    EXPECT_EQ(IndicatorToolTip(*FindIndicator(indicator_id::Rsi), dutch), "Relatieve Sterkte Indicator");

    // Both -1 and indicator_id::None lie outside the table: they return no row and an empty tag.
    for (int outside : {-1, indicator_id::None}) {
        EXPECT_EQ(FindIndicator(outside), nullptr) << outside;
        EXPECT_EQ(IndicatorTag(outside), "") << outside;
    }
    // Lookup is by tag only; "Volume" is a tooltip, while the tag is "Vol".
    EXPECT_EQ(FindIndicatorByTag("Volume"), nullptr);
}

TEST(IndicatorTable, EveryRoutineFillsWhatItsRowDrawsAndExports) {
    ChartFolder f;
    // Four hundred rising quotes with each period set leave every routine enough history before
    // start 150.
    f.loadRising(400);
    f.st.FileNameQuotes = "stock.prn";
    f.st.MACDperiod = 12;
    f.st.RSIperiod = 14;
    f.st.ADXperiod = 13;
    f.st.StochIndPeriod = 5;
    f.st.WmRperiod = 7;
    const std::int32_t N = f.st.NrOfRecords;
    // The comparison stock is a header line, then one CRLF line per loaded date with fixed values,
    // so every date has a matching quote.
    RsComparison comparison{"idx.prn", "Index,IDX\r\n"};
    for (const std::string& date : f.st.Datum) comparison.text += date + ",1,1,1,5,0\r\n";

    for (const IndicatorRow& row : IndicatorTable()) {
        // The flags are cleared before each row so that the done check reflects only this row's
        // routine.
        SetIndicatorsFalse(f.st);
        IndicatorData ind;
        std::int32_t start = 150;
        IndicatorRun run(f.st, f.ui, ind, start);
        run.comparison = &comparison;
        ASSERT_TRUE(row.compute(run)) << row.tag;
        // The ADX never reports itself done: the graph computes it every time.
        if (row.done) {
            // done is a member pointer into ProgramState; rows without one skip the check.
            EXPECT_EQ(f.st.*row.done, row.index != indicator_id::Adx) << row.tag;
        }
        // Each drawn series must reach past the last record N.
        EXPECT_GT(row.drawn(f.st, ind).size(), static_cast<std::size_t>(N)) << row.tag;
        for (const IndicatorColumn& c : row.columns) {
            if (!c.name) continue;
            // Each named column's filled range must cover both the first shown quote and N.
            EXPECT_TRUE((ind.*c.filled).contains(start) && (ind.*c.filled).contains(N)) << c.name;
            EXPECT_GT((ind.*c.values).size(), static_cast<std::size_t>(N)) << c.name;
        }
        // Only rows that need a comparison fill run.rs.
        EXPECT_EQ(run.rs.has_value(), row.needsComparison) << row.tag;
    }
    // No reports or user messages are allowed in any routine.
    EXPECT_EQ(f.reports(), 0);
    EXPECT_TRUE(f.ui.messages.empty());

    // Without a comparison stock the relative strength is left undone.
    SetIndicatorsFalse(f.st);
    IndicatorData ind;
    std::int32_t start = 150;
    IndicatorRun run(f.st, f.ui, ind, start);
    // With run.comparison left unset, compute returns false and RSdone stays false.
    EXPECT_FALSE(FindIndicator(indicator_id::RelativeStrength)->compute(run));
    EXPECT_FALSE(f.st.RSdone);
}
