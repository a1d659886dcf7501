#pragma once

namespace game {

// Every sound effect of the game is played once, at pitch 1, pan 0 and gain 1.
void playEffect(const char* path);

// "sound/click.mp3", the click of the game's buttons.
void playClick();

}  // namespace game
