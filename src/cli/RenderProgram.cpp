// chartelion-cli render and print: drawing needs the windows, which only the
// programs chartelion-render and chartelion-print beside this one link. That
// program takes this process over, so that what it prints and its exit code
// reach the caller as they are.
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <vector>

#include "cli/Commands.h"

namespace chartelion::cli {

namespace {

int StartGuiProgram(const char* command, const char* programName, const Args& args) {
    std::error_code ec;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) {
        std::fprintf(stderr, "chartelion-cli %s: cannot find its own folder: %s\n", command, ec.message().c_str());
        return 1;
    }
    const std::string program = (self.parent_path() / programName).string();
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(program.c_str(), argv.data());
    std::fprintf(stderr, "chartelion-cli %s: cannot start %s: %s\n", command, program.c_str(), std::strerror(errno));
    return 1;
}

}  // namespace

int StartRenderProgram(const Args& args) { return StartGuiProgram("render", "chartelion-render", args); }

int StartPrintProgram(const Args& args) { return StartGuiProgram("print", "chartelion-print", args); }

}  // namespace chartelion::cli
