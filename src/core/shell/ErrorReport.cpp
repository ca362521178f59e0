/*
 * Builds error report texts, appends them to the error log in the documents folder and tells the
 * user the outcome; it also holds two input helpers for numeric text boxes. ReportRoutineError
 * restores the normal pointer and hands over to ReportError, whose lazy overload does the work:
 * the report is formatted only when it will be written or shown. Any exception raised while
 * reporting is caught and dropped.
 */
#include "core/shell/ErrorReport.h"

#include <ctime>
#include <filesystem>

#include "core/store/FileRoutines.h"

namespace chartelion {

std::string NowText() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char buffer[64];
    // Day, month and year, then 24-hour time in local time; the result is far shorter than the
    // 64-byte buffer.
    std::strftime(buffer, sizeof buffer, "%d-%m-%Y %H:%M:%S", &local);
    return buffer;
}

std::string ErrorReportText(const std::string& procedure, int number, const std::string& description,
                            std::initializer_list<std::pair<std::string, std::string>> extras) {
    std::string text = NowText() + "\r\n";
    text += "Sub-procedure: " + procedure + "\r\n";
    text += "Error: " + std::to_string(number) + " " + description + "\r\n";
    // Each extra pair becomes one name=value line, in the order given.
    for (const auto& [name, value] : extras) text += name + "=" + value + "\r\n";
    return text;
}

void ReportError(const ProgramState& st, UiServices& ui, const std::string& report) {
    ReportError(st, ui, [&report] { return report; });
}

void ReportError(const ProgramState& st, UiServices& ui, const std::function<std::string()>& makeReport) {
    try {
        std::string folder = ui.documentsFolder();
        if (!folder.empty() && folder.back() != '/') folder += '/';
        // A documents folder that does not exist yet would lose every report;
        // only the folder itself is made, never a chain of parents.
        std::error_code ec;
        if (!folder.empty() && !std::filesystem::is_directory(folder, ec)) std::filesystem::create_directory(folder, ec);
        const std::string logPath = folder + kErrorLogName;
        const bool shown = ui.showsReportText();
        // When there is neither a folder to write to nor a report to show, makeReport is never
        // called and the report stays empty.
        const std::string report = !folder.empty() || shown ? makeReport() : std::string();
        // Without a documents folder the bare name would put the log in
        // whatever folder the program was started from.
        const bool written = !folder.empty() && AppendToErrorLog(logPath, report);
        // There are three outcomes: the full report plus where it went, a short note that the log
        // was written, or a warning that it could not be written, which also covers having no
        // documents folder.
        if (shown) {
            ui.showMessage(report + (written ? st.lang("This report has been written in " + logPath + ".",
                                                       "Dit bericht is geschreven in " + logPath + ".")
                                             : st.lang("This report could not be written in " + logPath + ".",
                                                       "Dit bericht kon niet geschreven worden in " + logPath + ".")));
        } else if (written) {
            ui.showMessage(st.lang("An error message (ErrorChartelion.log) has been written in 'My Documents'.",
                                   "Een foutbericht (ErrorChartelion.log) is geschreven in Mijn Documenten."));
        } else {
            ui.showMessage(st.lang(
                "ErrorChartelion.log: Saving of the errorlog is not possible. Please check write permissions.",
                "ErrorChartelion.log: opslaan van een foutenlog is niet mogelijk. Controleer uw schrijfrechten."));
        }
        // Gives the interface a turn at its pending events before control returns to the failing
        // routine.
        ui.processEvents();
    } catch (...) {
        // Reporting an error must never raise another one.
    }
}

void ReportRoutineError(const ProgramState& st, UiServices& ui, const std::string& report) {
    ui.setBusy(false);
    ReportError(st, ui, report);
}

void ReportRoutineError(const ProgramState& st, UiServices& ui, const std::string& procedure, int number,
                        const std::string& description,
                        std::initializer_list<std::pair<std::string, std::string>> extras) {
    ReportRoutineError(st, ui, ErrorReportText(procedure, number, description, extras));
}

int FilterNumericKey(int keyAscii, bool noSign) {
    // The codes are ASCII. Backspace (8) and tab (9) pass. Otherwise only '+' (43) to '9' (57) can
    // pass: the signs are dropped under noSign, '/' (47) is rejected and ',' (44) becomes '.'
    // (46). Example: key 44 returns 46.
    if (keyAscii == 8 || keyAscii == 9) return keyAscii;
    if (keyAscii > 57 || keyAscii < 43) return 0;
    if (noSign && (keyAscii == 43 || keyAscii == 45)) return 0;
    if (keyAscii == 47) return 0;
    if (keyAscii == 44) return 46;
    return keyAscii;
}

bool KeepOneDecimalPoint(std::string& text) {
    const auto first = text.find('.');
    if (first == std::string::npos) return false;
    if (text.find('.', first + 1) == std::string::npos) return false;
    // Only the first point is removed per call, so "1.2.3" becomes "12.3".
    text.erase(first, 1);
    return true;
}

}  // namespace chartelion
