/*
 * Gives scenes and layers the design size, a centred anchor and a corner position, and keeps the
 * finished flag true only between the end of entering and the exit.
 */
#include "engine/scene/scene.h"

namespace engine {

Scene::Scene() {
    setContentSize(kDesignSize);
    setAnchor({0.5f, 0.5f});
    setPositionIsCorner(true);
}

void Scene::onEnterTransitionDidFinish() {
    finishedEntering_ = true;
    Node::onEnterTransitionDidFinish();
}

void Scene::onExit() {
    finishedEntering_ = false;
    Node::onExit();
}

Layer::Layer() {
    setContentSize(kDesignSize);
    setAnchor({0.5f, 0.5f});
    setPositionIsCorner(true);
}

}  // namespace engine
