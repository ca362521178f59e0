#include <gtest/gtest.h>

#include <filesystem>

#include "TestSupport.h"
#include "core/charting/RecordingSurface.h"
#include "core/portfolio/Portfolio.h"
#include "core/portfolio/PortfolioEdit.h"
#include "core/portfolio/PortfolioPrint.h"
#include "core/shell/NumberText.h"
#include "core/store/FileRoutines.h"

using namespace chartelion;
using chartelion::testing::TempDataFolder;

namespace {

// A fixed "today", so that quote lines written by adding and changing carry 03/15/26 whatever the
// clock says.
const std::int64_t kToday = DaySerial(2026, 3, 15);  // 03/15/26

// Joins the lines with CR LF, including after the last one, which matches how the program writes
// these files.
std::string Lines(std::initializer_list<const char*> lines) {
    std::string text;
    for (const char* l : lines) text += std::string(l) + "\r\n";
    return text;
}

// A data folder with the sample data's portfolio and quote files.
struct SampleFolder : TempDataFolder {
    // Copies the sample data tree recursively into the temporary folder, overwriting anything
    // already there, so each test starts from the same sample files.
    SampleFolder() {
        namespace fs = std::filesystem;
        const fs::path sample = fs::path(CHARTELION_SOURCE_DIR) / "resources/sample-data";
        fs::copy(sample, path(""), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    }
};

}  // namespace

// ---- reading and valuation ----------------------------------------------------------

TEST(PortfolioValuation, SamplePortfolioRowsAndTotals) {
    SampleFolder f;
    // iMaxNr is the index of the last row, so 5 means the six rows listed below.
    const PortfolioValuation v = CalcAllInfo(f.st, f.ui);
    ASSERT_EQ(v.iMaxNr, 5);
    EXPECT_TRUE(f.ui.messages.empty());
    struct Row {
        const char* name;
        const char* amount;
        const char* investment;
        const char* quote;
        const char* total;
        const char* ret;
        bool red;
    };
    // The savings account shows its amount and total but no investment, quote or return. The last
    // field marks a negative return shown in red.
    const Row rows[] = {
        {"Calderon Biotech", "60", "6525.35", "37.97", "2278.20", "-65.1%", true},
        {"Norvale Industries", "200", "7507.95", "50.56", "10112.00", "37.5%", false},
        {"Tessaro Foods", "150", "7013.45", "61.14", "9171.00", "32.1%", false},
        {"Savings account", "12500", "", "", "12500.00", "", false},
        {"Lindqvist Global Equity Fund", "85.5", "15771.87", "172.19", "14722.25", "-6.7%", true},
        {"Oakhurst Brewery", "40", "1000.00", "27.35", "1094.00", "12.6%", false},
    };
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        const PortfolioRowTexts r = FillFieldsRow(v, i, '.');
        EXPECT_EQ(r.name, rows[i].name);
        EXPECT_EQ(r.amount, rows[i].amount) << i;
        EXPECT_EQ(r.investment, rows[i].investment) << i;
        EXPECT_EQ(r.quote, rows[i].quote) << i;
        EXPECT_EQ(r.total, rows[i].total) << i;
        EXPECT_EQ(r.returnText, rows[i].ret) << i;
        EXPECT_EQ(r.returnRed, rows[i].red) << i;
    }
    // Income is checked only on the account row, whose 187.50 is part of the 530.75 total income.
    EXPECT_EQ(FillFieldsRow(v, 3, '.').income, "187.50");

    // The total investment adds only the five holdings: 6525.35 + 7507.95 + 7013.45 + 15771.87 +
    // 1000.00 = 37818.62. The value adds all six totals, the account included: 2278.20 + 10112.00
    // + 9171.00 + 12500.00 + 14722.25 + 1094.00 = 49877.45.
    const PortfolioTotalsTexts t = TotalsTexts(v, '.');
    EXPECT_EQ(t.investment, "37818.62");
    EXPECT_EQ(t.income, "530.75");
    EXPECT_EQ(t.value, "49877.45");
    EXPECT_EQ(t.returnText, "0.2%");
    EXPECT_EQ(TotalsTexts(v, ',').value, "49877,45");
}

