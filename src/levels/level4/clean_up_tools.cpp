// The cleaning stages: a tool is taken from the panel and follows the finger, and an unseen patch that moves with it
// picks up litter, drops it into the bin, or rubs puddles, cobwebs and dust away. When both tools of a stage are
// done, the panel changes: the duster and the vacuum slide in, and after them the panel leaves for the truck.

#include "engine/actions/actions.h"
#include "engine/audio/audio.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/sprite.h"
#include "levels/level4/clean_up_scene.h"
#include "toolkit/hint_animation.h"
#include "toolkit/scene_helpers.h"
#include "toolkit/setting_panel.h"
#include "toolkit/timed_actions.h"

namespace {

using engine::Vec2;

constexpr Vec2 kUpperIconIn{951, 418};  // Before the wide layout's shift.
constexpr Vec2 kLowerIconIn{945, 213};

// Where the tool in hand, its working patch and its working particle stand from the finger.
struct ToolReach {
    Vec2 sprite;
    Vec2 patch;
    Vec2 particle;
};
// Indexed by tool number 1 to 4, so slot 0 is an empty filler. With the finger at (400, 500) the
// mop's sprite stands at (400, 400), while its patch and its particle both stand at (370, 290).
constexpr ToolReach kReach[] = {
    {},
    {{0, -100}, {0, -200}, {}},                // Litter picker.
    {{0, -100}, {-30, -210}, {-30, -210}},     // Mop.
    {{10, 120}, {-30, 180}, {0, 180}},         // Duster.
    {{-70, -50}, {-100, -100}, {-100, -100}},  // Hand vacuum.
};
// How many targets each tool has, under the same tool numbers. Targets are counted from 1, so
// loops over them run from 1 up to and including this value.
constexpr int kTargets[] = {0, Phase4::kGarbage, Phase4::kPuddles, Phase4::kCobwebs, Phase4::kFloorDust};
constexpr const char* kToolVoice[] = {nullptr, "throw the garbag in dust bin.mp3", "mop the floor.mp3",
                                      "remove the spider webs.mp3", "use the vacuume cleaner.mp3"};
constexpr const char* kVacuumSound = "vacuum cleaner.mp3";

constexpr float kToolHome = 0.5f;
constexpr float kRingLow = 0.8f;
constexpr float kRingBeat = 0.7f;
constexpr float kArrowRise = 40;
constexpr float kArrowDelay = 0.5f;
constexpr int kArrowUp = 1;
constexpr float kIconBeat = 0.7f;
constexpr float kIconLow = 0.9f;
constexpr unsigned kIconBeats = 10000;
constexpr float kTick = 0.5f;
constexpr float kNextPulse = 2.0f;

// The litter: how it hangs below the finger and how a piece falls into the bin.
constexpr float kHeldBelow = 180;
constexpr Vec2 kIntoBin{83, 150};
constexpr float kLidOpen = -60;
constexpr float kLidStaysOpen = 1.0f;
constexpr float kLidCloses = 0.5f;
constexpr float kFall = 0.5f;
// Four times 360, so the target angle points the same way as an unturned piece.
constexpr float kFallSpin = 1440;
constexpr int kFallingZ = 11;          // Between the bin's back and its front.
constexpr float kBinRingAfter = 0.5f;  // The bin's ring, once a piece is in the picker.
// After a piece falls: the sparkle, the sound of it landing, the bin slides on and the lid shuts.
constexpr float kBinSparkleAfter = 0.2f, kLandsAfter = 0.2f, kBinMovesAfter = 0.7f, kBinClosesAfter = 1.0f;
// Longer than kFall, so the last piece has finished its 0.5 second fall before the bin starts to
// slide away.
constexpr float kBinLeavesAfter = 0.7f;  // Once the last piece is in.

// The rubbing: a puddle pales by 7 while it is above 20, cobwebs and dust by 5 down to 0.
constexpr int kPuddleStep = 7;
constexpr int kPuddleGone = 20;
constexpr float kDustStep = 5;

// The panel between the stages.
constexpr Vec2 kUpperIconGone{1923, 466};
constexpr Vec2 kLowerIconGone{1929, 246};
constexpr Vec2 kPanelGone{1920, 360};
constexpr float kStageIconsLeave = 1.0f;
constexpr float kStageIconsCome = 1.3f;
constexpr float kStageSlide = 0.5f;
// The moment the new icons come to rest: they start at 1.3 and slide for 0.5 seconds. Change the
// three values together.
constexpr float kSecondStageReady = 1.8f;
constexpr float kTruckComes = 1.8f;
constexpr float kPanelExitSound = 0.5f;
// The lengths of the panel's sounds.
constexpr float kObjectIn = 0.31f, kObjectOut = 0.42f, kPanelExit = 0.42f;

engine::Audio& audio() {
    return engine::Audio::current();
}

// Tools 1 and 2 share the first stage, 3 and 4 the second. An odd number pairs with the next one
// up, an even number with the one below: 3 gives 4, and 4 gives 3.
int partnerOf(int tool) {
    return tool % 2 == 1 ? tool + 1 : tool - 1;
}

}  // namespace

