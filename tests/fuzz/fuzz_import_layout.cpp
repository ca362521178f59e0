// An import layout as stored in the settings: read, checked, and written
// back; what is written reads back as the same layout and the same text.
#include <cstdint>

#include "FuzzSupport.h"
#include "core/import/ImportSettings.h"

using namespace chartelion;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ImportLayout layout;
    std::string problem;
    if (!ParseImportSettings(fuzz::Bytes(data, size), layout, &problem)) return 0;
    CheckLayout(layout, 1);
    BuildImportLabels(layout, "English");
    const std::string written = BuildImportSettings(layout);
    ImportLayout back;
    FUZZ_CHECK(ParseImportSettings(written, back));
    FUZZ_CHECK(BuildImportSettings(back) == written);
    FUZZ_CHECK(back.columns == layout.columns && back.delimiterIndex == layout.delimiterIndex &&
               back.dateFormat == layout.dateFormat && back.add == layout.add &&
               back.codeSource == layout.codeSource && back.code == layout.code &&
               back.skipFirstLine == layout.skipFirstLine && back.skipLastLine == layout.skipLastLine);
    return 0;
}
