/*
 * Turns picture names into shared device textures. Single and bulk loading go the same way: find
 * settles the file and its index entry, the pixels are read, and add makes the texture and stores
 * it under its name. Only the reading of pixels is spread over threads; decodeAll brings each
 * image back to the calling thread, which alone touches the maps and creates textures. The cache's
 * own pointer counts as one holder, and the purges tell an unused texture by that.
 */
#include "engine/render/texture_cache.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <mutex>
#include <semaphore>
#include <thread>
#include <tuple>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/asset_error.h"

namespace engine {
namespace {

constexpr const char* kIndexFile = "pictures.json";
/// Decoding threads at most: a scene's pictures decode about this many times as fast, and no more than this many
/// decoded pictures wait in memory at once.
constexpr std::ptrdiff_t kMostDecoders = 4;

/// Reads the PNG files at `paths` on several threads, this one among them, and hands each picture to `taken` on
/// this thread as it comes, in no fixed order. A file is started only while fewer than that many pictures are being
/// read or wait to be taken. This thread reads a file itself whenever none waits, so that it sleeps only while the
/// last files are being read elsewhere.
void decodeAll(Graphics& graphics, const std::vector<std::string>& paths,
               const std::function<void(std::size_t, const std::optional<Image>&)>& taken) {
    // The calling thread is one of the decoders: 10 paths on 8 hardware threads give 4, so 3 are
    // started. hardware_concurrency may return 0 when it does not know, hence the floor of 1. No
    // paths give 0, and the plain loop below then does nothing.
    const auto decoders = std::min<std::ptrdiff_t>(
        {static_cast<std::ptrdiff_t>(paths.size()), kMostDecoders,
         std::max<std::ptrdiff_t>(1, static_cast<std::ptrdiff_t>(std::thread::hardware_concurrency()))});
    if (decoders <= 1) {
        for (std::size_t index = 0; index < paths.size(); ++index) taken(index, graphics.readPng(paths[index]));
        return;
    }
    // A place is held from before a file is read until its picture has been taken, so it counts
    // pictures in the works and pictures in the queue together.
    std::counting_semaphore<kMostDecoders> room(decoders);
    std::atomic<std::size_t> next = 0;
    std::mutex mutex;
    std::condition_variable ready;
    std::deque<std::pair<std::size_t, std::optional<Image>>> decoded;
    // An exception that leaves a thread's function ends the program, so running out of memory
    // becomes an empty result here, which add refuses as it does a bad file.
    const auto read = [&](std::size_t index) {
        std::optional<Image> image;
        try {
            image = graphics.readPng(paths[index]);
        } catch (const std::bad_alloc&) {
            // Taken as not a picture.
        }
        return image;
    };
    std::exception_ptr failure;
    {
        // The threads use the locals above by reference. The end of this block joins them, before
        // those locals go and before a failure is thrown on.
        std::vector<std::jthread> threads;
        for (std::ptrdiff_t i = 1; i < decoders; ++i) {
            threads.emplace_back([&] {
                for (;;) {
                    room.acquire();
                    const std::size_t index = next++;
                    // The counter runs past the end once for each thread that finds no work. The
                    // place goes back so that the others can wake, see the same and finish.
                    if (index >= paths.size()) {
                        room.release();
                        return;
                    }
                    std::optional<Image> image = read(index);
                    {
                        const std::lock_guard lock(mutex);
                        decoded.emplace_back(index, std::move(image));
                    }
                    ready.notify_one();
                }
            });
        }
        // Each index is claimed once and yields one result, even for an unreadable file, so one
        // round per path empties the queue exactly.
        for (std::size_t received = 0; received < paths.size(); ++received) {
            std::size_t index = 0;
            std::optional<Image> image;
            {
                std::unique_lock lock(mutex);
                if (decoded.empty() && room.try_acquire()) {
                    index = next++;
                    // Unlocked while reading, or the other threads could not queue their pictures
                    // meanwhile.
                    lock.unlock();
                    if (index < paths.size()) {
                        image = read(index);
                    } else {
                        room.release();
                        lock.lock();
                    }
                }
                // Still holding the lock means that no file was read in this round: a picture was
                // waiting already, there was no room, or no file was left to start.
                if (lock.owns_lock()) {
                    ready.wait(lock, [&] { return !decoded.empty(); });
                    std::tie(index, image) = std::move(decoded.front());
                    decoded.pop_front();
                }
            }
            // Every picture is taken even after a failure, so that no thread waits for room that never comes.
            try {
                if (!failure) taken(index, image);
            } catch (...) {
                failure = std::current_exception();
            }
            // The pixels go before the place does; the other way round, another thread could start
            // a file while this picture still took up memory.
            image.reset();
            room.release();
        }
    }
    if (failure) std::rethrow_exception(failure);
}

}  // namespace

bool Texture::paintsAt(Vec2 point) const {
    if (paint.empty()) return true;
    if (!ink.contains(point)) return false;
    // Rounded up as in makeTexture, 5 pixels giving 3 columns. The two must agree, since the row's
    // offset into `paint` is counted in columns.
    const int columns = (pixelWidth + kPaintCell - 1) / kPaintCell;
    const int rows = (pixelHeight + kPaintCell - 1) / kPaintCell;
    // Point to pixel to square: with ink from x 0, 10 points wide and 20 pixels across, x 3.2
    // falls in pixel 6 and column 3. At x 10 the result would be pixel 20, which the min brings
    // back to 19, column 9. Rows are measured down from the top of the ink, because `paint` starts
    // there while y points up.
    const int column =
        std::min(static_cast<int>((point.x - ink.x) / ink.width * static_cast<float>(pixelWidth)), pixelWidth - 1) /
        kPaintCell;
    const int row = std::min(static_cast<int>((ink.top() - point.y) / ink.height * static_cast<float>(pixelHeight)),
                             pixelHeight - 1) /
                    kPaintCell;
    return column >= 0 && row >= 0 && column < columns && row < rows &&
           paint[static_cast<std::size_t>(row) * static_cast<std::size_t>(columns) + static_cast<std::size_t>(column)];
}

TexturePtr makeTexture(Graphics& graphics, const Image& image, Texture description) {
    auto* texture = new Texture(std::move(description));
    texture->id = graphics.createTexture(image);
    texture->pixelWidth = image.width;
    texture->pixelHeight = image.height;
    // Where the picture paints, for what a finger takes: squares of which at least half the pixels show.
    constexpr std::uint8_t kShows = 96;
    constexpr int kHalf = Texture::kPaintCell * Texture::kPaintCell / 2;
    // An image with a size but no pixel bytes skips this and leaves `paint` empty, which paintsAt
    // takes as painted everywhere.
    if (!image.empty() && image.rgba.size() >= static_cast<std::size_t>(image.width) * image.height * 4) {
        const int columns = (image.width + Texture::kPaintCell - 1) / Texture::kPaintCell;
        const int rows = (image.height + Texture::kPaintCell - 1) / Texture::kPaintCell;
        std::vector<std::uint8_t> showing(static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows));
        for (int y = 0; y < image.height; ++y) {
            const std::size_t rowStart = static_cast<std::size_t>(y / Texture::kPaintCell) * columns;
            const std::uint8_t* pixel = &image.rgba[static_cast<std::size_t>(y) * image.width * 4];
            for (int x = 0; x < image.width; ++x, pixel += 4) {
                if (pixel[3] > kShows) ++showing[rowStart + static_cast<std::size_t>(x / Texture::kPaintCell)];
            }
        }
        texture->paint.resize(showing.size());
        // With squares of 2 by 2, kHalf is 2. A square cut off by an odd edge has fewer pixels but
        // needs the same 2, so a lone corner pixel never counts as paint.
        for (std::size_t cell = 0; cell < showing.size(); ++cell) texture->paint[cell] = showing[cell] >= kHalf;
    }
    // The deleter keeps a reference to the device, so the device must outlive every holder of the
    // texture, not just the cache.
    return TexturePtr(texture, [&graphics](const Texture* gone) {
        if (gone->id != 0) graphics.destroyTexture(gone->id);
        delete gone;
    });
}