TEST(PortfolioValuation, EdgeCasesOfTheRowsAndTotals) {
    TempDataFolder f;
    // The last line of a.prn holds the close, 8.75, so Loss is worth 100 × 8.75 = 875 and Gift 10
    // × 8.75 = 87.50.
    f.write("Quotes/a.prn", "A,A\r\n01/02/26,1,1,1,1,1\r\n01/03/26,8,8,8,8.75,100\r\n");
    f.write("Quotes/big.prn", "Big,B\r\n01/03/26,1,1,1,123456.78,1\r\n");
    f.write("Portfolio.clx", Lines({
                                 "x,Loss,100,1000,0,B,a.prn",          // 875 + 0 - 1000 = -12.5 %
                                 "x,Gift,10,0,0,B,a.prn",              // investment 0: no return
                                 "x,Big,1,100000,0,B,big.prn",         // a total to the cent
                                 "x,Gone,10,100,5,B,gone.prn",         // missing file: valued at 0
                             }));
    const PortfolioValuation v = CalcAllInfo(f.st, f.ui);
    // Four entries, so the last row index is 3.
    ASSERT_EQ(v.iMaxNr, 3);
    EXPECT_EQ(FillFieldsRow(v, 0, '.').returnText, "-12.5%");
    EXPECT_TRUE(FillFieldsRow(v, 0, '.').returnRed);
    EXPECT_EQ(FillFieldsRow(v, 1, '.').returnText, "");
    EXPECT_EQ(FillFieldsRow(v, 1, '.').total, "87.50");
    EXPECT_EQ(FillFieldsRow(v, 2, ',').total, "123456,78");
    // With its quote file missing, Gone is valued at 0. Its income still counts, so the return is
    // (0 + 5 - 100) / 100 = -95.0%.
    EXPECT_EQ(FillFieldsRow(v, 3, '.').total, "0.00");
    EXPECT_EQ(FillFieldsRow(v, 3, '.').returnText, "-95.0%");
    // quoteMissing has one flag per row, and only the row whose file is missing is set.
    EXPECT_EQ(v.quoteMissing, (std::vector<bool>{false, false, false, true}));
    // The missing file produces a single message naming it.
    ASSERT_EQ(f.ui.messages.size(), 1u);
    EXPECT_EQ(f.ui.messages[0], "File gone.prn is missing. Please re-enter the stock.");
}

TEST(PortfolioValuation, MoneyIsRightToTheCentUpToATrillion) {
    // The total is amount × close shown to the cent, for example 98765 × 50.56 = 4993558.40. The
    // amount text must keep every written digit, even for 100000000000000.
    const struct {
        const char* quoteLine;  // the close of big.prn
        const char* entry;
        const char* total;  // the row's total and the portfolio's value
        const char* amount;
    } cases[] = {
        {"1", "bank,Savings,12345678.91,0,0,S,", "12345678.91", "12345678.91"},
        {"50.56", "x,Big,98765,1000,0,B,big.prn", "4993558.40", "98765"},
        {"1", "bank,Vault,999999999999.99,0,0,S,", "999999999999.99", "999999999999.99"},
        {"0.01", "x,Cents,100000000000000,1,0,B,big.prn", "1000000000000.00", "100000000000000"},
    };
    for (const auto& c : cases) {
        TempDataFolder f;
        f.write("Quotes/big.prn", std::string("Big,B\r\n01/03/26,1,1,1,") + c.quoteLine + ",1\r\n");
        f.write("Portfolio.clx", Lines({c.entry}));
        const PortfolioValuation v = CalcAllInfo(f.st, f.ui);
        // A single entry gives a last row index of 0. The row total and the portfolio value must
        // match exactly.
        ASSERT_EQ(v.iMaxNr, 0) << c.entry;
        EXPECT_EQ(FillFieldsRow(v, 0, '.').total, c.total) << c.entry;
        EXPECT_EQ(FillFieldsRow(v, 0, '.').amount, c.amount) << c.entry;
        EXPECT_EQ(TotalsTexts(v, '.').value, c.total) << c.entry;
    }
    // Sums of many entries keep the cents too.
    TempDataFolder f;
    // These sums have cents that a single-precision float could not hold: 123456789.01 +
    // 876543210.99 = 1000000000.00, and the incomes 0.01 + 1000000.02 = 1000000.03.
    f.write("Portfolio.clx", Lines({"a,A,123456789.01,0,0.01,S,", "b,B,876543210.99,0,1000000.02,S,"}));
    const PortfolioTotalsTexts t = TotalsTexts(CalcAllInfo(f.st, f.ui), '.');
    EXPECT_EQ(t.value, "1000000000.00");
    EXPECT_EQ(t.income, "1000000.03");
}

