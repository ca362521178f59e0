// chartelion-cli print: the printouts as PDF files, read back as text.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "CliRunner.h"

namespace chartelion::testing {
namespace {

// Runs of blanks become one: the PDF's text keeps the words, not the widths.
std::string Squeezed(const std::string& text) {
    std::string out;
    // A blank is kept only when the output so far is empty or does not end in one, so "a   b"
    // becomes "a b"; expected texts are squeezed the same way so they can match the PDF's text.
    for (char c : text)
        if (c != ' ' || out.empty() || out.back() != ' ') out += c;
    return out;
}

// The PDF's text, laid out as printed ("pdftotext -layout").
std::string PdfText(const std::string& pdf) {
    // The text goes beside the PDF as <pdf>.txt; when pdftotext is absent or fails, the result is
    // empty, so every following find fails and the messages show an empty text.
    const std::string txt = pdf + ".txt";
    const std::string command = "pdftotext -layout '" + pdf + "' '" + txt + "'";
    if (std::system(command.c_str()) != 0) return {};
    return Squeezed(ReadAll(txt));
}

// Returns the n-th comma-separated field, counting from 0, or the rest of the line for the last
// one: for "Shares,Norvale Industries,NVI,nvi.prn" and n 1, start becomes 7 and the field ends at
// the next comma, giving "Norvale Industries".
std::string Field(const std::string& line, int n) {
    std::size_t start = 0;
    for (int i = 0; i < n; ++i) start = line.find(',', start) + 1;
    return line.substr(start, line.find(',', start) - start);
}

// SampleDataCopy gives each test its own copy of the sample data, so printouts and file changes
// never touch the shared samples.
TEST(CliPrint, StockListPdfHoldsTheTitleAndEveryStock) {
    SampleDataCopy data;
    const std::string pdf = data.path() + "/list.pdf";
    const CliResult r = RunCli("print stocklist --data '" + data.path() + "' --out '" + pdf + "'");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const std::string text = PdfText(pdf);
    EXPECT_NE(text.find("Chartelion - Stocklist"), std::string::npos) << text;
    const std::string list = data.read("StockList.clx");
    std::size_t start = 0, stocks = 0;
    // Each CR LF ended line of the stock list is one stock; a last line without CR LF is not
    // checked, and the count at the end proves the loop ran at least once.
    for (std::size_t end; (end = list.find("\r\n", start)) != std::string::npos; start = end + 2, ++stocks) {
        const std::string line = list.substr(start, end - start);
        // The printout shows the first three fields as "field0:  field1  (field2)"; the expected
        // text is squeezed like the PDF text, so only the words and their order must match.
        const std::string printed = Field(line, 0) + ":  " + Field(line, 1) + "  (" + Field(line, 2) + ")";
        EXPECT_NE(text.find(Squeezed(printed)), std::string::npos) << printed << "\n" << text;
    }
    EXPECT_GT(stocks, 0u);
}

TEST(CliPrint, GraphsPdfHoldsTheStockAndTheCaptionsOfBothPages) {
    SampleDataCopy data;
    const std::string pdf = data.path() + "/graphs.pdf";
    const CliResult r = RunCli("print graphs --data '" + data.path() +
                               "' --stock 'Norvale Industries' --months 6 --items 0,1,2,3,4,8 --out '" + pdf + "'");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const std::string text = PdfText(pdf);
    for (const char* expected : {"Chartelion", "Norvale Industries", "Volume", "MACD", "RSI", "A/D", "OBV", "Wm%R"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
    EXPECT_EQ(text.find("Stoch. Ind."), std::string::npos);
    // pdftotext ends each page with a form feed, so the first and last form feed differ only when
    // there are at least two; with none or one, both finds give the same position.
    EXPECT_NE(text.find('\f'), text.rfind('\f')) << "two pages";
}

// A stock of a few quotes prints its quote graph as the screen draws it,
// without reports; a single quote has no average, which is said (exit 1).
TEST(CliPrint, GraphsOfAStockWithFewQuotesPrintWithoutReports) {
    const std::string header = "Ardwick Telecom,ADWK\r\n";
    const std::string quotes[] = {"12/13/21,3.4,3.42,3.37,3.41,2512900\r\n", "12/14/21,3.43,3.46,3.4,3.4,5229300\r\n",
                                  "12/15/21,3.4,3.45,3.39,3.44,3125000\r\n"};
    const struct {
        int quotes;
        int exitCode;
    } cases[] = {{1, 1}, {2, 0}, {3, 0}};
    // One quote must fail with exit 1 and "Not enough data.", while two or three must succeed; in
    // every case no "Subscript" error text may reach either stream, and the PDF is still written.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.quotes);
        SampleDataCopy data;
        std::string file = header;
        for (int i = 0; i < c.quotes; ++i) file += quotes[i];
        data.write("Quotes/Ardwick Telecom.prn", file);
        const std::string pdf = data.path() + "/few.pdf";
        const CliResult r = RunCli("print graphs --data '" + data.path() +
                                   "' --stock 'Ardwick Telecom' --items 9 --out '" + pdf + "'");
        EXPECT_EQ(r.exitCode, c.exitCode) << r.err << r.out;
        EXPECT_EQ(r.err.find("Subscript"), std::string::npos) << r.err;
        EXPECT_EQ(r.out.find("Subscript"), std::string::npos) << r.out;
        if (c.exitCode != 0) {
            EXPECT_NE(r.err.find("Not enough data."), std::string::npos) << r.err;
        }
        EXPECT_TRUE(std::filesystem::exists(pdf));
    }
    // A view ended at the first quote is the same one-quote view.
    SampleDataCopy data;
    const std::string pdf = data.path() + "/first.pdf";
    const CliResult r = RunCli("print graphs --data '" + data.path() + "' --end 0 --out '" + pdf + "'");
    EXPECT_EQ(r.exitCode, 1) << r.err << r.out;
    EXPECT_NE(r.err.find("Not enough data."), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find("Subscript"), std::string::npos) << r.err;
}

TEST(CliPrint, PortfolioPdfHoldsEveryEntryOrSaysThereIsNothingToPrint) {
    SampleDataCopy data;
    const std::string pdf = data.path() + "/portfolio.pdf";
    const CliResult r = RunCli("print portfolio --data '" + data.path() + "' --out '" + pdf + "'");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const std::string text = PdfText(pdf);
    for (const char* expected : {"Note Stock Amount Investment Income Quotes Total Return", "Calderon Biotech",
                                 "Savings account", "Lindqvist Global Equity Fund", "Printed on:"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;

    // The first pass removes Portfolio.clx and the second writes it back empty; an absent and an
    // empty portfolio must both give exit 1, exactly this one-line message, and no PDF.
    for (bool present : {false, true}) {
        if (present)
            data.write("Portfolio.clx", "");
        else
            std::filesystem::remove(data.path() + "/Portfolio.clx");
        const std::string empty = data.path() + "/empty.pdf";
        const CliResult none = RunCli("print portfolio --data '" + data.path() + "' --out '" + empty + "'");
        EXPECT_EQ(none.exitCode, 1) << present;
        EXPECT_EQ(none.err, "Portfolio is empty. Nothing to print.\n") << present;
        EXPECT_FALSE(std::filesystem::exists(empty)) << present;
    }
}

TEST(CliPrint, UsageErrorsAndUnwritableFiles) {
    SampleDataCopy data;
    // Exit 2 is expected for usage errors: no print kind, no --out, an unknown kind, an item
    // outside the accepted ones and an end beyond the quotes. Exit 1 is expected for failures at
    // run time: an unknown stock, or an output folder that does not exist.
    const struct {
        std::string arguments;
        int exitCode;
    } cases[] = {
        {"print", 2},
        {"print stocklist --data '" + data.path() + "'", 2},
        {"print portfolio --data '" + data.path() + "'", 2},
        {"print nothing --data '" + data.path() + "' --out x.pdf", 2},
        {"print graphs --data '" + data.path() + "' --items 1,12 --out x.pdf", 2},
        {"print graphs --data '" + data.path() + "' --end 999999 --out x.pdf", 2},
        {"print graphs --data '" + data.path() + "' --stock 'No Such Stock' --out x.pdf", 1},
        {"print stocklist --data '" + data.path() + "' --out '" + data.path() + "/no/such/folder/x.pdf'", 1},
    };
    for (const auto& c : cases) {
        const CliResult r = RunCli(c.arguments);
        EXPECT_EQ(r.exitCode, c.exitCode) << c.arguments << "\n" << r.err;
        EXPECT_FALSE(r.err.empty()) << c.arguments;
    }
    // The failed print must not create the missing output folder.
    EXPECT_FALSE(std::filesystem::exists(data.path() + "/no/such/folder"));
}

}  // namespace
}  // namespace chartelion::testing
