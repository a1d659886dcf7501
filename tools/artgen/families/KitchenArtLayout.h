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

constexpr int screenW = 960, screenH = 640;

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
constexpr int shelfW = 960, shelfH = 80;
constexpr double changeShelfY = shared::kChangeShelfY;
// shelf2's children (drawn with shelf2, so under changeShelf) must stay below worktopNear.
constexpr double worktopNear = 78;  // worktop starts here, over the top of the ledge's lip
constexpr double worktopFar = 336;  // far edge: the rim starts
constexpr double rimTop = 356;      // top of the counter rim
constexpr double changeShelfBottom = 76;
constexpr int changeShelfH = static_cast<int>(2 * (changeShelfY - changeShelfBottom) + 1);

// Shelf children.
constexpr Point grill = shared::kGrill;
constexpr Point roundBread = shared::kRoundBread;
constexpr Point heartBread = shared::kHeartBread;
constexpr int grillW = 140, grillH = 58;
constexpr int breadW = 84, breadH = 44;

// Grill children (grill-local).
constexpr Point basket = shared::kBasket;
constexpr Point smoke = shared::kSmoke;
constexpr Box grillWindow{34, 6, 104, 34};
constexpr int basketW = 76, basketH = 34;
constexpr int smokeW = 84, smokeH = 70;

// Fries packs (layer) and their padlocks.
inline constexpr const auto& friesPack = shared::kFriesPacks;
inline constexpr const auto& friesScale = shared::kFriesScales;
constexpr Point friesLock2 = shared::kFriesLock2;
constexpr Point friesLock3 = shared::kFriesLock3;
constexpr int packW = 50, packH = 62;
// The warming board behind fries place k (0-based) on the stand drawn in changeShelf:
// it rises from the bottom of the pack standing there. A padlock picture of a locked
// place covers exactly this board.
constexpr Box rackBoard(int k) {
    const Point at = friesPack[static_cast<size_t>(k)];
    const double s = friesScale[static_cast<size_t>(k)], bottom = at.y - s * packH / 2;
    return {at.x - 38 * s, bottom, at.x + 38 * s, bottom + 54 * s};
}

// Dustbin (layer) and its lid (bin-local).
constexpr Point dustbin = shared::kDustbin;
constexpr int binW = 100, binH = 96;
constexpr Point binCap = shared::kDustbinCap;
constexpr int capW = 104, capH = 104;
constexpr double binRimY = 80;  // bin-local top of the body, where the lid rests

// Plates and the pizza spots on them (layer).
constexpr Point roundPlate1 = shared::kRoundPlate1;
constexpr Point roundPlate2 = shared::kRoundPlate2;
constexpr Point heartPlate1 = shared::kHeartPlate1;
constexpr Point heartPlate2 = shared::kHeartPlate2;
constexpr int frontPlateW = 122, frontPlateH = 112;
constexpr int backPlateW = 110, backPlateH = 100;

// Ingredient tray: item centres by column and row (layer).
constexpr double trayColumnX[3] = {599, 671, 743};
constexpr double trayRowY[4] = {101, 156, 211, 266};
constexpr Box tray{560, 70, 784, 298};
constexpr int trayLockW = 46, trayLockH = 52;

// Top bar and its children (bar-local).
constexpr int topBarW = 960, topBarH = 66;
constexpr Point clock = shared::kClock;
constexpr Point timeBar = shared::kTimeBar;  // left end, the bar grows to the right
constexpr int timeBarW = 250, timeBarH = 16;
constexpr double servedLabelX = shared::kServedLabel.x, targetLabelX = shared::kTargetLabel.x,
                 coinLabelX = shared::kCoinLabel.x, labelY = shared::kTargetLabel.y;
constexpr int clockSize = 42;
constexpr int coinSize = 60;

// Juice machine (layer) and its children.
constexpr Point machineBack = shared::kMachineBack;
constexpr Point machineFront = shared::kMachineFront;
constexpr int machineW = 220, machineH = 400;
// Front-local boxes (the back is the same size, 5.99 units lower on screen).
constexpr double backToFront = machineFront.y - machineBack.y;
// Above the counter rim the machine is narrower than its base: the customer at counter
// place 1 stands just right of it, and the tank must end before that customer's left eye.
constexpr double machineRimY = 275;        // front-local y of the counter rim
constexpr double machineUpperRight = 206;  // front-local right edge of the part above it
constexpr Box machineWindow{30, 276, 199, 350};
constexpr Box machineBay{30, 42, 214, 196};
constexpr Box machinePanel{26, 198, 218, 272};
constexpr Point partition1 = shared::kPartition1;  // back-local
constexpr Point partition2 = shared::kPartition2;
inline constexpr const auto& fruit = shared::kFruits;      // back-local
inline constexpr const auto& lamp = shared::kJuiceLights;  // front-local
inline constexpr const auto& button = shared::kJuiceButtons;
inline constexpr const auto& glassAt = shared::kGlasses;  // layer
constexpr int partitionW = 12, partitionH = 132;
constexpr int fruitSize = 52;
constexpr int buttonW = 44, buttonH = 34;
constexpr Point buttonLock = shared::kBananaLock;
constexpr int lampSize = 28;

// Juice glass (glass-local): a tulip glass whose bowl holds the juice.
constexpr int glassW = 50, glassH = 92;
constexpr double bowlTop = 89, bowlBottom = 36, bowlHalfTop = 20.5, bowlHalfMid = 22;
constexpr Point fill = shared::kGlassFill;
constexpr Point glassFront = shared::kGlassFront;
// The fill frames reach up to the nozzle so that the pouring stream joins it.
constexpr int fillW = 48, fillH = 130;
constexpr int glassFrontW = 52, glassFrontH = 98;
constexpr int fillFrames = shared::kJuiceFillFrames, fruitFrames = shared::kJuiceFruitFrames;
constexpr int smokeFrames = shared::kGrillSmokeFrames, capFrames = shared::kDustbinCapFrames;

// Oven (layer) and its children (oven-local).
constexpr Point oven = shared::kOven;
constexpr int ovenW = 158, ovenH = 274;
constexpr double ovenFrontX = 40;  // left of this the oven's side face shows
// The windows are as big as the door pictures and the control strip allow, so that a
// pizza (88 units across) shows nearly whole: only a sliver of its far edge hides
// behind the top of the frame.
constexpr Box ovenWindow1{52, 142, 151, 221};
constexpr Box ovenWindow2{52, 50, 151, 133};
constexpr Point ovenPizza1 = shared::kOvenSpots[0];
constexpr Point ovenPizza2 = shared::kOvenSpots[1];
constexpr Point readyText = shared::kReadyText;
constexpr Point ovenShadow = shared::kOvenShadow;
constexpr Point ovenShelf = shared::kOvenShelf;
constexpr Point ovenLight1 = shared::kOvenLight1;
constexpr Point ovenLight2 = shared::kOvenLight2;
constexpr Point ovenKnob = shared::kOvenKnob;
constexpr Point ovenLamp = shared::kOvenLamp;
constexpr Point mirror = shared::kOvenMirror;
constexpr int readyW = 54, readyH = 22;
constexpr int knobSize = 16;
constexpr int ovenLampSize = 22;
constexpr int mirrorW = 102, mirrorH = 180;
// The pictures behind the windows reach past them on every side.
constexpr int chamberW = 130, chamberH = 262;
constexpr int deckLightW = 126, deckLightH = 240;

// Aquarium (background) and the fish swimming in it.
constexpr Box aquarium{806, 424, 964, 574};
constexpr Box water{814, 432, 964, 562};

}  // namespace artgen::kitchen::layout
