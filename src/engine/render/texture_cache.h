#pragma once

#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "engine/core/files.h"
#include "engine/render/texture.h"

namespace engine {

/// A texture made from pixels, as `description` says (its id and pixel sizes are filled in), freed in the device
/// when the last holder lets go.
TexturePtr makeTexture(Graphics& graphics, const Image& image, Texture description);

/// Loads each picture once, at the density that suits the window, with its size and ink from pictures.json.
/// Holders share a texture: one still in use survives a purge and is freed when its last holder goes.
class TextureCache {
public:
    TextureCache(Graphics& graphics, const Files& files) : graphics_(graphics), files_(files) {}

    /// 1 or 2 pixels a point: the folder "1x/" or "2x/" under the search paths.
    void setDensity(int pixelsPerPoint) { density_ = pixelsPerPoint >= 2 ? 2 : 1; }
    int density() const { return density_; }

    /// The picture of that packaged name. Throws AssetError naming the file when it is missing or malformed.
    TexturePtr load(const std::string& name);
    /// Loads at once those of `names` that are not loaded yet: their files are decoded on several threads and
    /// handed to the device here, one by one as they come, so that only a few decoded pictures wait at a time.
    /// Returns the names that are missing or malformed, once each; all others are loaded.
    std::vector<std::string> loadAll(std::span<const std::string> names);
    bool isLoaded(const std::string& name) const { return textures_.contains(name); }

    /// Forgets the textures that nothing else holds.
    void removeUnused();
    /// Drops one picture that nothing uses and that is not kept loaded; false when there was none.
    bool removeOneUnused();
    /// A picture that comes back again and again (the scene change's own) is not dropped while unused.
    void keepLoaded(const std::string& name) { keptLoaded_.insert(name); }
    /// Forgets all; those in use stay alive with their holders.
    void removeAll() { textures_.clear(); }

private:
    struct Entry {
        Size size;
        Rect ink;
    };
    /// A picture's file found and what the index says of it, before its pixels are read.
    struct Found {
        std::string name;
        std::string path;
        float pixelsPerPoint = 1;
        const Entry* entry = nullptr;
    };
    /// Nothing for a picture that the index does not list, such as a skeleton's atlas page.
    const Entry* describe(const std::string& name);
    /// Throws AssetError when there is no file of that name at either density.
    Found find(const std::string& name);
    /// The texture of `found` made from its pixels, and kept. Throws AssetError when they are not a picture.
    TexturePtr add(const Found& found, const std::optional<Image>& image);

    Graphics& graphics_;
    const Files& files_;
    int density_ = 1;
    bool indexed_ = false;
    std::map<std::string, Entry> index_;
    std::map<std::string, TexturePtr> textures_;
    std::set<std::string> keptLoaded_;
};

}  // namespace engine
