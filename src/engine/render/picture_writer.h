#pragma once

#include <deque>
#include <functional>
#include <future>
#include <string>

#include "engine/render/graphics.h"
#include "engine/render/texture.h"

namespace engine {

/// Saves pictures drawn into targets as PNG files, without holding up the frame that drew them.
///
/// The frame that asks only draws. At the start of the next frame, when the device has finished that drawing, the
/// target is read back on the game's thread, and the file is written on a thread of its own. When the file is whole,
/// its `whole` callback runs on the game's thread, in a later handOver(), with whether it was written. Files are
/// written one at a time, in the order asked for, and the next is begun only after the last one's callback: a
/// callback always finds its own picture under the path, even when the next one goes to the same path.
class PictureWriter {
public:
    using Whole = std::function<void(bool written)>;

    explicit PictureWriter(Graphics& graphics) : graphics_(graphics) {}
    /// Waits for the file being written; pictures not yet begun are not written, and no callback runs.
    ~PictureWriter();
    PictureWriter(const PictureWriter&) = delete;
    PictureWriter& operator=(const PictureWriter&) = delete;

    void write(TexturePtr target, std::string path, bool withAlpha, Whole whole);
    /// On the game's thread, at the start of each frame: runs the callback of a file that is whole, and begins the
    /// next one.
    void handOver();
    /// A picture waits to be written or handed over, or is being written.
    bool busy() const { return writing_.valid() || !waiting_.empty(); }
    /// A file is being written: it is not whole yet.
    bool writing() const;

private:
    struct Job {
        TexturePtr target;
        std::string path;
        bool withAlpha = false;
        Whole whole;
    };
    void begin();

    Graphics& graphics_;
    std::deque<Job> waiting_;
    std::future<bool> writing_;
    Whole whole_;  // The callback of the file being written.
};

}  // namespace engine
