/*
 * Checks that SettingsStore keeps values across runs and opens whatever it finds on disk. The
 * usual pattern is to set values in one store, flush it, and read them back through a second store
 * on the same path, which can know them from the file alone. Other tests plant a file first and
 * look at what the store reads, what it reports on stderr and whether the file was moved to a
 * ".damaged" name. The last test kills a writing child process again and again to show that a
 * flush replaces the file as a whole.
 */
#include "engine/storage/settings_store.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/log.h"

namespace {

namespace fs = std::filesystem;

class SettingsStoreTest : public testing::Test {
protected:
    void SetUp() override {
        // The process id and the test name keep tests that run at the same time out of each
        // other's folders.
        folder_ = fs::temp_directory_path() / ("settings-" + std::to_string(::getpid()) + "-" +
                                               testing::UnitTest::GetInstance()->current_test_info()->name());
        // Process ids are reused, so a killed earlier run may have left a folder of this name.
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override {
        // A test's sink may hold references to its local variables, so it must not stay installed
        // for later tests.
        engine::setLogSink({});
        fs::remove_all(folder_);
    }

    fs::path file() const { return folder_ / "settings.json"; }

    // A file that cannot be opened reads as empty text.
    static std::string read(const fs::path& path) {
        std::ifstream in(path);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // The temporary stream closes at the end of the statement, so the text is on file before a
    // store opens it.
    static void write(const fs::path& path, const std::string& text) { std::ofstream(path) << text; }

    fs::path folder_;
};

TEST_F(SettingsStoreTest, KeepsEveryKindOfValueAcrossRuns) {
    {
        engine::SettingsStore store(file());
        store.setBool("isOpenSettingPanel", true);
        store.setInt("Phase5_Level", 7);
        store.setInt("MyMultiLanguageID", -3);
        store.setFloat("AdScaleRatio", 0.85f);
        store.setFloat("Scale_Ratio", 1.0f);
        store.setString("1000", "Idle \"cat\" é");
        store.flush();
    }
    const engine::SettingsStore store(file());
    EXPECT_TRUE(store.getBool("isOpenSettingPanel"));
    EXPECT_EQ(store.getInt("Phase5_Level"), 7);
    EXPECT_EQ(store.getInt("MyMultiLanguageID"), -3);
    EXPECT_FLOAT_EQ(store.getFloat("AdScaleRatio"), 0.85f);
    EXPECT_FLOAT_EQ(store.getFloat("Scale_Ratio"), 1.0f);
    EXPECT_EQ(store.getString("1000"), "Idle \"cat\" é");

    // Absent keys read as the store's defaults.
    EXPECT_FALSE(store.getBool("GameLaunchFirstTime"));
    EXPECT_EQ(store.getInt("SpineResetData"), 0);
    EXPECT_EQ(store.getFloat("nothing"), 0.0f);
    EXPECT_EQ(store.getString("1001"), "");
}

TEST_F(SettingsStoreTest, TextThatIsNotUtf8DoesNotCostTheOtherValues) {
    {
        engine::SettingsStore store(file());
        // The byte e9 alone is not valid UTF-8. It comes back as the three bytes ef bf bd, the
        // replacement character U+FFFD, and the number saved beside it survives.
        store.setString("name", "caf\xe9");
        store.setInt("Phase5_Level", 9);
        store.flush();
    }
    const engine::SettingsStore store(file());
    EXPECT_EQ(store.getInt("Phase5_Level"), 9);
    EXPECT_EQ(store.getString("name"), "caf\xef\xbf\xbd");
}

TEST_F(SettingsStoreTest, AWrittenFileHoldsTheLastValueOfEachKey) {
    engine::SettingsStore store(file());
    store.setInt("Phase5_Level", 1);
    store.flush();
    store.setInt("Phase5_Level", 2);
    store.flush();
    EXPECT_EQ(engine::SettingsStore(file()).getInt("Phase5_Level"), 2);
    // The ".new" file beside the settings must be gone once flush has returned.
    EXPECT_FALSE(fs::exists(file().string() + ".new"));
}

TEST_F(SettingsStoreTest, ADamagedFileIsSetAsideAndTheGameStartsOnDefaults) {
    for (const std::string damage : {"{\"Phase5_Level\": 4", "", "[1, 2, 3]", "\x89PNG garbage", "42"}) {
        SCOPED_TRACE(damage);
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        write(file(), damage);
        testing::internal::CaptureStderr();
        {
            engine::SettingsStore store(file());
            EXPECT_EQ(store.getInt("Phase5_Level"), 0);
            // Saving after the damage must create a fresh file under the normal name and leave the
            // set-aside copy as it was.
            store.setInt("Phase5_Level", 1);
            store.flush();
        }
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_NE(said.find("damaged"), std::string::npos) << said;
        EXPECT_EQ(read(file().string() + ".damaged"), damage);
        EXPECT_EQ(engine::SettingsStore(file()).getInt("Phase5_Level"), 1);
    }
}

// Files that a crash, a disk or a hand edit may leave: each either gives up the values it holds in good order, or is
// set aside whole, and the store always opens.
TEST_F(SettingsStoreTest, OddFilesOpenAndKeepWhatTheyHoldInGoodOrder) {
    // A parser that recursed once per bracket could run out of stack at 100000 levels.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    // Damage is judged by the whole text: a value of the wrong type or an odd nested one leaves
    // the file in place, but broken JSON or a top level that is not a table sets it aside. Invalid
    // UTF-8 in a file counts as damage, unlike the same bytes given to setString, which are
    // repaired. The zero-byte text passes its length, 20, because a string built from the bare
    // literal would end at the zero.
    const struct {
        std::string what, text;
        bool setAside;
        int kept;  // what "keep" reads as afterwards
    } cases[] = {
        {"values of the wrong types", R"({"Phase5_Level": "seven", "isOpenSettingPanel": "yes", "AdScaleRatio": "0.5",
             "1000": 5, "odd": {"a": 1}, "keep": 3})",
         false, 3},
        {"a value nested very deep", R"({"keep": 3, "deep": )" + deep + "}", false, 3},
        {"an array nested very deep", deep, true, 0},
        {"a byte order mark", "\xef\xbb\xbf{\"keep\": 3}", false, 3},
        {"a key given twice", R"({"keep": 1, "keep": 3})", false, 3},
        {"text that is not UTF-8", "{\"keep\": 3, \"name\": \"caf\xe9\"}", true, 0},
        {"a zero byte", std::string("{\"keep\": 3,\0 \"x\": 1}", 20), true, 0},
        {"a torn end", R"({"keep": 3, "Phase5_Level": 1)", true, 0},
        {"only white space", "  \n\t ", true, 0},
        {"a text, not a table", R"("keep")", true, 0},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        write(file(), each.text);
        testing::internal::CaptureStderr();
        {
            const engine::SettingsStore store(file());
            EXPECT_EQ(store.getInt("keep"), each.kept);
            // These defaults hold in every case: the keys are either missing, of the wrong type,
            // or in a file that was set aside.
            EXPECT_EQ(store.getInt("Phase5_Level"), 0);
            EXPECT_FALSE(store.getBool("isOpenSettingPanel"));
            EXPECT_EQ(store.getFloat("AdScaleRatio"), 0.0f);
            EXPECT_EQ(store.getString("1000"), "");
        }
        testing::internal::GetCapturedStderr();
        // Compared both ways, so a usable file that was moved fails just as a damaged one left in
        // place does.
        EXPECT_EQ(fs::exists(file().string() + ".damaged"), each.setAside);
        if (each.setAside) {
            EXPECT_EQ(read(file().string() + ".damaged"), each.text);
        }
    }
}

TEST_F(SettingsStoreTest, ASecondDamagedFileDoesNotReplaceTheFirstSetAside) {
    write(file(), "first");
    { engine::SettingsStore store(file()); }
    write(file(), "second");
    testing::internal::CaptureStderr();
    { engine::SettingsStore store(file()); }
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(read(file().string() + ".damaged"), "first");
    // The name ".damaged" is taken by then, so the second file gets a number and both texts
    // survive.
    EXPECT_EQ(read(file().string() + ".damaged-2"), "second");
}

TEST_F(SettingsStoreTest, NumbersBeyondTheGamesTypesAreDropped) {
    // 1e300 is past the largest float, about 3.4e38, and 99999999999 is past the largest 32-bit
    // int, 2147483647. Such values read as the default, not as a clipped number, and the file
    // still counts as good.
    write(file(), R"({"big": 1e300, "huge": 99999999999, "Phase5_Level": 3, "odd": [1], "none": null})");
    const engine::SettingsStore store(file());
    EXPECT_EQ(store.getFloat("big"), 0.0f);
    EXPECT_EQ(store.getInt("huge"), 0);
    EXPECT_EQ(store.getInt("odd"), 0);
    EXPECT_EQ(store.getInt("Phase5_Level"), 3);
    EXPECT_TRUE(fs::exists(file()));
}

TEST_F(SettingsStoreTest, AnUnwritableFolderWarnsOnceAndPlayGoesOnInMemory) {
    // A folder that is a file cannot be written whoever runs the test.
    write(folder_ / "blocked", "not a folder");
    // Declared before the store, so it is destroyed after it and the sink has somewhere to write
    // for the store's whole life.
    std::vector<std::string> logged;
    engine::setLogSink([&](std::string_view line) { logged.emplace_back(line); });

    testing::internal::CaptureStderr();
    engine::SettingsStore store(folder_ / "blocked" / "settings.json");
    store.setInt("Phase5_Level", 5);
    store.flush();
    store.setBool("isOpenSettingPanel", true);
    store.flush();
    const std::string said = testing::internal::GetCapturedStderr();

    EXPECT_EQ(store.getInt("Phase5_Level"), 5);
    EXPECT_TRUE(store.getBool("isOpenSettingPanel"));
    // Two flushes fail but one line is printed, so the warning is not repeated with each save.
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_NE(said.find("blocked"), std::string::npos) << said;
    EXPECT_EQ(logged.size(), 1u);
}

TEST_F(SettingsStoreTest, AFolderWhereTheFileShouldBeIsLeftAlone) {
    // A directory now holds the settings path, so the store can neither read nor replace it. It
    // has to work in memory without renaming the directory or touching what is inside.
    fs::create_directories(file());
    write(file() / "keep.txt", "mine");
    testing::internal::CaptureStderr();
    {
        engine::SettingsStore store(file());
        EXPECT_EQ(store.getInt("Phase5_Level"), 0);
        store.setInt("Phase5_Level", 1);
        store.flush();
        EXPECT_EQ(store.getInt("Phase5_Level"), 1);
    }
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(read(file() / "keep.txt"), "mine");
    EXPECT_FALSE(fs::exists(file().string() + ".damaged"));
}

std::string payloadOf(int generation) {
    // The length changes with the generation, so parts of two generations cannot pass for one. For
    // example, 5001 gives a single x followed by "5001", and 0 gives just "0", the payload saved
    // before the first round.
    return std::string(static_cast<std::size_t>(generation % 5000), 'x') + std::to_string(generation);
}

// A child writes generation after generation, telling the parent through a pipe each time a flush has returned,
// and is killed at a random moment. The file must then hold one whole generation, old or new, never a mixture or a
// torn one, and never one older than the last the child was told was kept. Some rounds start with no folder at
// all, as on a first launch, where "old" is no file.
TEST_F(SettingsStoreTest, AKillAtAnyMomentLeavesTheOldFileOrTheNew) {
    {
        engine::SettingsStore store(file());
        store.setInt("generation", 0);
        store.setString("payload", "0");
        store.flush();
    }
    // A fixed seed repeats the same pauses, though the moment a kill lands still depends on the
    // machine.
    std::mt19937 random(12345);
    // In microseconds. Ordinary rounds wait 2000 to 32000, so the child usually gets some writes
    // done; first-launch rounds wait 0 to 3000, so the kill can land around the creation of the
    // folder and file.
    std::uniform_int_distribution<int> pause(0, 30000);
    int lastSeen = 0;
    int killsWithAFinishedWrite = 0;
    for (int round = 0; round < 60; ++round) {
        const bool firstLaunch = round % 6 == 5;
        if (firstLaunch) {
            fs::remove_all(folder_);
            // With the folder gone, the generations start again from 1 and the old lower bound no
            // longer applies.
            lastSeen = 0;
        }
        int finished[2];
        ASSERT_EQ(::pipe(finished), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        // The child must not return into the test framework, so it loops until it is killed, or
        // leaves through _exit, which skips the exit handlers it shares with the parent.
        if (child == 0) {
            ::close(finished[0]);
            engine::SettingsStore store(file());
            for (int generation = store.getInt("generation") + 1;; ++generation) {
                store.setInt("generation", generation);
                store.setString("payload", payloadOf(generation));
                store.flush();
                // Sent after flush has returned, so each number in the pipe stands for a write
                // that must survive the kill.
                if (::write(finished[1], &generation, sizeof generation) != sizeof generation) ::_exit(1);
            }
        }
        ::close(finished[1]);
        ::usleep(static_cast<useconds_t>(firstLaunch ? pause(random) / 10 : 2000 + pause(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        // A child that left through _exit(1) was not killed by a signal, so a failed pipe write
        // fails the round.
        ASSERT_TRUE(WIFSIGNALED(status)) << "round " << round;
        int reported = 0;
        // Read ends at end of file, which needs every write end closed: the child is dead and the
        // parent has closed its own copy. The last number read is the newest finished generation.
        for (int generation = 0; ::read(finished[0], &generation, sizeof generation) == sizeof generation;) {
            reported = generation;
        }
        ::close(finished[0]);

        // A torn file would be set aside as damaged when read.
        const bool written = fs::exists(file());
        // Whether the file exists was noted before this line, since opening the store can move a
        // damaged file away.
        const engine::SettingsStore store(file());
        ASSERT_FALSE(fs::exists(file().string() + ".damaged")) << "round " << round;
        const int generation = store.getInt("generation");
        EXPECT_EQ(store.getString("payload"), written ? payloadOf(generation) : "");
        EXPECT_GE(generation, std::max(lastSeen, reported)) << "round " << round << ": a finished write was lost";
        // One more than reported is allowed, as the kill may fall between the flush and the pipe
        // write. If 41 was the last number reported, both 41 and 42 are right. If nothing was
        // reported this round, the generation seen in the round before is the bound.
        EXPECT_LE(generation, std::max(lastSeen, reported) + 1) << "round " << round;
        if (reported > 0) ++killsWithAFinishedWrite;
        lastSeen = generation;
    }
    // Kills that all landed before the first finished write would prove little, so more than 10 of
    // the 60 rounds must have reported one.
    EXPECT_GT(killsWithAFinishedWrite, 10);
}

}  // namespace
