#include "game/host/jni/JniLibrary.h"

#include "engine/base/Log.h"
#include "engine/runtime/Application.h"
#include "game/host/RewardedVideoGlue.h"
#include "game/host/jni/AppFactory.h"
#include "game/host/jni/HostClasses.h"
#include "game/host/jni/JniHost.h"

static_assert(game::jni::isJniMangledName(game::jni::kRewardedVideoBridgeClass,
                                          "com_quillbay_ovenlark_RewardedVideoBridge"),
              "the native reward function's name must follow kRewardedVideoBridgeClass");

namespace {

// Never destroyed: the process ends without a shutdown step of the library, and tearing
// these down during static destruction could race a Java thread still calling in.
JavaVM* loadedVm = nullptr;
game::JniHost* host = nullptr;
engine::Application* applicationObject = nullptr;

}  // namespace

extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    engine::logTagged("main", "JNI_OnLoad");
    loadedVm = vm;
    // The library is loaded once per process; a second call keeps what the first made.
    if (!host) {
        host = new game::JniHost(vm);
        game::Host::install(host);
    }
    if (!applicationObject) applicationObject = createGameApplication();
    return JNI_VERSION_1_6;
}

extern "C" JNIEXPORT void JNICALL Java_com_quillbay_ovenlark_RewardedVideoBridge_reward(JNIEnv* env, jclass,
                                                                                        jstring placement) {
    if (!placement) {
        game::UnityAdsReward("");
        return;
    }
    const char* text = env->GetStringUTFChars(placement, nullptr);
    if (!text) return;  // OutOfMemoryError is pending and reaches the Java caller
    game::UnityAdsReward(text);
    env->ReleaseStringUTFChars(placement, text);
}

namespace game::jni {

JavaVM* javaVM() {
    return loadedVm;
}
engine::Application* application() {
    return applicationObject;
}

}  // namespace game::jni
