/*
 * Forwards the game's rewarded-video calls to the installed host, turning null C strings into
 * empty ones first. The void calls learn of a missing method by asking lastCallFound() afterwards,
 * while the ready query reads it from the answer itself.
 */
#include "game/host/RewardedVideoGlue.h"

#include "engine/base/Log.h"
#include "game/host/Host.h"

namespace game {

namespace {

constexpr const char* kTag = "UnityAdsJNI";

// The glue takes C strings from the game and from JNI; a null one is treated as empty.
const char* orEmpty(const char* text) {
    return text ? text : "";
}

void reportMissing(const char* method) {
    engine::logTagged(kTag, "Failed to find static method of %s", method);
}

}  // namespace

void UnityAdsInit(const char* gameId, bool testMode) {
    Host& host = Host::get();
    host.unityAdsInitialize(orEmpty(gameId), testMode);
    // Ask before making another host call, since lastCallFound() describes only the most recent
    // one.
    if (!host.lastCallFound()) reportMissing("UnityAdsInitialize");
}

bool UnityAdsIsReady(const char* placement) {
    const HostAnswer answer = Host::get().unityAdsIsReady(orEmpty(placement));
    if (answer == HostAnswer::Missing) reportMissing("UnityAdsIsReady");
    // False and Missing both come out as false; only the log line tells them apart.
    return answer == HostAnswer::True;
}

void UnityAdsShow(const char* placement) {
    Host& host = Host::get();
    host.unityAdsShow(orEmpty(placement));
    if (!host.lastCallFound()) reportMissing("UnityAdsShow");
}

void UnityAdsReward(const char* placement) {
    engine::logTagged(kTag, "placement id = %s", orEmpty(placement));
    engine::logTagged(kTag, "gameScene is still NULL");
}

}  // namespace game
