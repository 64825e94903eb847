/*
 * Looks for the font file by asking fontconfig for bold Quicksand first and trying a fixed path
 * second, and throws when neither gives one.
 */
#include "bake/font.h"

#include <fontconfig/fontconfig.h>

#include "bake/error.h"

namespace bake {

namespace {

constexpr const char* kKnownPlace = "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf";
constexpr const char* kFileName = "Quicksand-Bold.ttf";

}  // namespace

std::filesystem::path findQuicksandBold() {
    std::filesystem::path found;
    if (FcConfig* config = FcInitLoadConfigAndFonts()) {
        FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>("Quicksand:bold"));
        FcObjectSet* fields = FcObjectSetBuild(FC_FILE, nullptr);
        if (FcFontSet* fonts = FcFontList(config, pattern, fields)) {
            for (int i = 0; i < fonts->nfont && found.empty(); ++i) {
                FcChar8* file = nullptr;
                if (FcPatternGetString(fonts->fonts[i], FC_FILE, 0, &file) == FcResultMatch) {
                    // The string belongs to the font set, so it is copied into a path before the
                    // set is destroyed below.
                    const std::filesystem::path path(reinterpret_cast<const char*>(file));
                    // Family and weight can match several files, such as a variable font, so the
                    // exact file name decides and the first hit ends the loop.
                    if (path.filename() == kFileName) found = path;
                }
            }
            FcFontSetDestroy(fonts);
        }
        FcObjectSetDestroy(fields);
        FcPatternDestroy(pattern);
        FcConfigDestroy(config);
    }
    if (found.empty() && std::filesystem::is_regular_file(kKnownPlace)) found = kKnownPlace;
    if (found.empty()) throw BakeError(kFileName, "", "not installed (Debian's package fonts-quicksand has it)");
    return found;
}

}  // namespace bake
