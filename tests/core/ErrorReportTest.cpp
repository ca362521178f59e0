/*
 * Tests error reporting and two input filters. ErrorReportText builds a report that starts with
 * the date and time and then gives the routine, the error number with its text, and name=value
 * lines. ReportError appends that report to ErrorChartelion.log in the documents folder and tells
 * the user, or shows a message in the chosen language when the log cannot be written.
 * ReportRoutineError turns the busy pointer off before telling the user, and a report passed as a
 * function is built only when it will be written or shown.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "TestSupport.h"
#include "core/shell/ErrorReport.h"

using namespace chartelion;
using chartelion::testing::TempDataFolder;

TEST(ErrorReport, TextAndLogEntriesSeparatedByAnEmptyLine) {
    const std::string text =
        ErrorReportText("frmMainChartelion.Form_Load", 53, "File not found", {{"Positie", "20"}, {"Stock", "X"}});
    const auto sub = text.find("\r\nSub-procedure: frmMainChartelion.Form_Load\r\nError: 53 File not found\r\n"
                               "Positie=20\r\nStock=X\r\n");
    EXPECT_NE(sub, std::string::npos);
    EXPECT_GT(sub, 0u) << "the date and time come first";

    TempDataFolder f;
    // Each entry is followed by an extra CRLF, so two reports are separated by an empty line, and
    // each report gives one message.
    ReportError(f.st, f.ui, text);
    ReportError(f.st, f.ui, text);
    EXPECT_EQ(f.errorLog(), text + "\r\n" + text + "\r\n");
    ASSERT_EQ(f.ui.messages.size(), 2u);
    EXPECT_EQ(f.ui.messages[0], "An error message (ErrorChartelion.log) has been written in 'My Documents'.");
}

TEST(ErrorReport, UnwritableLogIsToldNotReportedAgain) {
    // A folder that cannot be made, and no documents folder at all: the log
    // never lands in the folder the program was started from.
    for (const std::string documents : {"/nonexistent-folder/for/chartelion/", ""}) {
        SCOPED_TRACE(documents);
        TempDataFolder f;
        // The working folder is restored before any check, so a failed check cannot leave later
        // tests running in the temporary folder.
        const auto startedFrom = std::filesystem::current_path();
        std::filesystem::current_path(f.path(""));
        RecordingUiServices nowhere(documents);
        // The Dutch setting makes the message come out in Dutch.
        f.st.sTaal = "Nederlands";
        ReportError(f.st, nowhere, "report");
        const bool logHere = std::filesystem::exists(kErrorLogName);
        std::filesystem::current_path(startedFrom);
        EXPECT_FALSE(logHere);
        ASSERT_EQ(nowhere.messages.size(), 1u);
        EXPECT_EQ(nowhere.messages[0],
                  "ErrorChartelion.log: opslaan van een foutenlog is niet mogelijk. Controleer uw schrijfrechten.");
    }
}

TEST(ErrorReport, RoutineErrorTakesTheHourglassAwayBeforeTellingTheUser) {
    // Keeps the order in which the pointer changed and the user was told.
    struct PointerWatch : RecordingUiServices {
        using RecordingUiServices::RecordingUiServices;
        void setBusy(bool busy) override { events.push_back(busy ? "busy" : "normal"); }
        void showMessage(const std::string& text) override {
            events.push_back("message");
            RecordingUiServices::showMessage(text);
        }
        std::vector<std::string> events;
    };
    TempDataFolder f;
    PointerWatch ui(f.path("Docs") + "/");
    {
        // BusyPointer sets the busy pointer on construction. The report sets it back to normal
        // before its message, and the scope only ends after the check.
        BusyPointer busy(ui);
        ReportRoutineError(f.st, ui, "frmMainChartelion.calcMACD", 9, "Subscript out of range", {{"i", "7"}});
        EXPECT_EQ(ui.events, (std::vector<std::string>{"busy", "normal", "message"}));
    }
    EXPECT_NE(f.errorLog().find("Sub-procedure: frmMainChartelion.calcMACD\r\nError: 9 Subscript out of range\r\n"
                                "i=7\r\n"),
              std::string::npos);
}

TEST(ErrorReport, AReportMadeOnDemandIsMadeOnlyWhenWrittenOrShown) {
    struct ShowingUi : RecordingUiServices {
        using RecordingUiServices::RecordingUiServices;
        bool showsReportText() const override { return true; }
    };
    struct Case {
        bool documents, shows, made;
    } cases[] = {{true, false, true}, {false, true, true}, {false, false, false}, {true, true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.documents) + std::to_string(c.shows));
        TempDataFolder f;
        const std::string docs = c.documents ? f.path("Docs") + "/" : "";
        ShowingUi lazyShowing(docs), eagerShowing(docs);
        RecordingUiServices lazyQuiet(docs), eagerQuiet(docs);
        RecordingUiServices& lazy = c.shows ? lazyShowing : lazyQuiet;
        RecordingUiServices& eager = c.shows ? eagerShowing : eagerQuiet;
        int made = 0;
        ReportError(f.st, lazy, [&made] {
            ++made;
            return std::string("report\r\n");
        });
        ReportError(f.st, eager, std::string("report\r\n"));
        EXPECT_EQ(made, c.made ? 1 : 0);
        EXPECT_EQ(lazy.messages, eager.messages) << "told as a report made beforehand";
        if (c.documents) {
            EXPECT_EQ(f.errorLog(), "report\r\n\r\nreport\r\n\r\n");
        }
    }
}

// A comma becomes a point, and signs are refused when noSign is set. Backspace (8) and tab (9)
// pass through, and any other key gives 0.
TEST(InputFilters, NumericKeys) {
    const struct {
        char key;
        bool noSign;
        int result;
    } cases[] = {
        {'5', false, '5'}, {'.', false, '.'}, {',', false, '.'}, {'-', false, '-'}, {'+', false, '+'},
        {'-', true, 0},    {'+', true, 0},    {'/', false, 0},   {'a', false, 0},   {' ', false, 0},
        {8, true, 8},      {9, true, 9},      {'*', false, 0},   {':', false, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(FilterNumericKey(c.key, c.noSign), c.result) << int(c.key);
}

// Only the last decimal point is kept, so ".5." becomes "5.", and the return value is true only
// when the text changed.
TEST(InputFilters, KeepOneDecimalPoint) {
    const std::pair<const char*, const char*> cases[] = {
        {"12.5.", "125."}, {"12.5", "12.5"}, {".5.", "5."}, {"125", "125"}, {"", ""}};
    for (const auto& [before, after] : cases) {
        std::string text = before;
        EXPECT_EQ(KeepOneDecimalPoint(text), std::string(before) != after) << before;
        EXPECT_EQ(text, after) << before;
    }
}
