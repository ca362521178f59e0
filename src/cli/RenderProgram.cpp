// chartelion-cli render: drawing needs the windows, which only the program
// chartelion-render beside this one links. That program takes this process
// over, so that what render prints and its exit code reach the caller as
// they are.
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <vector>

#include "cli/Commands.h"

namespace chartelion::cli {

int StartRenderProgram(const Args& args) {
    std::error_code ec;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) {
        std::fprintf(stderr, "chartelion-cli render: cannot find its own folder: %s\n", ec.message().c_str());
        return 1;
    }
    const std::string program = (self.parent_path() / "chartelion-render").string();
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(program.c_str(), argv.data());
    std::fprintf(stderr, "chartelion-cli render: cannot start %s: %s\n", program.c_str(), std::strerror(errno));
    return 1;
}

}  // namespace chartelion::cli
