#include <dlfcn.h>
#include <gtest/gtest.h>
#include <jni.h>

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <functional>
#include <mutex>
#include <string>

#include "TestAppFactory.h"
#include "TestSupport.h"
#include "game/host/RewardedVideoGlue.h"
#include "game/host/jni/HostClasses.h"
#include "game/host/jni/JniHost.h"
#include "game/host/jni/JniLibrary.h"

namespace {

using game::HostAnswer;
using game::JniHost;

constexpr const char* kRecorderClass = "com/quillbay/ovenlark/test/Recorder";
constexpr const char* kBareClass = "com/quillbay/ovenlark/test/BareActivity";
constexpr const char* kAbsentClass = "com/quillbay/ovenlark/test/NoSuchClass";

// One VM for the whole process: a process can create only one. It is left to the end of the
// process, which is how the game's library lives too.
JavaVM* vm = nullptr;
JNIEnv* env = nullptr;

// What the VM prints (the warnings of -Xcheck:jni among it), through its vfprintf hook.
std::mutex vmOutputMutex;
std::string vmOutput;

jint JNICALL captureVmOutput(FILE*, const char* format, va_list args) {
    char buffer[4096];
    const int n = std::vsnprintf(buffer, sizeof buffer, format, args);
    std::lock_guard lock(vmOutputMutex);
    if (n > 0) vmOutput.append(buffer, std::min<size_t>(static_cast<size_t>(n), sizeof buffer - 1));
    return n;
}

std::string takeVmOutput() {
    std::lock_guard lock(vmOutputMutex);
    return std::exchange(vmOutput, {});
}

class JvmEnvironment : public testing::Environment {
public:
    void SetUp() override {
        std::string classPath = std::string("-Djava.class.path=") + OVL_HOST_JAVA_CLASSES;
        JavaVMOption options[] = {
            {classPath.data(), nullptr},
            // Checked JNI: pending exceptions, bad arguments and local references beyond a
            // frame's capacity are reported.
            {const_cast<char*>("-Xcheck:jni"), nullptr},
            {const_cast<char*>("vfprintf"), reinterpret_cast<void*>(&captureVmOutput)},
        };
        JavaVMInitArgs args{};
        args.version = JNI_VERSION_1_6;
        args.nOptions = static_cast<jint>(std::size(options));
        args.options = options;
        ASSERT_EQ(JNI_CreateJavaVM(&vm, reinterpret_cast<void**>(&env), &args), JNI_OK);
    }
};

const auto* const jvmEnvironment = testing::AddGlobalTestEnvironment(new JvmEnvironment);

class JniHostTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(env, nullptr) << "no Java VM";
        recorder_ = env->FindClass(kRecorderClass);
        ASSERT_NE(recorder_, nullptr) << "test classes not found in " << OVL_HOST_JAVA_CLASSES;
        env->CallStaticVoidMethod(recorder_, env->GetStaticMethodID(recorder_, "install", "()V"));
        ASSERT_FALSE(javaFailed());
        setFlag("interstitialClosed", false);
        setFlag("videoReady", false);
        setFlag("rewardOnShow", false);
        drainJavaCalls();
        takeVmOutput();
    }

    void TearDown() override {
        if (!env) return;
        EXPECT_FALSE(env->ExceptionCheck());
        env->DeleteLocalRef(recorder_);
        EXPECT_EQ(takeVmOutput(), "");
    }

    // Whether a Java exception is pending; it is described and cleared.
    static bool javaFailed() {
        if (!env->ExceptionCheck()) return false;
        env->ExceptionDescribe();
        return true;
    }

    void setFlag(const char* name, bool value) {
        env->SetStaticBooleanField(recorder_, env->GetStaticFieldID(recorder_, name, "Z"), value);
    }

    // The calls the Java side received since the last drain, one per line.
    std::string drainJavaCalls() {
        auto text = static_cast<jstring>(
            env->CallStaticObjectMethod(recorder_, env->GetStaticMethodID(recorder_, "drain", "()Ljava/lang/String;")));
        if (javaFailed()) return "(drain failed)";
        const char* chars = env->GetStringUTFChars(text, nullptr);
        std::string calls(chars);
        env->ReleaseStringUTFChars(text, chars);
        env->DeleteLocalRef(text);
        return calls;
    }

    ovltest::LogCapture log;

private:
    jclass recorder_ = nullptr;
};

