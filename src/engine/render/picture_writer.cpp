#include "engine/render/picture_writer.h"

#include <chrono>
#include <utility>

namespace engine {

PictureWriter::~PictureWriter() {
    if (writing_.valid()) writing_.wait();
}

void PictureWriter::write(TexturePtr target, std::string path, bool withAlpha, Whole whole) {
    waiting_.push_back({std::move(target), std::move(path), withAlpha, std::move(whole)});
}

bool PictureWriter::writing() const {
    return writing_.valid() && writing_.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
}

void PictureWriter::handOver() {
    if (writing_.valid()) {
        if (writing()) return;
        const bool written = writing_.get();
        // Taken out first: the callback may ask for another picture.
        const Whole whole = std::exchange(whole_, nullptr);
        if (whole) whole(written);
    }
    if (!waiting_.empty()) begin();
}

void PictureWriter::begin() {
    Job job = std::move(waiting_.front());
    waiting_.pop_front();
    whole_ = std::move(job.whole);
    // The pixels are read here, on the game's thread; the target goes with this frame.
    Image pixels = job.target ? graphics_.readTarget(job.target->id) : Image{};
    job.target.reset();
    writing_ = std::async(std::launch::async,
                          [this, pixels = std::move(pixels), path = std::move(job.path), withAlpha = job.withAlpha] {
                              return !pixels.empty() && graphics_.writePng(pixels, path, withAlpha);
                          });
}

}  // namespace engine
