#pragma once
// A data folder of its own for a fuzz target, kept for the whole run, and the
// state and recording services the routines under test need.

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/shell/ProgramState.h"
#include "core/shell/UiServices.h"

namespace chartelion::fuzz {

class FuzzFolder {
public:
    FuzzFolder() {
        namespace fs = std::filesystem;
        // Memory-backed when there is one: every input is written to a file.
        const fs::path base = fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
        root_ = base / ("chartelion-fuzz-" + std::to_string(::getpid()));
        for (const char* sub : {"Quotes", "Backup", "Help", "Temp", "Docs"}) fs::create_directories(root_ / sub);
        std::atexit([] { Instance()->removeAll(); });
    }

    static FuzzFolder* Instance() {
        static FuzzFolder* folder = new FuzzFolder();
        return folder;
    }

    std::string path(const std::string& relative) const { return (root_ / relative).string(); }

    void write(const std::string& relative, const std::string& bytes) const {
        std::ofstream out(path(relative), std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }

    // Empties the folders again so that each input starts alike.
    void reset() const {
        namespace fs = std::filesystem;
        std::error_code ec;
        for (const char* sub : {"Quotes", "Backup", "Temp", "Docs"}) {
            fs::remove_all(root_ / sub, ec);
            fs::create_directories(root_ / sub, ec);
        }
        for (const char* file : {"StockList.clx", "Portfolio.clx", "Chartelion.ini", "StockList.bak"})
            fs::remove(root_ / file, ec);
    }

    void fresh(ProgramState& st) const {
        st = ProgramState();
        st.setDataFolder(root_.string() + "/");
        st.sTaal = "English";
    }

    std::string docs() const { return path("Docs") + "/"; }

private:
    void removeAll() const {
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
    std::filesystem::path root_;
};

inline std::string Bytes(const std::uint8_t* data, std::size_t size) {
    return std::string(reinterpret_cast<const char*>(data), size);
}

}  // namespace chartelion::fuzz
