/*
 * Owns the leaving and the arriving scene and passes entering, leaving and drawing on to them by
 * hand. Input is suspended on entering, and finish() only raises a flag: both scenes stay here
 * until they are taken out.
 */
#include "engine/scene/transition.h"

#include "engine/scene/director.h"

namespace engine {

Transition::Transition(float seconds, std::unique_ptr<Scene> incoming)
    : duration_(seconds), incoming_(std::move(incoming)) {}

Transition::~Transition() = default;

void Transition::onEnter() {
    Director::current().events().setSuspended(true);
    Scene::onEnter();
    // The running checks here and in onExit() keep a scene from being entered or left twice.
    if (incoming_ && !incoming_->isRunning()) incoming_->onEnter();
}

void Transition::onExit() {
    Scene::onExit();
    if (outgoing_ && outgoing_->isRunning()) outgoing_->onExit();
    if (incoming_ && incoming_->isRunning()) incoming_->onExit();
}

void Transition::draw(Canvas& canvas, const Affine& toDesign) {
    // The outgoing scene is drawn first, so the incoming one lies over it.
    if (outgoing_) outgoing_->visit(canvas, toDesign);
    if (incoming_) incoming_->visit(canvas, toDesign);
}

void Transition::swapScenes() {
    if (outgoing_) outgoing_->setVisible(false);
    if (incoming_) incoming_->setVisible(true);
}

void Transition::finish() {
    for (Scene* scene : {incoming_.get(), outgoing_.get()}) {
        if (!scene) continue;
        scene->setPosition({0, 0});
        scene->setScale(1);
        scene->setRotation(0);
    }
    finished_ = true;
}

}  // namespace engine
