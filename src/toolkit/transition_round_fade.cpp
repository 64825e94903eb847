/*
 * Plays the scene change as one action sequence on a single iris sprite, which shrinks, lets the
 * scenes swap at its smallest and grows again before the transition finishes. The picture is
 * loaded when the transition is created, and leaving the transition removes the sprite.
 */
#include "toolkit/transition_round_fade.h"

#include "engine/actions/actions.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/director.h"
#include "engine/scene/sprite.h"

std::unique_ptr<TransitionRoundFade> TransitionRoundFade::create(float seconds,
                                                                 std::unique_ptr<engine::Scene> incoming) {
    // Read with the incoming scene's build, not in the change's first frame. It comes at every change of screen, so
    // it stays loaded.
    engine::TextureCache& textures = engine::Director::current().textures();
    textures.keepLoaded(kPicture);
    textures.load(kPicture);
    return std::make_unique<TransitionRoundFade>(seconds, std::move(incoming));
}

void TransitionRoundFade::onEnter() {
    Transition::onEnter();
    const engine::Size window = engine::Director::current().windowSize();
    auto iris = engine::Sprite::create(kPicture);
    iris->setPosition({window.width / 2, window.height / 2});
    iris->setScale(kOpenScale);
    // Hidden at first, so the closing hole shows the outgoing scene alone.
    if (incoming()) incoming()->setVisible(false);
    addChild(std::move(iris), kPictureZ, kPictureTag);

    // Closing and opening share the time equally: a change of 1 s swaps after 0.5 s.
    const float half = duration() / 2;
    // Found by its tag because the local pointer was emptied by the move into addChild.
    childByTag(kPictureTag)
        ->run(engine::sequence(engine::scaleTo(half, kClosedScale), engine::call([this] { swapScenes(); }),
                               engine::scaleTo(half, kOpenScale), engine::call([this] { finish(); })));
}

void TransitionRoundFade::onExit() {
    Transition::onExit();
    engine::Director::current().events().setEnabled(true);
    if (engine::Node* iris = childByTag(kPictureTag)) iris->removeFromParent();
}