TEST(PortfolioValuation, OnlyAccountsHaveNoReturn) {
    TempDataFolder f;
    // With only accounts the total investment is 0, so there is nothing to divide by and the
    // return text stays empty. The value is 2500 + 1000.5 = 3500.50.
    f.write("Portfolio.clx", Lines({"bank,Savings,2500,0,12.5,S,", "bank2,Deposit,1000.5,0,0,S,"}));
    const PortfolioValuation v = CalcAllInfo(f.st, f.ui);
    const PortfolioTotalsTexts t = TotalsTexts(v, '.');
    EXPECT_EQ(t.investment, "0.00");
    EXPECT_EQ(t.value, "3500.50");
    EXPECT_EQ(t.returnText, "");
    const PortfolioRowTexts r = FillFieldsRow(v, 0, '.');
    EXPECT_EQ(r.investment, "");
    EXPECT_EQ(r.quote, "");
    EXPECT_EQ(r.total, "2500.00");
    EXPECT_EQ(r.income, "12.50");
}

TEST(PortfolioFile, KeepsEveryEntryAndSkipsOnlyABadLine) {
    TempDataFolder f;
    // Forty short lines: far more than one entry per thirty bytes.
    std::string text;
    for (int i = 0; i < 40; ++i) text += "n,A" + std::to_string(i) + ",1,0,0,S,\r\n";
    text.insert(text.find("n,A5,"), "bad,line,with,too,few\r\n");
    text += "  spaced,  Name,  2,  0,  0,S,\r\n";
    f.write("Portfolio.clx", text);
    int skipped = 0;
    const auto entries = ReadPortfolio(f.st, f.ui, &skipped);
    // The result is the 40 generated entries plus the spaced one, with only the four-field line
    // dropped. Leading blanks are trimmed from each field.
    ASSERT_EQ(entries.size(), 41u);
    EXPECT_EQ(skipped, 1);
    EXPECT_EQ(entries[5].name, "A5") << "the entries after the bad line keep their fields";
    EXPECT_EQ(entries[40].note, "spaced");
    EXPECT_EQ(entries[40].name, "Name");
    EXPECT_EQ(entries[40].amount, 2.0f);
    ASSERT_EQ(f.ui.messages.size(), 1u);
    // The message gives the line number of the skipped line in the file.
    EXPECT_NE(f.ui.messages[0].find("Line 6 "), std::string::npos) << f.ui.messages[0];
}

TEST(PortfolioFile, ASkippedLineIsToldInTheUsersLanguageAsItStands) {
    struct Case {
        std::string language, line, message;
    } cases[] = {
        {"English", "a,b,c,d,e,f,g,h",
         "Line 2 of Portfolio.clx does not hold seven fields and is skipped: a,b,c,d,e,f,g,h"},
        {"Nederlands", " few", "Regel 2 van Portfolio.clx heeft geen zeven velden en wordt overgeslagen:  few"},
    };
    for (const auto& c : cases) {
        TempDataFolder f;
        f.st.sTaal = c.language;
        int skipped = 0;
        const auto entries = PortfolioEntriesOfText(
            f.st, f.ui, "n,A,1,0,0,S,\r\n" + c.line + "\r\n   \r\nn, B, ,0,0,S,b.prn\r\n", &skipped);
        EXPECT_EQ(f.ui.messages, std::vector<std::string>{c.message}) << "a line of blanks is passed over silently";
        EXPECT_EQ(skipped, 1);
        ASSERT_EQ(entries.size(), 2u);
        // The entry keeps its raw line, while its fields are trimmed. An amount of only blanks is
        // read as an empty text.
        EXPECT_EQ(entries[1].line, "n, B, ,0,0,S,b.prn");
        EXPECT_EQ(entries[1].name, "B");
        EXPECT_EQ(entries[1].amountText, "");
        EXPECT_EQ(entries[1].quoteFile, "b.prn");
    }
}

TEST(PortfolioScroll, RangeAndPageKeys) {
    const std::pair<int, int> maxima[] = {{-1, 0}, {0, 0}, {19, 0}, {20, 1}, {29, 10}};
    // The scroll maximum is iMaxNr - 19, but never below 0: 20 gives 1 and 29 gives 10.
    for (auto [iMaxNr, maximum] : maxima) EXPECT_EQ(PortfolioScrollMaximum(iMaxNr), maximum) << iMaxNr;
    // A page step is 18 rows. Paging down stops at the given limit (10 in the first call), and
    // paging up stops at 0.
    EXPECT_EQ(PortfolioPageDown(0, 10), 10);
    EXPECT_EQ(PortfolioPageDown(0, 40), 18);
    EXPECT_EQ(PortfolioPageUp(10), 0);
    EXPECT_EQ(PortfolioPageUp(30), 12);
}

// ---- adding -------------------------------------------------------------------------

