// A historical import file with a layout: the input's first line is the
// layout (the 16 import settings), the rest the file. Its records are merged
// into a small quote file, which must still read as a quote file after.
#include <cstdint>

#include "FuzzSupport.h"
#include "core/import/HistoricalImport.h"

using namespace chartelion;

namespace {
const std::string kQuoteText = "Abc Corp,ABC\r\n01/06/03,1,2,0.5,1.5,100\r\n01/08/03,2,3,1,2.5,200\r\n";
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ProgramState st = fuzz::FreshState();
    RecordingUiServices ui;
    const auto input = fuzz::SplitFirstLine(fuzz::Bytes(data, size));
    ImportLayout layout;
    if (!ParseImportSettings(input.key, layout) || !CheckLayout(layout, 1).ok()) return 0;
    bool stop = false, empty = false;
    const std::string text =
        ImportFileText(st, ui, "in.csv", input.file, stop, empty, /*emptyStops=*/true, [](const std::string&) {});
    if (stop) return 0;
    DataStatus status = DataStatus::Ok;
    std::vector<QuoteRecord> records = ImportRecordsOfText(st, ui, "in.csv", text, layout, status);
    if (status != DataStatus::Ok) return 0;
    std::string merged;
    if (!MergeImportText(st, ui, "in.csv", std::move(records), layout, "abc.prn", kQuoteText, merged)) return 0;

    std::vector<QuoteRecord> back;
    std::string header;
    FUZZ_CHECK(ExistingQuotesOfText(st, ui, "abc.prn", merged + "\r\n", back, header));
    FUZZ_CHECK(header == "Abc Corp,ABC");
    return 0;
}
