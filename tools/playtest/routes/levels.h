#pragma once

// The levels as their routes play them, for routes that chain them. Each starts from wherever the game is (the
// level's first screen, or anywhere else after random play, from where it finds its own way in) and ends on the
// level's last screen with its next-level button pulsing; level 8 ends with the home button pulsing.

namespace playtest {

class Player;

void playLevel1(Player& player);
/// One of the three stocks, whichever the level screen gives.
void playLevel2(Player& player);
void playLevel3(Player& player);
void playLevel4(Player& player);
void playLevel5(Player& player);
void playLevel6(Player& player);
/// Level 7 by the cake stand, and by the candy stand.
void playLevel7Cake(Player& player);
void playLevel7Candy(Player& player);
void playLevel8(Player& player);

}  // namespace playtest
