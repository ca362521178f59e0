// Where the collection lives and how a first start makes one.
#include <gtest/gtest.h>

#include <filesystem>

#include "TestSupport.h"
#include "core/shell/DataFolder.h"
#include "core/shell/FirstStart.h"
#include "core/shell/Settings.h"
#include "core/store/FileRoutines.h"

using namespace chartelion;
namespace fs = std::filesystem;

namespace {

// The sample folder is built from the source tree and ends in a slash, so sample file names are
// appended directly, as in kSample + "StockList.clx". The tests pass "" where there is no sample
// to offer.
const std::string kSample = std::string(CHARTELION_SOURCE_DIR) + "/resources/sample-data/";

// A folder of its own for a new collection, with a documents folder for the error log.
class EmptyFolder {
public:
    // root_ is declared above ui, so it is already set when ui is built from it. Moving root_
    // below the public members would hand ui an empty path.
    EmptyFolder() : root_(chartelion::testing::UniqueTempPath()), ui((root_ / "Docs").string() + "/") {
        // Only Docs is made, for the error log. The Data folder is left for the first start to
        // create, so every test begins without a collection.
        fs::create_directories(root_ / "Docs");
        st.setDataFolder((root_ / "Data").string());
    }
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    ~EmptyFolder() {
        std::error_code ec;
        fs::remove_all(root_, ec);
    }
    fs::path root() const { return root_; }
    fs::path data() const { return root_ / "Data"; }
    // A file that is missing reads as an empty string, because nothing can be taken from a stream
    // that never opened. A comparison with "" therefore cannot tell an empty file from no file;
    // the tests use fs::exists where that matters.
    std::string read(const std::string& relative) const { return ReadAll(data() / relative); }
    bool errorLogWritten() const { return fs::exists(root_ / "Docs/ErrorChartelion.log"); }

    // Binary mode keeps the CR LF line ends byte for byte, so results can be compared with the
    // sample files exactly.
    static std::string ReadAll(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }

private:
    fs::path root_;

public:
    RecordingUiServices ui;
    ProgramState st;
};

// Splits the settings text into lines and looks the key up with "=" as the separator. The value
// starts empty, and the index that GetSettingValue also fills is not used.
std::string SettingValue(const std::string& settings, const std::string& key) {
    std::string value;
    int index = 0;
    GetSettingValue(SplitLines(settings), key, "=", value, index);
    return value;
}

}  // namespace

// The first argument is the override, then the executable's folder, then XDG_DATA_HOME, then the
// home folder. Each step below adds a source that must win over the ones before it.
TEST(DataFolder, ChosenInOrderEnvironmentBesideExecutablePerUser) {
    EmptyFolder f;
    const std::string exe = (f.root() / "bin").string();
    fs::create_directories(exe);
    const std::string home = (f.root() / "home").string();
    const std::string perUser = home + "/.local/share/Chartelion/";

    // With no override, no Data beside bin and no XDG value, the choice falls back to home +
    // "/.local/share/Chartelion/".
    DataFolderChoice c = ChooseDataFolder({"", exe, "", home});
    EXPECT_EQ(c.folder, perUser);
    EXPECT_EQ(c.origin, DataFolderOrigin::PerUser);

    // An absolute XDG_DATA_HOME gets "Chartelion/" appended.
    c = ChooseDataFolder({"", exe, "/xdg/data", home});
    EXPECT_EQ(c.folder, "/xdg/data/Chartelion/");
    c = ChooseDataFolder({"", exe, "relative/data", home});
    EXPECT_EQ(c.folder, perUser) << "a relative XDG_DATA_HOME is ignored";

    // Once bin/Data exists, it is chosen ahead of the XDG folder set on the same call.
    fs::create_directories(f.root() / "bin/Data");
    c = ChooseDataFolder({"", exe, "/xdg/data", home});
    EXPECT_EQ(c.folder, exe + "/Data/");
    EXPECT_EQ(c.origin, DataFolderOrigin::BesideExecutable);

    // The override wins even with bin/Data present, and it gains a trailing slash.
    c = ChooseDataFolder({"/some/collection", exe, "/xdg/data", home});
    EXPECT_EQ(c.folder, "/some/collection/");
    EXPECT_EQ(c.origin, DataFolderOrigin::Environment);
    c = ChooseDataFolder({"mine", exe, "", home});
    EXPECT_EQ(c.folder, (fs::current_path() / "mine").string() + "/") << "a relative override is made absolute";
}

