/*
 * Follows a PictureWriter as it draws a picture, reads its rows back and writes the PNG over
 * several frames, then hands the result to a callback. Each handOver() stands for one frame.
 * HeldDevice logs the steps in order and stops in the middle of a file until letGo is set, which
 * lets a test look at the moment when only half is on disk. Tests that do not need this stop
 * release it first.
 */
#include "engine/render/picture_writer.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <future>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "engine/render/null_graphics.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

/// Writes each picture's bytes in two halves, and waits between them until the test lets it go on. Each row it reads
/// back holds its own number.
class HeldDevice : public NullGraphics {
public:
    Image readRows(TextureId target, int firstRow, int rows) override {
        Image band = NullGraphics::readRows(target, firstRow, rows);
        for (int row = 0; row < band.height; ++row) {
            const auto start = band.rgba.begin() + static_cast<std::ptrdiff_t>(row) * band.width * 4;
            // The number is the row's place in the whole picture, not in the band, cut to one
            // byte: row 256 holds 0 and row 599 holds 87.
            std::fill(start, start + band.width * 4, static_cast<std::uint8_t>(firstRow + row));
        }
        log("read " + std::to_string(band.height) + " rows");
        return band;
    }
    bool writePng(const Image& image, const std::string& path, bool) override {
        log("begin " + fs::path(path).filename().string());
        std::ofstream out(path, std::ios::binary);
        const auto half = static_cast<std::streamsize>(image.rgba.size() / 2);
        out.write(reinterpret_cast<const char*>(image.rgba.data()), half);
        // Flushed so that half a file really lies on disk while the write is held.
        out.flush();
        // A shared future can be waited on repeatedly: once letGo is set, this and later pictures
        // go straight through.
        goOn.wait();
        out.write(reinterpret_cast<const char*>(image.rgba.data()) + half,
                  static_cast<std::streamsize>(image.rgba.size()) - half);
        // Fails on request, or when the stream could not be opened or written, as in a folder that
        // does not exist.
        return writesSucceed && out.good();
    }
    void log(const std::string& line) {
        // Steps are logged both by the test and by the device, which may be called from another
        // thread.
        std::lock_guard lock(mutex_);
        steps.push_back(line);
    }
    std::vector<std::string> steps;
    std::promise<void> letGo;
    // Must stay below letGo, from which it is initialized.
    std::shared_future<void> goOn = letGo.get_future().share();

private:
    std::mutex mutex_;
};

class PictureWriting : public ::testing::Test {
protected:
    // Removes what the tests wrote, and does no harm if a test never made the folder.
    ~PictureWriting() override { fs::remove_all(folder); }

