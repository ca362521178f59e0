// A quote file as it may be found on disk: read checked (sorted and freed of
// duplicate dates) and unchecked, and its last fields looked up. What a
// checked read writes back must read back to the same records, unchanged.
#include <cstdint>
#include <cstring>

#include "FuzzSupport.h"
#include "core/store/FileRoutines.h"
#include "core/store/QuoteFiles.h"

using namespace chartelion;

namespace {

struct Read {
    std::vector<std::string> dates;
    std::vector<float> opens, highs, lows, closes, volumes;
    std::int32_t last = 0;
    bool fout = false;
    std::string stock;
    std::string rewritten;  // the last text written back in place of the file (no final CR LF)
    bool sortedOrThinned = false;
    std::string sorted;     // the text a sort wrote back, if any
};

Read readQuotes(const std::string& bytes, bool checked) {
    ProgramState st = fuzz::FreshState();
    st.CheckDataDefault = checked ? 1 : 0;
    RecordingUiServices ui;
    Read r;
    QuoteFileSide side;
    side.path = "q.prn";
    side.write = [&r](QuoteRewrite kind, const std::string& text) {
        r.rewritten = text;
        if (kind == QuoteRewrite::Sorted) r.sorted = text;
        r.sortedOrThinned = r.sortedOrThinned || kind != QuoteRewrite::Cleaned;
        return true;
    };
    side.notAFile = [] { return false; };
    ReadQuoteText(st, ui, r.dates, r.opens, r.highs, r.lows, r.closes, r.volumes, bytes, side, r.last);
    r.fout = st.Fout;
    r.stock = st.Stock;
    return r;
}

bool sameBits(const std::vector<float>& a, const std::vector<float>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::memcmp(&a[i], &b[i], sizeof(float)) != 0) return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes = fuzz::Bytes(data, size);
    const Read checked = readQuotes(bytes, true);
    readQuotes(bytes, false);

    // A sort keeps every line of the file.
    if (!checked.sorted.empty()) {
        ProgramState st = fuzz::FreshState();
        RecordingUiServices ui;
        const std::string cleaned = CleanFileText(st, ui, "q.prn", bytes, nullptr);
        FUZZ_CHECK(SplitLines(checked.sorted).size() + 1 == SplitLines(cleaned).size());
    }

    // A file the check sorted or thinned reads back as the records it gave.
    if (checked.sortedOrThinned && !checked.fout && checked.last >= 0) {
        const Read again = readQuotes(checked.rewritten + "\r\n", true);
        FUZZ_CHECK(!again.sortedOrThinned);
        FUZZ_CHECK(again.last == checked.last && again.stock == checked.stock);
        FUZZ_CHECK(again.dates == checked.dates);
        FUZZ_CHECK(sameBits(again.opens, checked.opens) && sameBits(again.highs, checked.highs));
        FUZZ_CHECK(sameBits(again.lows, checked.lows) && sameBits(again.closes, checked.closes));
        FUZZ_CHECK(sameBits(again.volumes, checked.volumes));
    }

    ProgramState st = fuzz::FreshState();
    RecordingUiServices ui;
    const std::size_t tail = std::min<std::size_t>(bytes.size(), 128);
    const LastQuoteFields end = LastQuoteFieldsOfEnd(bytes.substr(bytes.size() - tail), bytes.size() < 128);
    for (int fromEnd = 0; fromEnd <= 5; ++fromEnd) LastQuoteField(st, ui, "q.prn", end, fromEnd);
    return 0;
}
