#include "engine/render/picture_writer.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include "engine/render/null_graphics.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

/// Writes each picture's bytes in two halves, and waits between them until the test lets it go on.
class HeldDevice : public NullGraphics {
public:
    bool writePng(const Image& image, const std::string& path, bool) override {
        log("begin " + fs::path(path).filename().string());
        std::ofstream out(path, std::ios::binary);
        const auto half = static_cast<std::streamsize>(image.rgba.size() / 2);
        out.write(reinterpret_cast<const char*>(image.rgba.data()), half);
        out.flush();
        goOn.wait();
        out.write(reinterpret_cast<const char*>(image.rgba.data()) + half,
                  static_cast<std::streamsize>(image.rgba.size()) - half);
        return writesSucceed && out.good();
    }
    void log(const std::string& line) {
        std::lock_guard lock(mutex_);
        steps.push_back(line);
    }
    std::vector<std::string> steps;
    std::promise<void> letGo;
    std::shared_future<void> goOn = letGo.get_future().share();

private:
    std::mutex mutex_;
};

class PictureWriting : public ::testing::Test {
protected:
    ~PictureWriting() override { fs::remove_all(folder); }

    TexturePtr target(int width, int height) {
        return std::make_shared<Texture>(Texture{device.createTarget(width, height), "", {}, {}, width, height});
    }
    /// Plays frames until the callbacks have run `count` times, for five seconds at most.
    void framesUntil(const std::size_t& calls, std::size_t count) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (calls < count && std::chrono::steady_clock::now() < until) {
            writer.handOver();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    fs::path folder = fs::temp_directory_path() / ("pictures-" + std::to_string(::getpid()));
    HeldDevice device;
    PictureWriter writer{device};
};

TEST_F(PictureWriting, TheFileIsHandedOverOnlyOnceItIsWholeAndTheNextBeginsAfterIt) {
    fs::create_directories(folder);
    const std::string path = (folder / "photo.png").string();
    std::size_t calls = 0;
    std::vector<std::uintmax_t> sizesHandedOver;
    const auto whole = [&](const std::string& name) {
        return [&, name](bool written) {
            ++calls;
            device.log("whole " + name + (written ? "" : " unwritten"));
            sizesHandedOver.push_back(fs::file_size(path));
        };
    };
    writer.write(target(40, 30), path, false, whole("first"));
    writer.write(target(20, 10), path, false, whole("second"));
    EXPECT_TRUE(device.steps.empty()) << "the frame that asks only draws";

    writer.handOver();  // The next frame reads the first picture back and begins to write it.
    for (int frame = 0; frame < 30; ++frame) {
        writer.handOver();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(calls, 0u) << "half a file is not handed over";
    EXPECT_TRUE(writer.writing());

    device.letGo.set_value();
    framesUntil(calls, 2);
    EXPECT_EQ(device.steps,
              (std::vector<std::string>{"begin photo.png", "whole first", "begin photo.png", "whole second"}));
    EXPECT_EQ(sizesHandedOver, (std::vector<std::uintmax_t>{40 * 30 * 4, 20 * 10 * 4}));
    EXPECT_FALSE(writer.busy());
}

TEST_F(PictureWriting, AFileThatCannotBeWrittenIsHandedOverAsUnwritten) {
    device.letGo.set_value();
    device.writesSucceed = false;
    std::size_t calls = 0;
    bool written = true;
    writer.write(target(4, 4), (folder / "nowhere" / "photo.png").string(), false, [&](bool whole) {
        ++calls;
        written = whole;
        // A callback may ask for the next picture.
        writer.write(target(2, 2), (folder / "nowhere" / "again.png").string(), false, [&](bool) { ++calls; });
    });
    framesUntil(calls, 2);
    EXPECT_EQ(calls, 2u);
    EXPECT_FALSE(written);
}

}  // namespace
}  // namespace engine
