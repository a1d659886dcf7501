#pragma once

#include <string_view>

// The Java classes the game calls into, in JNI's slash form. The native reward method's
// exported name follows kRewardedVideoBridgeClass (JniLibrary.cpp checks that at compile time).

namespace game::jni {

// The application's host activity: ads and the exit dialogue.
inline constexpr const char* kHostActivityClass = "com/quillbay/ovenlark/AppActivity";
// The engine's activity base class: opening web addresses.
inline constexpr const char* kEngineActivityClass = "com/quillbay/ovenlark/EngineActivity";
// The rewarded-video bridge, which calls back the native `reward`.
inline constexpr const char* kRewardedVideoBridgeClass = "com/quillbay/ovenlark/RewardedVideoBridge";

// Whether `mangled` is the JNI symbol form of `className` (slashes become underscores). Only
// names of letters, digits and slashes are accepted: other characters need JNI's escapes,
// which the host classes do not use.
constexpr bool isJniMangledName(std::string_view className, std::string_view mangled) {
    if (className.size() != mangled.size()) return false;
    for (std::size_t i = 0; i < className.size(); ++i) {
        const char c = className[i];
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (c == '/' ? mangled[i] != '_' : !plain || mangled[i] != c) return false;
    }
    return true;
}

}  // namespace game::jni