// The constants hold x before the layout shift, so a slide to the panel has to take its end point
// from here and not from kUpperIconIn itself.
Vec2 Phase4::upperIconIn() {
    return {rightEdge(kUpperIconIn.x), kUpperIconIn.y};
}

Vec2 Phase4::lowerIconIn() {
    return {rightEdge(kLowerIconIn.x), kLowerIconIn.y};
}

// A tool still in hand here means its touch end did not arrive, so it is put back before anything
// new is taken. Opacity doubles as the state of an icon or box: kOpen can be taken, while a
// finished tool carries kDone and is passed over.
bool Phase4::onTouchBegan(const engine::Touch& touch) {
    Touch_Location = layerPoint(touch);
    if (Active_Tool != 0) putBack();
    for (int i = 1; i <= kTools; ++i) {
        if (Tool_Item[i]->boundingBox().contains(Touch_Location) && Tool_Item[i]->opacity() == kOpen) takeTool(i);
    }
    for (int j = 1; j <= kBoxes; ++j) {
        if (Box_Truck[j]->boundingBox().contains(Touch_Location) && Box_Truck[j]->opacity() == kOpen) takeBox(j);
    }
    return true;
}

void Phase4::onTouchMoved(const engine::Touch& touch) {
    Touch_Location = layerPoint(touch);
    switch (Active_Tool) {
        case 1: moveGarbagePicker(); break;
        case 2:
        case 3:
        case 4: rub(); break;
        case kBoxInHand: dragBox(); break;
        default: break;
    }
}

void Phase4::onTouchEnded(const engine::Touch& touch) {
    Touch_Location = layerPoint(touch);
    putBack();
}

// Does nothing more than hide the bin's ring when Active_Tool is 0, which is the case when
// finishTool() has already sent the tool home under a finger that is still down. Otherwise the
// tool or the box gets its own release before the number is cleared.
void Phase4::putBack() {
    Bin_Round->setVisible(false);
    if (Active_Tool >= 1 && Active_Tool <= kTools) releaseTool();
    if (Active_Tool == kBoxInHand) releaseBox();
    Active_Tool = 0;
}

// Target j and the ring that targetRing() returns for the same j belong together: the ring's
// opacity records whether that target is still to be done.
engine::Sprite* Phase4::target(int tool, int j) const {
    switch (tool) {
        case 1: return Garbage[j];
        case 2: return Puddle[j];
        case 3: return Cobweb[j];
        default: return Floor_Dust[j];
    }
}

engine::Sprite* Phase4::targetRing(int tool, int j) const {
    switch (tool) {
        case 1: return Garbage_Round[j];
        case 2: return Puddle_Round[j];
        case 3: return Cobweb_Round[j];
        default: return Floor_Dust_Round[j];
    }
}

