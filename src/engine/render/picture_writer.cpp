#include "engine/render/picture_writer.h"

#include <algorithm>
#include <chrono>
#include <utility>

namespace engine {
namespace {

// A picture asked for before a frame's handOver is drawn in that frame and done once that frame is shown: the one
// after next is the first whose handOver may read it.
constexpr long kFramesToShown = 2;

}  // namespace

PictureWriter::~PictureWriter() {
    if (writing_.valid()) writing_.wait();
}

void PictureWriter::write(TexturePtr target, std::string path, bool withAlpha, Whole whole) {
    waiting_.push_back(
        {nullptr, std::move(target), std::move(path), withAlpha, std::move(whole), handOvers_ + kFramesToShown, {}});
}

void PictureWriter::write(Draw draw, std::string path, bool withAlpha, Whole whole) {
    waiting_.push_back(
        {std::move(draw), nullptr, std::move(path), withAlpha, std::move(whole), handOvers_ + kFramesToShown, {}});
}

bool PictureWriter::writing() const {
    return writing_.valid() && writing_.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
}

void PictureWriter::handOver() {
    ++handOvers_;
    if (writing_.valid()) {
        if (writing()) return;
        const bool written = writing_.get();
        // Taken out first: the callback may ask for another picture.
        const Whole whole = std::exchange(whole_, nullptr);
        if (whole) whole(written);
    }
    if (!waiting_.empty() && waiting_.front().readyAt <= handOvers_) carryOn(waiting_.front());
}

void PictureWriter::carryOn(Job& job) {
    if (job.draw) {
        // Drawn now, after the frame that asked has been shown; read from the next frame on, once this one is.
        job.target = std::exchange(job.draw, nullptr)();
        job.readyAt = handOvers_ + 1;
        if (job.target) return;
    }
    if (job.target && readBand(job)) return;
    Job read = std::move(job);
    waiting_.pop_front();
    read.target.reset();  // The target goes with this frame.
    begin(std::move(read));
}

bool PictureWriter::readBand(Job& job) {
    Image& pixels = job.pixels;
    if (pixels.rgba.empty())
        pixels.rgba.reserve(static_cast<std::size_t>(job.target->pixelWidth) * job.target->pixelHeight * 4);
    const int band = std::max(kPixelsAFrame / std::max(job.target->pixelWidth, 1), 1);
    const Image rows = graphics_.readRows(job.target->id, pixels.height, band);
    if (rows.empty() || (pixels.height > 0 && rows.width != pixels.width)) {
        pixels = {};  // Not read whole: not written.
        return false;
    }
    pixels.width = rows.width;
    pixels.height += rows.height;
    pixels.rgba.insert(pixels.rgba.end(), rows.rgba.begin(), rows.rgba.end());
    return pixels.height < job.target->pixelHeight;
}

void PictureWriter::begin(Job job) {
    whole_ = std::move(job.whole);
    writing_ = std::async(std::launch::async, [this, pixels = std::move(job.pixels), path = std::move(job.path),
                                               withAlpha = job.withAlpha] {
        return !pixels.empty() && graphics_.writePng(pixels, path, withAlpha);
    });
}

}  // namespace engine
