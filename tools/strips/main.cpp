// strips: draws a baked skeleton's animations as an artist wants to see them, without playing the game: a strip of
// frames over the length and the frames laid over each other. See docs/skeletons.md.
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/files.h"
#include "platform/folders.h"
#include "platform/offscreen_graphics.h"
#include "strips/strips.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kUsage = R"(usage:
  strips SKELETON ANIMATION FOLDER   one animation: FOLDER/SKELETON/ANIMATION.strip.png and ANIMATION.over.png
  strips SKELETON FOLDER             every animation of the skeleton, and FOLDER/SKELETON/index.png
  strips --all FOLDER                every skeleton
options:
  --resources DIR                    the baked Resources (default: the game's, beside this program)
  --height PIXELS                    a strip frame's height (default 240)
)";

// Status 2 marks a wrong call, while a failure in drawing ends with 1. It does not return, so the
// code after a failed check can rely on what was checked.
[[noreturn]] void usage(const std::string& problem) {
    std::fprintf(stderr, "strips: %s\n%s", problem.c_str(), kUsage);
    std::exit(2);
}

// Makes the folder first, so a caller may name a file in a skeleton's folder that does not exist
// yet. A failed write throws, which ends the whole run through the catch in `main`; pictures
// already written stay.
void write(engine::Graphics& graphics, const engine::Image& image, const fs::path& file) {
    fs::create_directories(file.parent_path());
    if (!graphics.writePng(image, file.string(), false)) throw std::runtime_error("cannot write " + file.string());
}

// Both pictures go into a folder named after the skeleton: `out`, `Mom_1` and `Happy` give
// `out/Mom_1/Happy.strip.png` and `out/Mom_1/Happy.over.png`.
void writeAnimation(strips::Drawer& drawer, engine::Graphics& graphics, const std::string& skeleton,
                    const std::string& animation, const fs::path& folder) {
    write(graphics, drawer.strip(skeleton, animation), folder / skeleton / (animation + ".strip.png"));
    write(graphics, drawer.laidOver(skeleton, animation), folder / skeleton / (animation + ".over.png"));
}

// The index comes after the single animations, so a failure in one of them leaves the index
// unwritten. The count returned feeds the total that `--all` prints.
int writeSkeleton(strips::Drawer& drawer, engine::Graphics& graphics, const std::string& skeleton,
                  const fs::path& folder) {
    const std::vector<std::string> animations = drawer.animations(skeleton);
    for (const std::string& animation : animations) writeAnimation(drawer, graphics, skeleton, animation, folder);
    write(graphics, drawer.index(skeleton), folder / skeleton / "index.png");
    std::printf("strips: %s, %zu animations\n", skeleton.c_str(), animations.size());
    return static_cast<int>(animations.size());
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> operands;
    std::string resources;
    bool all = false;
    strips::Look look;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Moves `i` on to the value as well, so that the loop does not read it again as an
        // operand: `--height 300` uses up two arguments.
        const auto value = [&]() -> std::string {
            if (i + 1 >= argc) usage(arg + " needs a value");
            return argv[++i];
        };
        if (arg == "--help" || arg == "-h") {
            std::fputs(kUsage, stdout);
            return 0;
        } else if (arg == "--all") {
            all = true;
        } else if (arg == "--resources") {
            resources = value();
        } else if (arg == "--height") {
            // Text that does not start with a number comes out of `atoi` as 0, which the range
            // check refuses.
            look.frameHeight = std::atoi(value().c_str());
            if (look.frameHeight < 16 || look.frameHeight > 2000) usage("--height takes 16 to 2000 pixels");
        } else if (arg.starts_with("--")) {
            usage("unknown option " + arg);
        } else {
            operands.push_back(arg);
        }
    }
    // With `--all` the single operand is the folder. Otherwise two operands are the skeleton and
    // the folder, and a third puts the animation between them. The folder is last in each form,
    // which `operands.back()` below relies on.
    if (all ? operands.size() != 1 : operands.size() < 2 || operands.size() > 3) usage("what to draw, and where");

    if (resources.empty()) {
        const auto found = platform::findResources(platform::programFolder());
        if (!found) usage("no Resources folder beside the program; build the game or give --resources");
        resources = found->string();
    }
    engine::Files files;
    files.addSearchPath(resources);
    // The 64 by 64 size does not limit the pictures, because the drawer makes a target of the
    // right size for each pose.
    const auto graphics =
        platform::makeOffscreenGraphics(64, 64, (fs::path(resources) / "fonts" / "Quicksand-Bold.ttf").string());
    if (!graphics) {
        std::fprintf(stderr, "strips: cannot draw in memory\n");
        return 1;
    }
    try {
        strips::Drawer drawer(*graphics, files, look);
        const fs::path folder = operands.back();
        if (all) {
            int count = 0;
            // Under `--all` the skeletons are drawn in sorted order, and the first exception stops
            // the ones after it.
            const auto skeletons = strips::Drawer::skeletons(files);
            for (const std::string& skeleton : skeletons) count += writeSkeleton(drawer, *graphics, skeleton, folder);
            std::printf("strips: %zu skeletons, %d animations, in %s\n", skeletons.size(), count,
                        folder.string().c_str());
        } else if (operands.size() == 2) {
            writeSkeleton(drawer, *graphics, operands[0], folder);
        } else {
            writeAnimation(drawer, *graphics, operands[0], operands[1], folder);
            std::printf("strips: %s\n", (folder / operands[0] / (operands[1] + ".strip.png")).string().c_str());
        }
    } catch (const std::exception& problem) {
        std::fprintf(stderr, "strips: %s\n", problem.what());
        return 1;
    }
    return 0;
}