TEST(PortfolioAdd, CheckFieldsMessagesInOrder) {
    // The English catalog supplies the message texts compared below.
    const Catalog texts("English");
    struct Case {
        PortfolioAddFields in;
        std::vector<std::string> messages;
        PortfolioBox focus;
    };
    const std::string name = "Please fill in a name.", positive = "Please fill in a positive number in the 'Amount' field.",
                      amount = "Not a valid number in 'Amount' field.", income = "Not a valid number in 'Income' field.",
                      zero = "Error. Investment can not be equal to zero.",
                      investment = "Not a valid number in 'Investment' field.";
    // Problems are reported in a fixed order: name, amount positive, amount valid, income, then
    // investment zero or valid. In every case here the focus goes to the box of the last problem
    // reported. In the last case an empty note is allowed and "1,5" is taken as a number.
    const Case cases[] = {
        {{"", "", "", "", ""}, {name, positive, amount, investment}, PortfolioBox::Investment},
        {{"n", "A", "", "100", "0"}, {positive, amount}, PortfolioBox::Amount},
        {{"n", "A", "1.2.3", "100", "0"}, {amount}, PortfolioBox::Amount},
        {{"n", "A", "-5", "100", "0"}, {positive}, PortfolioBox::Amount},
        {{"n", "A", "5", "100", "x"}, {income}, PortfolioBox::Income},
        {{"n", "A", "5", "0.00", "0"}, {zero}, PortfolioBox::Investment},
        {{"n", "A", "5", "abc", "0"}, {investment}, PortfolioBox::Investment},
        {{"n", "A", "5", "", "0"}, {investment}, PortfolioBox::Investment},
        {{"n", "A", "-5", "", "x", true}, {income}, PortfolioBox::Income},  // an account: no investment check
        {{"", "A", "5", "1,5", ""}, {}, PortfolioBox::None},
    };
    for (const Case& c : cases) {
        RecordingUiServices ui;
        // The fields are copied because CheckFields may rewrite them, as the corrected case below
        // shows.
        PortfolioAddFields fields = c.in;
        const CheckResult r = CheckFields(texts, ui, fields);
        EXPECT_EQ(ui.messages, c.messages) << c.in.name << "|" << c.in.amount << "|" << c.in.investment;
        EXPECT_EQ(r.valid, c.messages.empty());
        EXPECT_EQ(r.focus, c.focus);
    }
    // On success the fields are normalised: an empty note becomes one space, an empty income or
    // investment becomes "0", and a 30-character name is cut to 24 characters followed by ".".
    PortfolioAddFields corrected{"", std::string(30, 'N'), "5", "7", "", true};
    RecordingUiServices ui;
    EXPECT_TRUE(CheckFields(texts, ui, corrected).valid);
    EXPECT_EQ(corrected.note, " ");
    EXPECT_EQ(corrected.income, "0");
    EXPECT_EQ(corrected.investment, "0");
    EXPECT_EQ(corrected.name, std::string(24, 'N') + ".");
}

TEST(PortfolioAdd, LineAssembly) {
    // Commas and semicolons inside text fields become '.', and a decimal comma in a number becomes
    // '.'. An account line writes 0 for investment and income whatever was typed, and type S
    // instead of B.
    const std::pair<PortfolioAddFields, const char*> cases[] = {
        {{"broker", "Smith, Jones", "100", "1500,50", "25", false}, "broker,Smith. Jones,100,1500.50,25,B,sj.prn"},
        {{"a;b", "x;y", "1", "2", "3", false}, "a.b,x.y,1,2,3,B,sj.prn"},
        {{"bank", "Savings", "2500", "99", "7", true}, "bank,Savings,2500,0,0,S,sj.prn"},
    };
    for (const auto& [fields, line] : cases) EXPECT_EQ(AssembledWriteString(fields, "sj.prn"), line);
}

