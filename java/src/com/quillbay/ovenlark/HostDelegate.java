package com.quillbay.ovenlark;

/**
 * What the Android app supplies behind {@link AppActivity}'s static methods: the exit dialogue
 * and the banner and interstitial ads. Called on the game's thread.
 */
public interface HostDelegate {
    void showExitDialogue();

    void showAddBanner();

    void hideAddBanner();

    void requestNewInterstitial();

    void showAdmobInterstitial();

    boolean isInterstialClosed();
}
