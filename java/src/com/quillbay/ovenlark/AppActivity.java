package com.quillbay.ovenlark;

/**
 * The host activity's static methods the native game calls by name and signature. The app's
 * activity installs itself (or a helper) with {@link #setDelegate} when it is created.
 */
public final class AppActivity {
    private static volatile HostDelegate delegate;

    private AppActivity() {}

    public static void setDelegate(HostDelegate d) {
        delegate = d;
    }

    // ()V
    public static void showExitDialogue() {
        HostDelegate d = delegate;
        if (d != null) d.showExitDialogue();
    }

    // ()V
    public static void showAddBanner() {
        HostDelegate d = delegate;
        if (d != null) d.showAddBanner();
    }

    // ()V
    public static void hideAddBanner() {
        HostDelegate d = delegate;
        if (d != null) d.hideAddBanner();
    }

    // ()V
    public static void requestNewInterstitial() {
        HostDelegate d = delegate;
        if (d != null) d.requestNewInterstitial();
    }

    // ()V
    public static void showAdmobInterstitial() {
        HostDelegate d = delegate;
        if (d != null) d.showAdmobInterstitial();
    }

    // ()Z. Without an ad network there is nothing to wait for: the interstitial counts as closed.
    public static boolean isInterstialClosed() {
        HostDelegate d = delegate;
        return d == null || d.isInterstialClosed();
    }
}
