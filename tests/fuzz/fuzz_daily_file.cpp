// A daily quote file: each stock of a small list receives the first line of
// its code, appended to its quote file or (by the input's first byte) put in
// date order.
#include <cstdint>

#include "FuzzSupport.h"
#include "core/import/DailyQuotes.h"
#include "core/store/FileRoutines.h"
#include "core/store/StockList.h"

using namespace chartelion;

namespace {
const std::string kQuoteText = "Abc Corp,ABC\r\n01/06/03,1,2,0.5,1.5,100\r\n01/08/03,2,3,1,2.5,200\r\n";
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    ProgramState st = fuzz::FreshState();
    RecordingUiServices ui;
    const bool checkDate = (data[0] & 1) != 0;
    const std::string text = CleanFileText(st, ui, "d.csv", fuzz::Bytes(data + 1, size - 1), nullptr);
    if (text.empty()) return 0;
    const std::vector<std::string> lines = ListLinesOfText(text);
    const auto firstLine = FirstDailyLineOfEachCode(lines);
    for (const char* code : {"ABC", "NEW"}) {
        const auto it = firstLine.find(code);
        if (it == firstLine.end() || !DailyLineProblem(st, lines[it->second]).empty()) continue;
        const std::string quoteText = std::string(code) == "ABC" ? kQuoteText : std::string("New Co,NEW\r\n");
        const std::string added = QuoteTextWithDailyLine(st, ui, quoteText, lines[it->second], checkDate);
        // One line more, every one ended.
        FUZZ_CHECK(ListLinesOfText(added).size() == ListLinesOfText(quoteText).size() + 1);
    }
    return 0;
}