// Puts a tool in hand without moving it: the sprite and its patch jump to the finger on the first
// onTouchMoved(). The spoken instruction is played once per tool, guarded by Tool_Voice_Said, and
// cuts off the previous tool's line.
void Phase4::takeTool(int tool) {
    settingPanel()->setVisible(false);
    audio().stopEffect(Start_Voice_Id);
    audio().playEffect("Tap button.mp3");
    Active_Tool = tool;
    // This stop also cancels a delayed show() that sendToolHome() may have left on the same icon;
    // the show() on the partner further down makes up for that.
    if (Pulse_Tool != 0 && Tool_Item[Pulse_Tool]->opacity() == kOpen) Tool_Item[Pulse_Tool]->stopAllActions();
    toolInHand(tool)->stopAllActions();  // It may still be on its way home.
    if (Tool_Voice_Said[tool] == 0) {
        Tool_Voice_Said[tool] = 1;
        audio().stopEffect(Tool_Voice_Id);
        Tool_Voice_Id = audio().playEffect(kToolVoice[tool]);
    }
    Tool_Item[partnerOf(tool)]->run(engine::show());
    // Finished targets keep their rings still and get no arrow. Hint[] is shared by the tools,
    // which works because one tool is in hand at a time; hence releaseTool() hides its arrows
    // again through resetRings().
    for (int k = 1; k <= kTargets[tool]; ++k) {
        engine::Sprite* ring = targetRing(tool, k);
        if (ring->opacity() != kOpen) continue;
        pulseRing(ring);
        Hint[k]->ShowArrowHint({ring->position().x, ring->position().y + kArrowRise}, 0, kArrowDelay, kArrowUp);
    }
    if (tool == 4) {
        audio().stopEffect(Vacuum_Sound_Id);  // One hum at a time, even after a lost touch end.
        Vacuum_Sound_Id = audio().playEffect(kVacuumSound, true);
        Vacuum_Moved = false;
    }
}

// Works in two steps. With empty jaws it looks for an open piece under the jaw patch and returns
// as soon as one is gripped; from the next move on, the gripped piece is carried along until the
// patch meets the bin's mouth, where dropIntoBin() takes over.
void Phase4::moveGarbagePicker() {
    const Vec2 at = Touch_Location;
    // Repeated on each move, because the delayed show() from an earlier sendToolHome() can bring
    // the icon back after the tool was taken again within half a second.
    Tool_Item[1]->setVisible(false);
    Picker->setPosition(at + kReach[1].sprite);
    Picker_Jaw->setPosition(at + kReach[1].patch);

    for (int i = 1; i <= kGarbage; ++i) {
        // Holding_Garbage keeps the grip to one piece, and the opacity test leaves out pieces that
        // are already in the bin.
        if (!Picker_Jaw->boundingBox().meets(Garbage[i]->boundingBox()) || Holding_Garbage ||
            Garbage[i]->opacity() != kOpen)
            continue;
        audio().playEffect("dust pick.mp3");
        Holding_Garbage = true;
        Picked_Garbage = i;
        for (int k = 1; k <= kGarbage; ++k) Hint[k]->HideArrowHint();
        Garbage_Round[i]->stopAllActions();
        scheduleOnce(&Phase4::Round_Indigation, kBinRingAfter);
        Picker->setTexture("garbage-picker-closed.png");
        Picker_Closed->setVisible(true);
        // From here the picker's own picture of the piece is what the player sees. The real sprite
        // is hidden but still carried along, so that it can fall or fly home from the right place.
        Picker_Garbage[i]->setVisible(true);
        Garbage[i]->setVisible(false);
        Garbage[i]->stopAllActions();  // It may still be flying home from an earlier grip.
        const std::pair<engine::Sprite*, Vec2> bin[] = {
            {Bin_Back, kBinIn}, {Bin_Front, kBinIn}, {Bin_Top, kBinTopIn}, {Bin_Mouth, kBinMouthIn}};
        // The parts may still be sliding out after an earlier piece, so their old moves are
        // stopped before the new ones start. The mouth travels with the rest because it is the
        // area the drop is tested against.
        for (const auto& [part, in] : bin) {
            part->stopAllActions();
            part->run(engine::moveTo(kBinSlide, in));
        }
        run(engine::sequence(engine::wait(kBinSlide), FxSoundAction::create("OBJECT IN.mp3", kObjectIn, 0)));
        return;
    }

    // Holding_Garbage outlasts the drop, so it is the opacity test that stops a piece already in
    // the bin from being dragged and counted again.
    if (Picked_Garbage == 0 || !Holding_Garbage || Garbage[Picked_Garbage]->opacity() != kOpen) return;
    Garbage[Picked_Garbage]->setPosition({at.x, at.y - kHeldBelow});
    if (Picker_Jaw->boundingBox().meets(Bin_Mouth->boundingBox())) dropIntoBin();
}