TEST(PortfolioAdd, NewNameCreatesItsQuoteFileAndListedStockDoesNot) {
    TempDataFolder f;
    const Catalog texts("English");
    f.write("StockList.clx", Lines({"Shares,Acme,ACM,acme.prn"}));
    f.write("Quotes/acme.prn", "Acme,ACM\r\n01/02/26,1,1,1,10,1\r\n");

    PortfolioAddFields fresh{"broker", "Smith, Jones", "40", "1000", "", false};
    // A name not in the stock list gets a new quote file named after the cleaned name. That file
    // has one line dated today with a close of investment / amount = 1000 / 40 = 25.00.
    EXPECT_EQ(AddPortfolioEntry(f.st, f.ui, texts, fresh, false, kToday), AddOutcome::Added);
    EXPECT_EQ(f.read("Quotes/Smith. Jones.prn"), "Smith. Jones,Code\r\n03/15/26,Open,Hoog,Laag,25.00,Volume\r\n");

    PortfolioAddFields listed{"", "Acme", "10", "90", "1", false};
    // With the listed flag set, the entry reuses acme.prn and no file is created.
    EXPECT_EQ(AddPortfolioEntry(f.st, f.ui, texts, listed, true, kToday), AddOutcome::Added);
    PortfolioAddFields account{"Bank", "Savings", "500", "", "", true};
    EXPECT_EQ(AddPortfolioEntry(f.st, f.ui, texts, account, false, kToday), AddOutcome::Added);

    // The file lists the entries as Acme, Savings, Smith. Jones rather than in the order they were
    // added. The note left empty is stored as one space.
    EXPECT_EQ(f.read("Portfolio.clx"), Lines({" ,Acme,10,90,1,B,acme.prn", "Bank,Savings,500,0,0,S,",
                                              "broker,Smith. Jones,40,1000,0,B,Smith. Jones.prn"}));
    // Only acme.prn and the newly created file exist, so neither the listed stock nor the account
    // created a file.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(f.path("Quotes")), {}), 2);
    EXPECT_EQ(f.ui.messages, std::vector<std::string>(3, "Item successfully added."));

    // The new quote file values the holding at its start quote.
    const PortfolioValuation v = CalcAllInfo(f.st, f.ui);
    // 40 × 25.00 = 1000.00 from the created start quote.
    EXPECT_EQ(FillFieldsRow(v, 2, '.').total, "1000.00");
}

TEST(PortfolioAdd, NamesNeverLeaveTheQuotesFolder) {
    TempDataFolder f;
    const Catalog texts("English");
    // A name holding "../" still produces an entry. Its quote file name must pass IsSafeFileName
    // and must exist inside Quotes.
    PortfolioAddFields evil{"n", "../../etc/x", "1", "10", "0", false};
    EXPECT_EQ(AddPortfolioEntry(f.st, f.ui, texts, evil, false, kToday), AddOutcome::Added);
    const auto entries = ReadPortfolio(f.st, f.ui);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_TRUE(IsSafeFileName(entries[0].quoteFile)) << entries[0].quoteFile;
    EXPECT_TRUE(f.exists("Quotes/" + entries[0].quoteFile));
    // Asked directly, CreateQuotesFile refuses a name that climbs out of the folder and writes
    // nothing outside it.
    EXPECT_FALSE(CreateQuotesFile(f.st, f.ui, "../x.prn", "x", "1", "1", kToday));
    EXPECT_FALSE(f.exists("x.prn"));
}

TEST(PortfolioAdd, InvalidInputWritesNothing) {
    TempDataFolder f;
    const Catalog texts("English");
    PortfolioAddFields zeroAmount{"n", "New", "0", "100", "0", false};
    // A zero amount fails the check before anything is written, so neither the portfolio nor a
    // quote file appears.
    EXPECT_EQ(AddPortfolioEntry(f.st, f.ui, texts, zeroAmount, false, kToday), AddOutcome::Invalid);
    EXPECT_FALSE(f.exists("Portfolio.clx"));
    EXPECT_FALSE(f.exists("Quotes/New.prn"));
}

// ---- changing and deleting --------------------------------------------------------------

TEST(PortfolioChange, BoxesShowTheFileNumbersAndTheLineKeepsThem) {
    const Catalog texts("English");
    const std::string line = "broker,Big,  123456.78,12345678.5,0.1,B,big.prn";
    // The boxes show the numbers with the given separator and without the leading blanks.
    const PortfolioChangeFields boxes = ChangeFieldsOf(line, ',');
    EXPECT_EQ(boxes.amount, "123456,78");
    EXPECT_EQ(boxes.investment, "12345678,5");
    RecordingUiServices ui;
    PortfolioChangeFields changed = boxes;
    changed.note = "new, note";
    // Numbers left unchanged are written back as the file had them. That keeps 12345678.5, whose
    // half a float could not hold, while the comma in the note becomes '.'.
    EXPECT_EQ(MakeWriteStringForPortfolio(texts, ui, changed, line),
              "new. note,Big,123456.78,12345678.5,0.1,B,big.prn");

    const std::string account = "bank,Savings,2500,0,0,S,";
    // For an account the investment is written as 0 whatever is typed, and the income is kept.
    // Empty boxes give a note of one space and zeros.
    EXPECT_EQ(MakeWriteStringForPortfolio(texts, ui, {"bank", "Savings", "2600", "55", "12"}, account),
              "bank,Savings,2600,0,12,S,");
    EXPECT_EQ(MakeWriteStringForPortfolio(texts, ui, {"", "Savings", "", "", ""}, account), " ,Savings,0,0,0,S,");
    EXPECT_TRUE(ui.messages.empty());

    // An empty name or a non-number returns an empty line and adds one message per call.
    EXPECT_EQ(MakeWriteStringForPortfolio(texts, ui, {"n", "", "1", "1", "1"}, account), "");
    EXPECT_EQ(MakeWriteStringForPortfolio(texts, ui, {"n", "S", "x", "1", "y"}, account), "");
    EXPECT_EQ(ui.messages, (std::vector<std::string>{
                               "You must type a valid name.",
                               "You must type a valid number under 'Amount', 'Investment' and 'Income'."}));
}

