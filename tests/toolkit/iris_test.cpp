/*
 * Plays a TransitionRoundFade between two BareScenes and checks the picture's scale, which scene
 * is visible and where input goes. The iris owns the incoming scene until it ends and the director
 * runs that scene by itself. The tests advance whole frames or short times to land on either side
 * of the middle and of the end.
 */
#include "toolkit/transition_round_fade.h"

#include "bare_scene.h"
#include "toolkit_stage.h"

namespace toolkit_testing {
namespace {

class IrisTest : public ToolkitStage {
protected:
    IrisTest() { outgoing_ = &show(GameScene::scene<BareScene>()); }

    TransitionRoundFade& startIris(float seconds, std::unique_ptr<engine::Scene> incoming) {
        // The raw pointer has to be taken before the move, which leaves the unique_ptr empty.
        incoming_ = incoming.get();
        return show(TransitionRoundFade::create(seconds, std::move(incoming)));
    }
    static BareScene& layerOf(engine::Scene* scene) { return *static_cast<BareScene*>(scene->children().front()); }
    float irisScale(TransitionRoundFade& iris) { return iris.childByTag(TransitionRoundFade::kPictureTag)->scale(); }

    engine::Scene* outgoing_;
    engine::Scene* incoming_ = nullptr;
};

TEST_F(IrisTest, ClosesForHalfTheTimeSwapsTheScenesAtTheMiddleAndOpensAgain) {
    struct Case {
        float duration;
    };
    for (const Case c : {Case{1.0f}, Case{0.1f}, Case{1.5f}}) {
        // The previous case ended with its incoming scene running, so each case shows a new
        // outgoing one.
        outgoing_ = &show(GameScene::scene<BareScene>());
        TransitionRoundFade& iris = startIris(c.duration, GameScene::scene<BareScene>());
        EXPECT_FALSE(incoming_->isVisible());
        // Rounded to whole frames, since kFrame need not divide half the duration exactly. The
        // loop then plays (n - 2) + 1 + n + 1 = 2n frames, n being this half, and the scenes swap
        // after n - 1 of them.
        const int halfFrames = static_cast<int>(std::lround(c.duration / 2 / kFrame));
        frames(halfFrames - 2);
        EXPECT_GT(irisScale(iris), TransitionRoundFade::kClosedScale) << c.duration;
        EXPECT_TRUE(outgoing_->isVisible());
        EXPECT_FALSE(incoming_->isVisible());
        frames(1);
        EXPECT_FLOAT_EQ(irisScale(iris), TransitionRoundFade::kClosedScale) << c.duration;
        EXPECT_FALSE(outgoing_->isVisible());
        EXPECT_TRUE(incoming_->isVisible());
        frames(halfFrames);
        EXPECT_FLOAT_EQ(irisScale(iris), TransitionRoundFade::kOpenScale);
        frames(1);
        EXPECT_EQ(director().runningScene(), incoming_) << c.duration;
    }
}

TEST_F(IrisTest, NothingIsDeliveredDuringTheIrisWhateverStaleTimersSwitch) {
    auto incoming = GameScene::scene<BareScene>();
    BareScene& arriving = layerOf(incoming.get());
    startIris(1.0f, std::move(incoming));
    seconds(0.3f);
    // Switching input on must not let the tap through: at 0.3 s the outgoing scene is still the
    // visible one, at 0.6 s the incoming one is.
    layerOf(outgoing_).switchInputOn();  // A timer of the outgoing scene.
    tap({512, 384});
    seconds(0.3f);
    arriving.switchInputOn();
    tap({512, 384});
    EXPECT_TRUE(arriving.touches.empty());
    EXPECT_TRUE(layerOf(outgoing_).touches.empty());
}

TEST_F(IrisTest, TheEndOfTheIrisSwitchesInputOnBeforeTheBuildersLockEnds) {
    auto incoming = GameScene::scene<BareScene>();
    BareScene& arriving = layerOf(incoming.get());
    // This lock would last 3 s, yet input has to be on at 1.05 s, just after the one-second iris.
    // At 0.9 s it is still off.
    arriving.SetTouchOffWithDuration(3);
    startIris(1.0f, std::move(incoming));
    seconds(0.9f);
    EXPECT_FALSE(director().events().isEnabled());
    seconds(0.15f);
    ASSERT_EQ(director().runningScene(), incoming_);
    EXPECT_TRUE(director().events().isEnabled());
    tap({512, 384});
    EXPECT_EQ(arriving.touches.size(), 1u);
}

}  // namespace
}  // namespace toolkit_testing