// Counts the piece, opens the lid, swaps the picker's picture for the real sprite and lets that
// fall, then queues the follow-ups by delay. The tool stays in hand unless this was the last
// piece, in which case finishTool() runs at once.
void Phase4::dropIntoBin() {
    const Vec2 at = Touch_Location;
    engine::Sprite* piece = Garbage[Picked_Garbage];
    scheduleOnce(&Phase4::Appriton_Sound, 0);
    Bin_Top->stopAllActions();
    ++Garbage_Count;
    // Has to be read before the lid is turned below. A lid still open from the previous piece has
    // a rotation other than 0, so the opening sound is not repeated.
    if (Bin_Top->rotation() == 0) audio().playEffect("dust bin open.mp3");
    Bin_Round->setVisible(false);
    Garbage_Round[Picked_Garbage]->setOpacity(kDone);
    Bin_Top->setRotation(0);
    Bin_Top->setRotation(kLidOpen);
    Picker_Garbage[Picked_Garbage]->setVisible(false);
    Picker_Closed->setVisible(false);
    piece->setOpacity(kDone);
    scheduleOnce(&Phase4::Bin_Partical, kBinSparkleAfter);
    scheduleOnce(&Phase4::Dust_Bin_Move, kBinMovesAfter);

    piece->setPosition({at.x, at.y - kHeldBelow});
    piece->setVisible(true);
    piece->setLocalZOrder(kFallingZ);
    piece->stopAllActions();
    piece->run(engine::together(engine::rotateTo(kFall, kFallSpin), engine::moveTo(kFall, kIntoBin),
                                engine::scaleTo(kFall, 0)));
    Picker->setTexture("garbage-picker-open.png");
    // The lid is shut 1.5 seconds after the drop: 1.0 of waiting and 0.5 of turning. Another piece
    // within that time stops this action at the top of the method and starts the wait anew.
    Bin_Top->run(engine::sequence(engine::wait(kLidStaysOpen), engine::rotateTo(kLidCloses, 0)));
    scheduleOnce(&Phase4::Bin_Close, kBinClosesAfter);
    scheduleOnce(&Phase4::Dust_Put_Sound, kLandsAfter);
    // Holding_Garbage stays set until the sparkle, so that no piece is picked in the same breath.
    if (Garbage_Count == kGarbage) finishTool();
}