// The share folder is only found once share/chartelion/sample-data exists. It is found both from
// root/bin and from root itself. No Help folder is made, so the help folder stays "".
TEST(DataFolder, InstalledShareFolderBesideBinOrInABuildFolder) {
    EmptyFolder f;
    EXPECT_EQ(InstalledShareFolder((f.root() / "bin").string()), "");
    fs::create_directories(f.root() / "share/chartelion/sample-data");
    const std::string share = InstalledShareFolder((f.root() / "bin").string());
    EXPECT_EQ(share, (f.root() / "share/chartelion").string() + "/");
    EXPECT_EQ(SampleCollectionFolder(share), share + "sample-data/");
    EXPECT_EQ(InstalledHelpFolder(share), "") << "no help pages installed";
    EXPECT_EQ(InstalledShareFolder(f.root().string()), share) << "share/chartelion beside the executable";
}

TEST(FirstStart, MakesTheSampleCollectionOrAnEmptyOneAfterAsking) {
    // The whole first start runs twice on a fresh folder each time: once answering yes to the one
    // question, once answering no.
    for (const bool yes : {true, false}) {
        EmptyFolder f;
        f.st.sTaal = "English";
        f.ui.answers = {yes};
        const FirstStartOutcome outcome = PrepareFirstStart(f.st, f.ui, kSample);
        ASSERT_EQ(f.ui.questions, std::vector<std::string>{"Start with the sample collection?"});
        EXPECT_EQ(outcome.result, yes ? FirstStartResult::MadeWithSample : FirstStartResult::MadeEmpty);
        for (const char* folder : {"Quotes", "Backup", "Temp", "Help"})
            EXPECT_TRUE(fs::is_directory(f.data() / folder)) << folder;
        const std::string stockList = f.read("StockList.clx");
        EXPECT_EQ(stockList, yes ? EmptyFolder::ReadAll(kSample + "StockList.clx") : "");
        const std::string settings = f.read("Chartelion.ini");
        // The settings file has 50 lines whichever answer was given.
        EXPECT_EQ(SplitLines(settings).size(), 50u);
        // With the sample, Stock is the second field of the first line of the copied stock list.
        // With an empty collection, Stock must be "".
        const std::string firstStock = yes ? SplitFields(SplitLines(stockList)[0])[1] : "";
        EXPECT_EQ(SettingValue(settings, "Stock"), firstStock);
        EXPECT_EQ(fs::exists(f.data() / "Quotes/Norvale Industries.prn"), yes);
        EXPECT_TRUE(f.ui.messages.empty());
        EXPECT_FALSE(f.errorLogWritten());
    }
}

// The language in sTaal picks the language of the question: "Nederlands" gives the Dutch text.
TEST(FirstStart, AsksInTheLocaleLanguageOnlyWhenThereIsSomethingToOffer) {
    EmptyFolder dutch;
    dutch.st.sTaal = "Nederlands";
    PrepareFirstStart(dutch.st, dutch.ui, kSample);
    EXPECT_EQ(dutch.ui.questions, std::vector<std::string>{"Beginnen met de voorbeeldverzameling?"});

    EmptyFolder noSample;
    // With no sample folder there is nothing to offer, so no question is asked. An empty
    // StockList.clx is still written.
    EXPECT_EQ(PrepareFirstStart(noSample.st, noSample.ui, "").result, FirstStartResult::MadeEmpty);
    EXPECT_TRUE(noSample.ui.questions.empty());
    EXPECT_TRUE(fs::exists(noSample.data() / "StockList.clx"));

    // A collection already there is the user's: no question, nothing rewritten.
    noSample.ui.answers = {true};
    // The answer queued above is never used. The second start finds the collection, returns
    // AlreadyThere, and leaves the empty stock list as it was.
    EXPECT_EQ(PrepareFirstStart(noSample.st, noSample.ui, kSample).result, FirstStartResult::AlreadyThere);
    EXPECT_TRUE(noSample.ui.questions.empty());
    EXPECT_EQ(noSample.read("StockList.clx"), "");
}

