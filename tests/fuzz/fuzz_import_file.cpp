// A historical import file with a layout: the input's first line is the
// layout (the 16 import settings), the rest the file. It is merged into a
// small data folder; the stock list and quote files must survive whatever it holds.
#include <cstdint>

#include "FuzzSupport.h"
#include "core/import/HistoricalImport.h"

using namespace chartelion;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto* folder = fuzz::FuzzFolder::Instance();
    folder->reset();
    ProgramState st;
    folder->fresh(st);
    RecordingUiServices ui(folder->docs());
    const std::string input = fuzz::Bytes(data, size);
    const auto end = input.find('\n');
    const std::string settings = end == std::string::npos ? input : input.substr(0, end);
    folder->write("StockList.clx", "Shares,Abc Corp,ABC,abc.prn\r\nIndex,Index,IDX,idx.prn\r\n");
    folder->write("Quotes/abc.prn", "Abc Corp,ABC\r\n01/06/03,1,2,0.5,1.5,100\r\n01/08/03,2,3,1,2.5,200\r\n");
    folder->write("Temp/in.csv", end == std::string::npos ? std::string() : input.substr(end + 1));
    RunHistoricalImport(st, ui, {folder->path("Temp/in.csv")}, settings, /*moveToBackup=*/false);
    return 0;
}
