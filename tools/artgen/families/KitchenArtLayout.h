#pragma once

// Where the kitchen's pictures stand, in design units (y up, origin bottom left) and the
// sizes chosen for them. The positions are the game's; the sizes follow from them (every
// child lies inside its parent picture) and are shared so that neighbouring pictures
// line up: the counter draws the fries rack under the packs, the oven's interior fits
// its windows, the glass's layers fit its bowl.

#include "game/layout/KitchenLayout.h"
#include "game/layout/OrderIds.h"

namespace artgen::kitchen::layout {

namespace shared = ::game::layout;

constexpr int kScreenW = 960, kScreenH = 640;

using Point = shared::Point;
// An axis-aligned box in y-up coordinates.
struct Box {
    double x0, y0, x1, y1;
    double w() const { return x1 - x0; }
    double h() const { return y1 - y0; }
    double cx() const { return (x0 + x1) / 2; }
    double cy() const { return (y0 + y1) / 2; }
};

// Counter: shelf2 is the near ledge along the bottom; its top edge is the worktop's near
// edge. changeShelf (centred at y 320) paints the worktop from there up to the far rim
// behind which the customers stand, so their lower bodies never show.
constexpr int kShelfW = 960, kShelfH = 80;
constexpr double kChangeShelfY = shared::kChangeShelfY;
// shelf2's children (drawn with shelf2, so under changeShelf) must stay below worktopNear.
constexpr double kWorktopNear = 78;  // worktop starts here, over the top of the ledge's lip
constexpr double kWorktopFar = 336;  // far edge: the rim starts
constexpr double kRimTop = 356;      // top of the counter rim
constexpr double kChangeShelfBottom = 76;
constexpr int kChangeShelfH = static_cast<int>(2 * (kChangeShelfY - kChangeShelfBottom) + 1);

// Shelf children.
constexpr Point kGrill = shared::kGrill;
constexpr Point kRoundBread = shared::kRoundBread;
constexpr Point kHeartBread = shared::kHeartBread;
constexpr int kGrillW = 140, kGrillH = 58;
constexpr int kBreadW = 84, kBreadH = 44;

// Grill children (grill-local).
constexpr Point kBasket = shared::kBasket;
constexpr Point kSmoke = shared::kSmoke;
constexpr Box kGrillWindow{34, 6, 104, 34};
constexpr int kBasketW = 76, kBasketH = 34;
constexpr int kSmokeW = 196, kSmokeH = 92;

// Fries packs (layer) and their padlocks.
inline constexpr const auto& kFriesPack = shared::kFriesPacks;
inline constexpr const auto& kFriesScale = shared::kFriesScales;
constexpr Point kFriesLock2 = shared::kFriesLock2;
constexpr Point kFriesLock3 = shared::kFriesLock3;
constexpr int kPackW = 50, kPackH = 62;
// The warming board behind fries place k (0-based) on the stand drawn in changeShelf:
// it rises from the bottom of the pack standing there. A padlock picture of a locked
// place covers exactly this board.
constexpr Box rackBoard(int k) {
    const Point at = kFriesPack[static_cast<size_t>(k)];
    const double s = kFriesScale[static_cast<size_t>(k)], bottom = at.y - s * kPackH / 2;
    return {at.x - 38 * s, bottom, at.x + 38 * s, bottom + 54 * s};
}

// Dustbin (layer) and its lid (bin-local).
constexpr int kBinW = 100, kBinH = 96;
constexpr Point kBinCap = shared::kDustbinCap;
constexpr int kCapW = 104, kCapH = 104;
constexpr double kBinRimY = 80;  // bin-local top of the body, where the lid rests

// Plates and the pizza spots on them (layer).
constexpr Point kRoundPlate2 = shared::kRoundPlate2;
constexpr Point kHeartPlate2 = shared::kHeartPlate2;
constexpr int kFrontPlateW = 122, kFrontPlateH = 112;
constexpr int kBackPlateW = 110, kBackPlateH = 100;

// Ingredient tray: item centres by column and row (layer).
constexpr double kTrayColumnX[3] = {599, 671, 743};
constexpr double kTrayRowY[4] = {101, 156, 211, 266};
constexpr Box kTray{560, 70, 784, 298};
constexpr int kTrayLockW = 46, kTrayLockH = 52;

// Top bar and its children (bar-local).
constexpr int kTopBarW = 960, kTopBarH = 66;
constexpr Point kTimeBar = shared::kTimeBar;  // left end, the bar grows to the right
constexpr int kTimeBarW = 250, kTimeBarH = 16;
// The pill behind the level's number at the bar's left end, in picture x; its label is
// centred on it.
constexpr double kLevelPillX0 = shared::kLevelLabel.x - 60, kLevelPillX1 = shared::kLevelLabel.x + 60;
constexpr double kTargetLabelX = shared::kTargetLabel.x, kCoinLabelX = shared::kCoinLabel.x,
                 kLabelY = shared::kTargetLabel.y;
constexpr int kClockSize = 42;
constexpr int kCoinSize = 60;

// Juice machine (layer) and its children.
constexpr Point kMachineBack = shared::kMachineBack;
constexpr Point kMachineFront = shared::kMachineFront;
constexpr int kMachineW = 220, kMachineH = 400;
// Front-local boxes (the back is the same size, 5.99 units lower on screen).
constexpr double kBackToFront = kMachineFront.y - kMachineBack.y;
// Above the counter rim the machine is narrower than its base: the customer at counter
// place 1 stands just right of it, and the tank must end before that customer's left eye.
constexpr double kMachineRimY = 275;        // front-local y of the counter rim
constexpr double kMachineUpperRight = 206;  // front-local right edge of the part above it
constexpr Box kMachineWindow{36, 276, 199, 350};
constexpr Box kMachineBay{34, 42, 214, 196};
constexpr Box kMachinePanel{26, 198, 218, 272};
constexpr Point kPartition1 = shared::kPartition1;  // back-local
constexpr Point kPartition2 = shared::kPartition2;
inline constexpr const auto& kLamp = shared::kJuiceLights;  // front-local
inline constexpr const auto& kButton = shared::kJuiceButtons;
inline constexpr const auto& kGlassAt = shared::kGlasses;  // layer
constexpr int kPartitionW = 12, kPartitionH = 132;
constexpr int kFruitSize = 52;
constexpr int kButtonW = 44, kButtonH = 34;
constexpr int kLampSize = 28;

// Juice glass (glass-local): a tulip glass whose bowl holds the juice.
constexpr int kGlassW = 50, kGlassH = 92;
constexpr double kBowlTop = 89, kBowlBottom = 36, kBowlHalfTop = 20.5, kBowlHalfMid = 22;
constexpr Point kFill = shared::kGlassFill;
constexpr Point kGlassFront = shared::kGlassFront;
// The fill frames reach up to the nozzle so that the pouring stream joins it.
constexpr int kFillW = 48, kFillH = 130;
constexpr int kGlassFrontW = 52, kGlassFrontH = 98;
constexpr int kFillFrames = shared::kJuiceFillFrames, kFruitFrames = shared::kJuiceFruitFrames;
constexpr int kSmokeFrames = shared::kGrillSmokeFrames, kCapFrames = shared::kDustbinCapFrames;

// Oven (layer) and its children (oven-local).
constexpr int kOvenW = 158, kOvenH = 274;
constexpr double kOvenFrontX = 40;  // left of this the oven's side face shows
// The windows are as big as the door pictures and the control strip allow, so that a
// pizza (88 units across) shows nearly whole: only a sliver of its far edge hides
// behind the top of the frame.
constexpr Box kOvenWindow1{52, 142, 151, 221};
constexpr Box kOvenWindow2{52, 50, 151, 133};
constexpr Point kReadyText = shared::kReadyText;
constexpr Point kOvenShadow = shared::kOvenShadow;
constexpr Point kOvenShelf = shared::kOvenShelf;
constexpr Point kOvenLight1 = shared::kOvenLight1;
constexpr Point kOvenLight2 = shared::kOvenLight2;
constexpr Point kOvenKnob = shared::kOvenKnob;
constexpr Point kOvenLamp = shared::kOvenLamp;
constexpr Point kMirror = shared::kOvenMirror;
constexpr int kReadyW = 54, kReadyH = 22;
constexpr int kKnobSize = 16;
constexpr int kOvenLampSize = 22;
constexpr int kMirrorW = 102, kMirrorH = 180;
// The pictures behind the windows reach past them on every side.
constexpr int kChamberW = 130, kChamberH = 262;
constexpr int kDeckLightW = 126, kDeckLightH = 240;

// Aquarium (background) and the fish swimming in it.
constexpr Box kAquarium{806, 424, 964, 574};
constexpr Box kWater{814, 432, 964, 562};

}  // namespace artgen::kitchen::layout