TEST_F(JniHostTest, EveryCallReachesItsJavaMethodWithItsArgumentsAndAnswers) {
    JniHost host(vm);
    setFlag("interstitialClosed", true);
    setFlag("videoReady", true);
    host.showExitDialogue();
    host.showAddBanner();
    host.hideAddBanner();
    host.requestNewInterstitial();
    host.showAdmobInterstitial();
    EXPECT_EQ(host.isInterstialClosed(), HostAnswer::True);
    host.openURL("https://play.google.com/store/apps/developer?id=Quillbay");
    host.unityAdsInitialize("1234567", false);
    EXPECT_EQ(host.unityAdsIsReady("video"), HostAnswer::True);
    host.unityAdsShow("video");
    EXPECT_TRUE(host.lastCallFound());
    EXPECT_EQ(drainJavaCalls(),
              "showExitDialogue()\nshowAddBanner()\nhideAddBanner()\nrequestNewInterstitial()\n"
              "showAdmobInterstitial()\nisInterstialClosed()\n"
              "openURL(https://play.google.com/store/apps/developer?id=Quillbay)\n"
              "UnityAdsInitialize(1234567,false)\nUnityAdsIsReady(video)\nUnityAdsShow(video)");

    setFlag("interstitialClosed", false);
    setFlag("videoReady", false);
    EXPECT_EQ(host.isInterstialClosed(), HostAnswer::False);
    EXPECT_EQ(host.unityAdsIsReady("other"), HostAnswer::False);
    host.unityAdsInitialize("7654321", true);
    EXPECT_EQ(drainJavaCalls(), "isInterstialClosed()\nUnityAdsIsReady(other)\nUnityAdsInitialize(7654321,true)");
    EXPECT_TRUE(log.lines().empty()) << log.text();
}

// Every host call, reporting whether the host found its method.
struct HostCallCase {
    const char* method;
    std::function<bool(JniHost&)> call;
};

bool found(HostAnswer answer) {
    return answer != HostAnswer::Missing;
}

const HostCallCase kEveryCall[] = {
    {"showExitDialogue", [](JniHost& h) { return h.showExitDialogue(), h.lastCallFound(); }},
    {"showAddBanner", [](JniHost& h) { return h.showAddBanner(), h.lastCallFound(); }},
    {"hideAddBanner", [](JniHost& h) { return h.hideAddBanner(), h.lastCallFound(); }},
    {"requestNewInterstitial", [](JniHost& h) { return h.requestNewInterstitial(), h.lastCallFound(); }},
    {"showAdmobInterstitial", [](JniHost& h) { return h.showAdmobInterstitial(), h.lastCallFound(); }},
    {"isInterstialClosed", [](JniHost& h) { return found(h.isInterstialClosed()); }},
    {"openURL", [](JniHost& h) { return h.openURL("https://example.com"), h.lastCallFound(); }},
    {"unityAdsInitialize", [](JniHost& h) { return h.unityAdsInitialize("1234567", false), h.lastCallFound(); }},
    {"unityAdsIsReady", [](JniHost& h) { return found(h.unityAdsIsReady("video")); }},
    {"unityAdsShow", [](JniHost& h) { return h.unityAdsShow("video"), h.lastCallFound(); }},
};

TEST_F(JniHostTest, MissingClassesAndMethodsAreSkippedWithoutAPendingException) {
    // BareActivity has showAddBanner, a showExitDialogue that throws, and the other names only
    // with other signatures or not static.
    JniHost bare(vm, {kBareClass, kBareClass, kBareClass});
    JniHost absent(vm, {kAbsentClass, kAbsentClass, kAbsentClass});
    for (const auto& c : kEveryCall) {
        const bool expectFound =
            std::string(c.method) == "showAddBanner" || std::string(c.method) == "showExitDialogue";
        EXPECT_EQ(c.call(bare), expectFound) << c.method;
        EXPECT_FALSE(env->ExceptionCheck()) << c.method;
        EXPECT_FALSE(c.call(absent)) << c.method;
        EXPECT_FALSE(env->ExceptionCheck()) << c.method;
    }
    EXPECT_EQ(drainJavaCalls(), "bare showAddBanner()");
    EXPECT_EQ(log.lines().size(), 1u) << log.text();
    EXPECT_EQ(log.linesContaining("showExitDialogue()V threw a Java exception").size(), 1u) << log.text();

    // The glue reports missing bridge methods by name.
    log.clear();
    game::Host::install(&bare);
    game::UnityAdsInit("1234567", false);
    EXPECT_FALSE(game::UnityAdsIsReady("video"));
    game::UnityAdsShow("video");
    game::Host::install(nullptr);
    EXPECT_EQ(log.lines(),
              (std::vector<std::string>{"D/UnityAdsJNI: Failed to find static method of UnityAdsInitialize",
                                        "D/UnityAdsJNI: Failed to find static method of UnityAdsIsReady",
                                        "D/UnityAdsJNI: Failed to find static method of UnityAdsShow"}));
}