// Serves the mop, the duster and the vacuum. Progress is made per touch move and not per second:
// each move event takes one step off every target the patch overlaps, so a finger held still
// cleans nothing.
void Phase4::rub() {
    const int tool = Active_Tool;
    const Vec2 at = Touch_Location;
    engine::Sprite* patch = tool == 2 ? Mop_Head : tool == 3 ? Duster_Tip : Vacuum_Nozzle;
    engine::ParticleSystem* particle = tool == 2 ? Water_Particle : tool == 3 ? Duster_Particle : Floor_Dust_Particle;
    Tool_Item[tool]->setVisible(false);
    toolInHand(tool)->setPosition(at + kReach[tool].sprite);
    patch->setPosition(at + kReach[tool].patch);
    schedule(&Phase4::Partical_Hide, kTick, kForever, kTick);
    // The vacuum hums with one loop while it rubs; after a stop (a finished spot, or a pause in the rub) the next
    // move starts it again.
    if (tool == 4) {
        Vacuum_Moved = true;
        if (Vacuum_Sound_Id == 0) Vacuum_Sound_Id = audio().playEffect(kVacuumSound, true);
    }

    for (int j = 1; j <= kTargets[tool]; ++j) {
        engine::Sprite* spot = target(tool, j);
        engine::Sprite* ring = targetRing(tool, j);
        // Cobwebs are hit on their own box, puddles and floor dust on the box of their ring.
        const engine::Rect hitBox = tool == 3 ? spot->boundingBox() : ring->boundingBox();
        if (patch->boundingBox().meets(hitBox)) {
            // Particles and sounds answer to unfinished targets alone; rubbing a clean place stays
            // silent. The two sound flags keep a new sweep from starting on each move.
            const bool open = ring->opacity() == kOpen;
            if (open) particle->setPosition(at + kReach[tool].particle);
            if (open && tool == 2 && Mop_Sound_On == 0) {
                Mop_Sound_On = 1;
                Mop_Sound_Id = audio().playEffect("cleaning brush sweep.mp3");
            }
            if (open && tool == 3 && Duster_Sound_On == 0) {
                Duster_Sound_On = 1;
                Duster_Sound_Id = audio().playEffect("cleaning brush.mp3");
            }
            ring->stopAllActions();
            Hint[j]->HideArrowHint();

            bool finished = false;
            if (tool == 2) {
                // A puddle at 255 goes down to 24 in 33 moves and to 17 on the 34th, which counts
                // as gone. The steps have to jump over 20 itself, because at exactly 20 neither
                // this test nor the one for finished holds. The smallest result is 21 - 7 = 14, so
                // the subtraction cannot wrap.
                if (spot->opacity() > kPuddleGone)
                    spot->setOpacity(static_cast<std::uint8_t>(spot->opacity() - kPuddleStep));
                finished = spot->opacity() < kPuddleGone;
            } else {
                // Here progress lives in the alpha arrays and the sprite's opacity is derived from
                // it. An alpha of 255 takes 51 moves to reach 0.
                float& alpha = tool == 3 ? Cobweb_Alpha[j] : Floor_Dust_Alpha[j];
                if (alpha > 0) {
                    alpha -= kDustStep;
                    spot->setOpacity(static_cast<std::uint8_t>(alpha));
                }
                finished = alpha <= 0;
            }
            // A target stays finished while the patch keeps crossing it, so the ring's state is
            // what lets finishTarget() count it once.
            if (ring->opacity() == kOpen && finished) finishTarget(j);
        }
        const int count = tool == 2 ? Puddle_Count : tool == 3 ? Cobweb_Count : Floor_Dust_Count;
        // Tested inside the loop and left at once, since finishTool() clears Active_Tool, on which
        // finishTarget() depends for the targets that would follow.
        if (count == kTargets[tool]) {
            finishTool();
            return;
        }
    }
}

// Closes target j of the tool in hand. Setting the ring to kDone takes the target out of
// takeTool()'s hints and out of further counting, and the raised count is what rub() compares
// right afterwards.
void Phase4::finishTarget(int j) {
    switch (Active_Tool) {
        case 2:
            Puddle[j]->setOpacity(0);
            scheduleOnce(&Phase4::Appriton_Sound, 0);
            Water_Particle->setPosition(kParkedPoint);
            Puddle[j]->setScale(0);
            Puddle_Round[j]->setOpacity(kDone);
            ++Puddle_Count;
            Tool_Partical();
            Sparkle->setPosition(Puddle_Location[j]);
            audio().stopEffect(Mop_Sound_Id);
            break;
        case 3:
            scheduleOnce(&Phase4::Appriton_Sound, 0);
            audio().stopEffect(Duster_Sound_Id);
            Duster_Particle->setPosition(kParkedPoint);
            Cobweb[j]->setOpacity(0);
            Cobweb_Round[j]->setOpacity(kDone);
            ++Cobweb_Count;
            audio().playEffect("dress up sparkle.mp3");
            // The duster's particle is its own reward effect: parked a moment ago, it is now
            // placed on the cobweb and restarted. Puddles and floor dust move Sparkle instead.
            Duster_Particle->setPosition(Cobweb_Location[j]);
            Duster_Particle->resetSystem();
            break;
        case 4:
            settingPanel()->setVisible(true);
            scheduleOnce(&Phase4::Appriton_Sound, 0);
            audio().stopEffect(Vacuum_Sound_Id);
            // Zero means that no hum is running; the next move in rub() sees it and starts the
            // loop again for the remaining dust.
            Vacuum_Sound_Id = 0;
            Floor_Dust_Particle->setPosition(kParkedPoint);
            Floor_Dust[j]->setOpacity(0);
            Floor_Dust_Round[j]->setOpacity(kDone);
            ++Floor_Dust_Count;
            Tool_Partical();
            Sparkle->setPosition(Floor_Dust_Location[j]);
            break;
        default: break;
    }
}

