#pragma once
// The watch list Signals.ini: one line per entry, name,file,support,
// resistance,stop-loss, in the order the windows show them. The level texts
// are kept as the user typed them.

#include <string>
#include <vector>

#include "core/shell/ProgramState.h"
#include "core/shell/UiServices.h"

namespace chartelion {

inline constexpr const char* kSignalsFileName = "Signals.ini";

struct SignalEntry {
    std::string stock, fileName;
    std::string support, resistance, stopLoss;  // as stored

    float supportValue() const;
    float resistanceValue() const;
    float stopLossValue() const;
};

std::string SignalsPath(const ProgramState& st);

// The lines of Signals.ini (empty lines dropped); none when it is absent.
std::vector<std::string> ReadSignalsLines(const ProgramState& st, UiServices& ui);

// The lines of the list's text as ReadFileFromDisk (or CleanFileText) gives it.
std::vector<std::string> SignalsLinesOfText(const std::string& text);

// The same lines read without the clean-up write: for readers that promise
// to leave the data folder as it is.
std::vector<std::string> PeekSignalsLines(const ProgramState& st);

// Fields 0 to 4 of a line; missing fields are empty.
SignalEntry ParseSignalLine(const std::string& line);

// name,file,support,resistance,stop-loss with every ", " made ",".
std::string AssembleSignalLine(const std::string& stock, const std::string& fileName, const std::string& support,
                               const std::string& resistance, const std::string& stopLoss);

// A level is a number: digits with at most one decimal point, and at least one
// digit. Anything else (a comma, a lone ".", a sign) would not read back as the
// level the user meant, or would split the line.
bool IsSignalLevel(const std::string& level);

// True when an entry of that stock (name compared without regard to case) is in the list.
bool SignalsListHolds(const ProgramState& st, UiServices& ui, const std::string& stock);

// Appends an entry for the stock (its quote file looked up in the stock list
// or portfolio) and returns the line written; empty when nothing was written:
// the write failed, a level is not a number or the name holds a field separator.
std::string AddSignal(const ProgramState& st, UiServices& ui, const std::string& stock, const std::string& support,
                      const std::string& resistance, const std::string& stopLoss);

// Replaces every line of that stock (name compared without regard to case)
// by one new line with the levels given; "," in a level becomes ".". Nothing is
// written when a level is not a number or no line is of that stock.
bool ChangeSignal(const ProgramState& st, UiServices& ui, const std::string& stock, std::string support,
                  std::string resistance, std::string stopLoss);

// Removes line k and every line identical to it; an emptied list removes the file.
bool DeleteSignal(const ProgramState& st, UiServices& ui, int k);

// Swaps lines k and k + 1; false (nothing written) when either is missing.
bool MoveSignal(const ProgramState& st, UiServices& ui, int k);

// A level as the lists show it: the number in general form, up to fifteen
// significant digits, with the locale's decimal separator.
std::string SignalLevelText(const std::string& stored, char decimalSeparator);

}  // namespace chartelion
