/*
 * Shows a popup of language cards over another node, and either closes or stores the chosen
 * language and goes to the title screen. init builds the backdrop, the close button and the cards
 * through addButton, and their taps meet in Button_TouchMethod, which tells them apart by tag. A
 * global flag says that a popup is open: init sets it, and closing, picking or forget clears it.
 * The parent owns the popup, so both ways out remove it as their last step.
 */
#include "menus/language_selection.h"

#include <cstdio>
#include <string>

#include "app/host_bridge.h"
#include "app/language.h"
#include "app/stored_settings.h"
#include "engine/actions/actions.h"
#include "engine/core/log.h"
#include "engine/scene/director.h"
#include "engine/scene/menu.h"
#include "engine/scene/sprite.h"
#include "engine/storage/settings_store.h"
#include "globals/language.h"
#include "globals/layout.h"
#include "globals/menus.h"
#include "globals/navigation.h"
#include "toolkit/scene_helpers.h"
#include "toolkit/screen.h"

namespace {

// Points are laid out for a 1024 by 768 screen; addButton stretches them to the window, so that at
// 2048 by 1536 the close button stands at (1760, 1382).
constexpr engine::Vec2 kBackdropPoint{512, 384};
constexpr engine::Vec2 kClosePoint{880, 691};
constexpr int kCloseZ = 10;
constexpr float kWideBackdropScaleX = 1.3f;
constexpr float kWideBoxScaleY = 0.85f;
constexpr float kBoxTurn = 90;
constexpr float kCardScale = 0.6f;
constexpr float kShowsAfter = 0.3f;

// In card order, in rows of four, four and three. A card's index picks its point, its picture and
// its entry in kPopupLanguages, so the three must keep the same order.
constexpr engine::Vec2 kCardPoints[] = {{269, 594}, {440, 594}, {605, 594}, {765, 594}, {269, 393}, {440, 393},
                                        {605, 393}, {765, 393}, {269, 201}, {440, 201}, {605, 201}};
// A language added without a point would make init read past the array; this stops the build
// instead.
static_assert(std::size(kCardPoints) == kPopupLanguages.size());
constexpr const char* kBackdropPicture = "Complete_PopupBg.png";
constexpr const char* kBoxPicture = "PopUp_Box.png";
constexpr const char* kClosePicture = "PopUp_Close.png";

std::string cardPicture(int card) {
    return "Language_" + std::to_string(card) + ".png";
}

}  // namespace

std::unique_ptr<LanguageSelection> LanguageSelection::create() {
    auto popup = std::make_unique<LanguageSelection>();
    if (!popup->init()) return nullptr;
    return popup;
}

// Returns a pointer that does not own the popup, or null when init fails. The popup starts at
// scale 0 and jumps to full size after 0.3 seconds, as a scaleTo of no duration has nothing to
// animate.
LanguageSelection* LanguageSelection::openOver(engine::Node& opener, int z, int tag) {
    auto made = create();
    if (!made) return nullptr;
    LanguageSelection* popup = opener.add(std::move(made), z, tag);
    popup->setScale(0);
    popup->run(engine::sequence(engine::wait(kShowsAfter), engine::scaleTo(0, 1)));
    return popup;
}

LanguageSelection::~LanguageSelection() {
    forget();
}

bool LanguageSelection::init() {
    // Set before anything is built. If init failed, create would destroy the popup, and the
    // destructor's forget would clear the flag again.
    isMultiLanguagePopupOpen = true;
    demoClass::OXTPromotion_HideMoreButton();

    window_ = engine::Director::current().windowSize();
    char line[48];
    std::snprintf(line, sizeof line, "winSize.height====%f", static_cast<double>(window_.height));
    engine::log(line);
    scaleX_ = window_.width / 1024;
    scaleY_ = window_.height / 768;
    // The backdrop stretches by each axis to fill the window, while buttons use the mean on both
    // axes and keep their shape. With scales of 1.2 and 0.8 the mean is 1, so a card stays at 0.6.
    const float meanScale = (scaleX_ + scaleY_) / 2;

    // Has to come first, because addButton sets backdrop_, and the box is then placed at its
    // centre and added as its child.
    addButton(kBackdropPicture, kBackdropPoint, 0, kBackdropTag, scaleX_ * (isIphone5 ? kWideBackdropScaleX : 1),
              scaleY_);
    auto box = engine::Sprite::create(kBoxPicture);
    box->setPosition(backdrop_->contentSize().centre());
    box->setRotation(kBoxTurn);
    if (isIphone5) box->setScaleY(kWideBoxScaleY);
    backdrop_->add(std::move(box));

    addButton(kClosePicture, kClosePoint, kCloseZ, kCloseTag, meanScale, meanScale);
    for (int card = 0; card < static_cast<int>(kPopupLanguages.size()); ++card) {
        // The card index doubles as the tag, which is how a tap finds its language later.
        addButton(cardPicture(card).c_str(), kCardPoints[card], 0, card, kCardScale * meanScale,
                  kCardScale * meanScale);
    }

    // The popup hears the tilt and the keys only to keep them from the screen below; the cards take the taps.
    engine::EventDispatcher& events = engine::Director::current().events();
    events.addAcceleration(*this, {[](float, float, float) {}});
    events.addKey(*this, {[](int) {}});
    engine::TouchListener listener;
    // Returning true claims the touch, so the moves and the end of it come here too. The point is
    // only kept and logged.
    listener.onBegan = [this](const engine::Touch& touch) {
        touchLocation_ = toLocal(touch.location);
        return true;
    };
    listener.onMoved = [this](const engine::Touch& touch) { touchLocation_ = toLocal(touch.location); };
    listener.onEnded = [this](const engine::Touch& touch) {
        touchLocation_ = toLocal(touch.location);
        char position[64];
        std::snprintf(position, sizeof position, "POSX*%0.2f,POSY*%0.2f", static_cast<double>(touchLocation_.x),
                      static_cast<double>(touchLocation_.y));
        engine::log(position);
    };
    events.addTouch(*this, std::move(listener));
    return true;
}

