// The data folder chartelion-cli works on without --data, and init, which
// makes a new collection there.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "CliRunner.h"

namespace chartelion::testing {
namespace {

namespace fs = std::filesystem;

// Single-quotes a path so a space in it does not split the argument.
std::string q(const std::string& path) { return "'" + path + "'"; }

// The same command with --data and with CHARTELION_DATA must agree on exit code and output. The
// non-empty check stops both from passing by failing alike.
TEST(CliDataFolder, WithoutDataTheEnvironmentsFolderIsUsedAndNamed) {
    SampleDataCopy data;
    const CliResult named = RunCli("signals --data " + q(data.path()));
    const CliResult fromEnvironment = RunCli("signals", "CHARTELION_DATA=" + q(data.path()));
    EXPECT_EQ(fromEnvironment.exitCode, named.exitCode);
    EXPECT_EQ(fromEnvironment.out, named.out);
    EXPECT_FALSE(named.out.empty());

    // A folder that does not exist gives exit 1 and names the missing path.
    const std::string missing = data.path() + "/not-there";
    const CliResult lost = RunCli("portfolio", "CHARTELION_DATA=" + q(missing));
    EXPECT_EQ(lost.exitCode, 1);
    EXPECT_NE(lost.err.find(missing), std::string::npos) << lost.err;

    const CliResult help = RunCli("--help", "CHARTELION_DATA=" + q(data.path()));
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.out.find("init [--sample] [--data DIR]"), std::string::npos) << help.out;
    // Help shows the folder taken from the environment, marked with the variable it came from.
    EXPECT_NE(help.out.find(data.path() + "/ (CHARTELION_DATA)"), std::string::npos) << help.out;
    const CliResult version = RunCli("--version");
    EXPECT_EQ(version.exitCode, 0);
    // CHARTELION_VERSION_TEXT is joined to the neighbouring string literals at compile time.
    EXPECT_EQ(version.out, "chartelion-cli " CHARTELION_VERSION_TEXT "\n");
}

TEST(CliInit, MakesAnEmptyOrSampleCollectionAndLeavesAnExistingOneAlone) {
    SampleDataCopy data;
    // Each pass makes a new folder inside the copy. Without --sample the stock list is empty; with
    // it, the list equals the sample's.
    for (const bool sample : {false, true}) {
        const std::string folder = data.path() + (sample ? "/new-sample" : "/new-empty");
        const CliResult r = RunCli(std::string("init") + (sample ? " --sample" : "") + " --data " + q(folder));
        ASSERT_EQ(r.exitCode, 0) << r.err;
        EXPECT_NE(r.out.find(folder), std::string::npos) << r.out;
        for (const char* sub : {"Quotes", "Backup", "Temp", "Help"}) EXPECT_TRUE(fs::is_directory(folder + "/" + sub));
        EXPECT_TRUE(fs::exists(folder + "/Chartelion.ini"));
        EXPECT_EQ(ReadAll(folder + "/StockList.clx"), sample ? data.read("StockList.clx") : "");

        // The new collection is one the other commands work on.
        const CliResult quotes = RunCli("quotes --data " + q(folder) + " 'Norvale Industries.prn'");
        // A sample quote file reads only in the sample collection; the empty one lacks it and
        // exits 1.
        EXPECT_EQ(quotes.exitCode, sample ? 0 : 1) << quotes.err;
    }
    // A changed list marks an existing collection. init --sample must leave it unchanged, still
    // exit 0 and say so on stderr.
    data.write("StockList.clx", "Shares,Own,OWN,Own.prn\r\n");
    const CliResult again = RunCli("init --sample --data " + q(data.path()));
    EXPECT_EQ(again.exitCode, 0);
    EXPECT_NE(again.err.find("left as it is"), std::string::npos) << again.err;
    EXPECT_EQ(data.read("StockList.clx"), "Shares,Own,OWN,Own.prn\r\n");
    // An extra positional argument is a usage error, exit 2.
    EXPECT_EQ(RunCli("init --data " + q(data.path()) + " extra").exitCode, 2);
}

}  // namespace
}  // namespace chartelion::testing
