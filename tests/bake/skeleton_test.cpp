#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "bake/bake.h"
#include "bake/image.h"
#include "bake/support.h"

namespace bake {
namespace {

namespace fs = std::filesystem;

struct Region {
    double left, top, width, height;
};

std::map<std::string, Region> regionsOf(const std::string& atlas, std::string& page) {
    std::map<std::string, Region> regions;
    std::istringstream lines(atlas);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::string kind, name;
        words >> kind >> name;
        if (kind == "page") page = name;
        Region r{};
        if (kind == "region" && words >> r.left >> r.top >> r.width >> r.height) regions[name] = r;
    }
    return regions;
}

TEST(Skeleton, BakesMergedRigWithRectsAndRegionsOfItsDrawings) {
    testing::FixtureCopy shop("shop");
    const fs::path out = shop.root() / "out";
    bakeAll({shop.root() / "art", shop.root() / "sound", out, 2, nullptr});
    EXPECT_FALSE(fs::exists(out / "_kit.json"));  // a part, not a skeleton

    const nlohmann::json cub = nlohmann::json::parse(testing::readText(out / "cub.json"));
    EXPECT_EQ(cub["name"], "cub");
    EXPECT_FALSE(cub.contains("sheet") || cub.contains("extends") || cub.contains("bake"));
    // The body's bones come first, the hip keeps its x and takes the rig's y, and the head follows.
    EXPECT_EQ(cub["bones"], nlohmann::json::parse(R"([{"name":"root"},{"name":"hip","parent":"root","x":5,"y":120},
                                                       {"name":"head","parent":"hip","y":50}])"));
    EXPECT_EQ(cub["slots"][0]["name"], "body");
    EXPECT_EQ(cub["slots"][1]["name"], "hat");
    EXPECT_TRUE(cub["animations"].contains("Idle"));

    // The box is 40x30 from (-10, -20) in the sheet, y down: in the bone's space, y up, it spans y -10..20.
    const nlohmann::json& body = cub["attachments"]["body"]["body"];
    EXPECT_EQ(body["rect"], nlohmann::json::parse("[-10, -10, 40, 30]"));
    const nlohmann::json& hat = cub["attachments"]["hat"]["hat"];
    EXPECT_EQ(hat["rect"], nlohmann::json::parse("[-20, -20, 80, 60]"));
    EXPECT_EQ(hat["rotation"], 10);
    EXPECT_FALSE(hat.contains("picture") || hat.contains("scale"));

    std::string page;
    const auto regions = regionsOf(testing::readText(out / "cub.atlas"), page);
    EXPECT_EQ(page, "cub.png");
    ASSERT_TRUE(regions.count(body["region"].get<std::string>()));
    ASSERT_TRUE(regions.count(hat["region"].get<std::string>()));
    for (const char* density : {"1x", "2x"}) {
        const Image image = readPng(out / density / "cub.png");
        const Region box = regions.at(body["region"].get<std::string>());
        // The region is exactly the box: every pixel inside is ink, and the ones just outside are clear.
        const int x0 = static_cast<int>(std::lround(box.left * image.width));
        const int y0 = static_cast<int>(std::lround(box.top * image.height));
        const int w = static_cast<int>(std::lround(box.width * image.width));
        const int h = static_cast<int>(std::lround(box.height * image.height));
        EXPECT_EQ(w, std::string(density) == "1x" ? 40 : 80);
        EXPECT_EQ(h, std::string(density) == "1x" ? 30 : 60);
        EXPECT_EQ(image.at(x0, y0)[3], 255);
        EXPECT_EQ(image.at(x0 + w - 1, y0 + h - 1)[3], 255);
        EXPECT_EQ(image.at(x0 + w, y0 + h - 1)[3], 0);
        EXPECT_EQ(image.at(x0 + w - 1, y0 + h)[3], 0);
    }
}

}  // namespace
}  // namespace bake
