#pragma once

// Where the kitchen's pictures stand, in design units (y up, origin bottom left) and the
// sizes chosen for them. The positions are the game's; the sizes follow from them (every
// child lies inside its parent picture) and are shared so that neighbouring pictures
// line up: the counter draws the fries rack under the packs, the oven's interior fits
// its windows, the glass's layers fit its bowl.

namespace artgen::kitchen::layout {

constexpr int screenW = 960, screenH = 640;

struct Point {
    double x, y;
};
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
constexpr double changeShelfY = 319.99994;
// shelf2's children (drawn with shelf2, so under changeShelf) must stay below worktopNear.
constexpr double worktopNear = 78;  // worktop starts here, over the top of the ledge's lip
constexpr double worktopFar = 336;  // far edge: the rim starts
constexpr double rimTop = 356;      // top of the counter rim
constexpr double changeShelfBottom = 76;
constexpr int changeShelfH = static_cast<int>(2 * (changeShelfY - changeShelfBottom) + 1);

// Shelf children.
constexpr Point grill{222.6081, 48.95076};
constexpr Point roundBread{379.40884, 55.940872};
constexpr Point heartBread{482.33813, 51.947433};
constexpr int grillW = 140, grillH = 58;
constexpr int breadW = 84, breadH = 44;

// Grill children (grill-local).
constexpr Point basket{69.18196, 19.967163};
constexpr Point smoke{67.5, 44.4606};
constexpr Box grillWindow{34, 6, 104, 34};
constexpr int basketW = 76, basketH = 34;
constexpr int smokeW = 84, smokeH = 70;

// Fries packs (layer) and their padlocks.
constexpr Point friesPack[3] = {{232.608, 123.84567}, {239.35742, 185.74393}, {244.4195, 245.64539}};
constexpr double friesScale[3] = {1.0, 0.9, 0.8};
constexpr Point friesLock2{235.98285, 187.7406};
constexpr Point friesLock3{242.73218, 241.65195};
constexpr int packW = 50, packH = 62;
// The warming board behind fries place k (0-based) on the stand drawn in changeShelf:
// it rises from the bottom of the pack standing there. A padlock picture of a locked
// place covers exactly this board.
constexpr Box rackBoard(int k) {
    const double s = friesScale[k], bottom = friesPack[k].y - s * packH / 2;
    return {friesPack[k].x - 38 * s, bottom, friesPack[k].x + 38 * s, bottom + 54 * s};
}

// Dustbin (layer) and its lid (bin-local).
constexpr Point dustbin{51.93358, 20.970459};
constexpr int binW = 100, binH = 96;
constexpr Point binCap{50.49655, 93.86209};
constexpr int capW = 104, capH = 104;
constexpr double binRimY = 80;  // bin-local top of the body, where the lid rests

// Plates and the pizza spots on them (layer).
constexpr Point roundPlate1{350.84775, 137.78983};
constexpr Point roundPlate2{359.28464, 231.63547};
constexpr Point heartPlate1{484.14966, 131.79962};
constexpr Point heartPlate2{479.08762, 227.64203};
constexpr int frontPlateW = 122, frontPlateH = 112;
constexpr int backPlateW = 110, backPlateH = 100;

// Ingredient tray: item centres by column and row (layer).
constexpr double trayColumnX[3] = {599, 671, 743};
constexpr double trayRowY[4] = {101, 156, 211, 266};
constexpr Box tray{560, 70, 784, 298};
constexpr int trayLockW = 46, trayLockH = 52;

// Top bar and its children (bar-local).
constexpr int topBarW = 960, topBarH = 66;
constexpr Point clock{242.08145, 35.45233};
constexpr Point timeBar{261.32974, 30.462128};  // left end, the bar grows to the right
constexpr int timeBarW = 250, timeBarH = 16;
constexpr double servedLabelX = 553.24414, targetLabelX = 590.3661, coinLabelX = 700.04504, labelY = 30.462128;
constexpr int clockSize = 42;
constexpr int coinSize = 60;

// Juice machine (layer) and its children.
constexpr Point machineBack{85.93152, 274.57956};
constexpr Point machineFront{85.93149, 280.56985};
constexpr int machineW = 220, machineH = 400;
// Front-local boxes (the back is the same size, 5.99 units lower on screen).
constexpr double backToFront = 280.56985 - 274.57956;
// Above the counter rim the machine is narrower than its base: the customer at counter
// place 1 stands just right of it, and the tank must end before that customer's left eye.
constexpr double machineRimY = 275;        // front-local y of the counter rim
constexpr double machineUpperRight = 206;  // front-local right edge of the part above it
constexpr Box machineWindow{30, 276, 199, 350};
constexpr Box machineBay{30, 42, 214, 196};
constexpr Box machinePanel{26, 198, 218, 272};
constexpr Point partition1{84.36835, 291.5206};  // back-local
constexpr Point partition2{150.1756, 289.5239};
constexpr Point fruit[3] = {{57.24604, 317.49432}, {119.67859, 317.49432}, {177.04904, 325.48117}};  // back-local
constexpr Point lamp[3] = {{74.12002, 253.61584}, {131.49051, 253.61584}, {188.8609, 253.61584}};    // front-local
constexpr Point button[3] = {{72.43268, 227.65854}, {129.80313, 227.65851}, {187.17352, 227.65854}};
constexpr Point glassAt[3] = {{40.94217, 167.88837}, {92.2505, 167.88837}, {145, 167.88837}};  // layer
constexpr int partitionW = 12, partitionH = 132;
constexpr int fruitSize = 52;
constexpr int buttonW = 44, buttonH = 34;
constexpr Point buttonLock{21.93573, 9.983582};
constexpr int lampSize = 28;

// Juice glass (glass-local): a tulip glass whose bowl holds the juice.
constexpr int glassW = 50, glassH = 92;
constexpr double bowlTop = 89, bowlBottom = 36, bowlHalfTop = 20.5, bowlHalfMid = 22;
constexpr Point fill{23.498688, 63.91133};
constexpr Point glassFront{24.623138, 42.931046};
// The fill frames reach up to the nozzle so that the pouring stream joins it.
constexpr int fillW = 48, fillH = 130;
constexpr int glassFrontW = 52, glassFrontH = 98;
constexpr int fillFrames = 17, fruitFrames = 5;

// Oven (layer) and its children (oven-local).
constexpr Point oven{880.9935, 233.63553};
constexpr int ovenW = 158, ovenH = 274;
constexpr double ovenFrontX = 40;  // left of this the oven's side face shows
// The windows are as big as the door pictures and the control strip allow, so that a
// pizza (88 units across) shows nearly whole: only a sliver of its far edge hides
// behind the top of the frame.
constexpr Box ovenWindow1{52, 142, 151, 221};
constexpr Box ovenWindow2{52, 50, 151, 133};
constexpr Point ovenPizza1{103.7171, 187.24232};
constexpr Point ovenPizza2{105.40454, 95.39342};
constexpr Point readyText{65.995544, 243.61913};
constexpr Point ovenShadow{111.242004, 173.73074};
constexpr Point ovenShelf{109.86745, 175.73077};
constexpr Point ovenLight1{109.86745, 163.75046};
constexpr Point ovenLight2{108.18007, 163.75046};
constexpr Point ovenKnob{150.05145, 245.61253};
constexpr Point ovenLamp{119.99165, 233.63553};
constexpr Point mirror{101.43068, 133.79971};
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
