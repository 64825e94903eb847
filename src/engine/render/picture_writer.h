#pragma once

#include <deque>
#include <functional>
#include <future>
#include <string>

#include "engine/render/graphics.h"
#include "engine/render/texture.h"

namespace engine {

/// Saves pictures drawn into targets as PNG files, without holding up any frame of play.
///
/// A picture asked for is done drawing only once its frame has been shown, so nothing is read in the frame that
/// asks. The frame after that draws the picture, where it is given as a way to draw it; from the next one on, the
/// target is read back on the game's thread a band of rows a frame, and the file is then written on a thread of its
/// own. When the file is whole, its `whole` callback runs on the game's thread, in a later handOver(), with whether it
/// was written. Files are written one at a time, in the order asked for, and the next is begun only after the last
/// one's callback: a callback always finds its own picture under the path, even when the next one goes to the same
/// path.
class PictureWriter {
public:
    using Whole = std::function<void(bool written)>;
    /// Draws the picture into a target of its own, and gives it; nothing when there is nothing left to draw.
    using Draw = std::function<TexturePtr()>;
    /// At most this many pixels are read back in one frame.
    static constexpr int kPixelsAFrame = 1 << 17;

    explicit PictureWriter(Graphics& graphics) : graphics_(graphics) {}
    /// Waits for the file being written; pictures not yet begun are not written, and no callback runs.
    ~PictureWriter();
    PictureWriter(const PictureWriter&) = delete;
    PictureWriter& operator=(const PictureWriter&) = delete;

    /// A picture already drawn into `target`.
    void write(TexturePtr target, std::string path, bool withAlpha, Whole whole);
    /// A picture drawn by `draw` in a later frame, away from the one that asks.
    void write(Draw draw, std::string path, bool withAlpha, Whole whole);
    /// On the game's thread, at the start of each frame: runs the callback of a file that is whole, and takes the next
    /// picture one step further.
    void handOver();
    /// A picture waits to be written or handed over, or is being written.
    bool busy() const { return writing_.valid() || !waiting_.empty(); }
    /// A file is being written: it is not whole yet.
    bool writing() const;

private:
    struct Job {
        Draw draw;
        TexturePtr target;
        std::string path;
        bool withAlpha = false;
        Whole whole;
        long readyAt = 0;  // the first handOver that may take it further
        Image pixels;      // the rows read so far
    };
    void carryOn(Job& job);
    /// Reads the job's next band of rows; true while rows are left.
    bool readBand(Job& job);
    void begin(Job job);

    Graphics& graphics_;
    long handOvers_ = 0;
    std::deque<Job> waiting_;
    std::future<bool> writing_;
    Whole whole_;  // The callback of the file being written.
};

}  // namespace engine
