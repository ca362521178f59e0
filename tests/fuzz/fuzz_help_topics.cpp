// The help folder's topic map as it may be found on disk, and a trading-rules
// text placed beside the main window.
#include <cstdint>

#include "FuzzSupport.h"
#include "core/charting/HelpTopics.h"

using namespace chartelion;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text = fuzz::Bytes(data, size);
    for (const auto& [number, page] : ParseTopicMap(text)) {
        FUZZ_CHECK(!page.empty() && page.find('\r') == std::string::npos && page.find('\n') == std::string::npos);
        (void)number;
    }
    const RulesWindowPlace place = PlaceRulesWindow(text, 6000, 400, 3000, 12000, 20000, 12000);
    FUZZ_CHECK(place.height <= 12000 && place.top >= 0);
    return 0;
}
