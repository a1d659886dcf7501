#pragma once

namespace game {

// The native glue between the game and the host's rewarded-video bridge. Each call goes
// through Host::get(); a bridge method the host does not have is reported under the log tag
// "UnityAdsJNI" and skipped.

void UnityAdsInit(const char* gameId, bool testMode);
// True only when the host answers true; a missing method answers false.
bool UnityAdsIsReady(const char* placement);
void UnityAdsShow(const char* placement);

// What the bridge's native reward callback does with the watched placement: no screen takes
// the reward, so it is only logged.
void UnityAdsReward(const char* placement);

}  // namespace game
