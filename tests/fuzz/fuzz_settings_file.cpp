// A settings file as it may be found on disk, read as the program starts.
#include <cstdint>

#include "FuzzSupport.h"
#include "core/shell/Settings.h"

using namespace chartelion;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto* folder = fuzz::FuzzFolder::Instance();
    folder->reset();
    ProgramState st;
    folder->fresh(st);
    RecordingUiServices ui(folder->docs());
    SettingsHost host;
    folder->write(kSettingsFileName, fuzz::Bytes(data, size));
    ReadStartupSettings(st, ui, host, /*createIfMissing=*/false);
    return 0;
}
