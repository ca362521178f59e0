// Quote records as the program writes them read back as the same records:
// the input gives the five numbers of each day (any float at all), the
// writer writes the lines, the reader reads them, and the same numbers
// written again give the same lines.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "FuzzSupport.h"
#include "core/store/QuoteFiles.h"

using namespace chartelion;

namespace {

// Day i of a run of distinct dates in order, from 01/01/61.
std::string dayDate(std::size_t i) {
    char text[16];
    std::snprintf(text, sizeof text, "%02zu/%02zu/%02zu", (i / 28) % 12 + 1, i % 28 + 1, (61 + i / 336) % 100);
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::size_t days = size / 20;
    if (days == 0) return 0;
    std::vector<std::string> lines;
    std::string text = "Abc Corp,ABC";
    for (std::size_t i = 0; i < days; ++i) {
        float v[5];
        std::memcpy(v, data + i * 20, sizeof v);
        for (float& x : v)
            if (std::isnan(x)) x = 0.0f;  // no arithmetic of the program makes one
        lines.push_back(QuoteLine(dayDate(i), v[0], v[1], v[2], v[3], v[4]));
        text += "\r\n" + lines.back();
    }
    text += "\r\n";

    ProgramState st = fuzz::FreshState();
    st.CheckDataDefault = 1;
    RecordingUiServices ui;
    QuoteFileSide side;
    side.path = "q.prn";
    bool rewritten = false;
    side.write = [&rewritten](QuoteRewrite, const std::string&) { return rewritten = true; };
    side.notAFile = [] { return false; };
    std::int32_t last = 0;
    ReadQuoteText(st, ui, st.Datum, st.QuoteOpen, st.QuoteHigh, st.QuoteLow, st.QuoteClose, st.QuoteVolume, text,
                  side, last);
    FUZZ_CHECK(!rewritten && !st.Fout && last + 1 == static_cast<std::int32_t>(days));
    for (std::size_t i = 0; i < days; ++i)
        FUZZ_CHECK(QuoteLine(st.Datum[i], st.QuoteOpen[i], st.QuoteHigh[i], st.QuoteLow[i], st.QuoteClose[i],
                             st.QuoteVolume[i]) == lines[i]);
    return 0;
}
