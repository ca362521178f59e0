/*
 * Gives each CLI test a private copy of the sample data and a way to run the chartelion-cli binary
 * on it. SampleDataCopy copies the sample folder into a fresh temporary folder as Data, next to an
 * empty Docs, and deletes it all on destruction. RunCli runs the binary through the shell and
 * returns its exit code, its standard output and its standard error.
 */
#pragma once
// Runs chartelion-cli on a copy of the sample data and collects its output.

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <sys/wait.h>

namespace chartelion::testing {

// exitCode stays -1 when the shell could not be started or the program did not exit normally.
struct CliResult {
    int exitCode = -1;
    std::string out, err;
};

inline std::string ReadAll(const std::filesystem::path& p) {
    // Binary mode keeps CR LF line ends as they are; a file that cannot be opened yields an empty
    // string.
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

class SampleDataCopy {
public:
    SampleDataCopy() {
        std::random_device rd;
        root_ = std::filesystem::temp_directory_path() / ("chartelion-cli-" + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(root_);
        std::filesystem::copy(CHARTELION_SAMPLE_DATA, root_ / "Data", std::filesystem::copy_options::recursive);
        std::filesystem::create_directories(root_ / "Docs");
    }
    ~SampleDataCopy() {
        std::error_code ec;
        // The error_code overload keeps the destructor from throwing when removal fails.
        std::filesystem::remove_all(root_, ec);
    }
    std::string path() const { return (root_ / "Data").string(); }
    std::string docs() const { return (root_ / "Docs").string(); }
    std::string read(const std::string& relative) const { return ReadAll(root_ / "Data" / relative); }
    void write(const std::string& relative, const std::string& bytes) const {
        std::ofstream out(root_ / "Data" / relative, std::ios::binary);
        out << bytes;
    }

private:
    std::filesystem::path root_;
};

// `arguments` is passed to the shell as it stands: quote paths with blanks.
// `environment` ("NAME=value ...") is set for the run.
inline CliResult RunCli(const std::string& arguments, const std::string& environment = "") {
    // popen gives only standard output, so standard error goes to its own temporary file, which is
    // read after the program has ended.
    const auto errFile = std::filesystem::temp_directory_path() / ("chartelion-cli-err-" + std::to_string(std::random_device{}()));
    // HOME points to a folder that does not exist and Qt uses its offscreen platform, so no user
    // settings and no display are needed; the extra environment assignments stand before the
    // program path.
    const std::string command = "HOME=/nonexistent-home QT_QPA_PLATFORM=offscreen " + environment + " '" + CHARTELION_CLI +
                                "' " + arguments + " 2>'" + errFile.string() + "'";
    CliResult r;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        std::array<char, 65536> buffer;
        std::size_t n;
        while ((n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0) r.out.append(buffer.data(), n);
        const int status = pclose(pipe);
        r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    r.err = ReadAll(errFile);
    std::filesystem::remove(errFile);
    return r;
}

}  // namespace chartelion::testing
