// Adding a stock, editing stock-list lines and quote lines, on a data folder of their own.
#include <gtest/gtest.h>

#include <filesystem>

#include "TestSupport.h"
#include "core/shell/Catalog.h"
#include "core/stocklist/StockListEdit.h"
#include "core/stocklist/StockNameRepair.h"

using namespace chartelion;
using chartelion::testing::TempDataFolder;
using Messages = std::vector<std::string>;

namespace {

// List lines are category, name, code and quote file, each ending in CRLF.
const std::string kList = "Shares,Alpha,ALP,Alpha.prn\r\nIndex,Beta,BET,Beta.prn\r\n";
// A quote file starts with "name,code", followed by date, open, high, low, close, volume per day.
const std::string kAlphaQuotes =
    "Alpha,ALP\r\n01/02/20,10,11,9,10,100\r\n01/03/20,10,12,9,11,200\r\n01/06/20,11,12,10,11,300\r\n";

// Each Folder is a fresh copy of the list and both quote files; the English catalog supplies the
// message texts compared below.
struct Folder : TempDataFolder {
    Catalog texts{"English"};
    Folder() {
        write("StockList.clx", kList);
        write("Quotes/Alpha.prn", kAlphaQuotes);
        write("Quotes/Beta.prn", "Beta,BET\r\n");
    }
};

// Fields are name, code, file, chosen category and new category; an empty chosen category lets the
// new one be used.
NewStockInput gamma() { return {"Gamma", "GAM", "GAM.prn", "", "Bonds"}; }

// ---------------------------------------------------------------- adding

struct AddCase {
    const char* what;
    NewStockInput in;
    Messages messages;
    std::string listTail;  // what the list ends with afterwards
};

TEST(AddStock, ChecksTheFieldsAndWritesOnlyAValidStock) {
    // The end of kList, so a refused add leaves the list ending as before.
    const std::string unchanged = "BET,Beta.prn\r\n";
    // The cases cover the 25-character limit, required fields, commas, a code already taken in
    // another case, file names with ".." or "/", and a file name belonging to another listed
    // stock, also in another case.
    const AddCase cases[] = {
        {"new category", gamma(), {"   Done!"}, "Bonds,Gamma,GAM,GAM.prn\r\n"},
        {"chosen category wins", {"Gamma", "GAM", "GAM.prn", "Index", "Bonds"}, {"   Done!"},
         "Index,Gamma,GAM,GAM.prn\r\n"},
        {"25 characters", {std::string(25, 'n'), "GAM", "GAM.prn", "", "Bonds"}, {"   Done!"},
         std::string(25, 'n') + ",GAM,GAM.prn\r\n"},
        {"26 characters", {std::string(26, 'n'), "GAM", "GAM.prn", "", "Bonds"},
         {"Max. 25 characters allowed in this field"}, unchanged},
        {"empty name", {"", "GAM", "GAM.prn", "", "Bonds"}, {"Please fill in the required fields."}, unchanged},
        {"empty code", {"Gamma", "", "GAM.prn", "", "Bonds"}, {"Please fill in the required fields."}, unchanged},
        {"empty file", {"Gamma", "GAM", "", "", "Bonds"}, {"Please fill in the required fields."}, unchanged},
        {"no category", {"Gamma", "GAM", "GAM.prn", "", ""}, {"Please fill in the required fields."}, unchanged},
        {"comma in category", {"Gamma", "GAM", "GAM.prn", "", "Bo,nds"}, {"No comma allowed."}, unchanged},
        {"comma in name", {"Gam,ma", "GAM", "GAM.prn", "", "Bonds"}, {"No comma allowed."}, unchanged},
        {"code in other case", {"Gamma", "alp", "alp.prn", "", "Bonds"},
         {"Code is already present in the StockList. See Alpha"}, unchanged},
        {"path up", {"Gamma", "GAM", "../StockList.clx", "", "Bonds"}, {"Choose an other name."}, unchanged},
        {"slash in name", {"Gamma", "BRK/B", "BRK/B.prn", "", "Bonds"}, {"Choose an other name."}, unchanged},
        {"file of another stock", {"Gamma", "GAM", "beta.prn", "", "Bonds"}, {"Choose an other name. (Beta)"},
         unchanged},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Folder f;
        // Every case runs on its own Folder, so no case sees another's writes.
        const bool done = AddStockToList(f.st, f.ui, f.texts, c.in);
        EXPECT_EQ(f.ui.messages, c.messages);
        EXPECT_TRUE(f.read("StockList.clx").ends_with(c.listTail));
        // The add counts as done only when "   Done!" is the one message.
        EXPECT_EQ(done, c.messages == Messages{"   Done!"});
        if (done) {
            // The new quote file holds only its header, name and code.
            EXPECT_EQ(f.read("Quotes/" + c.in.fileName), c.in.name + "," + c.in.code + "\r\n");
        }
        EXPECT_EQ(f.read("Quotes/Beta.prn"), "Beta,BET\r\n");
        // No question is asked, because none of these files exists outside the list.
        EXPECT_TRUE(f.ui.questions.empty());
    }
}

struct ExistingCase {
    const char* what;
    std::string typedName;
    bool readOnly;
    // Replies handed back, in order, to the questions the add asks.
    std::vector<bool> answers;
    bool replaced;
    Messages messages;
};

TEST(AddStock, AnExistingQuoteFileIsReplacedOnlyAfterYes) {
    const std::string old = "Old,OLD\r\n01/02/20,1,1,1,1,1\r\n";
    // Old.prn exists but is in no list line, so the add asks before replacing it.
    const ExistingCase cases[] = {
        {"No", "Old.prn", false, {false}, false, {"Choose an other name."}},
        {"Yes", "Old.prn", false, {true}, true, {"   Done!"}},
        {"other case", "OLD.PRN", false, {true}, true, {"   Done!"}},
        {"read-only, No", "Old.prn", true, {true, false}, false, {}},
        {"read-only, Yes", "Old.prn", true, {true, true}, true, {"   Done!"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Folder f;
        f.write("Quotes/Old.prn", old);
        if (c.readOnly)
            std::filesystem::permissions(f.path("Quotes/Old.prn"), std::filesystem::perms::owner_write,
                                         std::filesystem::perm_options::remove);
        f.ui.answers = c.answers;
        EXPECT_EQ(AddStockToList(f.st, f.ui, f.texts, {"Gamma", "GAM", c.typedName, "", "Bonds"}), c.replaced);
        EXPECT_EQ(f.ui.messages, c.messages);
        EXPECT_EQ(f.read("Quotes/Old.prn"), c.replaced ? "Gamma,GAM\r\n" : old);
        // The list names the file that was written, in its own spelling.
        EXPECT_EQ(f.read("StockList.clx"), c.replaced ? kList + "Bonds,Gamma,GAM,Old.prn\r\n" : kList);
        if (c.replaced) {
            EXPECT_EQ(f.read("Quotes/Old.bak"), old);
        }
    }
}

TEST(AddStock, AListWithoutFinalLineEndKeepsItsLastLine) {
    Folder f;
    // The list has no final line end.
    f.write("StockList.clx", "Shares,Alpha,ALP,Alpha.prn");
    ASSERT_TRUE(AddStockToList(f.st, f.ui, f.texts, gamma()));
    EXPECT_EQ(f.read("StockList.clx"), "Shares,Alpha,ALP,Alpha.prn\r\nBonds,Gamma,GAM,GAM.prn\r\n");
    // strStockTypes is rebuilt from the categories in list order, the new one last.
    EXPECT_EQ(f.st.strStockTypes, "Shares,Bonds");
}

TEST(AddStock, AFailedListWriteIsNotDoneAndLeavesNoQuoteFile) {
    Folder f;
    // A folder in the place of the list's backup makes the write fail.
    std::filesystem::create_directories(f.path("StockList.bak/x"));
    EXPECT_FALSE(AddStockToList(f.st, f.ui, f.texts, gamma()));
    EXPECT_EQ(f.read("StockList.clx"), kList);
    // A failed list write leaves no new quote file behind.
    EXPECT_FALSE(f.exists("Quotes/GAM.prn"));
    EXPECT_EQ(std::count(f.ui.messages.begin(), f.ui.messages.end(), "   Done!"), 0);
    EXPECT_FALSE(f.errorLog().empty());
}

// ---------------------------------------------------------------- quote lines

struct QuoteCase {
    const char* what;
    // Index into the lines from FillQuotesList, where 0 is the header.
    int selected;
    // Date, open, high, low, close and volume, in that order.
    QuoteBoxes boxes;
    bool isDelete;
    std::string message;  // empty when accepted
    // Index of the box to focus after a refusal, -1 for none: 0 is the date, 2 the high, 3 the
    // low.
    int focusBox;
    std::string newLine;
};

TEST(QuoteLine, ChecksBoxesDatesAndTheHeader) {
    const std::string header = "The first line is the header of the file, not a quote.";
    const QuoteCase cases[] = {
        {"accepted", 2, {"01/03/20", "10", "12", "9", "11", "200"}, false, "", -1, "01/03/20,10,12,9,11,200"},
        {"decimal comma", 2, {"01/03/20", "12,5", "13", "12", "12,75", "200"}, false, "", -1,
         "01/03/20,12.5,13,12,12.75,200"},
        {"low above open", 2, {"01/03/20", "9", "12", "10", "11", "200"}, false, "Low must be the lowest value.", 3,
         ""},
        {"high below close", 2, {"01/03/20", "10", "11", "9", "12", "200"}, false, "High must be the highest value.",
         2, ""},
        {"empty field", 2, {"01/03/20", "10", "", "9", "11", "200"}, false, "Please fill in all fields.", 2, ""},
        {"bad date", 2, {"02/30/20", "10", "12", "9", "11", "200"}, false, "Please type a valid date (mm/dd/yy).", 0,
         ""},
        {"date of another line", 2, {"1/6/2020", "10", "12", "9", "11", "200"}, false,
         "The file already holds a quote of this date.", 0, ""},
        {"date out of order", 2, {"01/07/20", "10", "12", "9", "11", "200"}, false,
         "The date must lie between the dates of the quotes before and after it.", 0, ""},
        {"four-digit year stored short", 2, {"1/3/2020", "10", "12", "9", "11", "200"}, false, "", -1,
         "01/03/20,10,12,9,11,200"},
        {"one-digit month and day stored with two", 3, {"1/7/20", "11", "12", "10", "11", "300"}, false, "", -1,
         "01/07/20,11,12,10,11,300"},
        {"newest line moves later", 3, {"01/07/20", "11", "12", "10", "11", "300"}, false, "", -1,
         "01/07/20,11,12,10,11,300"},
        {"header change", 0, {"", "", "", "", "", ""}, false, header, -1, ""},
        {"header delete", 0, {"", "", "", "", "", ""}, true, header, -1, ""},
        {"delete checks the values", 2, {"01/03/20", "9", "12", "10", "11", "200"}, true,
         "Low must be the lowest value.", 3, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Folder f;
        // FillQuotesList yields the header first and then the quote lines.
        const auto lines = FillQuotesList(f.st, f.ui, "Alpha.prn");
        const QuoteLineCheck check = CheckQuoteLine(f.st, f.ui, f.texts, lines, c.selected, c.boxes, c.isDelete);
        // A line is accepted exactly when no message is shown.
        EXPECT_EQ(check.ok, c.message.empty());
        EXPECT_EQ(f.ui.messages, c.message.empty() ? Messages{} : Messages{c.message});
        EXPECT_EQ(check.focusBox, c.focusBox);
        EXPECT_EQ(check.newLine, c.newLine);
    }
}

TEST(QuoteLine, ChangeAndDeleteRewriteTheFileInPlace) {
    Folder f;
    // One yes each for the change question and the delete question.
    f.ui.answers = {true, true};
    int focus = 0;
    auto lines = FillQuotesList(f.st, f.ui, "Alpha.prn");
    // The close "10,5" is written as 10.5.
    ASSERT_TRUE(ChangeQuoteLine(f.st, f.ui, f.texts, "Alpha.prn", lines, 1, {"01/02/20", "10", "11", "9", "10,5", "7"},
                                false, focus));
    // The list is read again so the delete works on the file as the change left it.
    lines = FillQuotesList(f.st, f.ui, "Alpha.prn");
    ASSERT_TRUE(ChangeQuoteLine(f.st, f.ui, f.texts, "Alpha.prn", lines, 2, {}, true, focus));
    EXPECT_EQ(f.read("Quotes/Alpha.prn"),
              "Alpha,ALP\r\n01/02/20,10,11,9,10.5,7\r\n01/06/20,11,12,10,11,300\r\n");
    // The questions are asked in this order, one per call.
    EXPECT_EQ(f.ui.questions, (Messages{"Save changes?", "Delete?"}));
    EXPECT_EQ(f.ui.messages, (Messages{"Done!", "Done!"}));
}

// ---------------------------------------------------------------- stock-list lines

struct RenameFolder : Folder {
    // The portfolio names the stock in lower case, and both files hold a longer name that starts
    // the same way.
    RenameFolder() {
        write("Portfolio.clx",
              "Broker,alpha,60,6525.35,0,B,Alpha.prn\r\nBroker,Alpha Beta,10,100,0,B,AB.prn\r\n");
        write("Signals.ini", "Alpha,Alpha.prn,1,2\r\nAlpha Beta,AB.prn,1,2\r\n");
    }
};

TEST(StockListEntry, ARenameReachesHeaderPortfolioAndSignals) {
    RenameFolder f;
    f.ui.answers = {true};
    // The new name "Gam,ma" holds a comma.
    ASSERT_TRUE(ChangeStockListEntry(f.st, f.ui, f.texts, "Shares,Alpha,ALP,Alpha.prn", "Bonds", "Gam,ma", "ALP",
                                     false));
    // The comma becomes a point so the name stays one field.
    EXPECT_EQ(f.read("StockList.clx"), "Bonds,Gam.ma,ALP,Alpha.prn\r\nIndex,Beta,BET,Beta.prn\r\n");
    EXPECT_TRUE(f.read("Quotes/Alpha.prn").starts_with("Gam.ma,ALP\r\n01/02/20,"));
    // The lower-case "alpha" line is renamed; the "Alpha Beta" line, only starting with the name,
    // is left.
    EXPECT_EQ(f.read("Portfolio.clx"),
              "Broker,Gam.ma,60,6525.35,0,B,Alpha.prn\r\nBroker,Alpha Beta,10,100,0,B,AB.prn\r\n");
    EXPECT_EQ(f.read("Signals.ini"), "Gam.ma,Alpha.prn,1,2\r\nAlpha Beta,AB.prn,1,2\r\n");
    // The portfolio and signals messages come before "Done!".
    EXPECT_EQ(f.ui.messages,
              (Messages{"Changed portfolio as well.", "Changed name in Signal List as well.", "Done!"}));
    // The categories are rebuilt from the new list in its order.
    EXPECT_EQ(f.st.strStockTypes, "Bonds,Index");
}

TEST(StockListEntry, ACodeChangeRewritesTheHeaderButNotTheSignals) {
    RenameFolder f;
    f.ui.answers = {true};
    // Only the code changes; name, category and file stay.
    ASSERT_TRUE(ChangeStockListEntry(f.st, f.ui, f.texts, "Shares,Alpha,ALP,Alpha.prn", "Shares", "Alpha", "ALQ",
                                     false));
    EXPECT_TRUE(f.read("Quotes/Alpha.prn").starts_with("Alpha,ALQ\r\n01/02/20,"));
    // The signals list holds names, not codes, so a code change leaves it alone.
    EXPECT_EQ(f.read("Signals.ini"), "Alpha,Alpha.prn,1,2\r\nAlpha Beta,AB.prn,1,2\r\n");
    EXPECT_EQ(f.ui.messages, (Messages{"Changed portfolio as well.", "Done!"}));
}

TEST(StockListEntry, DeleteKeepsTheQuoteFile) {
    Folder f;
    f.ui.answers = {true};
    // A delete removes the list line and keeps the quote file.
    ASSERT_TRUE(ChangeStockListEntry(f.st, f.ui, f.texts, "Index,Beta,BET,Beta.prn", "Index", "Beta", "BET", true));
    EXPECT_EQ(f.read("StockList.clx"), "Shares,Alpha,ALP,Alpha.prn\r\n");
    EXPECT_EQ(f.read("Quotes/Beta.prn"), "Beta,BET\r\n");
}

TEST(StockListEntry, NoOrAFailedWriteOfAnyFileChangesNothing) {
    struct Case {
        const char* what;
        bool answer;
        std::string oldLine;
        const char* blocker;  // a folder that stops one file's write; empty for none
    };
    // Each blocker is a folder at one file's backup path; "Signals.ini/x" puts a folder where the
    // signals file was, so it cannot be read.
    const Case cases[] = {
        {"answered No", false, "Shares,Alpha,ALP,Alpha.prn", ""},
        {"line no longer in the list", true, "Shares,Alpha,OLD,Alpha.prn", ""},
        {"list cannot be written", true, "Shares,Alpha,ALP,Alpha.prn", "StockList.bak/x"},
        {"quote file cannot be written", true, "Shares,Alpha,ALP,Alpha.prn", "Quotes/Alpha.bak/x"},
        {"portfolio cannot be written", true, "Shares,Alpha,ALP,Alpha.prn", "Portfolio.bak/x"},
        {"signals cannot be written", true, "Shares,Alpha,ALP,Alpha.prn", "Signals.bak/x"},
        {"signals cannot be read", true, "Shares,Alpha,ALP,Alpha.prn", "Signals.ini/x"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RenameFolder f;
        // The signals file must be removed before a folder can take its path.
        if (std::string(c.blocker).starts_with("Signals.ini")) std::filesystem::remove(f.path("Signals.ini"));
        // An empty blocker string means the case needs none.
        if (*c.blocker) std::filesystem::create_directories(f.path(c.blocker));
        f.ui.answers = {c.answer};
        EXPECT_FALSE(ChangeStockListEntry(f.st, f.ui, f.texts, c.oldLine, "Shares", "Gamma", "ALP", false));
        // Whatever stops the change, every file keeps its original text, so the change is made in
        // all files or in none.
        EXPECT_EQ(f.read("StockList.clx"), kList);
        EXPECT_EQ(f.read("Quotes/Alpha.prn"), kAlphaQuotes);
        // The check is skipped when Signals.ini is the blocking folder.
        if (!std::filesystem::is_directory(f.path("Signals.ini"))) {
            EXPECT_EQ(f.read("Signals.ini"), "Alpha,Alpha.prn,1,2\r\nAlpha Beta,AB.prn,1,2\r\n");
        }
        EXPECT_EQ(f.read("Portfolio.clx"),
                  "Broker,alpha,60,6525.35,0,B,Alpha.prn\r\nBroker,Alpha Beta,10,100,0,B,AB.prn\r\n");
        EXPECT_EQ(std::count(f.ui.messages.begin(), f.ui.messages.end(), "Done!"), 0);
        // No success message may appear once the change is refused.
        EXPECT_EQ(std::count(f.ui.messages.begin(), f.ui.messages.end(), "Changed name in Signal List as well."), 0);
    }
}

// A rename killed after the stock list was put in place, before the others:
// the next start gives them the stock list's name again, so that the next
// rename finds and carries them all.
TEST(StockNameRepair, NamesLeftByAnInterruptedRenameFollowTheStockList) {
    Folder f;
    // The list already calls Alpha.prn Gamma with code GAM, while its header, the portfolio and
    // the signals still say Alpha.
    f.write("StockList.clx", "Shares,Gamma,GAM,Alpha.prn\r\nIndex,Beta,BET,Beta.prn\r\n");
    // The second line names Alpha's file under another stock's name: not the repair's to decide.
    const std::string otherStock = "Broker,Beta,5,50,0,B,Alpha.prn\r\n";
    f.write("Portfolio.clx", "Broker,alpha,60,6525.35,0,B,Alpha.prn\r\n" + otherStock +
                                 "Broker,Alpha Beta,10,100,0,B,AB.prn\r\n");
    f.write("Signals.ini", "Alpha,Alpha.prn,1,2\r\nAlpha Beta,AB.prn,1,2\r\n");

    // The files changed are returned in this order: quote file, portfolio, signals.
    EXPECT_EQ(RepairStockNames(f.st, f.ui), (std::vector<std::string>{"Quotes/Alpha.prn", "Portfolio.clx", "Signals.ini"}));
    // The header takes the list's name and code; the quote lines stay as they were.
    EXPECT_EQ(f.read("Quotes/Alpha.prn"), "Gamma,GAM" + kAlphaQuotes.substr(kAlphaQuotes.find("\r\n")));
    EXPECT_EQ(f.read("Quotes/Beta.prn"), "Beta,BET\r\n");
    // The lower-case line of the file is renamed; the line under Beta and the "Alpha Beta" line
    // are kept.
    EXPECT_EQ(f.read("Portfolio.clx"), "Broker,Gamma,60,6525.35,0,B,Alpha.prn\r\n" + otherStock +
                                           "Broker,Alpha Beta,10,100,0,B,AB.prn\r\n");
    EXPECT_EQ(f.read("Signals.ini"), "Gamma,Alpha.prn,1,2\r\nAlpha Beta,AB.prn,1,2\r\n");
    // One message lists all files that were made to agree.
    EXPECT_EQ(f.ui.messages, (Messages{"The stock names in Quotes/Alpha.prn, Portfolio.clx, Signals.ini did not "
                                       "agree with the stock list and were made the same."}));

    // Once the names agree, a second run changes nothing and adds no message.
    EXPECT_TRUE(RepairStockNames(f.st, f.ui).empty()) << "a second start finds nothing to do";
    EXPECT_EQ(f.ui.messages.size(), 1u);

    f.ui.answers = {true};
    // The next rename now finds the repaired Gamma lines and carries them on to Delta.
    ASSERT_TRUE(ChangeStockListEntry(f.st, f.ui, f.texts, "Shares,Gamma,GAM,Alpha.prn", "Shares", "Delta", "GAM", false));
    EXPECT_EQ(f.read("Signals.ini"), "Delta,Alpha.prn,1,2\r\nAlpha Beta,AB.prn,1,2\r\n");
}

// Where the stock list does not tell one stock for sure, or nothing tells that
// a header is a name from before a rename, nothing is changed.
TEST(StockNameRepair, AnUnclearLinkChangesNothing) {
    const struct {
        const char* what;
        const char* list;
        const char* signals;
    } cases[] = {
        {"two lines name the file", "Shares,Gamma,GAM,Alpha.prn\r\nShares,Delta,DEL,alpha.prn\r\n",
         "Alpha,Alpha.prn,1,2\r\n"},
        {"the old name is another stock's", "Shares,Gamma,GAM,Alpha.prn\r\nIndex,Alpha,ALP,Beta.prn\r\n",
         "Alpha,Alpha.prn,1,2\r\n"},
        {"a header a daily file named otherwise", "Shares,Gamma,GAM,Alpha.prn\r\n", "Gamma,Alpha.prn,1,2\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Folder f;
        f.write("StockList.clx", c.list);
        // Beta.prn's header "Alpha,ALP" agrees with the second line of the second list.
        f.write("Quotes/Beta.prn", "Alpha,ALP\r\n");  // agrees with the second list
        f.write("Signals.ini", c.signals);
        // In each case the repair returns no file and writes nothing.
        EXPECT_TRUE(RepairStockNames(f.st, f.ui).empty());
        EXPECT_EQ(f.read("Quotes/Alpha.prn"), kAlphaQuotes);
        EXPECT_EQ(f.read("Signals.ini"), c.signals);
        EXPECT_TRUE(f.ui.messages.empty());
    }
}

// A code changed alone reaches only the header; the stock list's backup holds
// the line as it was and tells the header it was left behind.
TEST(StockNameRepair, TheStockListsBackupTellsAHeaderLeftByACodeChange) {
    Folder f;
    // The list now has code ALQ, its backup the line with ALP, and the header still says ALP.
    f.write("StockList.clx", "Shares,Alpha,ALQ,Alpha.prn\r\nIndex,Beta,BET,Beta.prn\r\n");
    f.write("StockList.bak", kList);
    // Only the quote file's header changes; nothing else named the code.
    EXPECT_EQ(RepairStockNames(f.st, f.ui), std::vector<std::string>{"Quotes/Alpha.prn"});
    EXPECT_EQ(f.read("Quotes/Alpha.prn"), "Alpha,ALQ" + kAlphaQuotes.substr(kAlphaQuotes.find("\r\n")));
}

// A changed line keeps the rules of a line added by hand; a Delete needs none of them.
TEST(StockListEntry, AChangeKeepsTheRulesOfAnAddedStock) {
    const std::string oldLine = "Shares,Alpha,ALP,Alpha.prn";
    const struct {
        const char* what;
        std::string category, name, code;
        std::string message;  // empty when written
    } cases[] = {
        {"empty name", "Shares", "", "ALP", "Please fill in the required fields."},
        {"empty code", "Shares", "Alpha", "", "Please fill in the required fields."},
        {"empty category", "", "Alpha", "ALP", "Please fill in the required fields."},
        {"26 characters", "Shares", std::string(26, 'n'), "ALP", "Max. 25 characters allowed in this field"},
        {"code of another stock", "Shares", "Alpha", "bet", "Code is already present in the StockList. See Beta"},
        {"its own code in another case", "Shares", "Alpha", "alp", ""},
        {"25 characters", "Shares", std::string(25, 'n'), "ALP", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RenameFolder f;
        f.ui.answers = {true};
        // A change is written only when every field passes the same checks as an added stock.
        const bool written = ChangeStockListEntry(f.st, f.ui, f.texts, oldLine, c.category, c.name, c.code, false);
        EXPECT_EQ(written, c.message.empty());
        if (!c.message.empty()) {
            EXPECT_EQ(f.ui.messages, Messages{c.message});
            EXPECT_EQ(f.read("StockList.clx"), kList);
            // The first characters show that the portfolio's lower-case name was not touched.
            EXPECT_EQ(f.read("Portfolio.clx").substr(0, 14), "Broker,alpha,6");
            EXPECT_EQ(f.read("Signals.ini"), "Alpha,Alpha.prn,1,2\r\nAlpha Beta,AB.prn,1,2\r\n");
        }
    }
    // A Delete with the boxes emptied removes the line and renames nothing.
    RenameFolder f;
    f.ui.answers = {true};
    // A delete with all boxes empty still succeeds, because its fields are not checked.
    EXPECT_TRUE(ChangeStockListEntry(f.st, f.ui, f.texts, oldLine, "", "", "", true));
    EXPECT_EQ(f.read("StockList.clx"), "Index,Beta,BET,Beta.prn\r\n");
    EXPECT_EQ(f.read("Portfolio.clx").substr(0, 14), "Broker,alpha,6");
    EXPECT_EQ(f.read("Signals.ini"), "Alpha,Alpha.prn,1,2\r\nAlpha Beta,AB.prn,1,2\r\n");
}

// ---------------------------------------------------------------- search

TEST(StockListSearch, FindsTheNextMatchAndWrapsOnce) {
    // Entries are searched as whole lines, category included, without regard to case.
    const std::vector<std::string> entries = {"Shares,Apple", "Shares,Banana", "Index,Apricot"};
    struct Step {
        std::string text;
        int found;
        Messages messages;
    };
    // "AP" hits entry 0, "ap" searches on from there and hits entry 2, and a second "ap" wraps
    // once to entry 0; a miss returns -1 and an empty string only asks for one.
    const Step steps[] = {
        {"AP", 0, {}},   {"ap", 2, {}}, {"ap", 0, {}},  // wrapped to the top
        {"zz", -1, {"String not found."}},
        {"", 0, {"Please type a search string."}},
        {"banana", 1, {}},
    };
    Catalog texts("English");
    // position carries over between steps, so each search goes on from the last hit.
    int position = 0;
    for (const auto& s : steps) {
        SCOPED_TRACE(s.text);
        // A new recorder per step, so each step's messages are compared alone.
        RecordingUiServices ui;
        EXPECT_EQ(SearchStockList(ui, texts, entries, s.text, position), s.found);
        EXPECT_EQ(ui.messages, s.messages);
    }
}

}  // namespace
