#pragma once

// The bridge to the host activity: the cross-promotion button and popup, the full-screen advertisement, the
// language, sharing a screenshot and saving a photo; and the host's calls back into the game.

#include <string>
#include <string_view>

namespace engine {
class Host;
class Scene;
}  // namespace engine

/// Static calls into the host. A call whose host method cannot be found does nothing.
class demoClass {
public:
    /// The host that every call goes to; null (the default) makes every call do nothing.
    static void setHost(engine::Host* host);
    static engine::Host* host();

    /// "mainScreenTrue" when `show`, else "mainScreenFalse".
    static void OXTPromotion_ShowHomeScreenPopup(bool show);
    /// "hideMore": the more-games button leaves the screen.
    static void OXTPromotion_HideMoreButton();
    /// Hands "Image_Save.png" of the writable folder to the host's share sheet.
    static void Open_Share_Sheet();
    /// The running scene's height share that the banner leaves: the stored "Scale_Ratio".
    static float GetAdScaleRatio();

    /// "showMore": the more-games button comes back.
    static void OXTPromotion_ShowMoreButton();
    /// Tells the host the language, as its index in decimal.
    static void My_LanguageCodeIs(int id);
    /// The host's full-screen advertisement.
    static void ShowFullScreenAd();
    /// Hands the host a picture to save in the gallery, the name as the caller gives it.
    static void saveToGallry(std::string path);
    /// Asks the host activity for itself; the title screen's back key does so and ignores the answer.
    static void GetActivityInstance();
    /// Squeezes the running scene vertically to leave room for the host's banner.
    static void ScaleMyView_Global();
};

/// What every scene change does with the banner room that the host publishes in the stored settings.
void applyBannerRoom(engine::Scene* running, engine::Scene& incoming);

// The host's calls into the game.

/// The host reports the banner's room, a whole number as text.
void AndroidJNI_ScaleMyView(std::string_view pixels);
void AndroidJNI_isAdColonyAdAvailable();
void AndroidJNI_AdColonyVideoShown();
void AndroidJNI_saveShareCallback();
