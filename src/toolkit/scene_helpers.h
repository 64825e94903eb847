#pragma once

// Small steps that many scenes repeat: the button tap sound, the press bounce, a particle effect and a sprite added
// to a parent in one call.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/geometry.h"

namespace engine {
class Action;
class Node;
class ParticleSystem;
class Sprite;
}  // namespace engine

/// The width that the counters' scenes pad each number of a logged touch to.
constexpr int kPaddedTouchLog = 2;

/// Where a sprite out of play waits: far off every screen.
constexpr engine::Vec2 kParkedPoint{100000, 100000};

/// The tag of the press bounce, to stop it.
constexpr int kTapEffectTag = 555;

/// "Other button.mp3".
void TapSound();
/// The press bounce: up to 1.1 and back to 1 in 0.4 s, overshooting at the end. Running actions go on.
void TapEffect(engine::Node* node);
/// The same bounce as an action, without the overshoot, for a scene to run where it wants it.
std::unique_ptr<engine::Action> pressBounce();
/// The press bounce, then down to nothing in as long as each half of it: a button that has done its work.
std::unique_ptr<engine::Action> bounceAway();
/// One beat of a pulse: to `to` times the size in `beat` seconds, and back to `back` in as long.
std::unique_ptr<engine::Action> pulseBeat(float beat, float to, float back = 1);
/// A particle effect from the list, at `position` and `z` in `parent`; `stop` keeps it from emitting, `autoRemove`
/// takes it out of its parent once it has played out.
engine::ParticleSystem* AddParticle(engine::Node* parent, const char* file, engine::Vec2 position, bool stop,
                                    bool autoRemove, int z);
engine::Sprite* createSprite(engine::Node* parent, const std::string& file, engine::Vec2 position, int z = 0);
/// What a scene's builder shows, loaded at once before it lays anything out: the pictures, and the atlas pages of the
/// skeletons NAME (NAME.atlas). Their files decode side by side; one that is missing is reported where it is shown.
void loadPictures(std::vector<std::string> pictures, const std::vector<std::string>& skeletons = {});
/// A picture's file name from a printf pattern with one or two whole numbers: ("ph7_cake%d_0%d.png", 2, 3).
std::string numbered(const char* pattern, int a, int b = 0);
/// Logs where a finger was lifted, as "Vec2(POSX*x,POSY*y)" in whole points, each number padded to `width`.
void LogTouch(engine::Vec2 point, int width = 0);
engine::Sprite* createSprite(engine::Node* parent, const std::string& file, float x, float y, int z);
/// Of two pictures of one parent that may be taken at `point` (in the parent's space), whether `sprite` is the one
/// that shows there rather than `shown` (none yet when null): the one whose paint lies under the point, and where
/// both or neither paint there, the one drawn in front.
bool showsOver(const engine::Sprite& sprite, const engine::Sprite* shown, engine::Vec2 point);