TEST(PortfolioChange, AChangedLineKeepsItsTypeFieldAsItStands) {
    const Catalog texts("English");
    RecordingUiServices ui;
    // Each type, with its blanks, empty or as a whole word, must come back exactly as it stood in
    // the line.
    for (const std::string type : {"B", " B", "", "Bond", "S "}) {
        SCOPED_TRACE("[" + type + "]");
        const std::string line = "n,Name,1,2,3," + type + ",file.prn";
        EXPECT_EQ(MakeWriteStringForPortfolio(texts, ui, ChangeFieldsOf(line, '.'), line),
                  "n,Name,1,2,3," + type + ",file.prn");
    }
    EXPECT_TRUE(ui.messages.empty());
}

TEST(PortfolioChange, EveryStoredEntryReadsBackIntoTheBoxes) {
    // A note left empty is stored as one space, which the field reader skips.
    const struct {
        const char* line;
        PortfolioChangeFields boxes;
    } cases[] = {
        {" ,Cash,50,0,0,S,", {"", "Cash", "50", "0", "0"}},
        {",Cash,50,0,1.5,S,", {"", "Cash", "50", "0", "1.5"}},
        {" ,Acme,100,1500.50,25,B,acme.prn", {"", "Acme", "100", "1500.50", "25"}},
        {"a,,3,4,5,B,f.prn", {"a", "", "3", "4", "5"}},
    };
    // Comparing the five boxes as one vector shows every field in a single failure message.
    for (const auto& c : cases) {
        const PortfolioChangeFields f = ChangeFieldsOf(c.line, '.');
        EXPECT_EQ((std::vector<std::string>{f.note, f.name, f.amount, f.investment, f.income}),
                  (std::vector<std::string>{c.boxes.note, c.boxes.name, c.boxes.amount, c.boxes.investment,
                                            c.boxes.income}))
            << c.line;
    }
}

TEST(PortfolioChange, QuoteBoxAndHandTypedQuote) {
    TempDataFolder f;
    const Catalog texts("English");
    f.write("StockList.clx", Lines({"Shares,Acme,ACM,acme.prn"}));
    f.write("Quotes/acme.prn", "Acme,ACM\r\n01/02/26,1,1,1,10,1\r\n");
    f.write("Quotes/own.prn", "Own,Code\r\n01/02/26,Open,Hoog,Laag,12.5,Volume");  // no final line end

    // No quote box appears for a listed stock or for an account. For an entry with its own file,
    // the box shows that file's last close with the given separator.
    EXPECT_FALSE(QuoteBoxFor(f.st, f.ui, "n,Acme,1,1,1,B,acme.prn", '.').shown);
    EXPECT_FALSE(QuoteBoxFor(f.st, f.ui, "n,Bank,1,0,0,S,", '.').shown);
    const QuoteBoxState own = QuoteBoxFor(f.st, f.ui, "n,Own,1,1,1,B,own.prn", ',');
    EXPECT_TRUE(own.shown);
    EXPECT_EQ(own.text, "12,5");

    // A rejected quote writes nothing and gives one message.
    EXPECT_FALSE(AddQuote2File(f.st, f.ui, texts, "own.prn", "13,4x", kToday));
    EXPECT_EQ(f.ui.messages, std::vector<std::string>{"Not a valid number in 'Quote' field."});
    // "13,4" is stored as 13.4 on a new line dated today. The line end missing from the file is
    // added before the new line.
    EXPECT_TRUE(AddQuote2File(f.st, f.ui, texts, "own.prn", "13,4", kToday));
    EXPECT_EQ(f.read("Quotes/own.prn"),
              "Own,Code\r\n01/02/26,Open,Hoog,Laag,12.5,Volume\r\n03/15/26,Open,Hoog,Laag,13.4,Volume\r\n");
    EXPECT_EQ(GetLastQuote(f.st, f.ui, "own.prn", 1), "13.4");
    // A quote file name that climbs out of Quotes is refused.
    EXPECT_FALSE(AddQuote2File(f.st, f.ui, texts, "../own.prn", "1", kToday));
}

