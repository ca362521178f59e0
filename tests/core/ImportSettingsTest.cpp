/*
 * Tests the conversion between a comma-separated import settings string and an ImportLayout, the
 * checks on column assignments, and the translated label strings. ParseImportSettings fills a
 * layout and BuildImportSettings writes it back, so a round trip must give back the exact text. A
 * malformed string must be refused with a reason and leave the layout untouched. CheckColumns
 * stops at the first problem, which LayoutProblemText words in English or Dutch, and CheckLayout
 * takes the code source and code from the layout itself.
 */
#include <gtest/gtest.h>

#include "core/import/ImportSettings.h"
#include "core/shell/Settings.h"

using namespace chartelion;

TEST(ImportSettings, ParseAndBuildRoundTrip) {
    // Each string has sixteen fields: nine column values, then the remaining settings. Between
    // them they cover column value 9 repeated, date formats 0, 4 and 13, and both spellings of the
    // add flag.
    for (const std::string text : {"0,1,2,3,4,5,6,7,8,0,0,False,0,,0,0", "9,2,3,4,5,6,9,9,9,2,13,True,1,XYZ,1,1",
                                   "0,9,2,3,4,5,6,7,8,1,4,False,5,ABC,0,1"}) {
        ImportLayout layout;
        ASSERT_TRUE(ParseImportSettings(text, layout)) << text;
        // Build must give back the parsed text exactly, so field order and the "True"/"False"
        // spelling are fixed.
        EXPECT_EQ(BuildImportSettings(layout), text);
    }
    ImportLayout layout;
    ASSERT_TRUE(ParseImportSettings(kDefaultImportSettings, layout));
    EXPECT_EQ(layout.delimiter(), ',');
    // In the default settings the delimiter index gives a comma and Close sits in column 6.
    EXPECT_EQ(layout.columnOf(colClose), 6);
    EXPECT_FALSE(layout.add);
}

TEST(ImportSettings, MalformedStringsAreRefusedAndLeaveTheLayoutAlone) {
    // Each string breaks one rule in one field; the last puts a letter where a column number
    // belongs.
    for (const std::string text : {"0,1,2,3,4,5,6,7,8,0,0,False,0,,0",      // 15 fields
                                   "0,1,2,3,4,5,6,7,10,0,0,False,0,,0,0",   // type 10
                                   "0,1,2,3,4,5,6,7,8,0,14,False,0,,0,0",   // date format 14
                                   "0,1,2,3,4,5,6,7,8,0,0,Yes,0,,0,0",      // add flag
                                   "0,1,2,3,4,5,6,7,8,0,0,False,0,,2,0",    // skip value
                                   "0,1,2,3,4,5,6,7,x,0,0,False,0,,0,0"}) {
        ImportLayout layout;
        // A sentinel code shows whether a refused parse wrote anything, so parsing must check
        // every field before it assigns any.
        layout.code = "untouched";
        std::string why;
        EXPECT_FALSE(ParseImportSettings(text, layout, &why)) << text;
        EXPECT_FALSE(why.empty());
        EXPECT_EQ(layout.code, "untouched");
    }
}

TEST(ImportSettings, DelimiterFieldAnyOtherValueIsTab) {
    ImportLayout layout;
    // Indices 0 and 1 give comma and semicolon; index 2 and any other value, such as 7, fall back
    // to tab.
    for (auto [index, ch] : {std::pair{0, ','}, {1, ';'}, {2, '\t'}, {7, '\t'}}) {
        layout.delimiterIndex = index;
        EXPECT_EQ(layout.delimiter(), ch);
    }
}