// Reached from dropIntoBin() or rub() with the finger still down. It silences the tool, sends it
// home, marks its icon as done, and then either draws attention to the partner or ends the stage.
void Phase4::finishTool() {
    const int tool = Active_Tool;
    switch (tool) {
        case 1:
            settingPanel()->setVisible(true);
            Bin_Round->setVisible(false);
            // One more than the total, so the equality test that led here cannot succeed a second
            // time. The other tools' counts are treated the same way.
            Garbage_Count = kGarbage + 1;
            break;
        case 2:
            unschedule(&Phase4::Partical_Hide);
            Puddle_Count = kPuddles + 1;
            settingPanel()->setVisible(true);
            audio().stopEffect(Mop_Sound_Id);
            Water_Particle->setPosition(kParkedPoint);
            break;
        case 3:
            settingPanel()->setVisible(true);
            unschedule(&Phase4::Partical_Hide);
            audio().stopEffect(Duster_Sound_Id);
            Duster_Particle->setPosition(kParkedPoint);
            Cobweb_Count = kCobwebs + 1;
            Duster->stopAllActions();
            break;
        case 4:
            settingPanel()->setVisible(true);
            unschedule(&Phase4::Partical_Hide);
            Floor_Dust_Particle->setPosition(kParkedPoint);
            Floor_Dust_Count = kFloorDust + 1;
            audio().stopAllEffects();
            audio().stopEffect(Vacuum_Sound_Id);
            Vacuum_Sound_Id = 0;
            break;
        default: return;
    }

    sendToolHome(tool);
    Tool_Item[tool]->setOpacity(kDone);
    Tool_Item[tool]->setColor({0, 0, 0, 255});
    // Further moves of the same touch now fall through onTouchMoved(), and lifting the finger no
    // longer calls releaseTool(), which would send the tool home twice.
    Active_Tool = 0;
    engine::Sprite* partner = Tool_Item[partnerOf(tool)];
    if (partner->opacity() == kOpen) pulseIcon(partner, 0);

    if (tool == 1) {
        // No actions are stopped here, because the lid still has its closing turn from
        // dropIntoBin() to run while it slides out.
        const std::pair<engine::Sprite*, Vec2> bin[] = {
            {Bin_Back, kBinOut}, {Bin_Front, kBinOut}, {Bin_Top, kBinTopOut}, {Bin_Mouth, kBinMouthOut}};
        for (const auto& [part, out] : bin)
            part->run(engine::sequence(engine::wait(kBinLeavesAfter), engine::moveTo(kBinSlide, out)));
        run(engine::sequence(engine::wait(kBinLeavesAfter), FxSoundAction::create("OBJECT OUT.mp3", kObjectOut, 0)));
    }
    if (Tool_Item[tool]->opacity() != kOpen && partner->opacity() != kOpen) endStage(tool);
}

void Phase4::endStage(int lastTool) {
    Bin_Round->setVisible(false);
    // Tools 1 and 2 give 1, tools 3 and 4 give 3, so `first` is the upper icon and `first + 1` the
    // lower.
    const int first = lastTool <= 2 ? 1 : 3;
    Tool_Item[first]->run(
        engine::sequence(engine::wait(kStageIconsLeave), engine::moveTo(kStageSlide, kUpperIconGone)));
    Tool_Item[first + 1]->run(
        engine::sequence(engine::wait(kStageIconsLeave), engine::moveTo(kStageSlide, kLowerIconGone)));
    if (first == 1) {
        Tool_Item[3]->run(engine::sequence(engine::wait(kStageIconsCome),
                                           engine::backInOut(engine::moveTo(kStageSlide, upperIconIn()))));
        Tool_Item[4]->run(engine::sequence(engine::wait(kStageIconsCome),
                                           engine::backInOut(engine::moveTo(kStageSlide, lowerIconIn()))));
        run(engine::sequence(engine::wait(kStageIconsCome), FxSoundAction::create("OBJECT IN.mp3", kObjectIn, 0)));
        scheduleOnce(&Phase4::Scale_Second_Item, kSecondStageReady);
        scheduleOnce(&Phase4::Penal_Sound, kStageIconsCome);
        return;
    }
    Tool_Panel->run(engine::sequence(engine::wait(kStageIconsLeave), engine::moveTo(kStageSlide, kPanelGone)));
    if (lastTool == 3)
        run(engine::sequence(engine::wait(kPanelExitSound), FxSoundAction::create("Panel Exit.mp3", kPanelExit, 0)));
    scheduleOnce(&Phase4::Truck_Anter, kTruckComes);
}

