// A daily quote file: added to a small data folder, appended and (by the
// input's first byte) with the date check that reads and rewrites quote files.
#include <cstdint>

#include "FuzzSupport.h"
#include "core/import/DailyQuotes.h"

using namespace chartelion;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const auto* folder = fuzz::FuzzFolder::Instance();
    folder->reset();
    ProgramState st;
    folder->fresh(st);
    RecordingUiServices ui(folder->docs());
    folder->write("StockList.clx", "Shares,Abc Corp,ABC,abc.prn\r\nShares,New Co,NEW,new.prn\r\n");
    folder->write("Quotes/abc.prn", "Abc Corp,ABC\r\n01/06/03,1,2,0.5,1.5,100\r\n01/08/03,2,3,1,2.5,200\r\n");
    folder->write("Temp/d.csv", fuzz::Bytes(data + 1, size - 1));
    DailyOptions options;
    options.checkDate = (data[0] & 1) != 0;
    RunDailyQuotes(st, ui, {folder->path("Temp/d.csv")}, options);
    return 0;
}