const TextureCache::Entry* TextureCache::describe(const std::string& name) {
    if (!indexed_) {
        const auto text = files_.read(kIndexFile);
        if (!text) throw AssetError(kIndexFile, "missing; it lists every picture");
        try {
            const auto json = nlohmann::json::parse(*text);
            for (const auto& [file, picture] : json.items()) {
                const auto& size = picture.at("size");
                const auto& ink = picture.at("ink");
                index_[file] = {
                    {size.at(0).get<float>(), size.at(1).get<float>()},
                    {ink.at(0).get<float>(), ink.at(1).get<float>(), ink.at(2).get<float>(), ink.at(3).get<float>()}};
            }
        } catch (const nlohmann::json::exception& error) {
            throw AssetError(kIndexFile, error.what());
        }
        // Set only after the whole index is read: a call after a failure reads the file again and
        // throws again. Pointers to entries stay good, since a std::map does not move its
        // elements.
        indexed_ = true;
    }
    const auto found = index_.find(name);
    return found == index_.end() ? nullptr : &found->second;
}

TextureCache::Found TextureCache::find(const std::string& name) {
    Found found{name, {}, static_cast<float>(density_), describe(name)};
    found.path = files_.fullPath((density_ == 2 ? "2x/" : "1x/") + name);
    if (found.path.empty()) {
        // The other density serves when the wanted one has no file. pixelsPerPoint follows the
        // folder really used: a 2048 pixel page from "2x/" measures 1024 points even when the
        // density is 1.
        found.path = files_.fullPath((density_ == 2 ? "1x/" : "2x/") + name);
        found.pixelsPerPoint = density_ == 2 ? 1.f : 2.f;
    }
    if (found.path.empty()) throw AssetError(name, found.entry ? "missing" : "no such picture");
    return found;
}

