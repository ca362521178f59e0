// A portfolio file as it may be found on disk, read, and each entry changed
// to the numbers it holds: the rewritten line keeps the entry's seven fields,
// its type and its quote file.
#include <cstdint>

#include "FuzzSupport.h"
#include "core/portfolio/Portfolio.h"
#include "core/portfolio/PortfolioEdit.h"

using namespace chartelion;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const Catalog texts("English");
    ProgramState st = fuzz::FreshState();
    RecordingUiServices ui;
    int skipped = 0;
    for (const PortfolioEntry& e : PortfolioEntriesOfText(st, ui, fuzz::Bytes(data, size), &skipped)) {
        const std::string line = MakeWriteStringForPortfolio(texts, ui, ChangeFieldsOf(e.line, '.'), e.line);
        if (line.empty()) continue;
        const auto fields = PortfolioFields(line);
        FUZZ_CHECK(fields.size() == 7);
        FUZZ_CHECK(fields[5] == e.type && fields[6] == e.quoteFile);
    }
    return 0;
}
