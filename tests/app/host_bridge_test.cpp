/*
 * Checks the traffic between game and Android host in both directions, with a recording host in
 * place of a device. Outgoing calls are compared by class, method, signature and argument;
 * incoming reports are made by calling the AndroidJNI functions directly and reading the scene and
 * the stored settings. The fixture plugs its own settings, host and log sink into the globals the
 * bridge uses, and unplugs them when a test ends.
 */
#include "app/host_bridge.h"

#include <gtest/gtest.h>
#include <cmath>

#include <memory>
#include <string>
#include <vector>

#include "app/analytics.h"
#include "app/stored_settings.h"
#include "engine/core/log.h"
#include "engine/host/host_classes.h"
#include "engine/host/recording_host.h"
#include "engine/render/null_graphics.h"
#include "engine/scene/director.h"
#include "engine/storage/settings_store.h"
#include "globals/banner.h"

namespace {

namespace classes = engine::host_classes;
constexpr float kFrame = 1.0f / 60;

class Bridge : public ::testing::Test {
protected:
    Bridge() : director(graphics) {
        useStoredSettings(&settings);
        demoClass::setHost(&host);
        engine::setLogSink([this](std::string_view line) { logged.emplace_back(line); });
        settings.setBool("Ad_Gravity_Bottom", true);
        auto shown = std::make_unique<engine::Scene>();
        // The plain pointer is taken before ownership goes to the director, so tests can still
        // look at the scene.
        scene = shown.get();
        director.replaceScene(std::move(shown));
        director.frame(kFrame);
    }
    // The globals point at members of this fixture and the log sink captures it, so all three are
    // cleared before the members are destroyed. ScalePixels is a global as well and would carry
    // over into the next test.
    ~Bridge() override {
        engine::setLogSink({});
        demoClass::setHost(nullptr);
        useStoredSettings(nullptr);
        ScalePixels = 100;
    }
    void seconds(float time) {
        // Rounded, because the float quotient can fall just below a whole number and lose a frame:
        // 0.5 s has to give 30 frames.
        for (int i = 0; i < static_cast<int>(std::lround(time / kFrame)); ++i) director.frame(kFrame);
    }

