#pragma once

#include <jni.h>

#include <string>

#include "game/host/Host.h"
#include "game/host/jni/HostClasses.h"

namespace game {

// The Java classes a JniHost calls, in JNI's slash form; tests point them at stand-ins.
struct JniHostClasses {
    const char* hostActivity = jni::kHostActivityClass;
    const char* engineActivity = jni::kEngineActivityClass;
    const char* rewardedVideoBridge = jni::kRewardedVideoBridgeClass;
};

// The Android host: every call looks its Java static method up by class, name and exact
// signature and calls it. A missing class or method is skipped (queries answer Missing,
// lastCallFound() turns false) with the Java error cleared; an exception the method throws is
// cleared and logged. Local references (class, strings) are deleted before returning, so
// calls from a long-running native frame do not pile them up.
//
// Calls must come from a thread Java knows (the game's thread entered native code from Java),
// so that class lookup uses the application's class loader.
class JniHost final : public Host {
public:
    using Classes = JniHostClasses;

    explicit JniHost(JavaVM* vm, Classes classes = {});

    void showExitDialogue() override;
    void showAddBanner() override;
    void hideAddBanner() override;
    void requestNewInterstitial() override;
    void showAdmobInterstitial() override;
    HostAnswer isInterstialClosed() override;
    void openURL(const std::string& url) override;
    void unityAdsInitialize(const std::string& gameId, bool testMode) override;
    HostAnswer unityAdsIsReady(const std::string& placement) override;
    void unityAdsShow(const std::string& placement) override;
    bool lastCallFound() const override { return lastCallFound_; }

private:
    JNIEnv* environment();
    // Finds the static method and hands it to `invoke`; false when the class or method is
    // missing. Defined in the source: the only callers are there.
    template <typename Invoke>
    bool callStatic(const char* className, const char* name, const char* signature, Invoke&& invoke);
    void callVoid(const char* className, const char* name);
    HostAnswer askBoolean(const char* className, const char* name, const char* signature, const std::string* argument);

    JavaVM* vm_;
    Classes classes_;
    bool lastCallFound_ = true;
    bool reportedDetachedThread_ = false;
};

}  // namespace game
