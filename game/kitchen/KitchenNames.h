#pragma once

// Names and mark scales the kitchen gives its nodes, shared by the kitchen's sources, its
// tests and the invariant checker, which find nodes by these names and read marks by
// these scales. Standard library only.

namespace game::kitchen {

namespace names {
// Children of a customer and of the oven, the grill, the glasses, the dustbin, the tray.
inline constexpr const char* kBubble = "grid";
inline constexpr const char* kOutfit = "outfit";
// The hair of the second and third places: a child of the closed eyes.
inline constexpr const char* kHair = "hair";
inline constexpr const char* kEyeBall = "eyeBall";
inline constexpr const char* kPupil = "lense";
inline constexpr const char* kSadFace = "sad";
inline constexpr const char* kClosedEyes = "eyeClose";
inline constexpr const char* kReadyText = "readyText";
inline constexpr const char* kOvenShadow = "ovenShadow";
inline constexpr const char* kOvenShelf = "ovenShlef";
inline constexpr const char* kOvenLight1 = "ovenLight1";
inline constexpr const char* kOvenLight2 = "ovenLight2";
inline constexpr const char* kOvenKnob = "button";
inline constexpr const char* kOvenLamp = "light";
inline constexpr const char* kMirror1 = "mirror1";
inline constexpr const char* kMirror2 = "mirror2";
inline constexpr const char* kGrillSmoke = "whiteSmokeAnim";
inline constexpr const char* kFriesBasket = "cookingFries";
inline constexpr const char* kGlassFill = "fillingAnim";
inline constexpr const char* kGlassFront = "frontLayer";
inline constexpr const char* kDustbinCap = "dustBinCap";
inline constexpr const char* kKetchupBrush = "brush1";
inline constexpr const char* kBananaJuiceLock = "bananaJuiceLock";
// A pizza's name remembers the plate it was made on, for its whole life.
inline constexpr const char* kFrontPlatePizza = "frontPlatePizza";
inline constexpr const char* kBackPlatePizza = "backPlatePizza";
}  // namespace names

// Marks the move phase sets by scale and the end phase reads back: a bubble under a
// servable item, a base under a topping (front and back bases have their own sizes).
namespace marks {
inline constexpr float kBubble = 1.0f;
inline constexpr float kMarkedBubble = 1.2f;
inline constexpr float kFrontBase = 1.0f;
inline constexpr float kFrontBaseMarked = 1.1f;
inline constexpr float kBackBase = 0.9f;
inline constexpr float kBackBaseMarked = 1.0f;
}  // namespace marks

}  // namespace game::kitchen
