// A settings file as it may be found on disk, read as the program starts.
#include <cstdint>

#include "FuzzSupport.h"
#include "core/shell/Settings.h"

using namespace chartelion;

namespace {

// The stock a settings file lacks comes from a stock list in memory.
class ListHost : public SettingsHost {
public:
    std::string stockListText(const ProgramState&, UiServices&) override {
        return "Shares,Abc Corp,ABC,abc.prn\r\n";
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ProgramState st = fuzz::FreshState();
    RecordingUiServices ui;
    ListHost host;
    ReadSettingsText(st, ui, host, fuzz::Bytes(data, size), /*createIfMissing=*/false, nullptr);
    return 0;
}
