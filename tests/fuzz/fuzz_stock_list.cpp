// A stock list as it may be found on disk, through every lookup in it. The
// input's first line is the name and code looked up, the rest the list.
#include <cstdint>

#include "FuzzSupport.h"
#include "core/store/FileRoutines.h"
#include "core/store/StockList.h"

using namespace chartelion;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ProgramState st = fuzz::FreshState();
    RecordingUiServices ui;
    const auto input = fuzz::SplitFirstLine(fuzz::Bytes(data, size));
    const std::string text = CleanFileText(st, ui, "StockList.clx", input.file, nullptr);
    const auto lines = ListLineViewsOfText(text);
    std::string fileName;
    bool found = false;
    if (!input.key.empty()) {
        FindFileNameInList(st, ui, lines, input.key, 3, fileName, &found);
        FileNameOfCode(st, ui, lines, input.key);
    }
    st.strStockTypes = StockTypesOfList(lines);
    // Each type walks the same lines: the first and the last stand for all.
    const auto types = StockTypeList(st);
    if (!types.empty()) StocksOfType(st, ui, lines, types.front());
    if (types.size() > 1) StocksOfType(st, ui, lines, types.back());
    StocksOfType(st, ui, lines, "ALL");
    RSComboItemsOfList(st, ui, lines);
    return 0;
}
