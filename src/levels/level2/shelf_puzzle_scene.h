#pragma once

// The shelf puzzle that opens level 2: seven goods are missing from the shelf, and the child drags each piece from
// the zig-zag panel onto its empty place. The shopkeeper asks for it and walks off; the seventh piece hands over to
// the list shopping.

#include <array>
#include <cstdint>

#include "engine/core/geometry.h"
#include "levels/level2/shelf_stock.h"
#include "toolkit/game_scene.h"

namespace engine {
class SkeletonNode;
class Sprite;
}  // namespace engine
class ParticleSetup;

class Phase2_View1_ZigPuzzel : public GameScene {
public:
    /// Where piece 1..7 waits on the panel.
    static engine::Vec2 panelPlace(int piece) { return {135.0f * static_cast<float>(piece) - 30, 128}; }
    /// The empty place of an item carries this tag plus the item.
    static constexpr int kEmptyPlaceTag = 100;

    bool init() override;

    // The opening and the end.
    void char_speakingAnimation();
    void char_idealAnimation();
    void showHandIndication();
    void appreciationVocal();
    void setVocalOn();
    void viewComplateMethod();
    static void NextView();

    int placedCount() const { return placedCount_; }
    engine::Sprite* piece(int j) const { return zigPiece_[j]; }
    int pieceItemOf(int j) const { return level2::pieceItem(mainBunch_, j); }

protected:
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    /// Leaves for the level screen with nothing of this scene left to run or sound.
    void onBackKey() override;

private:
    /// The hand shows the way again this often.
    static constexpr float kHandHintEvery = 3.0f;

    void addShelf();
    void addPanel();
    void addItem(int item);
    void addShopkeeper();

    void pickUp(int j);
    void place();
    void sendHome();
    engine::Vec2 dragPoint() const;
    engine::Node* emptyPlaceOf(int j) const;

    engine::Vec2 touchPos_;
    int mainBunch_ = 0;
    std::array<int, level2::kItems + 1> missingCopy_{};
    std::array<std::array<engine::Sprite*, level2::kCopies + 1>, level2::kItems + 1> mainItem_{};
    std::array<engine::Sprite*, level2::kPieces + 1> zigPiece_{};
    std::array<engine::Sprite*, level2::kPieces + 1> zigBubble_{};
    engine::Sprite* zigPanel_ = nullptr;
    engine::Sprite* hand_ = nullptr;
    engine::SkeletonNode* shopkeeper_ = nullptr;
    ParticleSetup* particleLayer_ = nullptr;
    int selectedPiece_ = 0;
    std::uint32_t vocalLock_ = 0;
    int placedCount_ = 0;
};