    TexturePtr target(int width, int height) {
        return std::make_shared<Texture>(Texture{device.createTarget(width, height), "", {}, {}, width, height});
    }
    /// Plays frames until the callbacks have run `count` times, for five seconds at most.
    void framesUntil(const std::size_t& calls, std::size_t count) {
        // The time limit turns a callback that never comes into a failed check instead of a hang.
        // calls is a reference because the callbacks raise it while the loop runs.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (calls < count && std::chrono::steady_clock::now() < until) {
            writer.handOver();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    // The process number keeps test programs that run side by side out of each other's files.
    fs::path folder = fs::temp_directory_path() / ("pictures-" + std::to_string(::getpid()));
    HeldDevice device;
    // Declared after the device, so the writer is destroyed while the device it uses still exists.
    PictureWriter writer{device};
};

TEST_F(PictureWriting, TheFileIsHandedOverOnlyOnceItIsWholeAndTheNextBeginsAfterIt) {
    fs::create_directories(folder);
    const std::string path = (folder / "photo.png").string();
    std::size_t calls = 0;
    std::vector<std::uintmax_t> sizesHandedOver;
    const auto whole = [&](const std::string& name) {
        // name is copied because the parameter is gone when the callback runs; the other captures
        // outlive the writing.
        return [&, name](bool written) {
            ++calls;
            device.log("whole " + name + (written ? "" : " unwritten"));
            sizesHandedOver.push_back(fs::file_size(path));
        };
    };
    // Both pictures go to the same path, so beginning the second too early would spoil the size
    // that the first callback measures.
    writer.write(target(40, 30), path, false, whole("first"));
    writer.write(target(20, 10), path, false, whole("second"));
    EXPECT_TRUE(device.steps.empty()) << "the frame that asks only draws";

    writer.handOver();  // The next frame is drawn and shown; the one after reads the first picture and writes it.
    // Thirty frames with short pauses give a wrong, early callback time to appear while the file
    // is held at its half.
    for (int frame = 0; frame < 30; ++frame) {
        writer.handOver();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(calls, 0u) << "half a file is not handed over";
    EXPECT_TRUE(writer.writing());

    device.letGo.set_value();
    framesUntil(calls, 2);
    EXPECT_EQ(device.steps, (std::vector<std::string>{"read 30 rows", "begin photo.png", "whole first", "read 10 rows",
                                                      "begin photo.png", "whole second"}));
    // Four bytes a pixel: 4800 for the first picture and 800 for the second.
    EXPECT_EQ(sizesHandedOver, (std::vector<std::uintmax_t>{40 * 30 * 4, 20 * 10 * 4}));
    EXPECT_FALSE(writer.busy());
}

TEST_F(PictureWriting, AFileThatCannotBeWrittenIsHandedOverAsUnwritten) {
    device.letGo.set_value();
    device.writesSucceed = false;
    std::size_t calls = 0;
    bool written = true;
    // The folder nowhere is never made, so the file cannot even be opened.
    writer.write(target(4, 4), (folder / "nowhere" / "photo.png").string(), false, [&](bool whole) {
        ++calls;
        written = whole;
        // A callback may ask for the next picture.
        writer.write(target(2, 2), (folder / "nowhere" / "again.png").string(), false, [&](bool) { ++calls; });
    });
    // The second call comes from the request made inside the first callback, so that picture must
    // also be taken up and reported.
    framesUntil(calls, 2);
    EXPECT_EQ(calls, 2u);
    EXPECT_FALSE(written);
}

// A picture given as a way to draw it is drawn once the frame that asked has been shown, and read back a band of rows
// a frame once that drawing has been shown too; the file holds every row, in order.
TEST_F(PictureWriting, APictureIsDrawnAfterTheAskingFrameAndReadABandAFrame) {
    device.letGo.set_value();
    fs::create_directories(folder);
    const std::string path = (folder / "framed.png").string();
    constexpr int kWidth = 512;  // a band of 256 rows
    constexpr int kHeight = 600;
    int frame = 0;
    const auto mark = [&](const std::string& step) { device.log(step + " in frame " + std::to_string(frame)); };
    std::size_t calls = 0;
    writer.write(
        [&] {
            mark("draw");
            return target(kWidth, kHeight);
        },
        path, false,
        [&](bool written) {
            ++calls;
            mark(written ? "whole" : "unwritten");
        });
    // The loop ends with frame at 6, and framesUntil() does not change it, so whatever is logged
    // from then on is stamped with frame 6.
    for (frame = 1; frame <= 5; ++frame) writer.handOver();
    framesUntil(calls, 1);
    // 600 rows make two full bands of 256 and a rest of 88, and the file is begun only after the
    // last band.
    EXPECT_EQ(device.steps, (std::vector<std::string>{"draw in frame 2", "read 256 rows", "read 256 rows",
                                                      "read 88 rows", "begin framed.png", "whole in frame 6"}));

    std::ifstream file(path, std::ios::binary);
    const std::vector<char> bytes{std::istreambuf_iterator<char>(file), {}};
    ASSERT_EQ(bytes.size(), std::size_t{kWidth} * kHeight * 4);
    // The rows on either side of the first seam, and the first and last of the picture, show that
    // the bands were joined without gap or overlap.
    for (const int row : {0, 255, 256, 599})
        EXPECT_EQ(static_cast<std::uint8_t>(bytes[std::size_t{kWidth} * 4 * row]), static_cast<std::uint8_t>(row));
}

TEST_F(PictureWriting, APictureWithNothingLeftToDrawIsHandedOverAsUnwritten) {
    device.letGo.set_value();
    std::size_t calls = 0;
    bool written = true;
    // The drawing function returns no texture, as when the thing to be drawn is gone. The callback
    // must still come, so that whoever asked is not left waiting.
    writer.write([] { return TexturePtr{}; }, (folder / "gone.png").string(), false,
                 [&](bool whole) {
                     ++calls;
                     written = whole;
                 });
    framesUntil(calls, 1);
    EXPECT_EQ(calls, 1u);
    EXPECT_FALSE(written);
    EXPECT_TRUE(device.steps.empty()) << "nothing is read or written";
}

}  // namespace
}  // namespace engine