TEST_F(JniHostTest, RewardCalledFromJavaReachesTheNativeCallback) {
    // The VM binds a native method by its mangled name; look the entry point up the same way.
    std::string symbol = std::string("Java_") + game::jni::kRewardedVideoBridgeClass + "_reward";
    std::replace(symbol.begin(), symbol.end(), '/', '_');
    void* reward = dlsym(RTLD_DEFAULT, symbol.c_str());
    ASSERT_NE(reward, nullptr) << symbol << " is not exported";
    jclass bridge = env->FindClass(game::jni::kRewardedVideoBridgeClass);
    const JNINativeMethod method{const_cast<char*>("reward"), const_cast<char*>("(Ljava/lang/String;)V"), reward};
    ASSERT_EQ(env->RegisterNatives(bridge, &method, 1), JNI_OK);
    env->DeleteLocalRef(bridge);

    JniHost host(vm);
    game::Host::install(&host);
    setFlag("rewardOnShow", true);  // the video is watched as soon as it is shown
    game::UnityAdsShow("video");
    game::Host::install(nullptr);

    EXPECT_EQ(drainJavaCalls(), "UnityAdsShow(video)");
    EXPECT_EQ(log.lines(), (std::vector<std::string>{"D/UnityAdsJNI: placement id = video",
                                                     "D/UnityAdsJNI: gameScene is still NULL"}));
}

TEST_F(JniHostTest, LoadingTheLibraryCreatesTheApplicationOnceAndInstallsTheJniHost) {
    EXPECT_EQ(JNI_OnLoad(vm, nullptr), JNI_VERSION_1_6);
    EXPECT_EQ(log.lines(), std::vector<std::string>{"D/main: JNI_OnLoad"});
    EXPECT_EQ(game::jni::javaVM(), vm);
    EXPECT_NE(game::jni::application(), nullptr);
    EXPECT_EQ(ovltest::applicationsCreated, 1);

    game::Host::get().showAddBanner();
    EXPECT_EQ(drainJavaCalls(), "showAddBanner()");

    engine::Application* first = game::jni::application();
    EXPECT_EQ(JNI_OnLoad(vm, nullptr), JNI_VERSION_1_6);
    EXPECT_EQ(game::jni::application(), first);
    EXPECT_EQ(ovltest::applicationsCreated, 1);
}

TEST_F(JniHostTest, ManyCallsLeaveNoLocalReferencesBehind) {
    // The check itself works: references kept beyond a frame's capacity are reported.
    // (HotSpot allows 32 references above the capacity before it says so.)
    ASSERT_EQ(env->PushLocalFrame(4), JNI_OK);
    for (int i = 0; i < 64; ++i)
        env->NewStringUTF("kept");
    env->PopLocalFrame(nullptr);
    ASSERT_NE(takeVmOutput().find("JNI local refs"), std::string::npos)
        << "checked JNI does not report local references";

    // A native frame that lives long (the game's loop) holds whatever the host leaks. The frame
    // has room for the two references one call needs; one reference leaked per call would pass
    // the allowance within a few dozen of the 27000 calls.
    JniHost host(vm);
    JniHost bare(vm, {kBareClass, kBareClass, kBareClass});
    JniHost absent(vm, {kAbsentClass, kAbsentClass, kAbsentClass});
    ASSERT_EQ(env->PushLocalFrame(2), JNI_OK);
    for (int i = 0; i < 300; ++i) {
        for (const auto& c : kEveryCall) {
            c.call(host);
            c.call(bare);
            c.call(absent);
        }
    }
    env->PopLocalFrame(nullptr);
    const std::string output = takeVmOutput();
    EXPECT_EQ(output.find("JNI local refs"), std::string::npos) << output;
    EXPECT_EQ(output.find("WARNING"), std::string::npos) << output;
    drainJavaCalls();
}

}  // namespace
