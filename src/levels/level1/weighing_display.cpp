// The scale: a bag slides on, its price is drawn, the display flickers for 1.5 s and stops on the price, which is
// written down for the till.

#include <array>
#include <string>

#include "engine/actions/actions.h"
#include "engine/core/random.h"
#include "engine/scene/label.h"
#include "engine/scene/sprite.h"
#include "globals/handover.h"
#include "levels/level1/weighing_scene.h"

namespace {

// Seconds. The customer looks at 0.7 while the bag is still sliding, the slide ends at 1, the
// flicker starts at 1.2 and stops 1.5 later, at 2.7.
constexpr float kSlides = 1, kCountStarts = 1.2f, kCounts = 1.5f, kLooks = 0.7f;
// Place 3 is skipped, so the loops over these places never change its text.
constexpr int kDigitPlaces[] = {1, 2, 4, 5};

}  // namespace

// Opens the turn of bag bagNo. The price is settled here, before the flicker, which is only for
// show. The printed tag and the bag's own tag get the same two values, so they agree when one
// takes over from the other.
void Shoping_view::food_Bag_Action() {
    const int k = bagNo;
    priceDigit = level1::drawPrice();
    scheduleOnce(&Shoping_view::item_See, kLooks);
    priceValue[1] = priceDigit.whole();
    priceValue[2] = priceDigit.hundredths();
    for (int place : kDigitPlaces) displayDigit[static_cast<std::size_t>(place)]->setText("0");
    for (engine::Label* whole : {printedTagLabel[1], bagTagLabel[static_cast<std::size_t>(k)][1]})
        whole->setText(std::to_string(priceValue[1]));
    for (engine::Label* hundredths : {printedTagLabel[2], bagTagLabel[static_cast<std::size_t>(k)][2]})
        hundredths->setText(std::to_string(priceValue[2]));
    // touch_display returns early while this is set, and then no button would be offered for the
    // new bag.
    buttonDown = 0;
    foodBag[static_cast<std::size_t>(k)]->run(engine::moveTo(kSlides, kOnScale));
    bagShadow->run(engine::sequence(engine::wait(kSlides), engine::show()));
    for (int i = 1; i <= kBags; ++i)
        displayDigit[static_cast<std::size_t>(i)]->run(engine::sequence(engine::wait(kSlides), engine::show()));
    scheduleOnce(&Shoping_view::Display_Nmuber_countr_Start, kCountStarts);
}

void Shoping_view::Display_Nmuber_countr_Start() {
    for (int place : kDigitPlaces) displayDigit[static_cast<std::size_t>(place)]->setText("0");
    // Both calls fall due after the same 1.5 seconds, so the button hint starts as the price
    // settles.
    scheduleOnce(&Shoping_view::counter_Stop, kCounts);
    scheduleOnce(&Shoping_view::touch_display, kCounts);
    schedule(&Shoping_view::Counter_in_Display, 0);
}

// Shows random digits on each call until counterStopped is set; the next call then takes itself
// off the schedule and writes the real price once.
void Shoping_view::Counter_in_Display() {
    if (counterStopped == 0) {
        std::array<int, 6> countDigit{};
        // Place 1 gets no random digit and shows 0 throughout the flicker.
        for (int place : {2, 5, 4})
            countDigit[static_cast<std::size_t>(place)] = static_cast<int>(engine::arc4random() % 10);
        for (int place : kDigitPlaces) {
            const auto n = static_cast<std::size_t>(place);
            displayDigit[n]->setText(std::to_string(countDigit[n]));
        }
        return;
    }
    unschedule(&Shoping_view::Counter_in_Display);
    for (int place : kDigitPlaces) {
        const auto n = static_cast<std::size_t>(place);
        displayDigit[n]->setText(std::to_string(priceDigit.digit[n]));
        phase1_rendom_Display_number[bagNo][place] = priceDigit.digit[n];
    }
}

// This flips the flag instead of setting it, so it must be 0 when a count begins. land() resets it
// for the next bag; without that, the second stop would turn it back to 0 and the flicker would go
// on.
void Shoping_view::counter_Stop() {
    counterStopped = counterStopped == 0 ? 1 : 0;
}