TEST(ImportSettings, CheckColumnsStopsAtTheFirstFailure) {
    using A = std::array<int, 9>;
    struct Case {
        A columns;
        bool codeList;
        int choice;
        int files;
        std::string english;  // empty: valid
    };
    // Column value 9 is the empty one and may repeat. Duplicates are reported with 1-based
    // positions. In {7,1,...,7,1}, positions 2 and 9 also clash, but only the pair 1 and 8 is
    // reported. When Open to Close are all 9, only Open is named.
    const Case cases[] = {
        {{0, 1, 2, 3, 4, 5, 6, 7, 8}, false, 0, 3, ""},
        {{9, 1, 2, 3, 4, 5, 6, 9, 9}, false, 0, 1, ""},  // Empty may repeat; no Volume is fine
        {{0, 1, 2, 3, 4, 5, 6, 7, 7}, false, 0, 1, "Column 8 and 9 are the same. This is not allowed."},
        {{7, 1, 2, 3, 4, 5, 6, 7, 1}, false, 0, 1, "Column 1 and 8 are the same. This is not allowed."},
        {{0, 1, 9, 3, 4, 5, 6, 7, 8}, false, 0, 1, "Date is missing."},
        {{0, 1, 2, 9, 9, 9, 9, 7, 8}, false, 0, 1, "Open is missing."},
        {{0, 1, 2, 3, 9, 5, 6, 7, 8}, false, 0, 1, "High is missing."},
        {{0, 1, 2, 3, 4, 9, 6, 7, 8}, false, 0, 1, "Low is missing."},
        {{0, 1, 2, 3, 4, 5, 9, 7, 8}, false, 0, 1, "Close is missing."},
        {{0, 9, 2, 3, 4, 5, 6, 7, 8}, true, 0, 1, "Please select a stock code."},
        {{0, 9, 2, 3, 4, 5, 6, 7, 8}, true, 3, 1, ""},
        {{0, 9, 2, 3, 4, 5, 6, 7, 8}, true, 1, 2,
         "You can not import more then one file without a stock code in each file."},
    };
    for (const Case& c : cases) {
        const LayoutProblem p = CheckColumns(c.columns, c.codeList, c.choice, c.files);
        EXPECT_EQ(LayoutProblemText(p, "English"), c.english);
        // ok() must agree with an empty English text.
        EXPECT_EQ(p.ok(), c.english.empty());
    }
    EXPECT_EQ(LayoutProblemText(CheckColumns({0, 1, 2, 3, 4, 5, 6, 7, 7}, false, 0, 1), "Nederlands"),
              "Kolom 8 en 9 zijn hetzelfde. Dit is niet toegestaan.");
}

TEST(ImportSettings, CheckLayoutTakesTheCodeFromTheSettings) {
    ImportLayout layout;
    layout.columns = {0, 9, 2, 3, 4, 5, 6, 7, 8};
    EXPECT_EQ(CheckLayout(layout, 1).line, 562);  // source 0 without a Code column
    layout.codeSource = 1;
    EXPECT_EQ(CheckLayout(layout, 1).line, 562);  // a new code that is empty
    layout.code = "XYZ";
    EXPECT_TRUE(CheckLayout(layout, 1).ok());
    EXPECT_EQ(CheckLayout(layout, 2).line, 555);
}

TEST(ImportSettings, LabelStrings) {
    ImportLayout layout;
    EXPECT_EQ(BuildImportLabels(layout, "English"), kEnglishImportLabels);
    // A freshly built Dutch string says "Vervang" where the stored default says "Vervangen".
    EXPECT_EQ(BuildImportLabels(layout, "Nederlands"),
              "Naam,Code,Datum,Open,Hoog,Laag,Slot,Volume,O.I.,False,,False,Vervang,44,mm/dd/yy,Nee,Nee");

    // Column 9 labels as "Empty". Delimiter index 2 writes 84 where the default writes 44, and
    // date format 13 writes yyyy-mm-dd.
    layout.columns = {9, 2, 3, 4, 5, 6, 7, 9, 9};
    layout.delimiterIndex = 2;
    layout.dateFormat = 13;
    layout.add = true;
    layout.codeSource = 4;
    layout.code = "ABC";
    layout.skipFirstLine = true;
    EXPECT_EQ(BuildImportLabels(layout, "English"),
              "Empty,Date,Open,High,Low,Close,Volume,Empty,Empty,True,ABC,True,Add,84,yyyy-mm-dd,Yes,No");
    EXPECT_EQ(BuildImportLabels(layout, "Nederlands"),
              "Leeg,Datum,Open,Hoog,Laag,Slot,Volume,Leeg,Leeg,True,ABC,True,Voeg toe,84,yyyy-mm-dd,Ja,Nee");
    layout.delimiterIndex = 1;
    // Only the delimiter field is checked here: index 1 puts 59 between commas.
    EXPECT_NE(BuildImportLabels(layout, "English").find(",59,"), std::string::npos);

    // Stored labels that are empty or have no comma fall back to the language's default; any
    // string with a comma is returned unchanged.
    EXPECT_EQ(LabelsOrDefault("", "English"), kEnglishImportLabels);
    EXPECT_EQ(LabelsOrDefault("nocomma", "Nederlands"), kDutchImportLabels);
    EXPECT_EQ(LabelsOrDefault("a,b", "English"), "a,b");
}
