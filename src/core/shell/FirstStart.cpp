/*
 * Makes a new collection in the data folder on a first start: the folders the program expects, an
 * optional copy of the installed sample collection, an empty stock list and default settings.
 * PrepareFirstStart does nothing once the stock list exists, asks about the sample only when one
 * is installed, and then calls MakeCollection. Each helper stops at its first failure and leaves
 * the reason in the CollectionOutcome it was given.
 */
#include "core/shell/FirstStart.h"

#include <filesystem>
#include <fstream>

#include "core/shell/Settings.h"

namespace chartelion {

namespace fs = std::filesystem;

namespace {

bool MakeFolder(const fs::path& folder, CollectionOutcome& outcome) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    // Success needs both no error and a directory at the path afterwards.
    if (!ec && fs::is_directory(folder, ec)) return true;
    outcome = {false, "Cannot make the folder " + folder.string() + (ec ? ": " + ec.message() : "")};
    return false;
}

// Copies the sample collection file by file, so that whatever the user
// already put in the folder stays as it is.
bool CopySample(const fs::path& from, const fs::path& to, CollectionOutcome& outcome) {
    std::error_code ec;
    // An iteration error ends the loop and is reported after it; a path that cannot be made
    // relative breaks out the same way.
    for (fs::recursive_directory_iterator it(from, ec), end; !ec && it != end; it.increment(ec)) {
        const fs::path target = to / fs::relative(it->path(), from, ec);
        if (ec) break;
        if (it->is_directory(ec)) {
            if (!MakeFolder(target, outcome)) return false;
        } else if (!fs::exists(target, ec)) {
            fs::copy_file(it->path(), target, ec);
            if (ec) {
                outcome = {false, "Cannot copy " + it->path().string() + " to " + target.string() + ": " +
                                      ec.message()};
                return false;
            }
        }
    }
    if (ec) outcome = {false, "Cannot read the sample collection " + from.string() + ": " + ec.message()};
    return !ec;
}

bool WriteEmptyStockList(const fs::path& file, CollectionOutcome& outcome) {
    // Opening the stream creates a zero-length file; this runs only when the stock list is
    // missing.
    std::ofstream out(file, std::ios::binary);
    if (out) return true;
    outcome = {false, "Cannot write " + file.string()};
    return false;
}

}  // namespace

std::string SampleQuestion(const std::string& language) {
    return language == "Nederlands" ? "Beginnen met de voorbeeldverzameling?" : "Start with the sample collection?";
}

bool HoldsCollection(const std::string& dataFolder) {
    std::error_code ec;
    return fs::exists(fs::path(dataFolder) / kStockListFileName, ec);
}

CollectionOutcome MakeCollection(ProgramState& st, UiServices& ui, const std::string& sampleFolder) {
    CollectionOutcome outcome;
    const fs::path pad = st.Pad;
    for (const std::string& folder : {st.Pad, st.QuotesS, st.BackupS, st.TempS, st.HelpS})
        if (!MakeFolder(folder, outcome)) return outcome;
    if (!sampleFolder.empty() && !CopySample(sampleFolder, pad, outcome)) return outcome;

    std::error_code ec;
    // This is checked after the sample copy, so a stock list that came with the sample is kept.
    if (!fs::exists(pad / kStockListFileName, ec) && !WriteEmptyStockList(pad / kStockListFileName, outcome))
        return outcome;
    if (!fs::exists(pad / kSettingsFileName, ec)) {
        SettingsHost noWindow;
        // The defaults are written through an empty SettingsHost, since no settings window exists
        // yet.
        writeDefaultSettings(st, ui, noWindow);
    }
    return outcome;
}

FirstStartOutcome PrepareFirstStart(ProgramState& st, UiServices& ui, const std::string& sampleFolder) {
    if (HoldsCollection(st.Pad)) return {};
    // No settings file yet: the question and its buttons follow the user's locale.
    if (st.sTaal.empty()) st.sTaal = GetDefaultLanguage();
    // With no sample folder the question is never asked and withSample is false.
    const bool withSample = !sampleFolder.empty() && ui.askYesNo(SampleQuestion(st.sTaal));
    const CollectionOutcome made = MakeCollection(st, ui, withSample ? sampleFolder : std::string());
    if (!made.ok) {
        ui.showMessage(made.error);
        return {FirstStartResult::Failed, made.error};
    }
    return {withSample ? FirstStartResult::MadeWithSample : FirstStartResult::MadeEmpty, {}};
}

}  // namespace chartelion

namespace chartelion {

void UseInstalledHelpWhenMissing(ProgramState& st, const std::string& installedHelpFolder) {
    std::error_code ec;
    // Nothing changes when there is no installed help or when the data folder's own help file
    // exists.
    if (installedHelpFolder.empty() || fs::exists(st.HTMLHelpFilePath, ec)) return;
    const std::string contents = installedHelpFolder + "html/index.html";
    // The switch to the installed folder happens only when its html/index.html exists, so HelpS
    // and HTMLHelpFilePath change together.
    if (!fs::exists(contents, ec)) return;
    st.HelpS = installedHelpFolder;
    st.HTMLHelpFilePath = contents;
}

}  // namespace chartelion