TEST(PortfolioDelete, KeepsQuoteFilesThatAreStillNamed) {
    TempDataFolder f;
    for (const char* q : {"own.prn", "twice.prn", "signal.prn", "listed.prn"}) f.write(std::string("Quotes/") + q, "X,X\r\n");
    f.write("StockList.clx", Lines({"Shares,Listed,L,listed.prn"}));
    f.write("Signals.ini", Lines({"Signal,signal.prn,1,2,3"}));
    f.write("Portfolio.clx", Lines({"a,Listed,1,1,0,B,listed.prn", "a,Own,1,1,0,B,own.prn", "a,Signal,1,1,0,B,signal.prn",
                                    "a,Twice,1,1,0,B,twice.prn", "b,Twice,2,2,0,B,twice.prn"}));
    // Each call removes one exact line. A quote file is deleted only when no remaining entry,
    // stock list line or Signals.ini line names it, so only own.prn goes.
    for (const char* line : {"a,Listed,1,1,0,B,listed.prn", "a,Own,1,1,0,B,own.prn", "a,Signal,1,1,0,B,signal.prn",
                             "a,Twice,1,1,0,B,twice.prn"})
        DeletePortfolioLine(f.st, f.ui, line);
    EXPECT_EQ(f.read("Portfolio.clx"), Lines({"b,Twice,2,2,0,B,twice.prn"}));
    EXPECT_FALSE(f.exists("Quotes/own.prn"));
    for (const char* kept : {"Quotes/twice.prn", "Quotes/signal.prn", "Quotes/listed.prn"})
        EXPECT_TRUE(f.exists(kept)) << kept;
    EXPECT_TRUE(f.exists("Portfolio.bak")) << "the old file stays as backup";
}

TEST(PortfolioCalculator, SumsAndCopiesBack) {
    // Texts are added using the given separator. Text that is not a number counts as 0, and an
    // empty other field adds nothing. 0.1 + 0.2 prints as "0,3", and 999999999999.99 + 0.01 prints
    // as "1000000000000" with no fraction.
    const std::tuple<const char*, const char*, char, const char*> sums[] = {
        {"100", "-25", '.', "75"}, {"12,5", "0.25", ',', "12,75"}, {"abc", "5", '.', "0"}, {"7", "", '.', "7"},
        {"-", "5", '.', "0"}, {"123456.78", "0.01", '.', "123456.79"}, {"999999999999.99", "0.01", '.', "1000000000000"},
        {"0.1", "0.2", ',', "0,3"},
    };
    for (const auto& [changed, other, sep, result] : sums) EXPECT_EQ(CalculatorResult(changed, other, sep), result);
    // The result is the index of the first text equal to the given one, compared as text, so
    // "100.0" matches nothing and gives -1.
    EXPECT_EQ(CopyBackTarget({"10", "100", "100"}, "100"), 1);
    EXPECT_EQ(CopyBackTarget({"10", "100", "5"}, "100.0"), -1);
}

// ---- printing -----------------------------------------------------------------------------

TEST(PortfolioPrint, DecimalPadding) {
    // The pad is column - 1 minus the number of characters before the separator, or minus the
    // whole length when there is none. For "12.5" in 6 that is 6 - 1 - 2 = 3, and for "" in 7 it
    // is 6. A ',' counts as the separator.
    const std::tuple<const char*, int, int> pads[] = {
        {"12.5", 6, 3}, {"100", 6, 2}, {"1500.50", 7, 2}, {"1500.00", 7, 2}, {"12,5%", 7, 4}, {"", 7, 6},
        {"123456.78", 9, 2},
    };
    for (const auto& [text, column, pad] : pads) EXPECT_EQ(DecimalPad(text, column), pad) << text;
}