    engine::NullGraphics graphics;
    engine::Director director;
    engine::RecordingHost host;
    engine::SettingsStore settings;
    std::vector<std::string> logged;
    engine::Scene* scene = nullptr;
};

TEST_F(Bridge, EachCallReachesItsHostMethod) {
    const struct {
        // A plain function pointer, so the calls that need an argument are wrapped in lambdas
        // without captures.
        void (*call)();
        std::string_view className, method, signature;
        const char* argument;
    } cases[] = {
        {demoClass::OXTPromotion_ShowMoreButton, classes::kActivity, "showMore", classes::kActivitySignature, nullptr},
        {demoClass::OXTPromotion_HideMoreButton, classes::kActivity, "hideMore", classes::kActivitySignature, nullptr},
        {[] { demoClass::OXTPromotion_ShowHomeScreenPopup(true); }, classes::kActivity, "mainScreenTrue",
         classes::kActivitySignature, nullptr},
        {[] { demoClass::OXTPromotion_ShowHomeScreenPopup(false); }, classes::kActivity, "mainScreenFalse",
         classes::kActivitySignature, nullptr},
        {[] { demoClass::My_LanguageCodeIs(54); }, classes::kActivity, "call_multilang", classes::kTextSignature, "54"},
        {demoClass::ShowFullScreenAd, classes::kBaseActivity, "showInterstitialAd", classes::kVoidSignature, nullptr},
        {demoClass::Open_Share_Sheet, classes::kBridge, "SaveImageAndroidJNI", classes::kTextSignature,
         "Image_Save.png"},
        {[] { demoClass::saveToGallry("Image_Save.png"); }, classes::kBridge, "SaveImageToGallery",
         classes::kTextSignature, "Image_Save.png"},
        {demoClass::GetActivityInstance, classes::kActivity, "getInstance", classes::kActivitySignature, nullptr},
    };
    for (const auto& each : cases) {
        // Cleared for each case, so the count of 1 below means exactly one call from this case.
        host.clear();
        each.call();
        ASSERT_EQ(host.calls().size(), 1u) << each.method;
        const auto& call = host.calls().front();
        EXPECT_EQ(call.className, each.className);
        EXPECT_EQ(call.method, each.method);
        EXPECT_EQ(call.signature, each.signature);
        // A null argument in the table demands a call without arguments. The number 54 is expected
        // as the text "54", since it travels with the text signature.
        if (each.argument) {
            ASSERT_EQ(call.arguments.size(), 1u) << each.method;
            EXPECT_EQ(std::get<std::string>(call.arguments.front()), each.argument);
        } else {
            EXPECT_TRUE(call.arguments.empty()) << each.method;
        }
    }
}

TEST_F(Bridge, ABannerReportSqueezesTheSceneTowardsItsTopOnce) {
    // With the banner at the bottom one is added to the figure: (89 + 1) / 100 = 0.9. The anchor
    // at y 1 keeps the top edge in place while the scene shrinks.
    AndroidJNI_ScaleMyView("89");
    EXPECT_EQ(scene->anchor(), (engine::Vec2{0.5f, 1}));
    EXPECT_FLOAT_EQ(settings.getFloat("Scale_Ratio"), 0.9f);
    // Time for the squeeze to run to its end, so the final scale can be compared.
    seconds(0.5f);
    EXPECT_FLOAT_EQ(scene->scaleY(), 0.9f);
    EXPECT_EQ(scene->scaleX(), 1);
    EXPECT_NE(std::find(logged.begin(), logged.end(), "89 View Scale"), logged.end());

    // A marker value: if the repeated report did its work again, it would overwrite 0.5 with 0.9.
    settings.setFloat("Scale_Ratio", 0.5f);
    AndroidJNI_ScaleMyView("89");
    EXPECT_EQ(scene->runningActions(), 0);
    EXPECT_EQ(settings.getFloat("Scale_Ratio"), 0.5f);
}

TEST_F(Bridge, BannerFiguresAreReadLikeTheStandardConversion) {
    // Blanks in front and text behind a number are skipped, and text without a number counts as 0.
    // A bottom banner adds one before the division by 100, so "abc" gives 0.01 and "-1" gives 0,
    // while the other gravity takes 89 as 0.89. The last figure is capped at 2147483647 first, and
    // (2147483647 + 1) / 100 is 21474836.48.
    const struct {
        const char* text;
        bool bottom;
        float anchorY, squeeze;
    } cases[] = {{"89", false, 0, 0.89f}, {"  74 px", true, 1, 0.75f}, {"abc", true, 1, 0.01f},
                 {"-1", true, 1, 0},      {"+9", true, 1, 0.1f},       {"99999999999999", true, 1, 21474836.48f}};
    for (const auto& each : cases) {
        scene->setScaleY(1);
        settings.setBool("Ad_Gravity_Bottom", each.bottom);
        AndroidJNI_ScaleMyView(each.text);
        EXPECT_EQ(scene->anchor().y, each.anchorY) << each.text;
        EXPECT_FLOAT_EQ(settings.getFloat("Scale_Ratio"), each.squeeze) << each.text;
        // No frame has run, so the squeeze is dropped before it can carry over into the next case.
        scene->stopAllActions();
    }
}

TEST_F(Bridge, VideoAdvertisementNewsIsStored) {
    AndroidJNI_isAdColonyAdAvailable();
    EXPECT_TRUE(settings.getBool("isAdColonyAdAvailable"));
    AndroidJNI_AdColonyVideoShown();
    // The fallback is true, so a false answer proves that false was really stored and the key is
    // not just missing.
    EXPECT_FALSE(settings.getBool("isAdColonyAdAvailable", true));
}

TEST_F(Bridge, ScreenViewsWithoutTheAnalyticsClassAreOnlyLogged) {
    GoogleAnalytics::sendScreen(screenName("MainScreen"));
    ASSERT_EQ(host.callsOf("sendScreen").size(), 1u);
    EXPECT_EQ(std::get<std::string>(host.callsOf("sendScreen").front().arguments.front()),
              "pebbleplazagroceryhouse : MainScreen");
    // The whole log is compared, so any additional line would fail the test too.
    EXPECT_EQ(logged, std::vector<std::string>{"GoogleAnalyticsJni: called"});

    logged.clear();
    // From here the host acts as if the analytics class did not exist; the call must still return,
    // leaving a second log line.
    host.lackClass(classes::kAnalytics);
    GoogleAnalytics::sendScreen(screenName("LevelScreen"));
    EXPECT_EQ(logged, (std::vector<std::string>{"GoogleAnalyticsJni: called",
                                                "GoogleAnalyticsJni: Failed to find static method of sendScreen"}));
}

}  // namespace