// Names the same files that init uses, three fixed ones and one for each card; a picture added
// there belongs here too.
std::vector<std::string> LanguageSelection::pictures() {
    std::vector<std::string> names{kBackdropPicture, kBoxPicture, kClosePicture};
    for (int card = 0; card < static_cast<int>(kPopupLanguages.size()); ++card) names.push_back(cardPicture(card));
    return names;
}

// Gives the button a menu of its own, and the menu carries the position while the item carries
// scale and tag. The same picture serves for normal and pressed. The pointers kept here do not own
// the items.
void LanguageSelection::addButton(const char* picture, engine::Vec2 position, int z, int tag, float scaleX,
                                  float scaleY) {
    auto item =
        engine::menuItemImage(picture, picture, [this](engine::MenuItem& tapped) { Button_TouchMethod(tapped); });
    item->setScale(scaleX, scaleY);
    item->setTag(tag);
    auto menu = engine::Menu::create();
    menu->setPosition({position.x * scaleX_, position.y * scaleY_});
    engine::MenuItem* added = menu->addItem(std::move(item), 0, tag);
    add(std::move(menu), z);
    if (tag == kBackdropTag) backdrop_ = added;
    if (tag == kCloseTag) close_ = added;
    if (tag >= 0 && tag < static_cast<int>(languages_.size())) languages_[static_cast<std::size_t>(tag)] = added;
}

void LanguageSelection::Button_TouchMethod(engine::MenuItem& item) {
    const int tag = item.tag();
    if (tag == kCloseTag) {
        // The tags of the backdrop and the close button must stay outside the card range, or their
        // taps and pointers would be mixed up with a language's.
        close();
    } else if (tag >= 0 && tag < static_cast<int>(kPopupLanguages.size())) {
        pickLanguage(tag);
    }
    // The backdrop takes every other tap on the popup and does nothing with it.
}

void LanguageSelection::close() {
    demoClass::OXTPromotion_ShowMoreButton();
    isMultiLanguagePopupOpen = false;
    TapSound();
    // Only over the main screen does the home screen popup come back.
    if (isMainScreen) demoClass::OXTPromotion_ShowHomeScreenPopup(true);
    removeFromParent();
}

// Needs a card from 0 to the last language, which Button_TouchMethod has checked. The choice is in
// LanguageID and flushed to the settings before the title screen is asked for.
void LanguageSelection::pickLanguage(int card) {
    isMultiLanguagePopupOpen = false;
    TapSound();
    LanguageID = kPopupLanguages[static_cast<std::size_t>(card)];
    engine::SettingsStore& settings = storedSettings();
    settings.setBool("IsLocalAppLanguage", true);
    settings.flush();
    settings.setInt("MyMultiLanguageID", LanguageID);
    settings.flush();
    demoClass::My_LanguageCodeIs(LanguageID);
    goTo(Screen::title, kNoIris);
    // Last, since the parent may destroy the popup here and no member can be used afterwards.
    removeFromParent();
}

void LanguageSelection::onExit() {
    forget();
    engine::Layer::onExit();
}

// Called from both onExit and the destructor, so it also covers a popup that is destroyed without
// having been on screen. The two global pointers are cleared only if they still point to this
// popup.
void LanguageSelection::forget() {
    if (forgotten_) return;  // Once gone, a later popup's flag is not this one's to clear.
    forgotten_ = true;
    isMultiLanguagePopupOpen = false;
    if (lang == this) lang = nullptr;
    if (lang1 == this) lang1 = nullptr;
}