TEST(PortfolioPrint, LayoutOfTheSamplePortfolio) {
    SampleFolder f;
    const PortfolioValuation v = CalcAllInfo(f.st, f.ui);
    PortfolioPrintInput in;
    in.valuation = &v;
    in.totals = TotalsTexts(v, '.');
    in.printedOn = "15-Mar-26";
    in.quotesPer = "11-12-26";
    RecordingSurface s(true);
    PrintPortfolio(s, in);

    const auto texts = s.of(DrawCall::Kind::Text);
    // The drawn texts are 2 title lines, 8 headings, 6 rows of 8 cells and 8 total texts, on a
    // single page.
    ASSERT_EQ(texts.size(), 2u + 8u + 6u * 8u + 8u);
    EXPECT_EQ(texts[0].text, "Portfolio  -  Chartelion");
    EXPECT_EQ(texts[0].font.size, 15.0f);
    EXPECT_EQ(texts[1].text, "Printed on:  15-Mar-26,    quotes per:  11-12-26");
    EXPECT_EQ(texts[1].x1, 7200.0f);
    EXPECT_EQ(texts[1].y1, 180.0f);
    EXPECT_EQ(texts[2].text, "Note");
    EXPECT_EQ(texts[2].y1, 850.0f);

    // Row 0 (Calderon) at y 1201; the Savings row prints an account's zeros and no return.
    const DrawCall* calderon = &texts[10];
    // Rows start at y 1201 in a fixed-width font, so padded cells line up. The account row has
    // index 3, so it sits 3 × 270 lower.
    EXPECT_EQ(calderon[0].y1, 1201.0f);
    EXPECT_EQ(calderon[0].font.name, "Courier New");
    const char* calderonTexts[] = {"Broker", "Calderon Biotech", "    60 ", "  6525.35", "     0.00", "   37.97",
                                   "    2278.20", "   -65.1%"};
    for (int c = 0; c < 8; ++c) EXPECT_EQ(calderon[c].text, calderonTexts[c]) << c;
    const DrawCall* savings = &texts[10 + 3 * 8];
    EXPECT_EQ(savings[0].y1, 1201.0f + 3 * 270.0f);
    EXPECT_EQ(savings[3].text, "     0.00");
    EXPECT_EQ(savings[5].text, "    0.00");
    EXPECT_EQ(savings[7].text, "      ");
    // Whole and fractional amounts end up with their decimal points in one column.
    EXPECT_EQ(texts[10 + 4 * 8 + 2].text, "    85.5 ");

    const DrawCall* totals = &texts[texts.size() - 8];
    EXPECT_EQ(totals[0].text, "Total investment:");
    EXPECT_EQ(totals[1].text, "37818.62");
    EXPECT_EQ(totals[5].text, "0.2%");
    EXPECT_EQ(totals[7].text, "49877.45");
    EXPECT_EQ(totals[0].font.name, "Arial");
    // The totals start half a row step (135) below where a seventh row would stand, and use a
    // proportional font.
    EXPECT_EQ(totals[0].y1, 1201.0f + 6 * 270.0f + 135.0f);
    EXPECT_EQ(s.count(DrawCall::Kind::NewPage), 0u);
}

TEST(PortfolioPrint, LongPortfolioRepeatsTheHeadingsAndKeepsTheTotalsOnAPage) {
    // Rows start at y 1201 in steps of 270; the one at 14971 is the last a page holds.
    struct Case {
        int entries;
        bool headingsRepeated;
        float totalsTop;
    };
    // With 51 rows the last row is at 1201 + 50 × 270 = 14701. The totals move alone to the next
    // page, at 600 + 135. With 60 rows the row at 1201 + 51 × 270 = 14971 ends the first page. The
    // remaining eight rows follow repeated headings, starting at 951.
    const Case cases[] = {
        {51, false, 600.0f + 135.0f},              // the rows fit, the totals do not
        {60, true, 951.0f + 8 * 270.0f + 135.0f},  // eight rows under the repeated headings
    };
    for (const Case& c : cases) {
        TempDataFolder f;
        std::string text;
        for (int i = 0; i < c.entries; ++i) text += "n,A" + std::to_string(100 + i) + ",1,0,0,S,\r\n";
        f.write("Portfolio.clx", text);
        const PortfolioValuation v = CalcAllInfo(f.st, f.ui);
        PortfolioPrintInput in;
        in.valuation = &v;
        in.totals = TotalsTexts(v, '.');
        RecordingSurface s(true);
        PrintPortfolio(s, in);
        ASSERT_EQ(s.count(DrawCall::Kind::NewPage), 1u) << c.entries;

        std::size_t pageBreak = 0;
        while (s.calls[pageBreak].kind != DrawCall::Kind::NewPage) ++pageBreak;
        std::size_t lastText = pageBreak;
        // Walks back from the page break to the last text drawn on the first page.
        while (s.calls[--lastText].kind != DrawCall::Kind::Text) {
        }
        EXPECT_EQ(s.calls[lastText].y1, c.headingsRepeated ? 14971.0f : 14701.0f) << c.entries;
        // The first call after the break is a heading only when rows continue. The title must
        // still appear just once.
        const DrawCall& next = s.calls[pageBreak + 1];
        if (c.headingsRepeated) {
            EXPECT_EQ(next.text, "Note");
            EXPECT_EQ(next.y1, 600.0f);
            EXPECT_EQ(next.font.name, "Courier New");
        }
        const auto texts = s.of(DrawCall::Kind::Text);
        EXPECT_EQ(texts[texts.size() - 8].text, "Total investment:");
        EXPECT_EQ(texts[texts.size() - 8].y1, c.totalsTop) << c.entries;
        EXPECT_EQ(std::count_if(texts.begin(), texts.end(),
                                [](const DrawCall& t) { return t.text == "Portfolio  -  Chartelion"; }),
                  1);
    }
}
