package com.quillbay.ovenlark;

/** The rewarded-video bridge: static methods the native glue calls, and the native callback. */
public final class RewardedVideoBridge {
    private static volatile RewardedVideoService service;

    private RewardedVideoBridge() {}

    public static void setService(RewardedVideoService s) {
        service = s;
    }

    // (Ljava/lang/String;Z)V
    public static void UnityAdsInitialize(String gameId, boolean testMode) {
        RewardedVideoService s = service;
        if (s != null) s.initialize(gameId, testMode);
    }

    // (Ljava/lang/String;)Z. No service: no video is ever ready.
    public static boolean UnityAdsIsReady(String placement) {
        RewardedVideoService s = service;
        return s != null && s.isReady(placement);
    }

    // (Ljava/lang/String;)V
    public static void UnityAdsShow(String placement) {
        RewardedVideoService s = service;
        if (s != null) s.show(placement);
    }

    /** Implemented by the game's native library: a video for this placement was watched. */
    public static native void reward(String placement);
}
