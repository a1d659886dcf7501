package com.quillbay.ovenlark.test;

import com.quillbay.ovenlark.AppActivity;
import com.quillbay.ovenlark.EngineActivity;
import com.quillbay.ovenlark.HostDelegate;
import com.quillbay.ovenlark.RewardedVideoBridge;
import com.quillbay.ovenlark.RewardedVideoService;
import com.quillbay.ovenlark.UrlOpener;
import java.util.ArrayList;
import java.util.List;

/** Stands in for the Android app behind all three host classes and records every call. */
public final class Recorder implements HostDelegate, UrlOpener, RewardedVideoService {
    private static final List<String> calls = new ArrayList<>();
    public static boolean interstitialClosed;
    public static boolean videoReady;
    /** When set, showing a video reports it watched at once through the native callback. */
    public static boolean rewardOnShow;

    public static void install() {
        Recorder r = new Recorder();
        AppActivity.setDelegate(r);
        EngineActivity.setUrlOpener(r);
        RewardedVideoBridge.setService(r);
    }

    static synchronized void record(String call) {
        calls.add(call);
    }

    /** The calls since the last drain, one per line. */
    public static synchronized String drain() {
        String joined = String.join("\n", calls);
        calls.clear();
        return joined;
    }

    @Override public void showExitDialogue() { record("showExitDialogue()"); }
    @Override public void showAddBanner() { record("showAddBanner()"); }
    @Override public void hideAddBanner() { record("hideAddBanner()"); }
    @Override public void requestNewInterstitial() { record("requestNewInterstitial()"); }
    @Override public void showAdmobInterstitial() { record("showAdmobInterstitial()"); }

    @Override
    public boolean isInterstialClosed() {
        record("isInterstialClosed()");
        return interstitialClosed;
    }

    @Override public void openURL(String url) { record("openURL(" + url + ")"); }

    @Override
    public void initialize(String gameId, boolean testMode) {
        record("UnityAdsInitialize(" + gameId + "," + testMode + ")");
    }

    @Override
    public boolean isReady(String placement) {
        record("UnityAdsIsReady(" + placement + ")");
        return videoReady;
    }

    @Override
    public void show(String placement) {
        record("UnityAdsShow(" + placement + ")");
        if (rewardOnShow) RewardedVideoBridge.reward(placement);
    }
}
