#pragma once
// The sub-commands of chartelion-cli. Each gets the arguments after its name
// and returns the process exit code. Messages go to stderr, results to stdout.

#include <string>
#include <vector>

namespace chartelion::cli {

using Args = std::vector<std::string>;

int cmdQuotes(const Args& args);
int cmdIndicators(const Args& args);
// Draws through the windows: linked only into chartelion-render.
int cmdRender(const Args& args);
int cmdImport(const Args& args);
int cmdDaily(const Args& args);
int cmdPortfolio(const Args& args);

// Prints to PDF through the windows' drawing: linked only into chartelion-print.
int cmdPrint(const Args& args);

// chartelion-cli's render: runs chartelion-render, found beside chartelion-cli,
// with the arguments in place of this process; returns only when that fails.
int StartRenderProgram(const Args& args);
// chartelion-cli's print: runs chartelion-print in the same way.
int StartPrintProgram(const Args& args);
int cmdGainers(const Args& args);
// A new collection in the data folder, empty or the installed sample.
int cmdInit(const Args& args);
int cmdSignals(const Args& args);

}  // namespace chartelion::cli
