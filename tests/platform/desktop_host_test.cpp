#include "platform/desktop_host.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <set>
#include <sstream>

#include "engine/host/host_classes.h"

namespace {

namespace fs = std::filesystem;
namespace classes = engine::host_classes;

class DesktopHostTest : public testing::Test {
protected:
    void SetUp() override {
        // A folder left by a stopped run with the same process number would spoil the picture
        // counts.
        fs::remove_all(root_);
        fs::create_directories(root_ / "data");
        std::ofstream(root_ / "data" / "Image_Save.png") << "first picture";
    }
    void TearDown() override { fs::remove_all(root_); }

    std::optional<engine::HostValue> call(std::string_view className, std::string_view method,
                                          std::string_view signature, std::vector<engine::HostValue> arguments = {}) {
        return host_.callStatic(className, method, signature, arguments);
    }

    std::vector<fs::path> pictures() const {
        std::vector<fs::path> found;
        // directory_iterator throws on a missing folder, and before the first save there is none.
        if (fs::exists(root_ / "Pictures")) {
            for (const auto& entry : fs::directory_iterator(root_ / "Pictures")) found.push_back(entry.path());
        }
        return found;
    }

    static std::string contents(const fs::path& file) {
        std::ifstream in(file);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // Must stay above host_, whose initialiser uses it: members are set up in the order they are
    // declared.
    fs::path root_ = fs::temp_directory_path() / ("host-" + std::to_string(::getpid()));
    platform::DesktopHost host_{root_ / "data", root_ / "Pictures"};
};

TEST_F(DesktopHostTest, SharingAndSavingPutANewPictureInPicturesEachTime) {
    const std::string text(classes::kTextSignature);
    for (int i = 0; i < 3; ++i) {
        // This method gets a bare name and finds it in the data folder, while SaveImageToGallery
        // below gets a full path. Saving the same name three times must not overwrite the earlier
        // copies.
        EXPECT_EQ(call(classes::kBridge, "SaveImageAndroidJNI", text, {std::string("Image_Save.png")}),
                  engine::HostValue{});
    }
    // The unnamed stream closes at the end of this statement, so the picture is fully written
    // before it is handed over.
    std::ofstream(root_ / "photo.png") << "second picture";
    EXPECT_EQ(call(classes::kBridge, "SaveImageToGallery", text, {(root_ / "photo.png").string()}),
              engine::HostValue{});

    const auto saved = pictures();
    ASSERT_EQ(saved.size(), 4u);
    // Contents repeat here, so a plain set would fold the three equal pictures into one.
    std::multiset<std::string> kept;
    for (const fs::path& picture : saved) {
        EXPECT_EQ(picture.extension(), ".png");
        kept.insert(contents(picture));
    }
    EXPECT_EQ(kept.count("first picture"), 3u);
    EXPECT_EQ(kept.count("second picture"), 1u);
    // The picture handed over stays where it was.
    EXPECT_EQ(contents(root_ / "data" / "Image_Save.png"), "first picture");
}

TEST_F(DesktopHostTest, AMissingPictureSavesNothing) {
    EXPECT_EQ(call(classes::kBridge, "SaveImageToGallery", classes::kTextSignature, {std::string("/nowhere/x.png")}),
              engine::HostValue{});
    // A call without its argument must be survived too. Both calls still return the usual empty
    // value, so the caller is not told that nothing was saved.
    EXPECT_EQ(call(classes::kBridge, "SaveImageAndroidJNI", classes::kTextSignature, {}), engine::HostValue{});
    EXPECT_TRUE(pictures().empty());
}

TEST_F(DesktopHostTest, MethodsAreFoundByClassNameAndSignature) {
    const std::string activity(classes::kActivitySignature);
    // An optional is true when it holds a value, so these checks ask only whether the method was
    // found, not what it returned.
    EXPECT_TRUE(call(classes::kActivity, "hideMore", activity));
    EXPECT_TRUE(call(classes::kActivity, "getInstance", activity));
    EXPECT_TRUE(call(classes::kActivity, "call_multilang", classes::kTextSignature, {std::string("54")}));
    EXPECT_TRUE(call(classes::kBaseActivity, "showInterstitialAd", classes::kVoidSignature));
    EXPECT_TRUE(call(classes::kAnalytics, "sendScreen", classes::kTextSignature, {std::string("x : MainScreen")}));

    // Each of these four changes one part of the first lookup above: the signature, the class, the
    // method name, and the class again with an unknown one. Matching on the name alone would let
    // some of them through.
    EXPECT_FALSE(call(classes::kActivity, "hideMore", classes::kVoidSignature));
    EXPECT_FALSE(call(classes::kBridge, "hideMore", activity));
    EXPECT_FALSE(call(classes::kActivity, "showAdvert", activity));
    EXPECT_FALSE(call("org/elsewhere/Activity", "hideMore", activity));
}

}  // namespace
