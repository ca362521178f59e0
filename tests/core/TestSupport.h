/*
 * Gives each test its own data folder under the system temp directory, with the subfolders the
 * program uses, a ProgramState pointed at it in English and a recording UI that writes its error
 * log into Docs; the destructor deletes the whole tree.
 */
#pragma once
// A data folder of its own for each test, removed afterwards.

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

#include "core/shell/ProgramState.h"
#include "core/shell/UiServices.h"

namespace chartelion::testing {

// Two random draws in the name make a clash between tests running at once unlikely; nothing is
// created here.
inline std::filesystem::path UniqueTempPath() {
    std::random_device rd;
    return std::filesystem::temp_directory_path() /
           ("chartelion-test-" + std::to_string(rd()) + "-" + std::to_string(rd()));
}

class TempDataFolder {
public:
    // root_ is declared before ui, so it is already set when ui's path is built from it.
    TempDataFolder() : root_(UniqueTempPath()), ui((root_ / "Docs").string() + "/") {
        for (const char* sub : {"Quotes", "Backup", "Help", "Temp", "Docs"})
            std::filesystem::create_directories(root_ / sub);
        st.setDataFolder(root_.string() + "/");
        st.sTaal = "English";
    }
    ~TempDataFolder() {
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
    // A copy would delete the same folder a second time.
    TempDataFolder(const TempDataFolder&) = delete;
    TempDataFolder& operator=(const TempDataFolder&) = delete;

    std::string path(const std::string& relative) const { return (root_ / relative).string(); }
    void write(const std::string& relative, const std::string& bytes) const {
        // Binary mode writes "\r\n" exactly as given.
        std::ofstream out(path(relative), std::ios::binary);
        out << bytes;
    }
    std::string read(const std::string& relative) const {
        std::ifstream in(path(relative), std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    bool exists(const std::string& relative) const { return std::filesystem::exists(path(relative)); }
    std::string errorLog() const { return read("Docs/ErrorChartelion.log"); }

private:
    std::filesystem::path root_;

public:
    RecordingUiServices ui;  // its error log lands in Docs/
    ProgramState st;
};

}  // namespace chartelion::testing