TEST(FirstStart, SampleCopyKeepsFilesTheUserAlreadyHas) {
    EmptyFolder f;
    fs::create_directories(f.data() / "Quotes");
    // The user's own content differs from the sample's, so an overwrite by the copy would show up
    // in the comparison below.
    const std::string own = "Own,OWN\r\n01/02/24,1,1,1,1,1\r\n";
    std::ofstream(f.data() / "Quotes/Norvale Industries.prn", std::ios::binary) << own;
    std::ofstream(f.data() / "Chartelion.ini", std::ios::binary) << "Language=English\r\n";
    // MakeCollection is called directly, without the first-start question. Files already present
    // are kept, and only missing ones such as Veltrona Energy.prn are added.
    ASSERT_TRUE(MakeCollection(f.st, f.ui, kSample).ok);
    EXPECT_EQ(f.read("Quotes/Norvale Industries.prn"), own);
    EXPECT_EQ(f.read("Chartelion.ini"), "Language=English\r\n");
    EXPECT_TRUE(fs::exists(f.data() / "Quotes/Veltrona Energy.prn"));
}

TEST(FirstStart, AFolderThatCannotBeMadeIsNamed) {
    EmptyFolder f;
    // A regular file named blocked makes blocked/Data impossible to create. The one message shown
    // must name that full path.
    std::ofstream(f.root() / "blocked") << "a file where the folder should be";
    f.st.setDataFolder((f.root() / "blocked/Data").string());
    const FirstStartOutcome outcome = PrepareFirstStart(f.st, f.ui, "");
    EXPECT_EQ(outcome.result, FirstStartResult::Failed);
    ASSERT_EQ(f.ui.messages.size(), 1u);
    EXPECT_NE(f.ui.messages[0].find((f.root() / "blocked/Data").string()), std::string::npos) << f.ui.messages[0];
}

TEST(FirstStart, HelpPagesComeFromTheInstalledFolderWhenTheCollectionHasNone) {
    EmptyFolder f;
    const std::string installed = kSample + "Help/";
    // The fresh collection has no Help/html/index.html, so HelpS moves to the installed folder and
    // the help file path to its html/index.html.
    UseInstalledHelpWhenMissing(f.st, installed);
    EXPECT_EQ(f.st.HelpS, installed);
    EXPECT_EQ(f.st.HTMLHelpFilePath, installed + "html/index.html");

    EmptyFolder own;
    fs::create_directories(own.data() / "Help/html");
    std::ofstream(own.data() / "Help/html/index.html") << "<html></html>";
    // HelpS is captured before the call. Because this collection has its own index page, it must
    // come out unchanged.
    const std::string ownHelp = own.st.HelpS;
    UseInstalledHelpWhenMissing(own.st, installed);
    EXPECT_EQ(own.st.HelpS, ownHelp);
}

// The readme and the help pages a new collection brings name its folders as
// this system writes paths, not with another system's backslashes.
TEST(FirstStart, SampleTextsWriteFolderPathsWithSlashes) {
    // The readme plus every .html and .clx file under Help are checked. More than two files proves
    // the walk found Help pages at all.
    std::vector<fs::path> texts = {fs::path(kSample) / "Readme.txt"};
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(kSample) / "Help"))
        if (entry.path().extension() == ".html" || entry.path().extension() == ".clx") texts.push_back(entry.path());
    ASSERT_GT(texts.size(), 2u);
    for (const fs::path& text : texts) {
        const std::string bytes = EmptyFolder::ReadAll(text);
        ASSERT_FALSE(bytes.empty()) << text;
        const auto at = bytes.find('\\');
        // The excerpt starts up to 30 bytes before the backslash and runs 60 bytes. The std::min
        // keeps the start from going below 0: a backslash at byte 10 starts the excerpt at byte 0.
        EXPECT_EQ(at, std::string::npos) << text << ": " << bytes.substr(at == std::string::npos ? 0 : at - std::min<std::size_t>(at, 30), 60);
    }
}
