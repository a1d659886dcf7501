/*
 * Carries each host call over JNI to a static Java method. The public methods choose a class, a
 * name and a signature; callStatic looks these up and runs a lambda that makes the actual call,
 * with callVoid and askBoolean wrapping the no-argument and the yes-or-no shapes. Each of them
 * stores the lookup's result in lastCallFound_, overwriting that of the call before.
 */
#include "game/host/jni/JniHost.h"

#include <utility>

#include "engine/base/Log.h"

namespace game {

namespace {

// Deletes a local reference when the scope ends.
template <typename T>
class LocalRef {
public:
    LocalRef(JNIEnv* env, T ref) : env_(env), ref_(ref) {}
    ~LocalRef() {
        if (ref_) env_->DeleteLocalRef(ref_);
    }
    // A copy would delete the same local reference twice.
    LocalRef(const LocalRef&) = delete;
    LocalRef& operator=(const LocalRef&) = delete;

    T get() const { return ref_; }
    explicit operator bool() const { return ref_ != nullptr; }

private:
    JNIEnv* env_;
    T ref_;
};

// The texts passed are ASCII (addresses, identifiers, placements), for which modified UTF-8,
// what NewStringUTF reads, is the same as UTF-8.
LocalRef<jstring> newString(JNIEnv* env, const std::string& text) {
    // The braces build the result in place, as LocalRef can be neither copied nor moved. If the
    // string cannot be made the reference is null, and the callers then skip the Java call.
    return {env, env->NewStringUTF(text.c_str())};
}

}  // namespace

JniHost::JniHost(JavaVM* vm, Classes classes) : vm_(vm), classes_(classes) {}

JNIEnv* JniHost::environment() {
    JNIEnv* env = nullptr;
    // GetEnv only looks the environment up and does not attach the thread, so a thread unknown to
    // the VM falls through to the null return.
    if (vm_ && vm_->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) == JNI_OK) return env;
    if (!reportedDetachedThread_) {
        // Limits the message to one per host object, however many calls are skipped.
        reportedDetachedThread_ = true;
        engine::log("host calls are skipped: this thread is not attached to the Java VM");
    }
    return nullptr;
}

// The result says whether the method was found, not whether it succeeded: it is true even after
// the Java method threw. A detached thread gives false too, so callers see it as a missing method.
// Class and method are looked up afresh each time, so no reference has to outlive the call.
template <typename Invoke>
bool JniHost::callStatic(const char* className, const char* name, const char* signature, Invoke&& invoke) {
    JNIEnv* env = environment();
    if (!env) return false;
    LocalRef<jclass> cls(env, env->FindClass(className));
    if (!cls) {
        // The failed lookup leaves an exception pending, and most JNI functions must not be called
        // until it is cleared.
        env->ExceptionClear();  // NoClassDefFoundError
        return false;
    }
    const jmethodID method = env->GetStaticMethodID(cls.get(), name, signature);
    if (!method) {
        env->ExceptionClear();  // NoSuchMethodError
        return false;
    }
    std::forward<Invoke>(invoke)(env, cls.get(), method);
    // This also catches the OutOfMemoryError left by a string that could not be made inside the
    // lambda.
    if (env->ExceptionCheck()) {
        // The game goes on: a host failure must not leave a pending exception behind.
        env->ExceptionClear();
        engine::log("host method %s.%s%s threw a Java exception; the call is ignored", className, name, signature);
    }
    return true;
}

void JniHost::callVoid(const char* className, const char* name) {
    lastCallFound_ = callStatic(className, name, "()V", [](JNIEnv* env, jclass cls, jmethodID method) {
        env->CallStaticVoidMethod(cls, method);
    });
}

HostAnswer JniHost::askBoolean(const char* className, const char* name, const char* signature,
                               const std::string* argument) {
    // Keeps this value when the argument string cannot be made, so that case answers False, not
    // Missing.
    jboolean answer = JNI_FALSE;
    lastCallFound_ = callStatic(className, name, signature, [&](JNIEnv* env, jclass cls, jmethodID method) {
        // The argument must agree with the signature: null goes with "()Z", a text with
        // "(Ljava/lang/String;)Z".
        if (!argument) {
            answer = env->CallStaticBooleanMethod(cls, method);
            return;
        }
        LocalRef<jstring> text = newString(env, *argument);
        if (text) answer = env->CallStaticBooleanMethod(cls, method, text.get());
    });
    if (!lastCallFound_) return HostAnswer::Missing;
    return answer == JNI_TRUE ? HostAnswer::True : HostAnswer::False;
}

void JniHost::showExitDialogue() {
    callVoid(classes_.hostActivity, "showExitDialogue");
}
void JniHost::showAddBanner() {
    callVoid(classes_.hostActivity, "showAddBanner");
}
void JniHost::hideAddBanner() {
    callVoid(classes_.hostActivity, "hideAddBanner");
}
void JniHost::requestNewInterstitial() {
    callVoid(classes_.hostActivity, "requestNewInterstitial");
}
void JniHost::showAdmobInterstitial() {
    callVoid(classes_.hostActivity, "showAdmobInterstitial");
}

HostAnswer JniHost::isInterstialClosed() {
    return askBoolean(classes_.hostActivity, "isInterstialClosed", "()Z", nullptr);
}

void JniHost::openURL(const std::string& url) {
    // A void method with an argument fits neither callVoid nor askBoolean, so it goes to
    // callStatic directly and must record lastCallFound_ itself.
    lastCallFound_ = callStatic(classes_.engineActivity, "openURL", "(Ljava/lang/String;)V",
                                [&](JNIEnv* env, jclass cls, jmethodID method) {
                                    LocalRef<jstring> text = newString(env, url);
                                    if (text) env->CallStaticVoidMethod(cls, method, text.get());
                                });
}

void JniHost::unityAdsInitialize(const std::string& gameId, bool testMode) {
    lastCallFound_ = callStatic(classes_.rewardedVideoBridge, "UnityAdsInitialize", "(Ljava/lang/String;Z)V",
                                [&](JNIEnv* env, jclass cls, jmethodID method) {
                                    LocalRef<jstring> text = newString(env, gameId);
                                    // The variadic call reads its arguments by the signature,
                                    // where Z stands for a jboolean.
                                    const jboolean test = testMode ? JNI_TRUE : JNI_FALSE;
                                    if (text) env->CallStaticVoidMethod(cls, method, text.get(), test);
                                });
}

HostAnswer JniHost::unityAdsIsReady(const std::string& placement) {
    return askBoolean(classes_.rewardedVideoBridge, "UnityAdsIsReady", "(Ljava/lang/String;)Z", &placement);
}

void JniHost::unityAdsShow(const std::string& placement) {
    lastCallFound_ = callStatic(classes_.rewardedVideoBridge, "UnityAdsShow", "(Ljava/lang/String;)V",
                                [&](JNIEnv* env, jclass cls, jmethodID method) {
                                    LocalRef<jstring> text = newString(env, placement);
                                    if (text) env->CallStaticVoidMethod(cls, method, text.get());
                                });
}

}  // namespace game
