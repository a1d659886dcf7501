/*
 * Builds the store page addresses at compile time from shared pieces and holds the rewarded-video
 * settings, so a malformed game identifier stops the build. The address constants point into
 * constexpr arrays of static storage, so the pointers stay valid for the whole run.
 */
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

// Compiled-in addresses and identifiers the game hands to its host.

#ifndef OVL_REWARDED_GAME_ID
#error "OVL_REWARDED_GAME_ID is not defined: game/host/HostSettings.cmake sets it on the game library"
#endif

namespace game {

namespace detail {

// Joins string literals at compile time into one NUL-terminated array.
template <std::size_t... N>
constexpr auto joinLiterals(const char (&... parts)[N]) {
    // Each N counts its literal's terminator, so all of those come off and one is added back: "ab"
    // and "c" give 3 + 2 - 2 + 1 = 4 chars. The braces zero the array, and the last char, never
    // copied over, stays as the terminator.
    std::array<char, (N + ...) - sizeof...(N) + 1> joined{};
    std::size_t at = 0;
    ((std::copy_n(parts, N - 1, joined.begin() + at), at += N - 1), ...);
    return joined;
}

constexpr bool isSevenDigits(std::string_view text) {
    // The size test is needed as well, because all_of is true for an empty text.
    return text.size() == 7 && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace detail

inline constexpr char kStoreBase[] = "https://play.google.com";
inline constexpr char kDeveloperPagePath[] = "/store/apps/developer";
inline constexpr char kDeveloperId[] = "Quillbay";
inline constexpr char kAppPagePath[] = "/store/apps/details";
inline constexpr char kAppId[] = "com.quillbay.Ovenlark";

inline constexpr auto kDeveloperPageUrlText =
    detail::joinLiterals(kStoreBase, kDeveloperPagePath, "?id=", kDeveloperId);
inline constexpr auto kAppPageUrlText = detail::joinLiterals(kStoreBase, kAppPagePath, "?id=", kAppId);
// "https://play.google.com/store/apps/developer?id=Quillbay"
inline constexpr const char* kDeveloperPageUrl = kDeveloperPageUrlText.data();
// "https://play.google.com/store/apps/details?id=com.quillbay.Ovenlark"
inline constexpr const char* kAppPageUrl = kAppPageUrlText.data();

// The rewarded-video service: the game identifier is a build setting (OVL_REWARDED_GAME_ID).
inline constexpr const char* kRewardedVideoGameId = OVL_REWARDED_GAME_ID;
inline constexpr bool kRewardedVideoTestMode = false;
inline constexpr const char* kRewardedVideoPlacement = "video";

static_assert(detail::isSevenDigits(OVL_REWARDED_GAME_ID), "OVL_REWARDED_GAME_ID must be seven decimal digits");

}  // namespace game
