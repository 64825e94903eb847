#pragma once

// The bridge to the host activity: the cross-promotion button and popup, and sharing a screenshot.

namespace engine {
class Host;
}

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
};
