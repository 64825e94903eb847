#include "engine/render/texture_cache.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/asset_error.h"

namespace engine {
namespace {

constexpr const char* kIndexFile = "pictures.json";

}  // namespace

TexturePtr makeTexture(Graphics& graphics, const Image& image, Texture description) {
    auto* texture = new Texture(std::move(description));
    texture->id = graphics.createTexture(image);
    texture->pixelWidth = image.width;
    texture->pixelHeight = image.height;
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
        indexed_ = true;
    }
    const auto found = index_.find(name);
    return found == index_.end() ? nullptr : &found->second;
}

TexturePtr TextureCache::load(const std::string& name) {
    if (const auto cached = textures_.find(name); cached != textures_.end()) return cached->second;
    const Entry* entry = describe(name);
    const std::string wanted = (density_ == 2 ? "2x/" : "1x/") + name;
    std::string path = files_.fullPath(wanted);
    float pixelsPerPoint = static_cast<float>(density_);
    if (path.empty()) {
        path = files_.fullPath((density_ == 2 ? "1x/" : "2x/") + name);
        pixelsPerPoint = density_ == 2 ? 1.f : 2.f;
    }
    if (path.empty()) throw AssetError(name, entry ? "missing" : "no such picture");
    const auto image = graphics_.readPng(path);
    if (!image || image->empty()) throw AssetError(path, "not a PNG");
    // An atlas page is not in the index: it is its pixels at the density it was baked for, and paint throughout.
    const Size size = entry ? entry->size
                            : Size{static_cast<float>(image->width) / pixelsPerPoint,
                                   static_cast<float>(image->height) / pixelsPerPoint};
    const Rect ink = entry ? entry->ink : Rect{0, 0, size.width, size.height};
    auto texture = makeTexture(graphics_, *image, {0, name, size, ink});
    textures_[name] = texture;
    return texture;
}

bool TextureCache::removeOneUnused() {
    const auto unused = std::find_if(textures_.begin(), textures_.end(), [this](const auto& entry) {
        return entry.second.use_count() == 1 && !keptLoaded_.contains(entry.first);
    });
    if (unused == textures_.end()) return false;
    textures_.erase(unused);
    return true;
}

void TextureCache::removeUnused() {
    std::erase_if(textures_, [](const auto& entry) { return entry.second.use_count() == 1; });
}

}  // namespace engine