TexturePtr TextureCache::add(const Found& found, const std::optional<Image>& image) {
    if (!image || image->empty()) throw AssetError(found.path, "not a PNG");
    // An atlas page is not in the index: it is its pixels at the density it was baked for, and paint throughout.
    const Size size = found.entry ? found.entry->size
                                  : Size{static_cast<float>(image->width) / found.pixelsPerPoint,
                                         static_cast<float>(image->height) / found.pixelsPerPoint};
    const Rect ink = found.entry ? found.entry->ink : Rect{0, 0, size.width, size.height};
    auto texture = makeTexture(graphics_, *image, {0, found.name, size, ink});
    textures_[found.name] = texture;
    return texture;
}

TexturePtr TextureCache::load(const std::string& name) {
    // The name alone is the key, so a picture loaded before setDensity changed is returned as it
    // is.
    if (const auto cached = textures_.find(name); cached != textures_.end()) return cached->second;
    const Found found = find(name);
    return add(found, graphics_.readPng(found.path));
}

std::vector<std::string> TextureCache::loadAll(std::span<const std::string> names) {
    std::vector<std::string> failed;
    std::vector<Found> wanted;
    std::set<std::string> seen;
    for (const std::string& name : names) {
        // `seen` drops repeated names, so that a bad one is reported once and a good one is
        // decoded once.
        if (textures_.contains(name) || !seen.insert(name).second) continue;
        try {
            wanted.push_back(find(name));
        } catch (const AssetError&) {
            failed.push_back(name);
        }
    }
    std::vector<std::string> paths;
    paths.reserve(wanted.size());
    for (const Found& found : wanted) paths.push_back(found.path);
    // `paths` runs parallel to `wanted`, so an index into one serves for the other. An AssetError
    // costs only its own picture; another exception from add is held by decodeAll and thrown when
    // its threads have ended.
    decodeAll(graphics_, paths, [&](std::size_t index, const std::optional<Image>& image) {
        try {
            add(wanted[index], image);
        } catch (const AssetError&) {
            failed.push_back(wanted[index].name);
        }
    });
    return failed;
}

bool TextureCache::removeOneUnused() {
    const auto unused = std::find_if(textures_.begin(), textures_.end(), [this](const auto& entry) {
        // A count of 1 is the cache's own pointer. The first such picture in order of name goes,
        // not the oldest.
        return entry.second.use_count() == 1 && !keptLoaded_.contains(entry.first);
    });
    if (unused == textures_.end()) return false;
    textures_.erase(unused);
    return true;
}

void TextureCache::removeUnused() {
    // Unlike removeOneUnused, this does not consult keptLoaded_.
    std::erase_if(textures_, [](const auto& entry) { return entry.second.use_count() == 1; });
}

}  // namespace engine
