#pragma once

#include <jni.h>

namespace engine {
class Application;
}

// The native library's entry points that Java calls (JNI_OnLoad is declared by jni.h), and
// what the initialisation hook leaves behind for the platform layer.

extern "C" {
// The rewarded-video bridge's `public static native void reward(String placement)`.
JNIEXPORT void JNICALL Java_com_quillbay_ovenlark_RewardedVideoBridge_reward(JNIEnv* env, jclass bridge,
                                                                             jstring placement);
}

namespace game::jni {

// The VM given to JNI_OnLoad, or null before the library was loaded.
JavaVM* javaVM();
// The application object JNI_OnLoad created, or null before it ran.
engine::Application* application();

}  // namespace game::jni
