package com.quillbay.ovenlark;

/** The engine activity's static method for opening web addresses. */
public final class EngineActivity {
    private static volatile UrlOpener opener;

    private EngineActivity() {}

    public static void setUrlOpener(UrlOpener o) {
        opener = o;
    }

    // (Ljava/lang/String;)V
    public static void openURL(String url) {
        UrlOpener o = opener;
        if (o != null) o.openURL(url);
    }
}
