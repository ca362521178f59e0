// A data file that is there but cannot be read is said to be so, with exit
// code 1, never taken for an absent or empty list; a FIFO in a file's place
// never makes a command wait. Output files replace only regular files.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "CliRunner.h"

using chartelion::testing::RunCli;
using chartelion::testing::SampleDataCopy;
namespace fs = std::filesystem;

namespace {

enum class Blocker { Folder, Fifo };

// Puts something unreadable in the file's place: a folder holding a subfolder, or a FIFO, which an
// ordinary open for reading would wait on. An ASSERT here ends only this helper, so the test goes
// on after a failed mkfifo.
void block(const SampleDataCopy& d, const std::string& relative, Blocker how) {
    const fs::path p = fs::path(d.path()) / relative;
    fs::remove(p);
    if (how == Blocker::Folder)
        fs::create_directories(p / "x");
    else
        ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0);
}

}  // namespace

TEST(CliUnreadable, AFileThatCannotBeReadFailsTheCommandWithItsName) {
    struct Case {
        const char* command;  // DATA stands for the data folder
        const char* file;
    };
    // daily is tried twice: once with the stock list blocked and once with the daily file itself
    // blocked.
    const Case cases[] = {
        {"daily --data DATA DATA/Temp/d.csv", "StockList.clx"},
        {"daily --data DATA DATA/Temp/d.csv", "Temp/d.csv"},
        {"import --data DATA DATA/Temp/d.csv", "StockList.clx"},
        {"portfolio --data DATA", "Portfolio.clx"},
        {"signals --data DATA", "Signals.ini"},
        {"gainers --data DATA --type Portfolio", "Portfolio.clx"},
        {"print stocklist --data DATA --out DATA/../list.pdf", "StockList.clx"},
    };
    for (const Case& c : cases) {
        for (const Blocker how : {Blocker::Folder, Blocker::Fifo}) {
            SCOPED_TRACE(std::string(c.command) + " with " + c.file + (how == Blocker::Folder ? " a folder" : " a FIFO"));
            SampleDataCopy d;
            // The daily file is written before block runs, so blocking it replaces a real file.
            d.write("Temp/d.csv", "Stock,NVI,01/02/20,1,2,0.5,1.5,100\r\n");
            block(d, c.file, how);
            std::string command = c.command;
            // Each DATA becomes the quoted data path, so a path with blanks stays one shell word.
            for (auto at = command.find("DATA"); at != std::string::npos; at = command.find("DATA", at))
                command.replace(at, 4, "'" + d.path() + "'");
            const auto r = RunCli(command);
            EXPECT_EQ(r.exitCode, 1) << r.out << r.err;
            EXPECT_NE(r.err.find("cannot be read"), std::string::npos) << r.err;
            // The message must name the blocked file by its path relative to the data folder.
            EXPECT_NE(r.err.find(c.file), std::string::npos) << r.err;
        }
    }
}

TEST(CliUnreadable, AHoldingWithoutAWholeLastQuoteFailsThePortfolio) {
    // Calderon Biotech's quote file gets only its header, or a last line with just a date, an open
    // and a high.
    const std::string lastLines[] = {"", "01/05/20,7.25,8"};
    for (const std::string& last : lastLines) {
        SCOPED_TRACE(last);
        SampleDataCopy d;
        d.write("Quotes/Calderon Biotech.prn", "Calderon Biotech,CLB\r\n" + (last.empty() ? "" : last + "\r\n"));
        const auto r = RunCli("portfolio --data '" + d.path() + "'");
        EXPECT_EQ(r.exitCode, 1) << r.err;
        // 7.25 is that line's open; it must not show up as a close in the portfolio rows.
        EXPECT_EQ(r.out.find(",7.25,"), std::string::npos) << "the open taken for the close:\n" << r.out;
        EXPECT_NE(r.err.find("Calderon Biotech"), std::string::npos) << r.err;
    }
}

TEST(CliUnreadable, OutputsReplaceOnlyRegularFiles) {
    SampleDataCopy d;
    // folder is the temporary root that holds Data and Docs, so links, FIFOs and printouts made
    // there are removed with it.
    const fs::path folder = fs::path(d.path()).parent_path();
    const fs::path outside = folder / "outside.txt";
    {
        // The temporary stream is closed at the end of the statement, so "keep" is on disk before
        // the links are made.
        std::ofstream(outside) << "keep";
    }
    fs::create_symlink(outside, folder / "link.pdf");
    fs::create_symlink(outside, folder / "link.png");
    ASSERT_EQ(::mkfifo((folder / "fifo.pdf").c_str(), 0644), 0);
    ASSERT_EQ(::mkfifo((folder / "fifo.png").c_str(), 0644), 0);
    const std::string data = "'" + d.path() + "'";
    // For a link and for a FIFO as output, both print and render must fail with exit 1, leaving
    // the link, the FIFO and the file the links point to as they were.
    for (const std::string target : {"link", "fifo"}) {
        SCOPED_TRACE(target);
        const auto print = RunCli("print stocklist --data " + data + " --out '" + (folder / (target + ".pdf")).string() + "'");
        EXPECT_EQ(print.exitCode, 1) << print.err;
        const auto render = RunCli("render --data " + data + " --out '" + (folder / (target + ".png")).string() + "'");
        EXPECT_EQ(render.exitCode, 1) << render.err;
    }
    EXPECT_EQ(chartelion::testing::ReadAll(outside), "keep");
    EXPECT_TRUE(fs::is_symlink(folder / "link.pdf"));
    EXPECT_TRUE(fs::is_fifo(folder / "fifo.pdf"));
    if (::geteuid() == 0) {
        // Root may write a device; a printout must still not replace one.
        const auto r = RunCli("print stocklist --data " + data + " --out /dev/null");
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_TRUE(fs::is_character_file("/dev/null"));
    }
    // A regular file is replaced, and only by a whole printout.
    std::ofstream(folder / "list.pdf") << "old";
    EXPECT_EQ(RunCli("print stocklist --data " + data + " --out '" + (folder / "list.pdf").string() + "'").exitCode, 0);
    EXPECT_TRUE(chartelion::testing::ReadAll(folder / "list.pdf").starts_with("%PDF"));
    // The root now holds Data, Docs, outside.txt, two links, two FIFOs and list.pdf; a ninth entry
    // would be a leftover.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), {}), 8) << "a temporary file or folder was left";
}
