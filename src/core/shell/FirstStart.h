#pragma once
// A new user's first start: the data folder holds no collection yet, so the
// program makes one, either a copy of the installed sample collection or an
// empty one, instead of reporting files it cannot find.

#include <string>

#include "core/shell/ProgramState.h"
#include "core/shell/UiServices.h"

namespace chartelion {

inline constexpr const char* kStockListFileName = "StockList.clx";

// The question asked before the sample collection is copied, in the language of the user's locale.
std::string SampleQuestion(const std::string& language);

// True when the data folder holds a stock list: it is then a collection,
// however small, and is left as it is.
bool HoldsCollection(const std::string& dataFolder);

struct CollectionOutcome {
    bool ok = true;
    std::string error;  // names the folder or file that could not be made
};

// Makes the folders the program expects (quotes, backup, temporary and help
// folders), copies the sample collection when `sampleFolder` is given
// (files already there are kept), otherwise writes an empty stock list, and
// writes the settings file with its defaults when there is none.
CollectionOutcome MakeCollection(ProgramState& st, UiServices& ui, const std::string& sampleFolder);

enum class FirstStartResult { AlreadyThere, MadeWithSample, MadeEmpty, Failed };

struct FirstStartOutcome {
    FirstStartResult result = FirstStartResult::AlreadyThere;
    std::string error;
};

// When st.Pad holds no collection: asks whether to start with the sample
// collection (only when `sampleFolder` is not empty, since there is nothing
// to offer otherwise) and makes the collection. Failures are shown to the user.
FirstStartOutcome PrepareFirstStart(ProgramState& st, UiServices& ui, const std::string& sampleFolder);

}  // namespace chartelion

namespace chartelion {

// The help pages come from the data folder's Help folder when it holds them,
// otherwise from the installed ones, which a new collection does not copy.
void UseInstalledHelpWhenMissing(ProgramState& st, const std::string& installedHelpFolder);

}  // namespace chartelion
