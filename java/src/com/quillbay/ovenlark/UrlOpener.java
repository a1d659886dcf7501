package com.quillbay.ovenlark;

/** Opens a web address for {@link EngineActivity#openURL}, e.g. with an ACTION_VIEW intent. */
public interface UrlOpener {
    void openURL(String url);
}
