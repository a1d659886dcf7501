/*
 * Plays sounds through the engine's audio service, with playEffect as the single place that fixes
 * the playback arguments.
 */
#include "game/common/Sounds.h"

#include "engine/platform/AudioService.h"
#include "engine/runtime/Engine.h"

namespace game {

void playEffect(const char* path) {
    engine::Engine::get().audio().playEffect(path, false, 1.0f, 0.0f, 1.0f);
}

void playClick() {
    playEffect("sound/click.mp3");
}

}  // namespace game
