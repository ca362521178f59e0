// A quote file as it may be found on disk: read checked (sorted and freed of
// duplicate dates, rewritten) and unchecked, and its last fields looked up.
#include <cstdint>

#include "FuzzSupport.h"
#include "core/store/FileRoutines.h"
#include "core/store/QuoteFiles.h"

using namespace chartelion;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto* folder = fuzz::FuzzFolder::Instance();
    folder->reset();
    ProgramState st;
    folder->fresh(st);
    RecordingUiServices ui(folder->docs());
    folder->write("Quotes/q.prn", fuzz::Bytes(data, size));
    for (int checked : {1, 0}) {
        st.CheckDataDefault = checked;
        ReadQuotes2(st, ui, "q.prn");
    }
    for (int fromEnd = 0; fromEnd <= 5; ++fromEnd) GetLastQuote(st, ui, "q.prn", fromEnd);
    return 0;
}
