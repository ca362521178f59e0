// A stock list as it may be found on disk, through every lookup in it. The
// input's first line is the name and code looked up, the rest the list.
#include <cstdint>

#include "FuzzSupport.h"
#include "core/store/StockList.h"

using namespace chartelion;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto* folder = fuzz::FuzzFolder::Instance();
    folder->reset();
    ProgramState st;
    folder->fresh(st);
    RecordingUiServices ui(folder->docs());
    const std::string input = fuzz::Bytes(data, size);
    const auto end = input.find('\n');
    const std::string key = end == std::string::npos ? std::string() : input.substr(0, end);
    folder->write("StockList.clx", end == std::string::npos ? input : input.substr(end + 1));
    bool found = false;
    GetFileName(st, ui, key, &found);
    GetFileNameCode(st, ui, key);
    GetStockTypes(st, ui);
    for (const auto& type : StockTypeList(st)) StocksByType(st, ui, type);
    StocksByType(st, ui, "ALL");
    RSComboItems(st, ui);
    return 0;
}
