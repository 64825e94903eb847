#include "engine/storage/settings_store.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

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
        folder_ = fs::temp_directory_path() / ("settings-" + std::to_string(::getpid()) + "-" +
                                               testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override {
        engine::setLogSink({});
        fs::remove_all(folder_);
    }

    fs::path file() const { return folder_ / "settings.json"; }

    static std::string read(const fs::path& path) {
        std::ifstream in(path);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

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
            store.setInt("Phase5_Level", 1);
            store.flush();
        }
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_NE(said.find("damaged"), std::string::npos) << said;
        EXPECT_EQ(read(file().string() + ".damaged"), damage);
        EXPECT_EQ(engine::SettingsStore(file()).getInt("Phase5_Level"), 1);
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
    EXPECT_EQ(read(file().string() + ".damaged-2"), "second");
}

TEST_F(SettingsStoreTest, NumbersBeyondTheGamesTypesAreDropped) {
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
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_NE(said.find("blocked"), std::string::npos) << said;
    EXPECT_EQ(logged.size(), 1u);
}

TEST_F(SettingsStoreTest, AFolderWhereTheFileShouldBeIsLeftAlone) {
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

// A child writes generation after generation and is killed at a random moment; the file must then hold one whole
// generation, old or new, never a mixture or a torn one.
TEST_F(SettingsStoreTest, AKillAtAnyMomentLeavesTheOldFileOrTheNew) {
    {
        engine::SettingsStore store(file());
        store.setInt("generation", 0);
        store.setString("payload", "0");
        store.flush();
    }
    std::mt19937 random(12345);
    std::uniform_int_distribution<int> pause(0, 20000);
    int lastSeen = 0;
    for (int round = 0; round < 25; ++round) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            engine::SettingsStore store(file());
            for (int generation = store.getInt("generation") + 1;; ++generation) {
                store.setInt("generation", generation);
                store.setString("payload", std::string(static_cast<std::size_t>(generation % 5000), 'x') +
                                               std::to_string(generation));
                store.flush();
            }
        }
        ::usleep(static_cast<useconds_t>(2000 + pause(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);

        // A torn file would be set aside as damaged when read.
        const engine::SettingsStore store(file());
        ASSERT_FALSE(fs::exists(file().string() + ".damaged")) << "round " << round;
        const int generation = store.getInt("generation");
        EXPECT_EQ(store.getString("payload"),
                  std::string(static_cast<std::size_t>(generation % 5000), 'x') + std::to_string(generation));
        EXPECT_GE(generation, lastSeen);
        lastSeen = generation;
    }
    EXPECT_GT(lastSeen, 0);
}

}  // namespace
