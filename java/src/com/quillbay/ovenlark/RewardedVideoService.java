package com.quillbay.ovenlark;

/**
 * The rewarded-video ad service behind {@link RewardedVideoBridge}. When a video has been
 * watched to the end, the service calls {@link RewardedVideoBridge#reward} with its placement.
 */
public interface RewardedVideoService {
    void initialize(String gameId, boolean testMode);

    boolean isReady(String placement);

    void show(String placement);
}
