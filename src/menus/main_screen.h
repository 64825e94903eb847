#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/geometry.h"
#include "toolkit/game_scene.h"

namespace engine {
class Sprite;
class SkeletonNode;
}  // namespace engine

/// The title screen: the shop front with the shopkeeper's family idling and reacting to taps, clouds behind the
/// shop, the game's title in the chosen language, the pulsing play button, the language button and the settings
/// column.
class MainScreen : public GameScene {
public:
    static constexpr int kPopupTag = 2373;
    static constexpr int kPopupZ = 10000;
    static constexpr int kCharacterCount = 5;

    bool init() override;

    engine::Sprite* playButton() const { return playButton_; }
    engine::Sprite* languageButton() const { return languageButton_; }
    engine::Sprite* titleBackground() const { return titleBackground_; }
    engine::SkeletonNode* character(int number) const { return characters_[static_cast<std::size_t>(number - 1)]; }
    /// The title is the composite English one rather than a single picture.
    bool hasCompositeTitle() const { return titleBack_ != nullptr; }

    void RandomAnimation();
    void TitleEntry();
    void ShowMore();
    void StartMusic();
    void Touch_Enable();
    void Touch_Disable();
    void Start_Vocal();
    void Navigation();
    void CloudAnimation();

protected:
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onBackKey() override;

private:
    void addStreet();
    void addTitleLayer();
    void addCharacters();
    /// The skeletons of the five characters, by name.
    static std::vector<std::string> characterSkeletons();
    void buildTitle();
    void buildSinglePictureTitle();
    void buildCompositeTitle();
    void growInPlayButtonAndHop(float delay);
    bool reactCharacter(engine::Vec2 point);
    void openLanguagePopup();
    void play();
    void tapTitle();

    engine::Sprite* sky_ = nullptr;
    engine::Sprite* background_ = nullptr;
    engine::Vec2 touchLocation_;
    engine::Sprite* playButton_ = nullptr;
    engine::Sprite* languageButton_ = nullptr;
    engine::Sprite* titleBack_ = nullptr;
    engine::Sprite* titleBackground_ = nullptr;
    std::array<engine::Sprite*, 7> titlePieces_{};
    std::array<engine::SkeletonNode*, kCharacterCount> characters_{};
    std::array<std::vector<std::string>, kCharacterCount> idleLists_;
    engine::Layer* titleLayer_ = nullptr;
    bool touchOff_ = false;
};
