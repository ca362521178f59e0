#pragma once
// Error reports: the text a failing routine builds, the log it is appended to,
// and the key filters of numeric text boxes.

#include <functional>
#include <initializer_list>
#include <string>
#include <utility>

#include "core/shell/ProgramState.h"
#include "core/shell/UiServices.h"

namespace chartelion {

// Error numbers of the failures the program reports.
namespace err {
constexpr int SubscriptOutOfRange = 9;
constexpr int TypeMismatch = 13;
constexpr int FileNotFound = 53;
constexpr int PathFileAccess = 75;
constexpr int DateConversion = 1001;
constexpr int ClearEmptyLines = 9999;
}  // namespace err

std::string NowText();

// Date and time, "Sub-procedure: " name, "Error: " number and description,
// then one "name=value" line per extra entry; every line ends with CR LF.
std::string ErrorReportText(const std::string& procedure, int number, const std::string& description,
                            std::initializer_list<std::pair<std::string, std::string>> extras = {});

// Appends the report to ErrorChartelion.log in the documents folder and tells
// the user where it is (or that the log could not be written). Never throws.
void ReportError(const ProgramState& st, UiServices& ui, const std::string& report);
// The same with the report made only when it is written or shown: a routine
// that may report on every input of a long walk need not format one for nothing.
void ReportError(const ProgramState& st, UiServices& ui, const std::function<std::string()>& makeReport);

// The end of a routine's error handler: the normal pointer comes back first,
// so the user is not left with an hourglass, then the report is filed as
// ReportError does. The routine returns after it and its caller goes on.
void ReportRoutineError(const ProgramState& st, UiServices& ui, const std::string& report);
void ReportRoutineError(const ProgramState& st, UiServices& ui, const std::string& procedure, int number,
                        const std::string& description,
                        std::initializer_list<std::pair<std::string, std::string>> extras = {});

inline const char* kErrorLogName = "ErrorChartelion.log";

// Key filter of numeric text boxes: returns the character to insert, or 0 to reject it.
int FilterNumericKey(int keyAscii, bool noSign);

// Removes the earlier of two decimal points; returns true when the text changed.
bool KeepOneDecimalPoint(std::string& text);

}  // namespace chartelion
