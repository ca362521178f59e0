// Signals.ini as it may be found on disk: its lines read, each entry's levels
// valued and shown, and an entry as the editor writes it read back the same.
#include <cstdint>

#include "FuzzSupport.h"
#include "core/shell/FieldText.h"
#include "core/signals/SignalsList.h"
#include "core/store/FileRoutines.h"

using namespace chartelion;

namespace {

// A field the editor writes as it stands: no separator, no control
// character, no leading blank (", " is written as ",").
bool plainField(const std::string& field) { return IsStorableField(field) && (field.empty() || field[0] != ' '); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ProgramState st = fuzz::FreshState();
    RecordingUiServices ui;
    const std::string text = CleanFileText(st, ui, kSignalsFileName, fuzz::Bytes(data, size), nullptr);
    for (const std::string& line : SignalsLinesOfText(text)) {
        const SignalEntry e = ParseSignalLine(line);
        e.supportValue();
        e.resistanceValue();
        e.stopLossValue();
        SignalLevelText(e.support, ',');
        if (!plainField(e.stock) || !plainField(e.fileName)) continue;
        if (!IsSignalLevel(e.support) || !IsSignalLevel(e.resistance) || !IsSignalLevel(e.stopLoss)) continue;
        const std::string written = AssembleSignalLine(e.stock, e.fileName, e.support, e.resistance, e.stopLoss);
        const SignalEntry back = ParseSignalLine(written);
        FUZZ_CHECK(back.stock == e.stock && back.fileName == e.fileName && back.support == e.support &&
                   back.resistance == e.resistance && back.stopLoss == e.stopLoss);
    }
    return 0;
}