// The way back for a tool that is let go before its work is done. Counts and faded opacities are
// kept, so the player resumes where the rubbing stopped.
void Phase4::releaseTool() {
    const int tool = Active_Tool;
    if (tool == 1) {
        // The ring over the bin may still be waiting out its 0.5 seconds; without this it would
        // light up with no piece in the picker.
        unschedule(&Phase4::Round_Indigation);
        Bin_Round->setVisible(false);
    }
    if (tool == 3) audio().stopEffect(Duster_Sound_Id);
    if (tool == 4) audio().stopAllEffects();
    settingPanel()->setVisible(true);
    audio().playEffect("TOOL BACK IN PANNEL.mp3");
    sendToolHome(tool);
    resetRings(tool);
    Active_Tool = 0;

    switch (tool) {
        case 1: {
            Holding_Garbage = false;
            scheduleOnce(&Phase4::Dust_Bin_Move, 0);
            scheduleOnce(&Phase4::Rendum_Scal, kNextPulse);
            // Nothing has to fly home if no piece was ever gripped or if the last one is already
            // in the bin; in the second case dropIntoBin() has reset the picker's pictures.
            if (Picked_Garbage == 0 || Garbage[Picked_Garbage]->opacity() != kOpen) break;
            engine::Sprite* piece = Garbage[Picked_Garbage];
            piece->stopAllActions();  // Moves add up: a second flight home from mid-way would overshoot.
            piece->run(engine::moveTo(kToolHome, Garbage_Location[Picked_Garbage]));
            Picker->setTexture("garbage-picker-open.png");
            Picker_Garbage[Picked_Garbage]->setVisible(false);
            piece->setVisible(true);
            Picker_Closed->setVisible(false);
            break;
        }
        case 2:
            audio().stopEffect(Mop_Sound_Id);
            scheduleOnce(&Phase4::Rendum_Scal, kNextPulse);
            break;
        case 3: scheduleOnce(&Phase4::Scale_Second_Item, kNextPulse); break;
        case 4:
            audio().stopEffect(Vacuum_Sound_Id);
            Vacuum_Sound_Id = 0;
            scheduleOnce(&Phase4::Scale_Second_Item, kNextPulse);
            break;
        default: break;
    }
}

// The tool flies to its icon, then a move of zero length parks it. The icon waits for the same
// kToolHome before it shows, so one replaces the other without both being seen on the panel.
void Phase4::sendToolHome(int tool) {
    engine::Sprite* icon = Tool_Item[tool];
    toolInHand(tool)->run(
        engine::sequence(engine::moveTo(kToolHome, icon->position()), engine::moveTo(0, kParkedPoint)));
    icon->run(engine::sequence(engine::wait(kToolHome), engine::show()));
}

void Phase4::resetRings(int tool) {
    for (int k = 1; k <= kTargets[tool]; ++k) {
        engine::Sprite* ring = targetRing(tool, k);
        ring->stopAllActions();
        // A pulse stopped in mid-beat leaves the ring at an in-between size.
        ring->setScale(1);
        Hint[k]->HideArrowHint();
    }
}

// Starts from full size, since rub() can have stopped an earlier pulse at any point of its beat.
// The pulse runs until someone stops the ring's actions.
void Phase4::pulseRing(engine::Sprite* ring) {
    ring->setScale(1);
    ring->run(engine::repeatForever(pulseBeat(kRingBeat, kRingLow)));
}

void Phase4::pulseIcon(engine::Sprite* icon, float delay) {
    icon->run(engine::sequence(engine::wait(delay), engine::repeat(pulseBeat(kIconBeat, kIconLow), kIconBeats)));
}
