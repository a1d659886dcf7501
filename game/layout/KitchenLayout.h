#pragma once

// Where the kitchen's stations stand, written once for the game that places its pictures
// there and the asset generator that draws the pictures to fit. Positions are in the
// parent's space named beside each group (the layer unless said otherwise). Header-only and
// standard library only, so that both sides can include it.

#include <array>

#include "game/layout/LayoutPoint.h"

namespace game::layout {

// --- background and the aquarium's fish (a swim goes from home to the turn and back)
struct FishSwim {
    Point home, turn;
};
constexpr std::array<FishSwim, 3> kFish = {{
    {{979.46014, 459.77014}, {837.72144, 463.76358}},
    {{974.398, 485.7274}, {837.72144, 485.7274}},
    {{981.1476, 517.6749}, {839.4088, 517.6749}},
}};
constexpr Point kFishBubbles{5.901642, 6.003372};  // fish 1's bubbles, fish-local

// --- counter: shelf2 stands on the bottom edge; changeShelf is the worktop behind it
constexpr double kChangeShelfY = 319.99994;
// Shelf children (shelf-local).
constexpr Point kGrill{222.6081, 48.95076};
constexpr Point kRoundBread{379.40884, 55.940872};
constexpr Point kHeartBread{482.33813, 51.947433};
// Grill children (grill-local).
constexpr Point kBasket{69.18196, 19.967163};
constexpr Point kSmoke{67.5, 44.4606};

// --- fries places 1..3 (index 0..2): the packs, their scales and the padlocks of 2 and 3
constexpr std::array<Point, 3> kFriesPacks = {{{232.608, 123.84567}, {239.35742, 185.74393}, {244.4195, 245.64539}}};
constexpr std::array<double, 3> kFriesScales = {1.0, 0.9, 0.8};
constexpr Point kFriesLock2{235.98285, 187.7406};
constexpr Point kFriesLock3{242.73218, 241.65195};

// --- dustbin and its lid (bin-local)
constexpr Point kDustbin{51.93358, 20.970459};
constexpr Point kDustbinCap{50.49655, 93.86209};

// --- plates, and the spots a base is made on (a raw base goes back there)
constexpr Point kRoundPlate1{350.84775, 137.78983};
constexpr Point kRoundPlate2{359.28464, 231.63547};
constexpr Point kHeartPlate1{484.14966, 131.79962};
constexpr Point kHeartPlate2{479.08762, 227.64203};
constexpr Point kFrontRoundSpot{351.22485, 139.82599};
constexpr Point kBackRoundSpot{361.349, 231.67493};
constexpr Point kFrontHeartSpot{483.83942, 133.83586};
constexpr Point kBackHeartSpot{478.4646, 231.67493};

// --- ingredient tray, by ingredient index (see OrderIds.h), and the padlock over each
// topping a level may keep locked, by the tray index it covers
constexpr std::array<Point, 12> kTrayItems = {{
    {598.6639, 210.14777},
    {667.84595, 210.14774},
    {602.0387, 158.23312},
    {674.59546, 154.23975},
    {602.0388, 102.32512},
    {676.28284, 100.328354},
    {737.0279, 266.05585},
    {742.08997, 212.1445},
    {745.46466, 158.23315},
    {747.1521, 100.3284},
    {666.15845, 266.05588},
    {595.28906, 266.05585},
}};
struct TrayLock {
    int topping;
    Point position;
};
constexpr std::array<TrayLock, 6> kTrayLocks = {{
    {4, {601.64215, 102.88501}},
    {5, {675.8862, 102.88501}},
    {6, {740.0064, 268.61258}},
    {7, {741.6936, 216.69789}},
    {8, {746.7557, 162.78653}},
    {9, {748.4431, 106.87845}},
}};
constexpr Point kKetchupBrush{54.184265, 45.944168};  // bottle-local

// --- top bar (bar-local)
constexpr Point kClock{242.08145, 35.45233};
constexpr Point kTimeBar{261.32974, 30.462128};  // left end: the bar grows to the right
constexpr Point kServedLabel{553.24414, 30.462097};
constexpr Point kTargetLabel{590.3661, 30.462128};
constexpr Point kCoinLabel{700.04504, 30.462067};
// On the red band: the level's number at the left end, the pause button right of the
// counters (clear of the settings drop-down below it).
constexpr Point kLevelLabel{104, 48};
constexpr Point kPauseButton{800, 38};

// --- juice machine: banana, orange, strawberry (index 0..2)
constexpr Point kMachineBack{85.93152, 274.57956};
constexpr Point kMachineFront{85.93149, 280.56985};
constexpr Point kPartition1{84.36835, 291.5206};  // back-local
constexpr Point kPartition2{150.1756, 289.5239};  // back-local
constexpr std::array<Point, 3> kFruits = {{{57.24604, 317.49432}, {119.67859, 317.49432}, {177.04904, 325.48117}}};
constexpr std::array<Point, 3> kJuiceLights = {{{74.12002, 253.61584}, {131.49051, 253.61584}, {188.8609, 253.61584}}};
constexpr std::array<Point, 3> kJuiceButtons = {
    {{72.43268, 227.65854}, {129.80313, 227.65851}, {187.17352, 227.65854}}};  // front-local
constexpr Point kBananaLock{21.93573, 9.983582};                               // button-local
constexpr std::array<Point, 3> kGlasses = {{{40.94217, 167.88837}, {92.2505, 167.88837}, {145.0, 167.88837}}};
// Glass children (glass-local).
constexpr Point kGlassFill{23.498688, 63.91133};
constexpr Point kGlassFront{24.623138, 42.931046};

// --- oven and its children (oven-local)
constexpr Point kOven{880.9935, 233.63553};
constexpr Point kReadyText{65.995544, 243.61913};
constexpr Point kOvenShadow{111.242004, 173.73074};
constexpr Point kOvenShelf{109.86745, 175.73077};
constexpr Point kOvenLight1{109.86745, 163.75046};
constexpr Point kOvenLight2{108.18007, 163.75046};
constexpr Point kOvenKnob{150.05145, 245.61253};
constexpr Point kOvenLamp{119.99165, 233.63553};
constexpr Point kOvenMirror{101.43068, 133.79971};  // both doors
// Where a pizza bakes in oven place 1 and 2.
constexpr std::array<Point, 2> kOvenSpots = {{{103.7171, 187.24232}, {105.40454, 95.39342}}};

}  // namespace game::layout
