package com.quillbay.ovenlark.test;

/**
 * A host class that lacks most methods or has them with other signatures, so that the native
 * host has to skip them; one that exists throws.
 */
public final class BareActivity {
    private BareActivity() {}

    // The one method with the right name and signature.
    public static void showAddBanner() { Recorder.record("bare showAddBanner()"); }

    // Right name and signature, but it fails.
    public static void showExitDialogue() { throw new IllegalStateException("no dialogue here"); }

    // Right names, wrong signatures: ()I, (Ljava/lang/Object;)V, (Ljava/lang/String;)I.
    public static int isInterstialClosed() { return 1; }
    public static void openURL(Object url) { Recorder.record("bare openURL(Object)"); }
    public static int UnityAdsIsReady(String placement) { return 1; }

    // An instance method is no static method.
    public void hideAddBanner() { Recorder.record("bare hideAddBanner()"); }
}
